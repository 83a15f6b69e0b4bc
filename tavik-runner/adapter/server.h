// The adapter server's side of the link: the updates it takes, the acknowledgements it gives and the task
// that serves one WebSocket client at a time on 127.0.0.1.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <variant>

#include <boost/asio/experimental/concurrent_channel.hpp>
#include <boost/asio/io_context.hpp>

#include "adapter/link.h"
#include "adapter/marker.h"
#include "runtime/commands/channel.h"

namespace adapter {

// The one-slot channel of an acknowledged exchange.
class Acknowledgement {
 public:
  enum class Outcome { Acknowledged, Dropped, TimedOut };
  // Server side: true when the waiting side was still there.
  bool acknowledge();
  // The update that carried the sender was dropped unacknowledged.
  void drop();
  Outcome wait(std::chrono::steady_clock::duration timeout);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  enum class State { Waiting, Acknowledged, Dropped } state_ = State::Waiting;
  bool receiver_gone_ = false;
};

// Sends the acknowledgement once, or marks it dropped when destroyed unsent.
class AckSender {
 public:
  explicit AckSender(std::shared_ptr<Acknowledgement> ack) : ack_(std::move(ack)) {}
  AckSender(AckSender&&) = default;
  AckSender& operator=(AckSender&&) = default;
  ~AckSender() {
    if (ack_) ack_->drop();
  }
  void send();

 private:
  std::shared_ptr<Acknowledgement> ack_;
};

namespace updates {
struct Hierarchy {
  runner_protocol::DesignHierarchy hierarchy;
};
struct Events {
  runner_protocol::EncodedEventsUpdate update;
  // The clients gone when the run loop collected the update: the subscriptions of a client that left before
  // the run loop learnt of it must not reach the next one.
  std::uint64_t clients_gone = 0;
};
struct Status {
  SimulationStatus status;
  std::shared_ptr<AckSender> ack;  // may be null
};
struct Shutdown {
  std::shared_ptr<AckSender> ack;
};
}  // namespace updates
using ServerUpdate = std::variant<updates::Hierarchy, updates::Events, updates::Status, updates::Shutdown>;

using UpdateChannel = boost::asio::experimental::concurrent_channel<void(boost::system::error_code,
                                                                         std::shared_ptr<ServerUpdate>)>;

struct ServerShared {
  ServerShared(boost::asio::io_context& io, std::uint64_t id) : updates(io, 30), simulation_id(id) {}
  UpdateChannel updates;
  runtime::commands::Channel<AdapterCommand> commands;
  std::shared_ptr<std::atomic<bool>> command_pending = std::make_shared<std::atomic<bool>>(false);
  MarkerState marker;
  std::uint64_t simulation_id;
  ServerTimeouts timeouts;
};

// Spawns `serve_clients` on the context.
void spawn_server(boost::asio::io_context& io, std::shared_ptr<ServerShared> shared);

}  // namespace adapter
