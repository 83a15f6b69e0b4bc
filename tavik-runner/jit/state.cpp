// Tier-up of functions, processes and regions, and the tables it works on.
#include "jit/state.h"

#include <new>
#include <string>
#include <variant>
#include <vector>

#include "jit/compile/compiler.h"
#include "jit/compile/pool.h"
#include "runtime/interpreter/user_call_site.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace jit {

JitState::JitState(std::size_t functions, std::size_t regions)
    : function_entries(functions),
      unit_kinds(functions, UnitKind::RegionsOnly),
      native_call_slots(functions, 0),
      region_entries(regions) {
  if (packed_views == nullptr) throw std::bad_alloc();
}

JitState::~JitState() = default;

JitCompiler* JitState::compiler() {
  std::call_once(compiler_once_, [this] {
    compiler_ = compile::create_compiler(*this);
    compiler_created_.store(true, std::memory_order_release);
  });
  return compiler_.get();
}

std::uint64_t JitState::build_list_loop(std::size_t k) {
  TAVIK_ASSERT(k < 4, "a list loop is one of four");
  JitCompiler* compiler = existing_compiler();
  if (compiler == nullptr) return 0;
  std::call_once(list_loop_once_[k], [&] {
    list_loops[k].store(compile::install_list_loop(*compiler, *this, k), std::memory_order_release);
  });
  return list_loops[k].load(std::memory_order_acquire);
}

JitEntry& JitState::region_entry(std::uint32_t function_id, std::uint32_t region) {
  std::uint32_t index = ~function_id;
  TAVIK_ASSERT(index < function_regions.size(), "a locked module");
  const FunctionRegions& regions = function_regions[index];
  TAVIK_ASSERT(region < regions.count, "a region entry lies in the function's regions");
  return region_entries[regions.first + region];
}

void JitState::emit(Event event) const {
  if (events != nullptr) events->emit(std::move(event));
}

void build_tables(const std::shared_ptr<runtime::module::Module>& module, Settings settings,
                  EventSink* events) {
  TAVIK_ASSERT(module->locked(), "a locked module");
  const auto& functions = module->functions.entries();
  std::uint64_t regions = 0;
  for (const auto& entry : functions) regions += entry.regions;
  if (regions > 0xFFFFFFFFull) util::fatal("a module has fewer than 2³² regions");
  auto state = std::make_unique<JitState>(functions.size(), static_cast<std::size_t>(regions));
  std::uint32_t next_region = 0;
  state->function_regions.resize(functions.size());
  for (std::size_t i = 0; i < functions.size(); ++i) {
    const auto& entry = functions[i];
    bool native = entry.native_eligible || entry.native_process || entry.native_waiting;
    state->function_entries[i].state.store(native ? EntryState::Counting : EntryState::Ineligible);
    state->unit_kinds[i] = entry.native_eligible || entry.native_waiting ? UnitKind::Function
                           : entry.native_process                        ? UnitKind::Process
                                                                         : UnitKind::RegionsOnly;
    FunctionRegions& own = state->function_regions[i];
    own.first = next_region;
    own.count = entry.regions;
    if (entry.regions > 0 && runtime::interpreter::runs_built_in_code(*module, runtime::module::id_of(i)))
      own.call_site = runtime::interpreter::FRAMES_LEAD_ON;
    for (std::uint32_t r = 0; r < entry.regions; ++r)
      state->region_entries[next_region + r].state.store(EntryState::Counting);
    next_region += entry.regions;
  }
  state->variables = build_variable_tables(*module);
  state->constants = build_constant_tables(*module);
  state->module = module;
  state->threshold = settings.threshold;
  state->threads = settings.threads;
  state->mode = static_cast<std::uint8_t>(settings.mode);
  state->events = events;
  module->jit = std::move(state);
}

namespace {

bool tier_up_at(runtime::module::Module& module, JitEntry& entry, CompileKey key, std::uint32_t threshold) {
  JitState& state = *module.jit;
  if (entry.current() != EntryState::Counting) return false;
  entry.count();
  if (state.mode == static_cast<std::uint8_t>(Mode::On)) {
    if (entry.counter < threshold) return false;
    if (!entry.change_state(EntryState::Counting, EntryState::Queued)) return false;
    JitCompiler* compiler = state.compiler();
    if (compiler == nullptr) {
      mark_failed(state, key);
      return false;
    }
    compile::CompilePool* pool = compiler->pool(state.threads);
    if (pool == nullptr) {
      mark_failed(state, key);
      return false;
    }
    pool->submit(compile::CompileJob{state.module, key});
    return false;
  }
  if (state.mode == static_cast<std::uint8_t>(Mode::Eager)) {
    if (!entry.change_state(EntryState::Counting, EntryState::Queued)) return true;
    JitCompiler* compiler = state.compiler();
    if (compiler == nullptr) {
      mark_failed(state, key);
      return true;
    }
    compile::compile_on_this_thread(*compiler, module, key);
    return true;
  }
  return false;
}

// How many times the threshold a region runs before it tiers up while its function or process still counts.
constexpr std::uint32_t OWNER_FACTOR = 16;

// The threshold of a region of the function: the run's for a function of regions only or one that failed to
// compile; OWNER_FACTOR times that while a function or process still counts (a long activation, as a test
// bench's loop, tiers up its loop; a unit entered often tiers up whole first); Wait while its code is
// queued; Never once it is installed or refused, so the region will never be compiled on its own.
struct Wait {};
struct Never {};
std::variant<std::uint32_t, Wait, Never> region_threshold(const JitState& state, std::uint32_t function_id) {
  std::uint32_t index = ~function_id;
  TAVIK_ASSERT(index < state.unit_kinds.size(), "a region's function lies in the function table");
  if (state.unit_kinds[index] == UnitKind::RegionsOnly) return state.threshold;
  switch (state.function_entries[index].current()) {
    case EntryState::Counting:
      return state.threshold > 0xFFFFFFFFu / OWNER_FACTOR ? 0xFFFFFFFFu : state.threshold * OWNER_FACTOR;
    case EntryState::Failed:
      return state.threshold;
    case EntryState::Compiled:
    case EntryState::Rejected:
      return Never{};
    default:
      return Wait{};
  }
}

}  // namespace

