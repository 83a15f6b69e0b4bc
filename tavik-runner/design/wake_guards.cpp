// Wake guards: templates per process function, resolved and tabulated per instance, simplified, and
// stored once per distinct table and guard.
#include "design/wake_guards.h"

#include <algorithm>
#include <array>
#include <map>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/counter_tally.h"
#include "design/element_layouts.h"
#include "design/layouts.h"
#include "design/scoped_values.h"
#include "design/watched_waits.h"
#include "mir/code/reader.h"
#include "runtime/module/wake_guards.h"

namespace design::wake_guards {

namespace {

constexpr std::size_t MAX_UNWATCHED_LITERALS = 4;

struct SlotTracking {
  bool trackable = false;
  std::uint8_t count = 0;
};

std::optional<mir::guards::CalleeCode> decoded(const runtime::module::Module& module,
                                               std::uint32_t function) {
  if (index_of(function) >= module.functions.size()) return std::nullopt;
  const runtime::module::FunctionEntry& entry = module.functions.entry(function);
  if (!entry.is_defined()) return std::nullopt;
  mir::CodeReader reader = mir::code::instruction_offsets(entry.code);
  return mir::guards::CalleeCode{mir::code::decode_instructions(reader, reader.offsets.size()),
                                 entry.parameters,
                                 entry.results,
                                 entry.locals,
                                 entry.forbids_wait_in_callees,
                                 entry.simulation_only};
}

std::vector<SlotTracking> slot_tracking(const Design& design, const ElementClasses& classes) {
  const auto& module = *design.module;
  TAVIK_ASSERT(classes.slot_count() <= 0xFFFFFFFFu, "the slots fit in 32 bits");
  std::vector<SlotTracking> tracking(classes.slot_count());
  layouts::ReadOnlyMemory memory(module);
  for_each_element_layout(design, [&](std::size_t k, std::uint64_t layout, bool) {
    if (k >= classes.representatives.size() || classes.representatives[k] != id_of(k)) return;
    if (layout == 0 || mir::layouts::region_of(layout) != mir::layouts::REGION_READ_ONLY) return;
    mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
    const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header);
    if (discrete == nullptr) return;
    std::int64_t low = discrete->ascending ? discrete->left : discrete->right;
    std::int64_t high = discrete->ascending ? discrete->right : discrete->left;
    if (low < 0 || high < low || high > 14) return;
    SignalId slot = classes.slots[k];
    if (slot == 0 || index_of(slot) >= tracking.size()) return;
    tracking[index_of(slot)] = {true, static_cast<std::uint8_t>(high + 1)};
  });
  return tracking;
}

struct TabulationKey {
  FunctionId function = 0;
  std::uint32_t wait = 0;
  std::vector<GuardPosition> positions;
  std::vector<std::optional<std::uint64_t>> constants;
  friend bool operator==(const TabulationKey&, const TabulationKey&) = default;
};
struct TabulationKeyHash {
  std::size_t operator()(const TabulationKey& key) const {
    std::size_t hash = key.function * 0x9E3779B97F4A7C15ull ^ key.wait;
    for (const GuardPosition& p : key.positions)
      hash = hash * 31 + (p.position ? *p.position + 1 : 0) + (p.constant ? *p.constant * 7 + 1 : 0) +
             (p.watched ? 3 : 0) + (p.trackable ? 5 : 0);
    for (const auto& c : key.constants) hash = hash * 31 + (c ? *c + 1 : 0);
    return hash;
  }
};
using Tabulated = std::variant<std::vector<TabulatedTerm>, UnguardedReason>;

struct TableKeyHash {
  std::size_t operator()(const GuardTable& table) const {
    std::size_t hash = table.positions;
    for (std::uint64_t w : table.bits) hash = hash * 0x9E3779B97F4A7C15ull + w;
    return hash;
  }
};
struct TableEqual {
  bool operator()(const GuardTable& a, const GuardTable& b) const {
    return a.positions == b.positions && a.bits == b.bits;
  }
};

// The counters of the waits, by position in `WAIT_COUNTERS`.
enum WaitCounter : std::size_t {
  WAITS,
  TEMPLATES,
  NO_TEMPLATE_TIMEOUT,
  NO_TEMPLATE_DYNAMIC,
  NO_TEMPLATE_PATHS,
  NO_TEMPLATE_CALL_DEPTH,
  NO_TEMPLATE_PATH_LENGTH,
  NO_TEMPLATE_LOOP,
  UNGUARDED_TEMPLATE,
  INSTANCE_WAITS,
  UNGUARDED_POSTPONED,
  UNGUARDED_ALWAYS,
  UNGUARDED_NEVER,
  GUARDED,
  GUARDED_INSTANCES,
  WAIT_COUNTER_COUNT
};
constexpr std::array<std::string_view, WAIT_COUNTER_COUNT> WAIT_COUNTERS = {"waits",
                                                                            "templates",
                                                                            "no-template-timeout",
                                                                            "no-template-dynamic",
                                                                            "no-template-paths",
                                                                            "no-template-call-depth",
                                                                            "no-template-path-length",
                                                                            "no-template-loop",
                                                                            "unguarded-template",
                                                                            "instance-waits",
                                                                            "unguarded-postponed",
                                                                            "unguarded-always",
                                                                            "unguarded-never",
                                                                            "guarded",
                                                                            "guarded-instances"};

WaitCounter reason_counter(UnguardedReason reason) {
  switch (reason) {
    case UnguardedReason::Timeout:
      return NO_TEMPLATE_TIMEOUT;
    case UnguardedReason::Dynamic:
      return NO_TEMPLATE_DYNAMIC;
    case UnguardedReason::Paths:
      return NO_TEMPLATE_PATHS;
    case UnguardedReason::CallDepth:
      return NO_TEMPLATE_CALL_DEPTH;
    case UnguardedReason::PathLength:
      return NO_TEMPLATE_PATH_LENGTH;
    case UnguardedReason::Loop:
      return NO_TEMPLATE_LOOP;
    default:
      return UNGUARDED_TEMPLATE;
  }
}

WaitCounter instance_counter(UnguardedReason reason) {
  switch (reason) {
    case UnguardedReason::Postponed:
      return UNGUARDED_POSTPONED;
    case UnguardedReason::Always:
      return UNGUARDED_ALWAYS;
    case UnguardedReason::Never:
      return UNGUARDED_NEVER;
    default:
      return UNGUARDED_TEMPLATE;
  }
}

// Drops literals on unwatched positions from terms that test a watched one; long unwatched terms always hold.
void keep_watched(std::vector<TabulatedTerm>& terms, const std::vector<GuardPosition>& positions) {
  for (TabulatedTerm& term : terms) {
    bool watched = std::any_of(term.begin(), term.end(),
                               [&](const TabulatedLiteral& l) { return positions[l.position].watched; });
    if (watched)
      std::erase_if(term, [&](const TabulatedLiteral& l) { return !positions[l.position].watched; });
    else if (term.size() > MAX_UNWATCHED_LITERALS)
      term.clear();
  }
}

class Builder {
 public:
  Builder(Design& design, const std::vector<std::optional<std::uint64_t>>& constant_slots, Counters* counters)
      : design_(design), constant_slots_(constant_slots), counters_(counters) {}

