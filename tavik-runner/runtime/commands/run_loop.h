// The run loop's side of the client link: the effect of each adapter command between kernel steps, the
// end of the adapter server, and the routing of observed events to subscriptions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/commands/runner_command.h"
#include "runtime/kernel.h"
#include "runtime/observer/observer.h"

namespace runtime::commands {

struct Run {
  Until until;
};
struct Pause {};
struct Stop {};
struct SendUpdate {};
struct ClientConnected {};
struct ClientDisconnected {};

// What the adapter server sends the run loop (over an unbounded channel).
using RunCommand =
    std::variant<Run, Pause, Stop, Subscribe, Unsubscribe, SendUpdate, ClientConnected, ClientDisconnected>;
// The run command of a decoded hub command.
RunCommand run_command_of(RunnerCommand command);

struct SlotEvent {
  Time time = 0;
  std::uint64_t delta = 0;
  std::uint64_t value = 0;
};

// The subscription table's event side: the slots registered per signal, and each slot's events.
struct Subscriptions {
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> slots_of_signal;
  std::vector<std::vector<SlotEvent>> slot_events;
  std::vector<std::uint32_t> pending_slots;
};

// Appends each event to the event list of every slot of its signal, in slot order.
void route_events(Subscriptions& subscriptions, std::span<const observer::ObservedEvent> events);
// Removes every subscription and clears the observer's bits.
void clear(Subscriptions& subscriptions, observer::Observer* observer);

// What the run loop tells the adapter server; the server and the update encoding belong to the host.
struct AdapterLink {
  void (*notify_running)(void* self, bool running) = nullptr;
  // Drains the observer into an update for the client and sends it.
  void (*send_pending_update)(void* self) = nullptr;
  // Adds or removes subscriptions (the host's subscription table and the observer's bits).
  void (*subscribe)(void* self, const SignalElements& pairs, bool add) = nullptr;
  void* self = nullptr;
};

struct RunLoopState {
  bool interactive = false;
  std::optional<Time> command_deadline;
  Subscriptions subscriptions;
  Kernel* kernel = nullptr;
  AdapterLink link;
  Time last_pause_time = 0;
  bool ended = false;
  std::uint32_t exit_status = 0;
  bool client_connected = false;
  bool update_requested = false;
  bool running = false;
};

void handle_adapter_command(RunLoopState& state, const RunCommand& command);
// The command channel closed: the adapter server has ended.
void adapter_ended(RunLoopState& state);

}  // namespace runtime::commands
