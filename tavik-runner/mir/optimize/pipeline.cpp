// The pass table, the pipelines as constant step trees, and the step interpreter with its debugging options.
#include "mir/optimize/pipeline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "mir/optimize/apply_binding.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/cfg_passes.h"
#include "mir/optimize/compact.h"
#include "mir/optimize/cse.h"
#include "mir/optimize/dce.h"
#include "mir/optimize/events.h"
#include "mir/optimize/fuse.h"
#include "mir/optimize/heads.h"
#include "mir/optimize/layout.h"
#include "mir/optimize/loops.h"
#include "mir/optimize/phases.h"
#include "mir/optimize/propagate.h"
#include "mir/optimize/resets.h"
#include "mir/optimize/verify.h"
#include "mir/run_text.h"
#include "mir/text.h"

namespace optimize::pipeline {

namespace ins = mir::ins;

namespace {

constexpr std::string_view TARGET = "tavik_runner::opt";

Changes if_changed(bool changed, Changes changes) { return changed ? changes : Changes::none(); }

Changes run_build_cfg(OptFunction& f) {
  f.cfg = cfg::build_cfg(f.instructions);
  f.flat = false;
  return Changes::cfg() | Changes::instrs();
}
Changes run_fold_constant_branches(OptFunction& f) {
  return if_changed(fold_constant_branches(f.cfg), Changes::cfg());
}
Changes run_remove_resets(OptFunction& f) {
  return if_changed(resets::remove_resets(f.cfg), Changes::instrs());
}
Changes run_thread_jumps(OptFunction& f) { return if_changed(cfg::thread_jumps(f.cfg), Changes::cfg()); }
Changes run_remove_unreachable(OptFunction& f) {
  return if_changed(cfg::remove_unreachable(f.cfg), Changes::cfg());
}
Changes run_merge_blocks(OptFunction& f) { return if_changed(cfg::merge_blocks(f.cfg), Changes::cfg()); }
Changes run_apply_binding(OptFunction& f) {
  if (f.frame.binding == nullptr) return Changes::none();
  bool check_mode = f.switches[SWITCH_SPECIALIZE_PROCESSES] == 2;
  apply_binding::apply_binding(f.cfg, *f.frame.binding, f.frame, check_mode);
  return Changes::instrs();
}
Changes run_propagate(OptFunction& f) { return propagate::propagate(f.cfg, f.frame); }
Changes run_cse(OptFunction& f) { return cse::eliminate_common_subexpressions(f.cfg, f.frame); }
Changes run_dce(OptFunction& f) {
  return if_changed(dce::eliminate_dead_code(f.cfg, f.frame), Changes::instrs());
}
Changes run_licm(OptFunction& f) {
  return if_changed(loops::licm(f.cfg, f.frame), Changes::cfg() | Changes::instrs());
}
Changes run_compact_frame(OptFunction& f) {
  compact::CompactResult result = compact::compact_frame(f.cfg, f.frame);
  bool changed = result.locals != f.frame.locals || result.renumbered;
  f.frame.locals = result.locals;
  return if_changed(changed, Changes::instrs() | Changes::frame());
}
Changes run_layout(OptFunction& f) {
  Cfg graph = std::move(f.cfg);
  f.cfg = Cfg{};
  cfg::layout(graph, f.instructions);
  f.flat = true;
  return Changes::cfg() | Changes::instrs();
}
Changes run_fuse(OptFunction& f) {
  return if_changed(fuse::fuse(f.instructions, f.frame.memory_ranges), Changes::instrs());
}
Changes run_insert_heads(OptFunction& f) {
  heads::insert_heads(f.instructions);
  return Changes::instrs();
}

using namespace phases;

const Pass PASS_TABLE[PASS_COUNT] = {
    {"build-cfg", run_build_cfg, MAY_RESTART, ALWAYS},
    {"fold-constant-branches", run_fold_constant_branches, MAY_RESTART, ALWAYS},
    {"remove-resets", run_remove_resets, MAY_RESTART, ALWAYS},
    {"thread-jumps", run_thread_jumps, MAY_RESTART, ALWAYS},
    {"remove-unreachable", run_remove_unreachable, NONE, ALWAYS},
    {"merge-blocks", run_merge_blocks, NONE, ALWAYS},
    {"apply-binding", run_apply_binding, FACTS, ALWAYS},
    {"propagate", run_propagate, MAY_RESTART, 0},
    {"cse", run_cse, NONE, 1},
    {"dce", run_dce, MAY_RESTART, 2},
    {"licm", run_licm, NONE, 3},
    {"compact-frame", run_compact_frame, NONE, 4},
    {"layout", run_layout, NONE, ALWAYS},
    {"fuse", run_fuse, FUSES, ALWAYS},
    {"insert-heads", run_insert_heads, HEADS, ALWAYS},
};

constexpr Step pass_step(PassId id) { return Step{Step::Kind::Pass, id}; }
constexpr Step seq(std::span<const Step> children) {
  return Step{.kind = Step::Kind::Seq, .children = children};
}
constexpr Step if_mask(std::uint8_t mask, std::span<const Step> children) {
  return Step{.kind = Step::Kind::IfMask, .mask = Changes{mask}, .children = children};
}
constexpr Step if_predicate(bool (*predicate)(const OptFunction&), std::span<const Step> children) {
  return Step{.kind = Step::Kind::IfPredicate, .predicate = predicate, .children = children};
}
constexpr Step hook(void (*operation)(OptFunction&)) {
  return Step{.kind = Step::Kind::Hook, .hook = operation};
}

std::uint64_t measure_branches(const OptFunction& f) { return cfg::count_branches(f.cfg); }
bool has_insert_heads(const OptFunction& f) { return f.frame.insert_heads; }
bool not_flat(const OptFunction& f) { return !f.flat; }

constexpr Step CFG_CLEANUP_STEPS[] = {pass_step(PassId::ThreadJumps), pass_step(PassId::RemoveUnreachable),
                                      pass_step(PassId::MergeBlocks)};
constexpr Step CLEANUP_STEPS[] = {pass_step(PassId::FoldConstantBranches), pass_step(PassId::RemoveResets),
                                  seq(CFG_CLEANUP_STEPS)};
constexpr Step PROPAGATE_AGAIN[] = {pass_step(PassId::Propagate), if_mask(Changes::CFG, CFG_CLEANUP_STEPS)};
// A second round of CSE finds what the first one's copies, once propagated, made equal (`b(k)(j)` after
// `b(k)` was shared).
constexpr Step CSE_ROUND[] = {pass_step(PassId::Cse), seq(PROPAGATE_AGAIN)};
constexpr Step DCE_ROUND[] = {pass_step(PassId::Dce), seq(CFG_CLEANUP_STEPS)};
constexpr Step MERGE_ONLY[] = {pass_step(PassId::MergeBlocks)};
constexpr Step RESTART_HOOK[] = {hook(verify::check_restart_reads)};
constexpr Step VALUE_STEPS[] = {
    pass_step(PassId::Propagate),
    if_mask(Changes::CFG, CFG_CLEANUP_STEPS),
    Step{.kind = Step::Kind::Repeat, .max_rounds = 2, .children = CSE_ROUND},
    Step{.kind = Step::Kind::Repeat,
         .max_rounds = 0xFFFFFFFFu,
         .measure = measure_branches,
         .children = DCE_ROUND},
};
constexpr Step MAIN_STEPS[] = {
    seq(VALUE_STEPS),
    pass_step(PassId::Licm),
    if_mask(Changes::CFG, MERGE_ONLY),
    if_predicate(pipeline_options_set, RESTART_HOOK),
};
constexpr Step FUNCTION_0_BODY[] = {pass_step(PassId::BuildCfg), seq(CLEANUP_STEPS)};
constexpr Step FUNCTION_0_STEPS[] = {if_predicate(pipeline_has_loop_or_wait, FUNCTION_0_BODY)};
constexpr Step STANDARD_STEPS[] = {seq(CLEANUP_STEPS), seq(MAIN_STEPS)};
// A bound copy starts from an optimised body: binding makes constants of values that were loop-invariant
// already, so the copy needs no LICM.
constexpr Step SPECIALIZE_STEPS[] = {pass_step(PassId::ApplyBinding), seq(CLEANUP_STEPS), seq(VALUE_STEPS),
                                     if_predicate(pipeline_options_set, RESTART_HOOK)};
constexpr Step HOOK_IF_OPTIONS[] = {if_predicate(pipeline_options_set, RESTART_HOOK)};
constexpr Step INSERT_HEADS_ONLY[] = {pass_step(PassId::InsertHeads)};
constexpr Step FINISH_STEPS[] = {pass_step(PassId::CompactFrame), if_mask(Changes::FRAME, HOOK_IF_OPTIONS),
                                 pass_step(PassId::Layout), pass_step(PassId::Fuse),
                                 if_predicate(has_insert_heads, INSERT_HEADS_ONLY)};
constexpr Step LAYOUT_ONLY[] = {pass_step(PassId::Layout)};
constexpr Step FINISH_FUNCTION_0_STEPS[] = {if_predicate(not_flat, LAYOUT_ONLY), pass_step(PassId::Fuse)};

std::atomic<const DebugSettings*> installed{nullptr};

std::mutex& install_mutex() {
  static std::mutex mutex;
  return mutex;
}

void print_to_stderr(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }
std::atomic<PrintSink> print_sink{&print_to_stderr};

bool options_in_use(const DebugSettings& settings) {
  return settings.bisect_limit || settings.verify_each || !settings.print_after.empty() ||
         settings.statistics;
}

struct Run {
  const DebugSettings* settings = nullptr;
  bool verify = false;
  verify::CheckState state;

