// Templates, tabulation and simplification of wake-guard terms.
#include "design/guard_terms.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "design/layouts.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace design::wake_guards {

namespace {

using mir::guards::PathValue;
using Tag = PathValue::Tag;
namespace built_in = runtime::interpreter::built_in;

void collect(const PathValue& value, WaitTemplate& wait) {
  auto add = [](std::vector<std::uint32_t>& list, std::uint32_t key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
  };
  switch (value.tag) {
    case Tag::Property:
      add(wait.signals, static_cast<std::uint32_t>(value.word));
      return;
    case Tag::ConstantRef:
      add(wait.constants, static_cast<std::uint32_t>(value.word));
      return;
    case Tag::Unary:
      if (value.left) collect(*value.left, wait);
      return;
    case Tag::Binary:
      if (value.left) collect(*value.left, wait);
      if (value.right) collect(*value.right, wait);
      return;
    default:
      return;
  }
}

std::optional<std::size_t> signal_entry(const WaitTemplate& wait, std::uint64_t key) {
  auto found = std::find(wait.signals.begin(), wait.signals.end(), static_cast<std::uint32_t>(key));
  if (found == wait.signals.end()) return std::nullopt;
  return static_cast<std::size_t>(found - wait.signals.begin());
}

// The positions that an expression reads: signal entries that are neither constant nor unresolved.
void read_positions(const EvaluationContext& context, const PathValue& value,
                    std::vector<std::uint32_t>& out) {
  switch (value.tag) {
    case Tag::Property: {
      std::optional<std::size_t> entry = signal_entry(context.wait, value.word);
      if (!entry) return;
      const GuardPosition& position = context.positions[*entry];
      if (position.constant || !position.position) return;
      if (std::find(out.begin(), out.end(), *position.position) == out.end())
        out.push_back(*position.position);
      return;
    }
    case Tag::Unary:
      if (value.left) read_positions(context, *value.left, out);
      return;
    case Tag::Binary:
      if (value.left) read_positions(context, *value.left, out);
      if (value.right) read_positions(context, *value.right, out);
      return;
    default:
      return;
  }
}

// The test's result when known: a value that is not zero, or a value within the layout's range.
std::optional<bool> test(const EvaluationContext& context, const GuardCondition& condition) {
  std::optional<std::uint64_t> value = evaluate_condition(context, condition.expression);
  if (!value) return std::nullopt;
  if (!condition.membership) return *value != 0;
  if (mir::layouts::region_of(condition.layout) != mir::layouts::REGION_READ_ONLY) return std::nullopt;
  layouts::ReadOnlyMemory memory(context.module);
  mir::layouts::LayoutHeader layout = mir::layouts::read_layout(memory, condition.layout);
  if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&layout)) {
    std::int64_t low = discrete->ascending ? discrete->left : discrete->right;
    std::int64_t high = discrete->ascending ? discrete->right : discrete->left;
    auto v = static_cast<std::int64_t>(*value);
    return low <= v && v <= high;
  }
  if (const auto* real = std::get_if<mir::layouts::FpLayout>(&layout)) {
    double low = real->ascending ? real->left : real->right;
    double high = real->ascending ? real->right : real->left;
    double v = std::bit_cast<double>(*value);
    return low <= v && v <= high;
  }
  return std::nullopt;
}

// Whether the condition's result is known and is not the one that wakes the process.
bool cannot_wake(const EvaluationContext& context, const GuardCondition& condition) {
  std::optional<bool> result = test(context, condition);
  return result && *result != condition.wake;
}

bool test_bit(const TableBits& bits, std::uint32_t k) { return ((bits[k >> 6] >> (k & 63)) & 1) != 0; }
void set_bit(TableBits& bits, std::uint32_t k) { bits[k >> 6] |= std::uint64_t{1} << (k & 63); }
bool is_empty(const TableBits& bits) {
  return std::all_of(bits.begin(), bits.end(), [](std::uint64_t w) { return w == 0; });
}
TableBits united(const TableBits& a, const TableBits& b) {
  return {a[0] | b[0], a[1] | b[1], a[2] | b[2], a[3] | b[3]};
}
bool is_subset(const TableBits& a, const TableBits& b) {
  for (std::size_t k = 0; k < 4; ++k)
    if ((a[k] & ~b[k]) != 0) return false;
  return true;
}