  // The cached outcome of one wait for one instance, valid until the next call.
  const Tabulated& tabulate(FunctionId function, const WaitTemplate& wait, std::uint32_t instance,
                            std::span<const SignalId> watched_slots,
                            const std::vector<SlotTracking>& tracking, std::vector<SignalId>& slots) {
    const auto& terms = std::get<std::vector<GuardTerm>>(wait.outcome);
    auto& module = *design_.module;
    // The key is built in place, kept from one instance to the next, and copied only into a new entry.
    TabulationKey& key = key_;
    key.function = function;
    key.wait = wait.wait;
    key.positions.clear();
    key.constants.clear();
    slots.assign(wait.signals.size(), 0);
    for (std::size_t j = 0; j < wait.signals.size(); ++j) {
      SignalId slot = resolve_scoped_signal(module, instance, ~wait.signals[j]);
      if (slot != 0 && index_of(slot) >= tracking.size()) slot = 0;
      slots[j] = slot;
      GuardPosition position;
      if (slot != 0) {
        if (index_of(slot) < constant_slots_.size()) position.constant = constant_slots_[index_of(slot)];
        position.position =
            static_cast<std::uint32_t>(std::find(slots.begin(), slots.begin() + j + 1, slot) - slots.begin());
        position.trackable = tracking[index_of(slot)].trackable;
        position.count = tracking[index_of(slot)].count;
        position.watched =
            std::binary_search(watched_slots.begin(), watched_slots.end(), slot,
                               [](SignalId a, SignalId b) { return index_of(a) < index_of(b); });
      }
      key.positions.push_back(position);
    }
    for (std::uint32_t constant : wait.constants)
      key.constants.push_back(scoped_constant_value(module, instance, ~constant));
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;

    EvaluationContext context{module, wait, key.positions, key.constants, std::nullopt, 0, 0, false};
    std::vector<TabulatedTerm> tabulated;
    for (const GuardTerm& term : terms)
      if (std::optional<TabulatedTerm> made = tabulate_term(context, term))
        tabulated.push_back(std::move(*made));
    simplify_terms(tabulated);
    keep_watched(tabulated, key.positions);
    simplify_terms(tabulated);
    Tabulated result;
    if (tabulated.empty())
      result = UnguardedReason::Never;
    else if (std::any_of(tabulated.begin(), tabulated.end(),
                         [](const TabulatedTerm& t) { return t.empty(); }))
      result = UnguardedReason::Always;
    else
      result = std::move(tabulated);
    return cache_.emplace(key, std::move(result)).first->second;
  }