  Changes list(std::span<const Step> steps, OptFunction& f) {
    Changes previous;
    Changes result;
    for (const Step& step : steps) {
      previous = one(step, previous, f);
      result |= previous;
    }
    return result;
  }

  Changes one(const Step& step, Changes incoming, OptFunction& f) {
    switch (step.kind) {
      case Step::Kind::Pass:
        return execute(pass(step.pass), f);
      case Step::Kind::Seq:
        return list(step.children, f);
      case Step::Kind::IfMask:
        return step.mask.intersects(incoming) && !step.children.empty() ? list(step.children, f)
                                                                        : Changes::none();
      case Step::Kind::IfPredicate:
        return !step.children.empty() && step.predicate(f) ? list(step.children, f) : Changes::none();
      case Step::Kind::Repeat:
        return repeat(step, f);
      case Step::Kind::Hook:
        if (verify) step.hook(f);
        return Changes::none();
    }
    return Changes::none();
  }

  Changes repeat(const Step& step, OptFunction& f) {
    if (step.max_rounds == 0 || step.children.empty()) return Changes::none();
    Changes total;
    std::span<const Step> rest = step.children.subspan(1);
    for (std::uint32_t round = 0; round < step.max_rounds; ++round) {
      Changes first = one(step.children[0], Changes::none(), f);
      if (first.empty()) break;
      if (step.measure != nullptr) {
        std::uint64_t before = step.measure(f);
        total |= first | list(rest, f);
        if (step.measure(f) == before) break;
      } else {
        total |= first | list(rest, f);
      }
    }
    return total;
  }

