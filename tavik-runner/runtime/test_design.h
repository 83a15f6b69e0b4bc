// Test support: runtime modules built directly (signals, drivers, nets, processes) and an executor whose
// processes and functions are C++ callbacks acting through the runtime operations.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/api/api.h"
#include "runtime/kernel.h"
#include "runtime/module/module.h"
#include "runtime/module/wake_guards.h"

namespace runtime::testing {

// One entry of a test process: `step` counts its entries; the body acts and answers its outcome.
struct ProcessRun {
  std::uint32_t process_id = 0;
  std::uint32_t step = 0;
};
using ProcessBody = std::function<ProcessOutcome(ProcessRun&)>;
// A function of the signal update: arguments rows x columns, one word per result.
using FunctionBody = std::function<bool(const FunctionCall&)>;

class TestDesign {
 public:
  TestDesign() : module_(module::Module::create({}).value()) {}

  module::Module& module() { return *module_; }
  const std::shared_ptr<module::Module>& shared_module() const { return module_; }

  // A signal leaf with its own net; the net's program is filled by the driver helpers below.
  std::uint32_t signal(std::uint64_t initial) {
    module_->nets.emplace_back();
    module_->leaves.push_back({initial, module::id_of(module_->nets.size() - 1)});
    return module::id_of(module_->leaves.size() - 1);
  }
  module::NetDescriptor& net_of(std::uint32_t signal_id) {
    return module_->nets[module::index_of(module_->leaves[module::index_of(signal_id)].net_id)];
  }
  // A driver that writes its signal directly.
  std::uint32_t direct_driver(std::uint32_t signal_id, bool elidable = false) {
    module::DriverDescriptor d;
    d.signal_id = signal_id;
    d.initial = module_->leaves[module::index_of(signal_id)].initial;
    d.direct = module::DirectTarget{signal_id, true, elidable};
    module_->drivers.push_back(d);
    return module::id_of(module_->drivers.size() - 1);
  }
  // A driver that feeds the signal's net.
  std::uint32_t net_driver(std::uint32_t signal_id, std::uint64_t initial) {
    module::DriverDescriptor d;
    d.signal_id = signal_id;
    d.net_id = module_->leaves[module::index_of(signal_id)].net_id;
    d.initial = initial;
    module_->drivers.push_back(d);
    return module::id_of(module_->drivers.size() - 1);
  }
  // A resolved signal of several net drivers: activity, resolution, effective value; a register keeps its
  // value while every driver is disconnected.
  std::vector<std::uint32_t> resolved(std::uint32_t signal_id, std::uint32_t drivers,
                                      std::uint32_t resolution_id, bool register_kind = false) {
    std::vector<std::uint32_t> ids;
    module::net::SetActiveIf active{signal_id, {}};
    module::net::SetDrivingFromResolution resolve{signal_id, 0xFFFFFFFFu, resolution_id,
                                                  {},        0,           register_kind};
    for (std::uint32_t k = 0; k < drivers; ++k) {
      ids.push_back(net_driver(signal_id, 0));
      active.sources.push_back({module::ActivitySource::Kind::Driver, ids.back()});
      resolve.sources.push_back({module::ResolutionSource::Kind::Driver, ids.back()});
    }
    module::NetDescriptor& net = net_of(signal_id);
    std::vector<module::NetInstruction> tape;
    tape.emplace_back(std::move(active));
    tape.emplace_back(std::make_unique<module::net::SetDrivingFromResolution>(std::move(resolve)));
    tape.emplace_back(module::net::SetEffectiveFromDriving{signal_id});
    module_->tapes.place(net, tape);
    net.unchanged = {module::Unchanged::Kind::ActivityPrefix, 1};
    return ids;
  }
  // An implicit signal's own driver, fed through nets by the instruction that the test adds.
  std::uint32_t timeout_driver(std::uint32_t implicit_signal) { return net_driver(implicit_signal, 1); }