bool tier_up(runtime::module::Module& module, JitEntry& entry, CompileKey key) {
  return tier_up_at(module, entry, key, module.jit->threshold);
}

std::uint64_t tier_up_function(runtime::module::Module& module, std::uint32_t function_id) {
  if (!module.jit) return 0;
  std::uint32_t index = ~function_id;
  if (index >= module.jit->function_entries.size()) return 0;
  JitEntry& entry = module.jit->function_entries[index];
  return tier_up(module, entry, {KeyKind::Function, function_id, 0}) ? entry.entry() : 0;
}

std::uint64_t tier_up_process(runtime::module::Module& module, std::uint32_t function_id) {
  if (!module.jit) return 0;
  std::uint32_t index = ~function_id;
  if (index >= module.jit->function_entries.size()) return 0;
  JitEntry& entry = module.jit->function_entries[index];
  return tier_up(module, entry, {KeyKind::Process, function_id, 0}) ? entry.entry() : 0;
}

std::uint64_t tier_up_region(runtime::module::Module& module, std::uint32_t function_id,
                             std::uint32_t region) {
  if (!module.jit) return 0;
  JitEntry& entry = module.jit->region_entry(function_id, region);
  auto threshold = region_threshold(*module.jit, function_id);
  // Settled as rejected, uncounted and with no compile, so the interpreter steps over its head from now on.
  if (std::holds_alternative<Never>(threshold))
    entry.change_state(EntryState::Counting, EntryState::Rejected);
  const std::uint32_t* value = std::get_if<std::uint32_t>(&threshold);
  if (value == nullptr) return 0;
  return tier_up_at(module, entry, {KeyKind::Region, region, function_id}, *value) ? entry.entry() : 0;
}

void mark_failed(JitState& state, CompileKey key) {
  switch (key.kind) {
    case KeyKind::Function: {
      JitEntry& entry = state.function_entries.at(~key.first);
      if (!entry.change_state(EntryState::Counting, EntryState::Failed))
        entry.change_state(EntryState::Queued, EntryState::Failed);
      break;
    }
    case KeyKind::Region:
      state.region_entry(key.second, key.first).change_state(EntryState::Queued, EntryState::Failed);
      break;
    case KeyKind::Process:
      state.function_entries.at(~key.first).change_state(EntryState::Queued, EntryState::Failed);
      break;
  }
}

EntryState finish_region(JitState& state, std::uint32_t function_id, std::uint32_t region, EntryState to) {
  EntryState expected = EntryState::Queued;
  state.region_entry(function_id, region).state.compare_exchange_strong(expected, to);
  return expected;
}

namespace {

struct StateCounts {
  std::uint64_t counting = 0, queued = 0, compiled = 0, failed = 0, rejected = 0, executions = 0;

  void add(const JitEntry& entry) {
    switch (entry.current()) {
      case EntryState::Counting:
        ++counting;
        break;
      case EntryState::Queued:
        ++queued;
        break;
      case EntryState::Compiled:
        ++compiled;
        executions += entry.counter;
        break;
      case EntryState::Failed:
        ++failed;
        break;
      case EntryState::Rejected:
        ++rejected;
        break;
      case EntryState::Ineligible:
        break;
    }
  }
};

std::pair<std::string, std::string> field(const char* name, std::uint64_t value) {
  return {name, std::to_string(value)};
}

}  // namespace

void report_statistics(const runtime::module::Module& module, std::uint64_t listed_process_runs,
                       std::uint64_t taken_over) {
  if (!module.jit) return;
  const JitState& state = *module.jit;
  if (const JitCompiler* compiler = state.existing_compiler()) compile::report_statistics(state, *compiler);
  StateCounts regions;
  for (const JitEntry& entry : state.region_entries) regions.add(entry);
  state.emit(
      {TARGET,
       "JIT regions",
       {field("heads", state.region_entries.size()), field("counting", regions.counting),
        field("queued", regions.queued), field("compiled", regions.compiled), field("failed", regions.failed),
        field("rejected", regions.rejected), field("executions", regions.executions)}});
  // The functions the processes run, also those that count as functions for tier-up.
  std::vector<std::uint8_t> runs_a_process(state.function_entries.size(), 0);
  for (const auto& process : module.processes) runs_a_process[~process.function] = 1;
  StateCounts processes;
  std::uint64_t process_count = 0;
  for (std::size_t i = 0; i < state.function_entries.size(); ++i) {
    if (runs_a_process[i] == 0) continue;
    ++process_count;
    processes.add(state.function_entries[i]);
  }
  processes.executions += listed_process_runs;
  state.emit({TARGET,
              "JIT processes",
              {field("functions", process_count), field("counting", processes.counting),
               field("queued", processes.queued), field("compiled", processes.compiled),
               field("failed", processes.failed), field("executions", processes.executions),
               field("taken_over", taken_over)}});
}

}  // namespace jit
