// Logical folding over scalars and arrays, with an explicit stack for nested arrays.
#include "vhdl/analyzer/eval/logical.h"

#include <span>
#include <vector>

#include "vhdl/analyzer/eval/operation_codes.h"

namespace vhdl_analyzer {
namespace {

util::Result<ScalarValue, StaticError> logical_scalars(std::uint8_t code, const ScalarValue& l,
                                                       const ScalarValue& r) {
  if (l.kind != ScalarKind::Enumeration || r.kind != ScalarKind::Enumeration)
    return util::Err{StaticError::NotStatic};
  const bool a = l.position != 0, b = r.position != 0;
  switch (code) {
    case op::AND:
    case op::AND_THEN:
      return ScalarValue::boolean(a && b);
    case op::OR:
    case op::OR_ELSE:
      return ScalarValue::boolean(a || b);
    case op::NAND:
    case op::NAND_THEN:
      return ScalarValue::boolean(!(a && b));
    case op::NOR:
    case op::NOR_ELSE:
      return ScalarValue::boolean(!(a || b));
    case op::XOR:
      return ScalarValue::boolean(a != b);
    case op::XNOR:
      return ScalarValue::boolean(a == b);
    default:
      return util::Err{StaticError::NotStatic};
  }
}

struct Frame {
  std::span<const StaticValue> left;
  std::span<const StaticValue> right;  // empty unless pairing
  std::vector<StaticValue> built;
};

}  // namespace

StaticResult map_scalars(const StaticValue& left, const StaticValue* right, const ScalarFold& fold,
                         ElementBudget& budget) {
  std::vector<Frame> stack;
  const StaticValue* x = &left;
  const StaticValue* y = right;
  while (true) {
    std::optional<StaticValue> finished;
    if (x->is_record() || (y != nullptr && (y->is_record() || x->tag() != y->tag()))) {
      return util::Err{StaticError::NotStatic};
    }
    if (x->is_scalar()) {
      ScalarValue other = y != nullptr ? y->scalar() : ScalarValue{};
      auto r = fold(x->scalar(), y != nullptr ? &other : nullptr);
      if (!r.ok()) return util::Err{r.error()};
      finished = StaticValue(*r);
    } else {
      if (y != nullptr && x->size() != y->size()) return util::Err{StaticError::CheckFailed};
      if (!budget.take(x->size())) return util::Err{StaticError::NotStatic};
      Frame frame{x->elements(), y != nullptr ? y->elements() : std::span<const StaticValue>{}, {}};
      frame.built.reserve(x->size());
      stack.push_back(std::move(frame));
    }
    while (true) {
      if (finished) {
        if (stack.empty()) return std::move(*finished);
        stack.back().built.push_back(std::move(*finished));
        finished.reset();
      }
      Frame& top = stack.back();
      std::size_t i = top.built.size();
      if (i < top.left.size()) {
        x = &top.left[i];
        y = right != nullptr ? &top.right[i] : nullptr;
        break;
      }
      finished = StaticValue::array(std::move(top.built));
      stack.pop_back();
    }
  }
}

StaticResult fold_logical(std::uint8_t code, const StaticValue& left, const StaticValue& right,
                          ElementBudget& budget) {
  if (left.tag() != right.tag() || left.is_record()) return util::Err{StaticError::NotStatic};
  return map_scalars(
      left, &right,
      [code](const ScalarValue& l, const ScalarValue* r) { return logical_scalars(code, l, *r); }, budget);
}

StaticResult fold_not(const StaticValue& value, ElementBudget& budget) {
  return map_scalars(
      value, nullptr,
      [](const ScalarValue& v, const ScalarValue*) -> util::Result<ScalarValue, StaticError> {
        if (v.kind != ScalarKind::Enumeration) return util::Err{StaticError::NotStatic};
        return ScalarValue::boolean(v.position == 0);
      },
      budget);
}

std::optional<ScalarValue> short_circuit_value(std::uint8_t code, const StaticValue& left) {
  if (!left.is_scalar(ScalarKind::Enumeration)) return std::nullopt;
  const bool truth = left.scalar().position != 0;
  switch (code) {
    case op::AND_THEN:
      if (!truth) return ScalarValue::boolean(false);
      break;
    case op::OR_ELSE:
      if (truth) return ScalarValue::boolean(true);
      break;
    case op::NAND_THEN:
      if (!truth) return ScalarValue::boolean(true);
      break;
    case op::NOR_ELSE:
      if (truth) return ScalarValue::boolean(false);
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace vhdl_analyzer