  std::uint32_t process(ProcessBody body, bool postponed = false, bool in_update = false) {
    module_->processes.push_back({0, 0xFFFFFFFFu, 0, 0, postponed, in_update});
    bodies_.push_back(std::move(body));
    runs_.push_back({module::id_of(module_->processes.size() - 1), 0});
    return runs_.back().process_id;
  }
  std::uint32_t function(FunctionBody body) {
    std::uint32_t id = module_->functions.declare();
    functions_.emplace_back(id, std::move(body));
    return id;
  }
  // Static watchers: entries per signal in table order, installed before the kernel is made.
  void watch(std::uint32_t signal_id, module::WatcherEntry entry) { watchers_.push_back({signal_id, entry}); }

  // Wake guards installed over the static watchers when the kernel starts.
  void guards(module::GuardInstallation installation) { guards_ = std::move(installation); }

  // Builds the kernel over the module and runs the initial update; the processes and functions run on
  // `executor` when one is given, else on the callbacks registered here.
  Kernel& start(std::optional<Executor> executor = std::nullopt, KernelInputs inputs = KernelInputs::Kept) {
    std::vector<std::vector<module::WatcherEntry>> lists(module_->leaves.size());
    for (auto& [signal_id, entry] : watchers_) lists[module::index_of(signal_id)].push_back(entry);
    for (auto& list : lists) module_->static_watchers.push_list(list);
    if (guards_) module::install_wake_guards(*module_, std::move(*guards_));
    kernel_ = std::make_unique<Kernel>(module_, executor.value_or(Executor{enter, call, this}), inputs);
    kernel_->reports.sink = reports::ReportSink{capture_report, capture_error, capture_text, this};
    initial_update(*kernel_);
    return *kernel_;
  }
  Kernel& kernel() { return *kernel_; }

  std::vector<std::string> reports;
  std::vector<std::string> errors;
  std::string text;

 private:
  static ProcessOutcome enter(void* self, Kernel&, std::uint32_t process_id) {
    auto& design = *static_cast<TestDesign*>(self);
    std::uint32_t index = module::index_of(process_id);
    ProcessOutcome outcome = design.bodies_[index](design.runs_[index]);
    ++design.runs_[index].step;
    return outcome;
  }
  static bool call(void* self, Kernel&, const FunctionCall& request) {
    auto& design = *static_cast<TestDesign*>(self);
    for (auto& [id, body] : design.functions_)
      if (id == request.function_id) return body(request);
    util::fatal("a test function is registered");
  }
  static void capture_report(void* self, const module::Module&, Time now, std::uint64_t delta,
                             const reports::Report& report) {
    static_cast<TestDesign*>(self)->reports.push_back(std::to_string(now) + "+" + std::to_string(delta) +
                                                      " " + report.message);
  }
  static void capture_error(void* self, const module::Module&, Time, std::uint64_t,
                            const reports::ErrorEntry& error) {
    static_cast<TestDesign*>(self)->errors.push_back(error.message);
  }
  static void capture_text(void* self, std::string_view bytes) {
    static_cast<TestDesign*>(self)->text += bytes;
  }

  std::shared_ptr<module::Module> module_;
  std::vector<ProcessBody> bodies_;
  std::vector<ProcessRun> runs_;
  std::vector<std::pair<std::uint32_t, FunctionBody>> functions_;
  std::vector<std::pair<std::uint32_t, module::WatcherEntry>> watchers_;
  std::optional<module::GuardInstallation> guards_;
  std::unique_ptr<Kernel> kernel_;
};

// Shorthands for test process bodies.
inline Time now() { return api::now(0); }
inline ProcessOutcome suspend_on(std::initializer_list<std::uint32_t> signals, std::uint32_t wait_id = 1) {
  std::vector<std::uint32_t> list(signals);
  api::wait(wait_id, list, false, 0);
  return ProcessOutcome::Suspended;
}
inline ProcessOutcome suspend_for(Time delay, std::initializer_list<std::uint32_t> signals = {},
                                  std::uint32_t wait_id = 1) {
  std::vector<std::uint32_t> list(signals);
  api::wait(wait_id, list, true, time_add(api::now(0), delay));
  return ProcessOutcome::Suspended;
}
inline ProcessOutcome suspend_forever() {
  api::wait(1, {}, false, 0);
  return ProcessOutcome::Suspended;
}
inline std::uint64_t value_of(std::uint32_t signal_id) { return api::signal_property(0, signal_id); }

}  // namespace runtime::testing
