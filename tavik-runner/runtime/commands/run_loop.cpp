// The run loop's side of the client link: the effect of each adapter command between kernel steps, the
// end of the adapter server, and the routing of observed events to subscriptions.
#include "runtime/commands/run_loop.h"

#include <cstdio>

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

observer::Observer* observer_of(RunLoopState& state) {
  return state.kernel ? state.kernel->attached.get() : nullptr;
}

void disconnected(RunLoopState& state) {
  state.client_connected = false;
  clear(state.subscriptions, observer_of(state));
  if (observer::Observer* observer = observer_of(state)) {
    observer->client_connected = false;
    observer->clear_pending();
  }
  if (state.interactive || state.ended) return;
  state.command_deadline.reset();
  set_running(state, true);
}

}  // namespace

RunCommand run_command_of(RunnerCommand command) {
  return std::visit(Overloaded{
                        [](RunSimulation& c) -> RunCommand { return Run{c.until}; },
                        [](PauseSimulation&) -> RunCommand { return Pause{}; },
                        [](StopSimulation&) -> RunCommand { return Stop{}; },
                        [](Subscribe& c) -> RunCommand { return Subscribe{std::move(c.pairs)}; },
                        [](Unsubscribe& c) -> RunCommand { return Unsubscribe{std::move(c.pairs)}; },
                    },
                    command);
}

void route_events(Subscriptions& subscriptions, std::span<const observer::ObservedEvent> events) {
  for (const observer::ObservedEvent& event : events) {
    auto found = subscriptions.slots_of_signal.find(event.signal_id);
    if (found == subscriptions.slots_of_signal.end()) continue;
    for (std::uint32_t slot : found->second)
      subscriptions.slot_events[slot].push_back({event.time, event.delta, event.value});
  }
}

void clear(Subscriptions& subscriptions, observer::Observer* observer) {
  if (observer != nullptr)
    for (const auto& [signal_id, slots] : subscriptions.slots_of_signal)
      observer->unsubscribe_signal(signal_id);
  subscriptions.slots_of_signal.clear();
  for (auto& events : subscriptions.slot_events) events.clear();
  subscriptions.pending_slots.clear();
}

void handle_adapter_command(RunLoopState& state, const RunCommand& command) {
  std::visit(Overloaded{
                 [&](const Run& c) {
                   std::visit(Overloaded{
                                  [&](const UntilEnd&) { state.command_deadline.reset(); },
                                  [&](const UntilTime& u) { state.command_deadline = clamp(u.deadline); },
                                  [&](const ForTime& f) {
                                    Time now = state.kernel ? state.kernel->now : 0;
                                    auto base =
                                        static_cast<std::uint64_t>(std::max(state.last_pause_time, now));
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
                   if (state.link.subscribe) state.link.subscribe(state.link.self, c.pairs, true);
                 },
                 [&](const Unsubscribe& c) {
                   send_update(state);
                   if (state.link.subscribe) state.link.subscribe(state.link.self, c.pairs, false);
                 },
                 [&](const SendUpdate&) { state.update_requested = true; },
                 [&](const ClientConnected&) {
                   state.client_connected = true;
                   if (observer::Observer* observer = observer_of(state)) observer->client_connected = true;
                 },
                 [&](const ClientDisconnected&) { disconnected(state); },
             },
             command);
}

void adapter_ended(RunLoopState& state) {
  if (state.ended) return;
  if (state.interactive) {
    std::fprintf(stderr,
                 "ERROR tavik_runner::runtime: the adapter server has ended; nothing can resume the run\n");
    state.ended = true;
    state.exit_status = 1;
    return;
  }
  if (state.client_connected || !state.running) {
    std::fprintf(stderr,
                 "WARN tavik_runner::runtime: the adapter server has ended; the run goes on without it\n");
    disconnected(state);
  }
}

}  // namespace runtime::commands
