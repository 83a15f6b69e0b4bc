// The adapter link: the run loop's end of the two channels to the adapter server (updates out, bounded at
// 30; commands in, unbounded), the flag that interrupts the kernel while a command waits, and the marker.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runner/event_bytes.h"
#include "runner/messages.h"
#include "runtime/commands/run_loop.h"

namespace adapter {

class AsyncRuntime;
class MarkerState;
struct ServerShared;

enum class SimulationStatus : std::uint8_t { Paused = 0, Running = 1, Stopped = 2 };
std::string_view status_name(SimulationStatus status);

using runtime::commands::AdapterCommand;

// How long the server waits for a client before it gives up on it.
struct ServerTimeouts {
  std::chrono::milliseconds handshake{5000};
  std::chrono::milliseconds write{5000};
  // The sends of the final status and of the shutdown, inside the run loop's 2 seconds.
  std::chrono::milliseconds final_write{1500};
};

class Link {
 public:
  // Creates the channels, the flag and the marker state and spawns the server task, which binds its port
  // and writes the marker on its own.
  static std::unique_ptr<Link> start(AsyncRuntime& runtime, std::optional<std::string> name,
                                     std::uint64_t simulation_id, double start_time,
                                     ServerTimeouts timeouts = {});
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  // Removes the marker if it is still there and closes both channels; the server then ends.
  ~Link();

  // Waits while 30 updates wait; dropped with a debug event once the server has ended.
  void send_hierarchy(std::vector<runner_protocol::Module> root_modules);
  // `clients_gone`: the ClientDisconnected commands applied before the update was collected.
  void send_events(runner_protocol::EncodedEventsUpdate update, std::uint64_t clients_gone);
  void send_status(SimulationStatus status);
  // The acknowledged exchanges: at most 2 seconds for the server to have sent the last message.
  void send_final_status();
  // Ends the server: a client's connection closes with the closing handshake (code 1000), and the marker
  // goes.
  void shutdown();

  // A waiting command, or none.
  std::optional<AdapterCommand> try_receive(bool& disconnected);
  // The next command; none once the server has ended and no command is left.
  std::optional<AdapterCommand> receive();
  // The next command within `wait`; `disconnected` once the server has ended and no command is left.
  std::optional<AdapterCommand> receive_for(std::chrono::milliseconds wait, bool& disconnected);

  const std::shared_ptr<std::atomic<bool>>& command_pending() const;
  std::uint64_t simulation_id() const { return simulation_id_; }

 private:
  Link(std::shared_ptr<ServerShared> shared, std::optional<std::string> name, std::uint64_t simulation_id,
       double start_time);

  std::shared_ptr<ServerShared> shared_;
  std::optional<std::string> name_;
  std::uint64_t simulation_id_;
  double start_time_;
};

// Seconds since the Unix epoch with fractions; 0 before the epoch.
double seconds_since_epoch(std::chrono::system_clock::time_point time);

}  // namespace adapter
