// The run loop's side of the client link: the effect of each adapter command between kernel steps and the
// end of the adapter server.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "runner/messages.h"
#include "runtime/kernel.h"

namespace runtime::commands {

using runner_protocol::RunUntil;
using runner_protocol::SignalElementId;

struct Run {
  RunUntil until;
};
struct Pause {};
struct Stop {};
struct Subscribe {
  std::vector<SignalElementId> elements;
};
struct Unsubscribe {
  std::vector<SignalElementId> elements;
};
struct SendUpdate {};
struct ClientConnected {};
struct ClientDisconnected {};

// What the adapter server sends the run loop (over an unbounded channel); positions 0 to 4 are the client's
// commands in the order of the runner protocol.
using AdapterCommand =
    std::variant<Run, Pause, Stop, Subscribe, Unsubscribe, SendUpdate, ClientConnected, ClientDisconnected>;
// The adapter command of a decoded client command, at the same position.
AdapterCommand adapter_command_of(runner_protocol::RunnerCommand command);
// "Run(ForTime(300))", "ClientConnected": the debug text of a command for logs.
std::string adapter_command_text(const AdapterCommand& command);

// What the run loop asks of the host: status notices, the pending update, the subscription book.
struct AdapterLink {
  void (*notify_running)(void* self, bool running) = nullptr;
  // Drains the event buffer into an update for the client and sends it.
  void (*send_pending_update)(void* self) = nullptr;
  // Adds or removes subscriptions (the host's book and the event buffer's watched slots).
  void (*subscribe)(void* self, const std::vector<SignalElementId>& elements, bool add) = nullptr;
  // Drops every subscription and the buffered events and reports of the client.
  void (*clear_subscriptions)(void* self) = nullptr;
  void* self = nullptr;
};

struct RunLoopState {
  bool interactive = false;
  std::optional<Time> command_deadline;
  Kernel* kernel = nullptr;
  AdapterLink link;
  Time last_pause_time = 0;
  bool ended = false;
  std::uint32_t exit_status = 0;
  bool client_connected = false;
  bool update_requested = false;
  bool running = false;
};

void handle_adapter_command(RunLoopState& state, const AdapterCommand& command);
// The command channel closed: the adapter server has ended.
void adapter_ended(RunLoopState& state);

}  // namespace runtime::commands
