// The adapter link: the run loop's end of the channels to the adapter server.
#include "adapter/link.h"

#include <functional>
#include <future>

#include "adapter/runtime.h"
#include "adapter/server.h"
#include "telemetry/log.h"

namespace adapter {
namespace {

constexpr std::string_view TARGET = "tavik_runner::adapter";
constexpr auto ACKNOWLEDGEMENT_WAIT = std::chrono::seconds(2);

// Waits only while the channel is full. The completion runs on the channel's own executor: a future-based
// completion would start Asio's system thread pool, one thread per core and more.
void send_update(ServerShared& shared, ServerUpdate update) {
  auto value = std::make_shared<ServerUpdate>(std::move(update));
  if (shared.updates.try_send(boost::system::error_code(), value)) return;
  if (shared.updates.is_open()) {
    std::promise<boost::system::error_code> sent;
    std::future<boost::system::error_code> done = sent.get_future();
    shared.updates.async_send(boost::system::error_code(), std::move(value),
                              [&sent](boost::system::error_code error) { sent.set_value(error); });
    if (!done.get()) return;
  }
  telemetry::event(telemetry::Level::Debug, TARGET, "the adapter server has ended; update dropped");
}

// Sends an update that carries an acknowledgement sender and waits at most 2 seconds for it.
void exchange(ServerShared& shared, std::function<ServerUpdate(std::shared_ptr<AckSender>)> make) {
  auto ack = std::make_shared<Acknowledgement>();
  send_update(shared, make(std::make_shared<AckSender>(ack)));
  switch (ack->wait(ACKNOWLEDGEMENT_WAIT)) {
    case Acknowledgement::Outcome::Acknowledged:
      telemetry::event(telemetry::Level::Debug, TARGET, "the adapter server acknowledged the update");
      break;
    case Acknowledgement::Outcome::Dropped:
      telemetry::event(telemetry::Level::Debug, TARGET, "the adapter server dropped the update");
      break;
    case Acknowledgement::Outcome::TimedOut:
      telemetry::event(telemetry::Level::Warn, TARGET,
                       "timed out waiting for the adapter server to acknowledge the update");
      break;
  }
}

}  // namespace

std::string_view status_name(SimulationStatus status) {
  switch (status) {
    case SimulationStatus::Paused:
      return "Paused";
    case SimulationStatus::Running:
      return "Running";
    case SimulationStatus::Stopped:
      return "Stopped";
  }
  return "Stopped";
}

double seconds_since_epoch(std::chrono::system_clock::time_point time) {
  auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  if (nanos <= 0) return 0;
  return static_cast<double>(nanos / 1'000'000'000) + static_cast<double>(nanos % 1'000'000'000) / 1e9;
}

std::unique_ptr<Link> Link::start(AsyncRuntime& runtime, std::optional<std::string> name,
                                  std::uint64_t simulation_id, double start_time, ServerTimeouts timeouts) {
  auto shared = std::make_shared<ServerShared>(runtime.context(), simulation_id);
  shared->timeouts = timeouts;
  spawn_server(runtime.context(), shared);
  return std::unique_ptr<Link>(new Link(std::move(shared), std::move(name), simulation_id, start_time));
}

Link::Link(std::shared_ptr<ServerShared> shared, std::optional<std::string> name, std::uint64_t simulation_id,
           double start_time)
    : shared_(std::move(shared)),
      name_(std::move(name)),
      simulation_id_(simulation_id),
      start_time_(start_time) {}

Link::~Link() {
  shared_->marker.remove();
  shared_->commands.close();
  shared_->updates.close();
}

void Link::send_hierarchy(std::vector<runner_protocol::Module> root_modules) {
  send_update(*shared_, updates::Hierarchy{{simulation_id_, name_, start_time_, std::move(root_modules)}});
}

void Link::send_events(runner_protocol::EncodedEventsUpdate update, std::uint64_t clients_gone) {
  send_update(*shared_, updates::Events{std::move(update), clients_gone});
}

void Link::send_status(SimulationStatus status) { send_update(*shared_, updates::Status{status, nullptr}); }

void Link::send_final_status() {
  exchange(*shared_, [](std::shared_ptr<AckSender> ack) -> ServerUpdate {
    return updates::Status{SimulationStatus::Stopped, std::move(ack)};
  });
}

void Link::shutdown() {
  exchange(*shared_,
           [](std::shared_ptr<AckSender> ack) -> ServerUpdate { return updates::Shutdown{std::move(ack)}; });
  shared_->marker.remove();
}

std::optional<AdapterCommand> Link::try_receive(bool& disconnected) {
  std::optional<AdapterCommand> command = shared_->commands.try_receive();
  disconnected = !command && shared_->commands.closed();
  return command;
}

std::optional<AdapterCommand> Link::receive() { return shared_->commands.receive(); }

std::optional<AdapterCommand> Link::receive_for(std::chrono::milliseconds wait, bool& disconnected) {
  std::optional<AdapterCommand> command = shared_->commands.receive_for(wait);
  disconnected = !command && shared_->commands.closed();
  return command;
}

const std::shared_ptr<std::atomic<bool>>& Link::command_pending() const { return shared_->command_pending; }

}  // namespace adapter