  Changes execute(const Pass& p, OptFunction& f) {
    if (p.switch_index != ALWAYS && f.switches[p.switch_index] == 0) return Changes::none();
    if (settings == nullptr) return p.run(f);
    if (p.switch_index != ALWAYS && settings->bisect_limit) {
      std::string description = std::string(p.name) + " in " + f.function.to_string();
      if (!bisect_allows(bisect_counter(), *settings->bisect_limit, description)) return Changes::none();
    }
    Changes changes;
    if (settings->statistics) {
      auto start = std::chrono::steady_clock::now();
      changes = p.run(f);
      auto elapsed = std::chrono::steady_clock::now() - start;
      auto nanos =
          static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
      p.runs.fetch_add(1);
      if (!changes.empty()) p.changed.fetch_add(1);
      std::uint64_t old = p.nanos.load();
      while (!p.nanos.compare_exchange_weak(old, old + nanos < old ? ~std::uint64_t{0} : old + nanos)) {
      }
    } else {
      changes = p.run(f);
    }
    for (const std::string& name : settings->print_after) {
      if (name != p.name) continue;
      std::string text = mir::after_pass_header(p.name, changes.bits, f.function) + function_listing(f);
      print_sink.load()(text);
      break;
    }
    if (verify) {
      std::string error = verify::check(state, p.phases, f);
      if (!error.empty())
        util::fatal("after " + std::string(p.name) + " in " + f.function.to_string() + ": " + error);
    }
    return changes;
  }
};

}  // namespace

std::span<const Pass> passes() { return PASS_TABLE; }
const Pass& pass(PassId id) { return PASS_TABLE[static_cast<std::size_t>(id)]; }

bool pipeline_options_set(const OptFunction& f) {
  return f.switches[0] != 0 || f.switches[1] != 0 || f.switches[2] != 0 || f.switches[3] != 0;
}

bool pipeline_has_loop_or_wait(const OptFunction& f) {
  const DebugSettings* settings = installed.load();
  if (settings != nullptr && settings->function_0_always) return true;
  for (std::size_t i = 0; i < f.instructions.size(); ++i) {
    const Instruction& instruction = f.instructions[i];
    if (instruction.is<ins::Wait>()) return true;
    bool backward = false;
    cfg::targets(instruction,
                 [&](mir::InstructionId target) { backward = backward || cfg::label_of(target) <= i; });
    if (backward) return true;
  }
  return false;
}

const std::span<const Step> CFG_CLEANUP = CFG_CLEANUP_STEPS;
const std::span<const Step> CLEANUP = CLEANUP_STEPS;
const std::span<const Step> MAIN = MAIN_STEPS;
const std::span<const Step> FUNCTION_0 = FUNCTION_0_STEPS;
const std::span<const Step> STANDARD = STANDARD_STEPS;
const std::span<const Step> SPECIALIZE = SPECIALIZE_STEPS;
const std::span<const Step> FINISH = FINISH_STEPS;
const std::span<const Step> FINISH_FUNCTION_0 = FINISH_FUNCTION_0_STEPS;

Changes run_with(std::span<const Step> steps, OptFunction& function, const DebugSettings* settings) {
  Run run;
  if (settings != nullptr && options_in_use(*settings)) {
    run.settings = settings;
    if (settings->verify_each) {
      run.verify = true;
      run.state = verify::initial_state(function);
    }
  }
  return run.list(steps, function);
}

Changes run(std::span<const Step> steps, OptFunction& function) {
  return run_with(steps, function, installed.load());
}

DebugSettings configure(std::optional<std::uint64_t> bisect_limit, bool verify_each) {
  DebugSettings settings;
  if (const char* value = std::getenv("TAVIK_FUNCTION_0_PASSES"); value != nullptr && *value != '\0') {
    if (std::string_view(value) == "always") {
      settings.function_0_always = true;
    } else {
      events::emit({events::Level::Warn,
                    TARGET,
                    "TAVIK_FUNCTION_0_PASSES is `" + std::string(value) + "`, not `always`",
                    {}});
    }
  }
  if (const char* value = std::getenv("TAVIK_PRINT_AFTER"); value != nullptr && *value != '\0') {
    std::string_view text(value);
    while (true) {
      std::size_t comma = text.find(',');
      settings.print_after.emplace_back(text.substr(0, comma));
      if (comma == std::string_view::npos) break;
      text.remove_prefix(comma + 1);
    }
  }
  settings.statistics = events::enabled(events::Level::Debug, TARGET);
  settings.bisect_limit = bisect_limit;
  settings.verify_each = verify_each;
  return settings;
}

void check_print_after(DebugSettings settings) {
  for (const std::string& name : settings.print_after) {
    bool known = false;
    for (const Pass& p : passes()) known = known || p.name == name;
    if (!known)
      events::emit({events::Level::Warn, TARGET, "TAVIK_PRINT_AFTER names no pass `" + name + "`", {}});
  }
  set_debugging(std::move(settings));
}

void set_debugging(DebugSettings settings) {
  std::lock_guard lock(install_mutex());
  if (installed.load() != nullptr) {
    events::emit(
        {events::Level::Debug, TARGET, "the debugging settings of the pipelines are set already", {}});
    return;
  }
  // Lives for the rest of the process.
  installed.store(new DebugSettings(std::move(settings)));
}

const DebugSettings* installed_settings() { return installed.load(); }

const DebugSettings* exchange_debugging(const DebugSettings* settings) {
  std::lock_guard lock(install_mutex());
  const DebugSettings* previous = installed.exchange(settings);
  // Kept reachable to the end of the process, like the installed settings: a pipeline may still read them.
  static auto* taken_out = new std::vector<const DebugSettings*>();
  if (previous != nullptr) taken_out->push_back(previous);
  return previous;
}

std::atomic<std::uint64_t>& bisect_counter() {
  static std::atomic<std::uint64_t> counter{0};
  return counter;
}

bool bisect_allows(std::atomic<std::uint64_t>& counter, std::uint64_t limit, std::string_view description) {
  std::uint64_t n = counter.fetch_add(1) + 1;
  if (n == limit)
    events::emit({events::Level::Info,
                  TARGET,
                  "opt-bisect: execution " + std::to_string(n) + ", the last that runs, is " +
                      std::string(description),
                  {}});
  return n <= limit;
}

void set_print_sink(PrintSink sink) { print_sink.store(sink != nullptr ? sink : &print_to_stderr); }

std::string function_listing(const OptFunction& function) {
  std::string text;
  if (function.flat)
    mir::append_flat_listing(text, function.instructions);
  else
    cfg::write_cfg(function.cfg, text);
  return text;
}

}  // namespace optimize::pipeline

namespace optimize {

void pass_statistics(std::span<const pipeline::Pass> passes) {
  const pipeline::DebugSettings* settings = pipeline::installed_settings();
  if (settings == nullptr) return;
  constexpr std::string_view target = "tavik_runner::opt";
  if (settings->bisect_limit)
    events::emit({events::Level::Info,
                  target,
                  "opt-bisect: " + std::to_string(pipeline::bisect_counter().load()) +
                      " executions of passes with a row, of which the first " +
                      std::to_string(*settings->bisect_limit) + " ran",
                  {}});
  if (!settings->statistics) return;
  for (const pipeline::Pass& p : passes) {
    std::uint64_t runs = p.runs.load();
    if (runs == 0) continue;
    events::emit({events::Level::Debug,
                  target,
                  "pass statistics",
                  {{"pass", std::string(p.name)},
                   {"runs", std::to_string(runs)},
                   {"changed", std::to_string(p.changed.load())},
                   {"micros", std::to_string(p.nanos.load() / 1000)}}});
  }
}

}  // namespace optimize
