// The design pass table and the pipeline that runs it: switches, opt-bisect, timing and counters, the dump
// after chosen passes and the checks of verify-each.
#include "design/pipeline.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "design/build_nets.h"
#include "design/classify_nets.h"
#include "design/collapse.h"
#include "design/constant_slots.h"
#include "design/direct_nets.h"
#include "design/dump.h"
#include "design/install_slots.h"
#include "design/renumber.h"
#include "design/specialize.h"
#include "design/wake_guards.h"
#include "mir/optimize/events.h"
#include "mir/optimize/pipeline.h"
#include "runtime/module/direct_tapes.h"

namespace design {

namespace {

constexpr std::string_view TARGET = "tavik_runner::opt";
namespace events = optimize::events;

using PassResult = util::Result<DesignChanges, ElaborationError>;

const ElementClasses& classes_of(const DesignPassContext& context) {
  TAVIK_ASSERT(context.results.classes.has_value(),
               "pin-elements runs before the passes that read the classes");
  return *context.results.classes;
}

PassResult build_nets(DesignPassContext& context) {
  auto plan = nets::plan_nets(context.design, context.references);
  if (!plan) return util::Err(std::move(plan).error());
  nets::net_statistics(context.design, context.counters);
  context.results.planned_tapes = std::move(*plan);
  return DesignChanges{DesignChanges::TAPES | DesignChanges::DRIVERS};
}

// The passes that run while the tapes are planned, not installed: they read no tape.
bool runs_on_planned_tapes(std::string_view pass) {
  return pass == "pin-elements" || pass == "collapse-signals" || pass == "renumber";
}

void install_planned_tapes(DesignPassContext& context) {
  if (!context.results.planned_tapes) return;
  std::uint64_t built = nets::install_tapes(context.design, *context.results.planned_tapes, nullptr,
                                            nets::DirectForm::NameDriver);
  count(context.planned_counters, "instructions", built);
  context.results.planned_tapes.reset();
}

PassResult pin_elements(DesignPassContext& context) {
  std::vector<std::uint8_t> pinned =
      collapse::pin_elements(context.design, context.references, context.design.elements.size());
  count(context.counters, "pinned", static_cast<std::uint64_t>(std::count(pinned.begin(), pinned.end(), 1)));
  context.results.classes = collapse::identity_classes(std::move(pinned));
  return DesignChanges{};
}

PassResult collapse_signals(DesignPassContext& context) {
  TAVIK_ASSERT(context.results.classes.has_value(), "pin-elements runs first");
  // The new classes replace those so far, of which only the pinned elements are read: the others' tables go
  // first.
  std::vector<std::uint8_t> pinned = std::move(context.results.classes->pinned);
  context.results.classes.reset();
  ElementClasses classes = collapse::collapse_ports(context.design, std::move(pinned), context.counters);
  if (context.counters != nullptr) {
    std::vector<std::uint32_t> sizes(classes.slot_count(), 0);
    for (SignalId slot : classes.slots) ++sizes[index_of(slot)];
    count(context.counters, "classes",
          static_cast<std::uint64_t>(
              std::count_if(sizes.begin(), sizes.end(), [](std::uint32_t n) { return n >= 2; })));
    count(context.counters, "slots", classes.slot_count());
  }
  context.results.classes = std::move(classes);
  return DesignChanges{};
}

PassResult renumber(DesignPassContext& context) {
  const ElementClasses& classes = classes_of(context);
  std::uint64_t built = renumber::renumber(context.design, classes, context.results.planned_tapes.get(),
                                           context.counters, nets::DirectForm::NameDriver);
  count(context.planned_counters, "instructions", built);
  context.results.planned_tapes.reset();
  context.results.renumbered = true;
  if (classes.slot_count() < context.design.elements.size())
    return DesignChanges{DesignChanges::TAPES | DesignChanges::NUMBERING | DesignChanges::DRIVERS |
                         DesignChanges::WATCHERS};
  return DesignChanges{};
}

PassResult install_slots(DesignPassContext& context) {
  collapse::static_watchers(context.design, classes_of(context), context.counters);
  return DesignChanges{DesignChanges::NUMBERING};
}

PassResult classify_nets(DesignPassContext& context) {
  ObservedNets observed = nets::observed_nets(context.design);
  nets::classify_nets(context.design, observed, context.counters);
  context.results.observed_nets = std::move(observed);
  return DesignChanges{DesignChanges::TAPES};
}

// The tapes of direct nets go as soon as their drivers are known to be direct (most were never stored): the
// later passes read none, as a direct net has a driver and so is never constant.
PassResult direct_nets(DesignPassContext& context) {
  std::uint64_t direct = nets::direct_nets(context.design, context.results, context.counters);
  if (direct != 0) runtime::module::drop_direct_tapes(*context.design.module);
  return DesignChanges{direct != 0 ? DesignChanges::DRIVERS : std::uint8_t{0}};
}

PassResult wake_guards_pass(DesignPassContext& context) {
  auto& results = context.results;
  TAVIK_ASSERT(results.classes.has_value(), "the classes exist before the constant slots");
  if (!results.constant_slots)
    results.constant_slots = wake_guards::constant_slots(context.design, *results.classes);
  WakeGuards guards = wake_guards::build_wake_guards(context.design, *results.classes,
                                                     *results.constant_slots, context.counters);
  wake_guards::install(context.design, guards);
  results.wake_guards = std::move(guards);
  return DesignChanges{DesignChanges::WATCHERS};
}

PassResult specialize_processes(DesignPassContext& context) {
  auto& results = context.results;
  TAVIK_ASSERT(results.classes.has_value(), "the classes exist before the constant slots");
  if (!results.constant_slots)
    results.constant_slots = wake_guards::constant_slots(context.design, *results.classes);
  results.variants = specialize::specialize(context.design, *results.constant_slots, context.counters);
  return DesignChanges{results.variants.empty() ? std::uint8_t{0} : DesignChanges::BODIES};
}

const DesignPass PASSES[] = {
    {"build-nets", build_nets, std::nullopt},
    {"pin-elements", pin_elements, std::nullopt},
    {"collapse-signals", collapse_signals, 5},
    {"renumber", renumber, std::nullopt},
    {"install-slots", install_slots, std::nullopt},
    {"classify-nets", classify_nets, std::nullopt},
    {"direct-nets", direct_nets, 6},
    {"wake-guards", wake_guards_pass, 7},
    {"specialize-processes", specialize_processes, 8},
};

bool is_design_pass(std::string_view name) {
  constexpr std::string_view ALL[] = {"build-nets",  "pin-elements",  "collapse-signals",
                                      "renumber",    "install-slots", "classify-nets",
                                      "direct-nets", "wake-guards",   "specialize-processes"};
  return std::find(std::begin(ALL), std::end(ALL), name) != std::end(ALL);
}

std::atomic<const pipeline::DesignDebugSettings*> installed{nullptr};
std::mutex& install_mutex() {
  static std::mutex mutex;
  return mutex;
}

bool dump_to_stderr(std::string_view text) {
  // One write under the stream's lock, so other output never interleaves with a dump.
  flockfile(stderr);
  std::size_t written = std::fwrite(text.data(), 1, text.size(), stderr);
  bool flushed = std::fflush(stderr) == 0;
  funlockfile(stderr);
  return written == text.size() && flushed;
}
std::atomic<pipeline::DumpSink> dump_sink{&dump_to_stderr};

struct PassStatistics {
  std::uint64_t runs = 0;
  std::uint64_t changed = 0;
  std::uint64_t nanos = 0;
  Counters counters;
};

}  // namespace

std::string changes_text(DesignChanges changes) {
  static constexpr std::pair<std::uint8_t, const char*> NAMES[] = {{DesignChanges::TAPES, "TAPES"},
                                                                   {DesignChanges::NUMBERING, "NUMBERING"},
                                                                   {DesignChanges::DRIVERS, "DRIVERS"},
                                                                   {DesignChanges::BODIES, "BODIES"},
                                                                   {DesignChanges::WATCHERS, "WATCHERS"}};
  std::string text;
  for (const auto& [bit, name] : NAMES) {
    if ((changes.bits & bit) == 0) continue;
    if (!text.empty()) text += " | ";
    text += name;
  }
  return text.empty() ? "NONE" : text;
}

void count(Counters* counters, std::string_view name, std::uint64_t amount) {
  if (counters == nullptr) return;
  for (auto& [existing, total] : *counters)
    if (existing == name) {
      total += amount;
      return;
    }
  counters->emplace_back(name, amount);
}

std::span<const DesignPass> design_passes() { return PASSES; }

namespace pipeline {

util::Result<DesignPassResults, ElaborationError> run(std::span<const DesignPass> passes, Design& design,
                                                      const ElaborationReferences& references) {
  const DesignDebugSettings* settings = installed.load();
  bool statistics = settings != nullptr && settings->statistics;
  std::vector<PassStatistics> records(passes.size());
  std::vector<dump::ProcessSnapshot> before;
  if (settings != nullptr && settings->verify_each) before = dump::snapshot(design);
  DesignPassContext context{{}, nullptr, design, references};
  Counters counters;
  for (std::size_t p = 0; p < passes.size(); ++p) {
    const DesignPass& pass = passes[p];
    if (pass.switch_index && design.switches[*pass.switch_index] == 0) continue;
    if (pass.switch_index && settings != nullptr && settings->bisect_limit &&
        !optimize::pipeline::bisect_allows(optimize::pipeline::bisect_counter(), *settings->bisect_limit,
                                           "the design pass " + std::string(pass.name)))
      continue;
    if (!runs_on_planned_tapes(pass.name)) install_planned_tapes(context);
    bool planned_before = context.results.planned_tapes != nullptr;
    counters.clear();
    context.counters = statistics ? &counters : nullptr;
    auto start = std::chrono::steady_clock::now();
    PassResult result = pass.run(context);
    if (!result) return util::Err(std::move(result).error());
    DesignChanges changes = *result;
    if (changes.invalidates_constants()) context.results.constant_slots.reset();
    if (statistics) {
      auto nanos = static_cast<std::uint64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
              .count());
      PassStatistics& record = records[p];
      ++record.runs;
      if (!changes.empty()) ++record.changed;
      record.nanos = record.nanos + nanos < record.nanos ? ~std::uint64_t{0} : record.nanos + nanos;
      for (const auto& [name, amount] : counters) count(&record.counters, name, amount);
      if (!planned_before && context.results.planned_tapes) context.planned_counters = &record.counters;
    }
    bool printed = settings != nullptr &&
                   std::find(settings->print_after.begin(), settings->print_after.end(), pass.name) !=
                       settings->print_after.end();
    if (printed || (settings != nullptr && settings->verify_each)) install_planned_tapes(context);
    if (printed)
      if (!dump_sink.load()(dump::design_text(design, pass.name, changes)))
        events::emit({events::Level::Debug,
                      TARGET,
                      "cannot print the design after " + std::string(pass.name),
                      {{"error", "the write to standard error failed"}}});
    if (settings != nullptr && settings->verify_each) {
      std::string problem = dump::check_design(design, pass.name, context.results, before);
      if (!problem.empty()) util::fatal(problem);
    }
  }
  install_planned_tapes(context);
  // Nets that named their driver in place of a tape of the direct form, and that direct-nets did not confirm
  // (it is off, or their slot is pinned), take their tapes again.
  runtime::module::restore_unconfirmed_tapes(*design.module);
  if (statistics) {
    for (std::size_t p = 0; p < passes.size(); ++p) {
      const PassStatistics& record = records[p];
      if (record.runs == 0) continue;
      std::string list;
      for (const auto& [name, amount] : record.counters) {
        if (!list.empty()) list += ' ';
        list += std::string(name) + "=" + std::to_string(amount);
      }
      events::emit({events::Level::Debug,
                    TARGET,
                    "design pass statistics",
                    {{"pass", std::string(passes[p].name)},
                     {"runs", std::to_string(record.runs)},
                     {"changed", std::to_string(record.changed)},
                     {"micros", std::to_string(record.nanos / 1000)},
                     {"counters", list}}});
    }
  }
  return std::move(context.results);
}

void set_debugging(optimize::pipeline::DebugSettings& optimiser) {
  auto settings = std::make_unique<DesignDebugSettings>();
  auto& names = optimiser.print_after;
  for (auto it = names.begin(); it != names.end();) {
    if (is_design_pass(*it)) {
      settings->print_after.push_back(std::move(*it));
      it = names.erase(it);
    } else {
      ++it;
    }
  }
  settings->bisect_limit = optimiser.bisect_limit;
  settings->verify_each = optimiser.verify_each;
  settings->statistics = optimiser.statistics;
  std::lock_guard lock(install_mutex());
  if (installed.load() != nullptr) {
    events::emit(
        {events::Level::Debug, TARGET, "the debugging settings of the design pipeline are set already", {}});
    return;
  }
  // Lives for the rest of the process.
  installed.store(settings.release());
}

const DesignDebugSettings* installed_debugging() { return installed.load(); }

const DesignDebugSettings* exchange_debugging(const DesignDebugSettings* settings) {
  std::lock_guard lock(install_mutex());
  const DesignDebugSettings* previous = installed.exchange(settings);
  // Kept reachable to the end of the process, like the installed settings: a pipeline may still read them.
  static auto* taken_out = new std::vector<const DesignDebugSettings*>();
  if (previous != nullptr) taken_out->push_back(previous);
  return previous;
}

void set_dump_sink(DumpSink sink) { dump_sink.store(sink != nullptr ? sink : &dump_to_stderr); }

}  // namespace pipeline

}  // namespace design
