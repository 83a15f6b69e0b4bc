// The run loop's side of the client link: the effect of each adapter command between kernel steps and the
// end of the adapter server.
#include "runtime/commands/run_loop.h"

#include "runtime/observer/observer.h"
#include "telemetry/log.h"

namespace runtime::commands {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Time clamp(std::uint64_t fs) {
  return fs > static_cast<std::uint64_t>(TIME_HIGH) ? TIME_HIGH : static_cast<Time>(fs);
}

void set_running(RunLoopState& state, bool running) {
  if (state.running == running) return;
  state.running = running;
  if (state.link.notify_running) state.link.notify_running(state.link.self, running);
}

void send_update(RunLoopState& state) {
  if (state.link.send_pending_update) state.link.send_pending_update(state.link.self);
}

observer::EventBuffer* observer_of(RunLoopState& state) {
  return state.kernel ? state.kernel->attached.get() : nullptr;
}

constexpr std::string_view TARGET = "tavik_runner::adapter::driver";

void disconnected(RunLoopState& state) {
  state.client_connected = false;
  if (state.link.clear_subscriptions) state.link.clear_subscriptions(state.link.self);
  if (observer::EventBuffer* observer = observer_of(state)) {
    observer->client_connected = false;
    observer->clear_pending();
  }
  if (state.interactive || state.ended) return;
  state.command_deadline.reset();
  set_running(state, true);
}

}  // namespace

AdapterCommand adapter_command_of(runner_protocol::RunnerCommand command) {
  namespace wire = runner_protocol::commands;
  return std::visit(
      Overloaded{
          [](wire::RunSimulation& c) -> AdapterCommand { return Run{c.until}; },
          [](wire::PauseSimulation&) -> AdapterCommand { return Pause{}; },
          [](wire::StopSimulation&) -> AdapterCommand { return Stop{}; },
          [](wire::Subscribe& c) -> AdapterCommand { return Subscribe{std::move(c.elements)}; },
          [](wire::Unsubscribe& c) -> AdapterCommand { return Unsubscribe{std::move(c.elements)}; },
      },
      command);
}

std::string adapter_command_text(const AdapterCommand& command) {
  namespace wire = runner_protocol::commands;
  return std::visit(
      Overloaded{
          [](const Run& c) {
            std::string text = runner_protocol::command_text(wire::RunSimulation{c.until});
            return "Run" + text.substr(std::string_view("RunSimulation").size());
          },
          [](const Pause&) -> std::string { return "Pause"; },
          [](const Stop&) -> std::string { return "Stop"; },
          [](const Subscribe& c) { return runner_protocol::command_text(wire::Subscribe{c.elements}); },
          [](const Unsubscribe& c) { return runner_protocol::command_text(wire::Unsubscribe{c.elements}); },
          [](const SendUpdate&) -> std::string { return "SendUpdate"; },
          [](const ClientConnected&) -> std::string { return "ClientConnected"; },
          [](const ClientDisconnected&) -> std::string { return "ClientDisconnected"; },
      },
      command);
}

void handle_adapter_command(RunLoopState& state, const AdapterCommand& command) {
  if (telemetry::enabled(telemetry::Level::Debug, TARGET))
    telemetry::event(telemetry::Level::Debug, TARGET, "adapter command",
                     {{"command", adapter_command_text(command)}});
  std::visit(Overloaded{
                 [&](const Run& c) {
                   std::visit(
                       Overloaded{
                           [&](const runner_protocol::until::UntilEnd&) { state.command_deadline.reset(); },
                           [&](const runner_protocol::until::UntilTime& u) {
                             state.command_deadline = clamp(u.deadline);
                           },
                           [&](const runner_protocol::until::ForTime& f) {
                             Time now = state.kernel ? state.kernel->now : 0;
                             auto base = static_cast<std::uint64_t>(std::max(state.last_pause_time, now));
                             std::uint64_t sum = 0;
                             bool overflow = __builtin_add_overflow(base, f.duration, &sum);
                             state.command_deadline = overflow ? TIME_HIGH : clamp(sum);
                           },
                       },
                       c.until);
                   set_running(state, true);
                 },
                 [&](const Pause&) {
                   state.command_deadline.reset();
                   send_update(state);
                   set_running(state, false);
                 },
                 [&](const Stop&) {
                   state.ended = true;
                   state.exit_status = 0;
                 },
                 [&](const Subscribe& c) {
                   send_update(state);
                   if (state.link.subscribe) state.link.subscribe(state.link.self, c.elements, true);
                 },
                 [&](const Unsubscribe& c) {
                   send_update(state);
                   if (state.link.subscribe) state.link.subscribe(state.link.self, c.elements, false);
                 },
                 [&](const SendUpdate&) { state.update_requested = true; },
                 [&](const ClientConnected&) {
                   state.client_connected = true;
                   if (observer::EventBuffer* observer = observer_of(state))
                     observer->client_connected = true;
                 },
                 [&](const ClientDisconnected&) { disconnected(state); },
             },
             command);
}

void adapter_ended(RunLoopState& state) {
  if (state.ended) return;
  if (state.interactive) {
    telemetry::event(telemetry::Level::Error, TARGET,
                     "the adapter server has ended; nothing can resume the run");
    state.ended = true;
    state.exit_status = 1;
    return;
  }
  if (state.client_connected || !state.running) {
    telemetry::event(telemetry::Level::Warn, TARGET,
                     "the adapter server has ended; the run goes on without it");
    disconnected(state);
  }
}

}  // namespace runtime::commands