  // The identifier of the guard made of the terms, on the instance's slots.
  std::uint32_t guard(const std::vector<TabulatedTerm>& terms, const std::vector<SignalId>& slots) {
    // The terms and the key are built in storage kept from one guard to the next.
    std::vector<std::vector<GuardLiteral>>& guard = guard_;
    if (guard.size() < terms.size()) guard.resize(terms.size());
    for (std::size_t t = 0; t < terms.size(); ++t) {
      const TabulatedTerm& term = terms[t];
      std::vector<GuardLiteral>& literals = guard[t];
      literals.clear();
      for (const TabulatedLiteral& literal : term) {
        SignalId slot = slots[literal.position];
        TAVIK_ASSERT(slot != 0, "a tabulated signal has a slot");
        literals.push_back({slot, table(GuardTable{literal.count, literal.bits})});
      }
      std::sort(literals.begin(), literals.end(), less);
    }
    auto used = guard.begin() + static_cast<std::ptrdiff_t>(terms.size());
    std::sort(guard.begin(), used, [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
    });
    std::vector<std::uint32_t>& key = guard_key_;
    key.clear();
    for (auto term = guard.begin(); term != used; ++term) {
      key.push_back(static_cast<std::uint32_t>(term->size()));
      for (const GuardLiteral& literal : *term) {
        key.push_back(literal.slot);
        key.push_back(literal.table);
      }
    }
    if (auto found = guards_.find(key); found != guards_.end()) return id_of(found->second);
    auto at = guards_.try_emplace(key, static_cast<std::uint32_t>(guards_.size())).first;
    TAVIK_ASSERT(guards_.size() < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
    TAVIK_ASSERT(result_.term_offsets.size() + terms.size() < 0xFFFFFFFFu, "fewer guard entries than 2^32");
    result_.guard_offsets.push_back(static_cast<std::uint32_t>(result_.term_offsets.size()));
    for (auto it = guard.begin(); it != used; ++it) {
      const std::vector<GuardLiteral>& term = *it;
      TAVIK_ASSERT(result_.literals.size() + term.size() < 0xFFFFFFFFu, "fewer guard entries than 2^32");
      result_.term_offsets.push_back(static_cast<std::uint32_t>(result_.literals.size()));
      result_.literals.insert(result_.literals.end(), term.begin(), term.end());
    }
    return id_of(at->second);
  }

  WakeGuards finish() {
    count(counters_, "tabulations", cache_.size());
    count(counters_, "tables", result_.tables.size());
    count(counters_, "guards", guards_.size());
    result_.term_offsets.push_back(static_cast<std::uint32_t>(result_.literals.size()));
    result_.guard_offsets.push_back(static_cast<std::uint32_t>(result_.term_offsets.size() - 1));
    result_.tables.shrink_to_fit();
    result_.literals.shrink_to_fit();
    result_.term_offsets.shrink_to_fit();
    result_.guard_offsets.shrink_to_fit();
    return std::move(result_);
  }

  WakeGuards& result() { return result_; }

 private:
  static bool less(const GuardLiteral& a, const GuardLiteral& b) {
    return std::pair(index_of(a.slot), index_of(a.table)) < std::pair(index_of(b.slot), index_of(b.table));
  }

  std::uint32_t table(const GuardTable& table) {
    auto [at, inserted] = tables_.try_emplace(table, static_cast<std::uint32_t>(result_.tables.size()));
    if (inserted) {
      TAVIK_ASSERT(result_.tables.size() < 0xFFFFFFFEu, "assertion failed: index < u32::MAX as usize");
      result_.tables.push_back(table);
    }
    return id_of(at->second);
  }

  struct WordsHash {
    std::size_t operator()(const std::vector<std::uint32_t>& words) const {
      std::size_t hash = words.size();
      for (std::uint32_t w : words) hash = hash * 0x9E3779B97F4A7C15ull + w;
      return hash;
    }
  };

  Design& design_;
  const std::vector<std::optional<std::uint64_t>>& constant_slots_;
  Counters* counters_;
  boost::unordered_flat_map<TabulationKey, Tabulated, TabulationKeyHash> cache_;
  boost::unordered_flat_map<GuardTable, std::uint32_t, TableKeyHash, TableEqual> tables_;
  // Each guard's terms, flattened (literal count, then slot and table per literal), to its index.
  boost::unordered_flat_map<std::vector<std::uint32_t>, std::uint32_t, WordsHash> guards_;
  TabulationKey key_;
  std::vector<std::vector<GuardLiteral>> guard_;
  std::vector<std::uint32_t> guard_key_;
  WakeGuards result_;
};

}  // namespace

std::vector<WaitTemplate> analyze_function(const Design& design, FunctionId function) {
  const auto& module = *design.module;
  std::optional<mir::guards::CalleeCode> code = decoded(module, function);
  if (!code || code->code->empty()) return {};
  const runtime::module::FunctionEntry& entry = module.functions.entry(function);
  optimize::FrameDescription frame;
  frame.memory_ranges = entry.memory_ranges;
  frame.parameters = entry.parameters;
  frame.results = entry.results;
  frame.locals = entry.locals;
  frame.forbids_wait_in_callees = entry.forbids_wait_in_callees;
  frame.simulation_only = entry.simulation_only;
  mir::guards::AnalysisContext context = mir::guards::AnalysisContext::prepare(*code->code, frame);
  context.callee_code = [&module](mir::FunctionId callee) { return decoded(module, callee.value); };
  std::vector<WaitTemplate> templates;
  const std::vector<mir::Instruction>& instructions = *code->code;
  for (std::uint32_t i = 0; i < instructions.size(); ++i) {
    const auto* wait = instructions[i].get_if<mir::ins::Wait>();
    if (wait == nullptr) continue;
    mir::guards::GuardResult result;
    if (wait->triggers.timeout)
      result = mir::guards::NoTemplateReason::Timeout;
    else if (wait->triggers.dynamic)
      result = mir::guards::NoTemplateReason::Dynamic;
    else
      result = mir::guards::analyze_guards(context, i, wait->resume ? wait->resume->index() : i + 1);
    templates.push_back(make_template(wait->wait_site.value, result));
  }
  return templates;
}

WakeGuards build_wake_guards(Design& design, const ElementClasses& classes,
                             const std::vector<std::optional<std::uint64_t>>& constant_slots,
                             Counters* counters) {
  auto& module = *design.module;
  std::vector<SlotTracking> tracking = slot_tracking(design, classes);
  WatchedWaits watched(module);
  Builder builder(design, constant_slots, counters);
  CounterTally tally(WAIT_COUNTERS);
  boost::unordered_flat_map<FunctionId, std::vector<WaitTemplate>> analyses;
  std::vector<SignalId> slots;
  for (std::size_t p = 0; p < module.processes.size(); ++p) {
    std::span<const WatchedWaits::Wait> waits = watched.of(p);
    if (waits.empty()) continue;
    const runtime::module::ProcessRecord& process = module.processes[p];
    auto [entry, missed] = analyses.try_emplace(process.function);
    if (missed) {
      entry->second = analyze_function(design, process.function);
      for (const WaitTemplate& wait : entry->second) {
        tally.add(WAITS, 1);
        if (const auto* reason = std::get_if<UnguardedReason>(&wait.outcome))
          tally.add(reason_counter(*reason), 1);
        else
          tally.add(TEMPLATES, 1);
      }
    }
    bool guarded = false;
    for (const WaitTemplate& wait : entry->second) {
      auto found = std::find_if(waits.begin(), waits.end(),
                                [&](const WatchedWaits::Wait& w) { return w.wait == wait.wait; });
      if (found == waits.end()) continue;
      WaitOutcome outcome;
      if (process.postponed) {
        outcome = UnguardedReason::Postponed;
      } else if (const auto* reason = std::get_if<UnguardedReason>(&wait.outcome)) {
        outcome = *reason;
      } else {
        const Tabulated& tabulated =
            builder.tabulate(process.function, wait, process.scope, watched.slots(*found), tracking, slots);
        if (const auto* unguarded = std::get_if<UnguardedReason>(&tabulated))
          outcome = *unguarded;
        else
          outcome = Guarded{builder.guard(std::get<std::vector<TabulatedTerm>>(tabulated), slots)};
      }
      builder.result().outcomes.push_back({id_of(p), wait.wait, outcome});
      tally.add(INSTANCE_WAITS, 1);
      if (const auto* reason = std::get_if<UnguardedReason>(&outcome)) {
        tally.add(instance_counter(*reason), 1);
      } else {
        tally.add(GUARDED, 1);
        guarded = true;
      }
    }
    tally.add(GUARDED_INSTANCES, guarded ? 1 : 0);
  }
  tally.flush(counters);
  return builder.finish();
}

void install(Design& design, const WakeGuards& guards) {
  runtime::module::GuardInstallation installation;
  installation.tables = guards.tables;
  installation.literals = guards.literals;
  installation.conjunction_offsets = guards.term_offsets;
  installation.disjunction_offsets = guards.guard_offsets;
  installation.waits.reserve(guards.outcomes.size());
  for (const auto& [process, wait, outcome] : guards.outcomes) {
    const auto* guarded = std::get_if<Guarded>(&outcome);
    installation.waits.push_back({process, wait, {guarded == nullptr, guarded ? guarded->guard : 0}});
  }
  runtime::module::install_wake_guards(*design.module, std::move(installation));
}

}  // namespace design::wake_guards
