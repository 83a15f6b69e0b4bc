// Test support: programs built with the function builder, run interpreted and natively in a fresh design.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "jit/events.h"
#include "jit/state.h"
#include "mir/builder.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/test_design.h"

namespace jit::test {

namespace ins = mir::ins;
using mir::Instruction;
using mir::LocalIndex;
using mir::ScalarSource;

inline ScalarSource loc(std::uint32_t l) { return ScalarSource::local(LocalIndex{l}); }
inline ScalarSource imm(std::uint64_t word) { return ScalarSource::immediate(word); }
inline mir::InstructionId label(std::uint32_t index) { return mir::InstructionId{~index}; }
inline mir::SiteId site(std::uint32_t index = 0) { return mir::SiteId::from_index(index); }

inline std::uint32_t define(runtime::module::Module& module, std::uint32_t parameters, std::uint32_t results,
                            std::uint32_t locals, std::vector<Instruction> body) {
  std::uint32_t id = module.functions.declare();
  mir::FunctionBuilder builder = mir::FunctionBuilder::take_storage(mir::FunctionId{id}, parameters, results);
  builder.locals = locals;
  for (Instruction& instruction : body) builder.push(std::move(instruction));
  module.functions.define(id, builder.finish());
  return id;
}

inline Instruction call(std::uint32_t callee, std::vector<ScalarSource> arguments,
                        std::vector<std::uint32_t> results) {
  ins::Call c;
  c.function = imm(~callee);  // calls name their callee by its index
  for (const ScalarSource& a : arguments) c.arguments.push_back(a);
  for (std::uint32_t r : results) c.results.push_back(LocalIndex{r});
  return c;
}

class RecordingSink : public EventSink {
 public:
  void emit(Event event) override {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    recorded_.notify_all();
  }
  std::vector<Event> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::optional<Event> find(std::string_view message) {
    std::lock_guard lock(mutex_);
    for (const Event& event : events_)
      if (event.message == message) return event;
    return std::nullopt;
  }
  // The first event with the message, waiting for a compile thread to emit it (bounded like settle()).
  std::optional<Event> wait_for(std::string_view message) {
    std::unique_lock lock(mutex_);
    std::optional<Event> found;
    recorded_.wait_for(lock, std::chrono::seconds(120), [&] {
      for (const Event& event : events_) {
        if (event.message != message) continue;
        found = event;
        return true;
      }
      return false;
    });
    return found;
  }

 private:
  std::mutex mutex_;
  std::condition_variable recorded_;
  std::vector<Event> events_;
};

// What one run of a program gives: its result words, or the errors it raised.
struct Outcome {
  std::optional<std::vector<std::uint64_t>> values;
  std::vector<std::string> errors;
  std::vector<std::uint32_t> codes;
  std::vector<std::string> reports;  // severity, location ID and message of each report and warning
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    if (outcome.values) {
      out << "values";
      for (std::uint64_t v : *outcome.values) out << " " << v;
    }
    for (std::size_t i = 0; i < outcome.errors.size(); ++i)
      out << " error " << outcome.errors[i] << " at " << outcome.codes[i];
    for (const std::string& report : outcome.reports) out << " report " << report;
    return out;
  }
};

// A program: `build` defines its functions in the module and answers the one to run (an interpreted
// function that calls the others); `native` lists the functions marked native-eligible.
struct Program {
  std::function<std::uint32_t(runtime::testing::TestDesign&, std::vector<std::uint32_t>& native)> build;
  std::vector<std::uint64_t> arguments;
};

// Waits until no compile is queued for the module. The bound only keeps a broken pool from hanging the test,
// so it is generous: a sanitizer build on a loaded machine compiles slowly.
inline void settle(runtime::module::Module& module) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < give_up) {
    bool busy = false;
    for (const JitEntry& entry : module.jit->function_entries)
      if (entry.current() == EntryState::Queued) busy = true;
    for (const JitEntry& entry : module.jit->region_entries)
      if (entry.current() == EntryState::Queued) busy = true;
    if (!busy) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A compile job keeps the module alive while it runs and reports to the sink of the module's tables, which
// must outlive it: waits until no compile is queued (a job whose unit is no longer queued does nothing) and
// no job holds the module beyond its `references` owners, bounded like settle().
inline void finish_compiles(const std::shared_ptr<runtime::module::Module>& module, long references) {
  settle(*module);
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < give_up && module.use_count() > references)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A design with the program, locked, with JIT tables of the given settings.
class ProgramRun {
 public:
  ProgramRun(const Program& program, Settings settings) {
    std::vector<std::uint32_t> native;
    main_ = program.build(design_, native);
    for (std::uint32_t id : native) design_.module().functions.entry(id).native_eligible = true;
    for (std::uint32_t id : native) native_.push_back(id);
    design_.module().lock();
    build_tables(design_.shared_module(), settings, &sink_);
    kernel_ = &design_.start();
    arguments_ = program.arguments;
    references_ = design_.shared_module().use_count();
  }
  ~ProgramRun() { finish_compiles(design_.shared_module(), references_); }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  Outcome run() {
    runtime::api::ProcessContext process(*kernel_, 0);
    std::size_t errors_before = kernel_->reports.errors.size();
    std::size_t records_before = kernel_->reports.records.size();
    runtime::interpreter::InterpreterContext context =
        runtime::interpreter::make_context(design_.module(), main_);
    auto result = runtime::interpreter::run_function(context, 0xFFFFFFFFu, arguments_);
    Outcome outcome;
    if (result) {
      outcome.values.emplace(result->words.begin(), result->words.end());
      runtime::interpreter::release_stacks(std::move(*result));
    }
    runtime::interpreter::return_stacks(context);
    for (std::size_t i = errors_before; i < kernel_->reports.errors.size(); ++i) {
      outcome.errors.push_back(kernel_->reports.errors[i].message);
      outcome.codes.push_back(kernel_->reports.errors[i].code);
    }
    for (std::size_t i = records_before; i < kernel_->reports.records.size(); ++i) {
      const runtime::reports::Report& report = kernel_->reports.records[i].report;
      outcome.reports.push_back(std::to_string(report.severity) + ":" + std::to_string(report.location) +
                                ":" + report.message);
    }
    return outcome;
  }

  void settle() { jit::test::settle(module()); }

  EntryState state_of(std::uint32_t function_id) {
    return module().jit->function_entries[~function_id].current();
  }
  runtime::module::Module& module() { return design_.module(); }
  RecordingSink& sink() { return sink_; }
  const std::vector<std::uint32_t>& native() const { return native_; }
  std::uint32_t main() const { return main_; }

 private:
  RecordingSink sink_;  // outlives the module, whose compile threads report to it
  runtime::testing::TestDesign design_;
  runtime::Kernel* kernel_ = nullptr;
  std::uint32_t main_ = 0;
  std::vector<std::uint32_t> native_;
  std::vector<std::uint64_t> arguments_;
  long references_ = 0;
};

}  // namespace jit::test
