// The interactive run loop.
#include "adapter/driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "runtime/commands/run_loop.h"
#include "runtime/kernel.h"
#include "telemetry/log.h"

namespace adapter::driver {
namespace {

constexpr std::string_view TARGET = "tavik_runner::adapter::driver";
// How often a paused run looks whether it is asked to stop while it waits for a command.
constexpr std::chrono::milliseconds STOP_POLL{50};
using runtime::Time;

class Loop {
 public:
  Loop(runtime::Kernel& kernel, Link& link, SignalMap map, const LoopOptions& options)
      : kernel_(kernel), link_(link), subscriptions_(std::move(map)) {
    finish_after_ = options.finish_after;
    pause_at_ = options.pause_after;
    state_.interactive = options.paused || options.pause_after.has_value();
    state_.running = !options.paused;
    state_.kernel = &kernel;
    state_.link = {notify_running, send_pending_update, subscribe, clear_subscriptions, this};
  }

  std::uint32_t run() {
    link_.send_status(state_.running ? SimulationStatus::Running : SimulationStatus::Paused);
    while (!state_.ended) {
      // A stop request (a held SIGINT or SIGTERM) ends the run between two cycles, its dump and files
      // kept.
      if (stop_requested())
        end(0);
      else if (state_.running)
        step();
      else
        wait_for_command();
    }
    telemetry::event(telemetry::Level::Debug, TARGET, "the simulation has ended",
                     {{"end_state", std::to_string(state_.exit_status)}});
    collect_update();
    link_.send_final_status();
    // The client's connection ends with the closing handshake.
    link_.shutdown();
    return state_.exit_status;
  }

 private:
  runtime::observer::EventBuffer* buffer() { return kernel_.attached.get(); }

  bool stop_requested() const { return kernel_.stop_request->load() != 0; }

  void apply(const AdapterCommand& command) { runtime::commands::handle_adapter_command(state_, command); }

  void drain_commands() {
    link_.command_pending()->exchange(false);
    bool disconnected = false;
    while (std::optional<AdapterCommand> command = link_.try_receive(disconnected)) apply(*command);
    if (disconnected) runtime::commands::adapter_ended(state_);
  }

  void requested_update() {
    if (!state_.update_requested) return;
    state_.update_requested = false;
    collect_update();
  }

  std::optional<Time> deadline() const {
    std::optional<Time> earliest;
    for (const std::optional<std::uint64_t>& bound : {run_bound(), pause_at_, finish_after_})
      if (bound && (!earliest || static_cast<std::uint64_t>(*earliest) > *bound))
        earliest = static_cast<Time>(
            std::min<std::uint64_t>(*bound, static_cast<std::uint64_t>(runtime::TIME_HIGH)));
    return earliest;
  }

  std::optional<std::uint64_t> run_bound() const {
    if (!state_.command_deadline) return std::nullopt;
    return static_cast<std::uint64_t>(*state_.command_deadline);
  }

  void step() {
    drain_commands();
    requested_update();
    if (state_.ended || !state_.running) return;
    std::optional<Time> until = deadline();
    runtime::StepResult result = runtime::run_cycle(kernel_, until);
    telemetry::event(telemetry::Level::Debug, TARGET, "the kernel has returned",
                     {{"status", runtime::run_status_text(result.status)}});
    switch (result.status) {
      case runtime::RunStatus::Deadline: {
        std::optional<Time> reached = deadline();
        if (reached) state_.last_pause_time = std::max(state_.last_pause_time, *reached);
        if (finish_after_ && reached && static_cast<std::uint64_t>(*reached) == *finish_after_) {
          end(0);
          return;
        }
        if (reached && run_bound() == static_cast<std::uint64_t>(*reached)) state_.command_deadline.reset();
        if (reached && pause_at_ == static_cast<std::uint64_t>(*reached)) pause_at_.reset();
        collect_update();
        pause();
        return;
      }
      case runtime::RunStatus::Stopped:
        if (state_.interactive && state_.client_connected) {
          collect_update();
          pause();
        } else {
          end(result.exit_status);
        }
        return;
      case runtime::RunStatus::Finished:
        end(result.exit_status);
        return;
      case runtime::RunStatus::Interrupted:
        if (runtime::observer::EventBuffer* events = buffer()) {
          if (events->full())
            collect_update();
          else if (events->pending_events.size() >= events->BATCH)
            move_events(*events);
        }
        return;
    }
  }