// Term a implies term b: every literal of b has one in a on the same position with a smaller table.
bool implies(const TabulatedTerm& a, const TabulatedTerm& b) {
  for (const TabulatedLiteral& wanted : b) {
    bool found = std::any_of(a.begin(), a.end(), [&](const TabulatedLiteral& have) {
      return have.position == wanted.position && is_subset(have.bits, wanted.bits);
    });
    if (!found) return false;
  }
  return true;
}

bool merge_round(std::vector<TabulatedTerm>& terms) {
  bool changed = false;
  for (std::size_t k = 0; k < terms.size(); ++k) {
    for (std::size_t i = k + 1; i < terms.size();) {
      TabulatedTerm& a = terms[k];
      const TabulatedTerm& b = terms[i];
      std::optional<std::size_t> differing;
      bool mergeable = a.size() == b.size();
      for (std::size_t j = 0; mergeable && j < a.size(); ++j) {
        if (a[j].position != b[j].position) {
          mergeable = false;
        } else if (a[j].bits != b[j].bits || a[j].count != b[j].count) {
          if (differing) mergeable = false;
          differing = j;
        }
      }
      if (!mergeable) {
        ++i;
        continue;
      }
      if (differing) {
        TabulatedLiteral& literal = a[*differing];
        literal.bits = united(literal.bits, b[*differing].bits);
        if (is_full(literal.bits, literal.count))
          a.erase(a.begin() + static_cast<std::ptrdiff_t>(*differing));
      }
      terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }
  }
  return changed;
}

bool absorb_round(std::vector<TabulatedTerm>& terms) {
  bool changed = false;
  for (std::size_t j = 0; j < terms.size(); ++j) {
    if (terms[j].size() != 1) continue;
    TabulatedLiteral single = terms[j][0];
    for (std::size_t t = 0; t < terms.size(); ++t) {
      if (t == j) continue;
      TabulatedTerm& term = terms[t];
      for (std::size_t l = 0; l < term.size();) {
        TabulatedLiteral& literal = term[l];
        if (literal.position == single.position) {
          TableBits grown = united(literal.bits, single.bits);
          if (grown != literal.bits) changed = true;
          literal.bits = grown;
          if (is_full(literal.bits, literal.count)) {
            term.erase(term.begin() + static_cast<std::ptrdiff_t>(l));
            continue;
          }
        }
        ++l;
      }
    }
  }
  return changed;
}

bool subsume_round(std::vector<TabulatedTerm>& terms) {
  std::vector<std::uint8_t> kept(terms.size(), 1);
  bool changed = false;
  for (std::size_t a = 0; a < terms.size(); ++a) {
    for (std::size_t b = 0; b < terms.size(); ++b) {
      if (b == a || kept[b] == 0 || !implies(terms[a], terms[b])) continue;
      if (b > a && implies(terms[b], terms[a])) continue;
      kept[a] = 0;
      changed = true;
      break;
    }
  }
  if (!changed) return false;
  std::vector<TabulatedTerm> remaining;
  for (std::size_t a = 0; a < terms.size(); ++a)
    if (kept[a] != 0) remaining.push_back(std::move(terms[a]));
  terms = std::move(remaining);
  return true;
}

}  // namespace

WaitTemplate make_template(std::uint32_t wait, const mir::guards::GuardResult& result) {
  WaitTemplate made;
  made.wait = wait;
  if (const auto* reason = std::get_if<mir::guards::NoTemplateReason>(&result)) {
    made.outcome = static_cast<UnguardedReason>(*reason);
    return made;
  }
  std::vector<GuardTerm> terms;
  for (const mir::guards::Literals& literals : std::get<std::vector<mir::guards::Literals>>(result)) {
    GuardTerm term;
    for (const mir::guards::PathLiteral& literal : literals) {
      term.push_back({literal.kind == 1, literal.polarity, literal.subtype, literal.value});
      collect(literal.value, made);
    }
    terms.push_back(std::move(term));
  }
  made.outcome = std::move(terms);
  return made;
}

