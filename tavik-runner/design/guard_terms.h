// Wake-guard terms: templates of a wait's conditions, their tabulation over small scalar slots into truth
// tables, and the simplification of the tabulated terms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "design/guard_types.h"
#include "mir/guards.h"
#include "runtime/module/module.h"

namespace design::wake_guards {

// One condition of a term: a boolean expression (or a membership of its value in a scalar layout) and
// the result for which the process must be woken.
struct GuardCondition {
  bool membership = false;
  bool wake = false;
  std::uint64_t layout = 0;  // membership: a segmented layout address
  mir::guards::PathValue expression;
};
using GuardTerm = std::vector<GuardCondition>;

// The conditions under which a process does something after one wait, and what they read.
struct WaitTemplate {
  std::uint32_t wait = 0;  // wait identifier
  std::variant<std::vector<GuardTerm>, UnguardedReason> outcome;
  std::vector<std::uint32_t> signals;    // keys (complements of the scoped ids), in order of first reading
  std::vector<std::uint32_t> constants;  // likewise
};
WaitTemplate make_template(std::uint32_t wait, const mir::guards::GuardResult& result);

// What one instance knows of one entry of a template's signals.
struct GuardPosition {
  std::optional<std::uint64_t> constant;
  std::optional<std::uint32_t> position;  // the first entry on the same slot; none: not a slot
  bool trackable = false;
  std::uint8_t count = 0;
  bool watched = false;
  friend bool operator==(const GuardPosition& a, const GuardPosition& b) {
    return a.constant == b.constant && a.position == b.position && a.trackable == b.trackable &&
           a.watched == b.watched && (!a.trackable || !b.trackable || a.count == b.count);
  }
};

using TableBits = std::array<std::uint64_t, 4>;
struct TabulatedLiteral {
  std::uint32_t position = 0;
  TableBits bits{};
  std::uint8_t count = 0;
  friend bool operator==(const TabulatedLiteral&, const TabulatedLiteral&) = default;
};
using TabulatedTerm = std::vector<TabulatedLiteral>;

struct EvaluationContext {
  const runtime::module::Module& module;
  const WaitTemplate& wait;
  std::span<const GuardPosition> positions;
  std::span<const std::optional<std::uint64_t>> constants;
  std::optional<std::uint32_t> position;  // the position being tabulated
  std::uint64_t current = 0;
  std::uint64_t last = 0;
  bool event = false;
};

// The value of an expression in the context; none when unknown.
std::optional<std::uint64_t> evaluate_condition(const EvaluationContext& context,
                                                const mir::guards::PathValue& expression);

// The term's literals, ordered by position; none when the term can never wake.
std::optional<TabulatedTerm> tabulate_term(const EvaluationContext& context, const GuardTerm& term);

// Merges, absorbs and drops subsumed terms until nothing changes.
void simplify_terms(std::vector<TabulatedTerm>& terms);

bool is_full(const TableBits& bits, std::uint8_t count);

}  // namespace design::wake_guards