  // Returns without a command when the run is asked to stop meanwhile.
  void wait_for_command() {
    bool disconnected = false;
    std::optional<AdapterCommand> command;
    while (!command && !disconnected && !stop_requested())
      command = link_.receive_for(STOP_POLL, disconnected);
    if (command)
      apply(*command);
    else if (disconnected)
      runtime::commands::adapter_ended(state_);
    requested_update();
  }

  void end(std::uint32_t status) {
    state_.ended = true;
    state_.exit_status = status;
  }

  void pause() {
    if (!state_.running) return;
    state_.running = false;
    link_.send_status(SimulationStatus::Paused);
  }

  // The subscriptions change only after an update has been collected, so events moved before are theirs.
  void move_events(runtime::observer::EventBuffer& events) {
    events.moved_events += events.pending_events.size();
    subscriptions_.record_events(events.pending_events);
  }

  // Drains the event buffer into the pending update and sends it when the reached position moved.
  void collect_update() {
    if (runtime::observer::EventBuffer* events = buffer()) {
      subscriptions_.record_events(events->pending_events);
      events->moved_events = 0;
      for (runtime::observer::ClientReport& report : events->pending_reports) {
        auto severity =
            report.kind == 0
                ? runner_protocol::Severity::Error
                : static_cast<runner_protocol::Severity>(std::min<std::uint8_t>(report.severity, 3));
        subscriptions_.pending_reports.push_back({{static_cast<std::uint64_t>(report.time), report.delta},
                                                  std::move(report.message),
                                                  severity,
                                                  std::move(report.file),
                                                  report.line,
                                                  report.column});
      }
      events->pending_reports.clear();
      events->pending_size = 0;
    }
    runner_protocol::LogicalTime position{static_cast<std::uint64_t>(kernel_.now), kernel_.delta};
    auto reached = static_cast<std::uint64_t>(state_.last_pause_time);
    if (reached > position.physical || (reached == position.physical && position.delta == 0))
      position = {reached, 0};
    subscriptions_.range_end = std::max(subscriptions_.range_end, position);
    if (subscriptions_.range_end == subscriptions_.range_start) return;
    runner_protocol::EncodedEventsUpdate update{subscriptions_.range_start, subscriptions_.range_end,
                                                subscriptions_.take_events(),
                                                std::move(subscriptions_.pending_reports)};
    subscriptions_.pending_reports.clear();
    subscriptions_.range_start = subscriptions_.range_end;
    link_.send_events(std::move(update), clients_gone_);
  }

  static void notify_running(void* self, bool running) {
    static_cast<Loop*>(self)->link_.send_status(running ? SimulationStatus::Running
                                                        : SimulationStatus::Paused);
  }
  static void send_pending_update(void* self) { static_cast<Loop*>(self)->collect_update(); }
  static void subscribe(void* self, const std::vector<SignalElementId>& elements, bool add) {
    auto* loop = static_cast<Loop*>(self);
    if (add)
      loop->subscriptions_.subscribe(elements, loop->buffer(), loop->kernel_.signals);
    else
      loop->subscriptions_.unsubscribe(elements, loop->buffer());
  }
  // Called once for each client that leaves.
  static void clear_subscriptions(void* self) {
    auto* loop = static_cast<Loop*>(self);
    loop->subscriptions_.clear(loop->buffer());
    ++loop->clients_gone_;
  }

  runtime::Kernel& kernel_;
  Link& link_;
  Subscriptions subscriptions_;
  runtime::commands::RunLoopState state_;
  std::optional<std::uint64_t> finish_after_;
  std::optional<std::uint64_t> pause_at_;
  // The clients whose leaving has been applied; each update carries it to the server.
  std::uint64_t clients_gone_ = 0;
};

}  // namespace

std::uint32_t run(runtime::Kernel& kernel, Link& link, std::vector<runner_protocol::Module> root_modules,
                  SignalMap signal_map, std::optional<runtime::observer::ValueSink> value_sink,
                  const LoopOptions& options) {
  link.send_hierarchy(std::move(root_modules));
  auto buffer = std::make_unique<runtime::observer::EventBuffer>(link.command_pending());
  if (value_sink) buffer->set_value_dump(*value_sink);
  runtime::set_event_buffer(kernel, std::move(buffer));
  if (options.paused)
    std::fputs("tavik-runner: the simulation is paused; waiting for a command from a client\n", stderr);
  Loop loop(kernel, link, std::move(signal_map), options);
  return loop.run();
}

}  // namespace adapter::driver