std::optional<std::uint64_t> evaluate_condition(const EvaluationContext& context,
                                                const PathValue& expression) {
  switch (expression.tag) {
    case Tag::Constant:
      return expression.word;
    case Tag::Property: {
      std::optional<std::size_t> entry = signal_entry(context.wait, expression.word);
      if (!entry) return std::nullopt;
      const GuardPosition& position = context.positions[*entry];
      auto property = static_cast<mir::SignalPropertyKind>(expression.operation);
      if (position.constant) {
        if (property == mir::SignalPropertyKind::Value || property == mir::SignalPropertyKind::LastValue)
          return position.constant;
        if (property == mir::SignalPropertyKind::HasEvent) return 0;
        return std::nullopt;
      }
      if (!context.position || position.position != context.position) return std::nullopt;
      if (property == mir::SignalPropertyKind::Value) return context.current;
      if (property == mir::SignalPropertyKind::LastValue) return context.last;
      if (property == mir::SignalPropertyKind::HasEvent) return context.event ? 1 : 0;
      return std::nullopt;
    }
    case Tag::ConstantRef: {
      auto found = std::find(context.wait.constants.begin(), context.wait.constants.end(),
                             static_cast<std::uint32_t>(expression.word));
      if (found == context.wait.constants.end()) return std::nullopt;
      auto k = static_cast<std::size_t>(found - context.wait.constants.begin());
      return k < context.constants.size() ? context.constants[k] : std::nullopt;
    }
    case Tag::Unary: {
      if (!expression.left) return std::nullopt;
      std::optional<std::uint64_t> operand = evaluate_condition(context, *expression.left);
      auto operation = static_cast<mir::Predefined1sTo1s>(expression.operation);
      if (!operand || !built_in::unary_folds(operation, *operand)) return std::nullopt;
      return built_in::unary(operation, *operand);
    }
    case Tag::Binary: {
      if (!expression.left || !expression.right) return std::nullopt;
      std::optional<std::uint64_t> left = evaluate_condition(context, *expression.left);
      if (!left) return std::nullopt;
      std::optional<std::uint64_t> right = evaluate_condition(context, *expression.right);
      if (!right) return std::nullopt;
      return built_in::binary(static_cast<mir::Predefined2sTo1s>(expression.operation), *left, *right);
    }
    default:
      return std::nullopt;
  }
}

std::optional<TabulatedTerm> tabulate_term(const EvaluationContext& base, const GuardTerm& term) {
  TabulatedTerm literals;
  std::vector<std::uint32_t> read;
  for (const GuardCondition& condition : term) {
    read.clear();
    read_positions(base, condition.expression, read);
    if (read.empty()) {
      EvaluationContext context = base;
      context.position = std::nullopt;
      if (cannot_wake(context, condition)) return std::nullopt;
      continue;
    }
    if (read.size() != 1) continue;
    const GuardPosition& tracked = base.positions[read[0]];
    if (!tracked.trackable) continue;
    std::uint8_t n = tracked.count;
    EvaluationContext context = base;
    context.position = read[0];
    TableBits bits{};
    for (std::uint32_t v = 0; v < n; ++v) {
      context.current = v;
      context.event = false;
      bool never = true;
      for (std::uint32_t l = 0; never && l < n; ++l) {
        context.last = l;
        never = cannot_wake(context, condition);
      }
      if (!never) set_bit(bits, v);
      context.event = true;
      for (std::uint32_t l = 0; l < n; ++l) {
        context.last = l;
        if (!cannot_wake(context, condition)) set_bit(bits, v + n * (l + 1));
      }
    }
    auto existing = std::find_if(literals.begin(), literals.end(), [&](const TabulatedLiteral& literal) {
      return literal.position == read[0];
    });
    if (existing != literals.end()) {
      for (std::size_t k = 0; k < 4; ++k) existing->bits[k] &= bits[k];
    } else {
      literals.push_back({read[0], bits, n});
    }
  }
  for (const TabulatedLiteral& literal : literals)
    if (is_empty(literal.bits)) return std::nullopt;
  std::erase_if(literals,
                [](const TabulatedLiteral& literal) { return is_full(literal.bits, literal.count); });
  std::sort(literals.begin(), literals.end(),
            [](const TabulatedLiteral& a, const TabulatedLiteral& b) { return a.position < b.position; });
  return literals;
}

void simplify_terms(std::vector<TabulatedTerm>& terms) {
  while (true) {
    bool changed = merge_round(terms);
    changed = absorb_round(terms) || changed;
    changed = subsume_round(terms) || changed;
    if (!changed) return;
  }
}

bool is_full(const TableBits& bits, std::uint8_t count) {
  std::uint32_t used = std::uint32_t{count} * (std::uint32_t{count} + 1);
  for (std::uint32_t k = 0; k < 256; ++k)
    if (test_bit(bits, k) != (k < used)) return false;
  return true;
}

}  // namespace design::wake_guards
