// Three-way comparison of static values with an explicit stack instead of recursion.
#include "vhdl/analyzer/eval/compare.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/eval/operation_codes.h"

namespace vhdl_analyzer {
namespace {

StaticOrdering compare_scalars(const ScalarValue& a, const ScalarValue& b) {
  if (a.kind != b.kind) return StaticOrdering::Unordered;
  switch (a.kind) {
    case ScalarKind::Integer:
    case ScalarKind::Physical:
      return a.number() < b.number()
                 ? StaticOrdering::Less
                 : (a.number() > b.number() ? StaticOrdering::Greater : StaticOrdering::Equal);
    case ScalarKind::Enumeration:
      return a.position < b.position
                 ? StaticOrdering::Less
                 : (a.position > b.position ? StaticOrdering::Greater : StaticOrdering::Equal);
    case ScalarKind::Real: {
      double x = a.real_value(), y = b.real_value();
      if (x < y) return StaticOrdering::Less;
      if (x > y) return StaticOrdering::Greater;
      if (x == y) return StaticOrdering::Equal;
      return StaticOrdering::Unordered;
    }
  }
  return StaticOrdering::Unordered;
}

struct Frame {
  std::span<const StaticValue> left;
  std::span<const StaticValue> right;
  std::size_t next = 0;
  bool record = false;
};

}  // namespace

StaticOrdering compare_static(const StaticValue& a, const StaticValue& b) {
  std::vector<Frame> stack;
  const StaticValue* x = &a;
  const StaticValue* y = &b;
  while (true) {
    // Compare x with y, either at once or by opening a frame over their elements.
    std::optional<StaticOrdering> outcome;
    if (x->tag() != y->tag()) {
      outcome = StaticOrdering::Unordered;
    } else if (x->is_scalar()) {
      outcome = compare_scalars(x->scalar(), y->scalar());
    } else if (x->is_record() && x->size() != y->size()) {
      outcome = StaticOrdering::Less;
    } else {
      stack.push_back({x->elements(), y->elements(), 0, x->is_record()});
    }
    // Hand finished outcomes up until a frame has another pair to compare.
    while (true) {
      if (outcome) {
        if (stack.empty()) return *outcome;
        Frame& parent = stack.back();
        if (*outcome != StaticOrdering::Equal) {
          StaticOrdering result = parent.record ? StaticOrdering::Less : *outcome;
          stack.pop_back();
          outcome = result;
          continue;
        }
        outcome.reset();
      }
      Frame& top = stack.back();
      std::size_t shared = std::min(top.left.size(), top.right.size());
      if (top.next < shared) {
        x = &top.left[top.next];
        y = &top.right[top.next];
        ++top.next;
        break;
      }
      if (top.left.size() < top.right.size()) {
        outcome = StaticOrdering::Less;
      } else if (top.left.size() > top.right.size()) {
        outcome = StaticOrdering::Greater;
      } else {
        outcome = StaticOrdering::Equal;
      }
      stack.pop_back();
    }
  }
}

bool relation_holds(std::uint8_t code, StaticOrdering ordering) {
  switch (code) {
    case op::EQUAL:
    case op::MATCH_EQUAL:
      return ordering == StaticOrdering::Equal;
    case op::NOT_EQUAL:
    case op::MATCH_NOT_EQUAL:
      return ordering != StaticOrdering::Equal;
    case op::LESS:
    case op::MATCH_LESS:
      return ordering == StaticOrdering::Less;
    case op::LESS_EQUAL:
    case op::MATCH_LESS_EQUAL:
      return ordering != StaticOrdering::Greater;
    case op::GREATER:
    case op::MATCH_GREATER:
      return ordering == StaticOrdering::Greater;
    case op::GREATER_EQUAL:
    case op::MATCH_GREATER_EQUAL:
      return ordering != StaticOrdering::Less;
    default:
      return false;
  }
}

}  // namespace vhdl_analyzer
