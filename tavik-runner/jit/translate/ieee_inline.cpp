// The classification of IEEE built-ins for inline evaluation.
#include "jit/translate/ieee_inline.h"

namespace jit::translate {

namespace {

using K = mir::NumericOperandKind;
using F = mir::InlineOperandKind;
using T = mir::InlineOpTag;

constexpr mir::InlineResult array_result(mir::InlineDirection direction) {
  return {mir::InlineResult::Kind::Array, direction};
}

bool is_integer(K kind) { return kind == K::Natural || kind == K::Integer; }

std::optional<mir::InlineComparison> comparison(mir::NumericOpTag tag) {
  switch (tag) {
    case mir::NumericOpTag::Eq:
      return mir::InlineComparison::Eq;
    case mir::NumericOpTag::Ne:
      return mir::InlineComparison::Ne;
    case mir::NumericOpTag::Lt:
      return mir::InlineComparison::Lt;
    case mir::NumericOpTag::Le:
      return mir::InlineComparison::Le;
    case mir::NumericOpTag::Gt:
      return mir::InlineComparison::Gt;
    case mir::NumericOpTag::Ge:
      return mir::InlineComparison::Ge;
    default:
      return std::nullopt;
  }
}

// The operand forms of an addition or relation: two vectors, or a vector and an integer in either order.
std::optional<std::pair<F, F>> sum_operands(K left, K right) {
  if (left == K::Vector && right == K::Vector) return std::pair{F::Vector, F::Vector};
  if (left == K::Vector && is_integer(right)) return std::pair{F::Vector, F::Integer};
  if (is_integer(left) && right == K::Vector) return std::pair{F::Integer, F::Vector};
  return std::nullopt;
}

// The form of a result length: a number or another vector's length.
std::optional<F> size_operand(K kind) {
  if (kind == K::Natural) return F::Size;
  if (kind == K::SizeOf) return F::SizeOf;
  return std::nullopt;
}

// The shifts and rotations: shift_left, shift_right, rotate_left and rotate_right take a NATURAL count, the
// operators an INTEGER one.
struct ShiftRow {
  mir::NumericOpTag tag;
  T inline_tag;
  bool arithmetic;
  K count;
};
constexpr ShiftRow SHIFTS[] = {
    {mir::NumericOpTag::ShiftLeft, T::ShiftLeft, false, K::Natural},
    {mir::NumericOpTag::ShiftRight, T::ShiftRight, true, K::Natural},
    {mir::NumericOpTag::RotateLeft, T::RotateLeft, false, K::Natural},
    {mir::NumericOpTag::RotateRight, T::RotateRight, false, K::Natural},
    {mir::NumericOpTag::Sll, T::ShiftLeft, false, K::Integer},
    {mir::NumericOpTag::Sla, T::ShiftLeft, true, K::Integer},
    {mir::NumericOpTag::Srl, T::ShiftRight, false, K::Integer},
    {mir::NumericOpTag::Sra, T::ShiftRight, true, K::Integer},
    {mir::NumericOpTag::Rol, T::RotateLeft, false, K::Integer},
    {mir::NumericOpTag::Ror, T::RotateRight, false, K::Integer},
};

std::optional<mir::InlineOp> shift_op(mir::NumericOpTag tag, K count) {
  for (const ShiftRow& row : SHIFTS) {
    if (row.tag != tag || row.count != count) continue;
    mir::InlineOp op{row.inline_tag};
    op.arithmetic = row.arithmetic;
    return op;
  }
  return std::nullopt;
}

std::optional<mir::InlineBuiltin> numeric_form(const mir::NumericBuiltin& numeric) {
  const auto downto = array_result(mir::InlineDirection::DowntoZero);
  if (std::optional<mir::InlineOp> shift = shift_op(numeric.op.tag, numeric.right)) {
    if (numeric.left != K::Vector) return std::nullopt;
    return mir::InlineBuiltin{*shift, numeric.sign, F::Vector, F::Integer, downto};
  }
  switch (numeric.op.tag) {
    case mir::NumericOpTag::Add:
    case mir::NumericOpTag::Sub: {
      std::optional<std::pair<F, F>> operands = sum_operands(numeric.left, numeric.right);
      if (!operands) return std::nullopt;
      T tag = numeric.op.tag == mir::NumericOpTag::Add ? T::Add : T::Sub;
      return mir::InlineBuiltin{{tag}, numeric.sign, operands->first, operands->second, downto};
    }
    case mir::NumericOpTag::Mul: {
      std::optional<std::pair<F, F>> operands = sum_operands(numeric.left, numeric.right);
      if (!operands) return std::nullopt;
      return mir::InlineBuiltin{{T::Mul}, numeric.sign, operands->first, operands->second, downto};
    }
    case mir::NumericOpTag::Not:
      if (numeric.left != K::Vector) return std::nullopt;
      return mir::InlineBuiltin{{T::Not}, mir::NumericSign::Unsigned, F::Vector, std::nullopt, downto};
    case mir::NumericOpTag::Logic:
      if (numeric.left != K::Vector || numeric.right != K::Vector) return std::nullopt;
      return mir::InlineBuiltin{
          {T::Logic, numeric.op.logic}, mir::NumericSign::Unsigned, F::Vector, F::Vector, downto};
    case mir::NumericOpTag::Resize:
      if (numeric.left != K::Vector || !size_operand(numeric.right)) return std::nullopt;
      return mir::InlineBuiltin{{T::Resize}, numeric.sign, F::Vector, size_operand(numeric.right), downto};
    case mir::NumericOpTag::ToVector:
      if (!is_integer(numeric.left) || !size_operand(numeric.right)) return std::nullopt;
      return mir::InlineBuiltin{{T::ToVector}, numeric.sign, F::Integer, size_operand(numeric.right), downto};
    case mir::NumericOpTag::ToInteger:
      if (numeric.left != K::Vector || numeric.right != K::None) return std::nullopt;
      return mir::InlineBuiltin{
          {T::ToInteger}, numeric.sign, F::Vector, std::nullopt, {mir::InlineResult::Kind::Integer}};
    default: {
      std::optional<mir::InlineComparison> relation = comparison(numeric.op.tag);
      std::optional<std::pair<F, F>> operands = sum_operands(numeric.left, numeric.right);
      if (!relation || !operands) return std::nullopt;
      return mir::InlineBuiltin{{T::Relation, mir::LogicOp::And, *relation},
                                numeric.sign,
                                operands->first,
                                operands->second,
                                {mir::InlineResult::Kind::Boolean}};
    }
  }
}

}  // namespace

std::optional<mir::InlineBuiltin> inline_form(const mir::IeeeBuiltin& builtin) {
  if (!builtin.is_logic) return numeric_form(builtin.numeric);
  const auto one_to = array_result(mir::InlineDirection::OneTo);
  switch (builtin.logic.tag) {
    case mir::LogicBuiltinTag::Binary:
      return mir::InlineBuiltin{
          {T::Logic, builtin.logic.logic}, mir::NumericSign::Unsigned, F::Vector, F::Vector, one_to};
    case mir::LogicBuiltinTag::Not:
      return mir::InlineBuiltin{{T::Not}, mir::NumericSign::Unsigned, F::Vector, std::nullopt, one_to};
    case mir::LogicBuiltinTag::Shift: {
      constexpr T TAGS[] = {T::ShiftLeft, T::ShiftRight, T::RotateLeft, T::RotateRight};  // by ShiftOp
      return mir::InlineBuiltin{{TAGS[static_cast<std::size_t>(builtin.logic.shift)]},
                                mir::NumericSign::Unsigned,
                                F::Vector,
                                F::Integer,
                                one_to};
    }
    default:
      return std::nullopt;
  }
}

bool inlinable(const mir::IeeeBuiltin& builtin, const mir::IeeeResult& result) {
  std::optional<mir::InlineBuiltin> form = inline_form(builtin);
  if (!form) return false;
  if (form->result.kind != mir::InlineResult::Kind::Array)
    return result.kind == mir::IeeeResult::Kind::Scalar;
  if (result.kind != mir::IeeeResult::Kind::Array) return false;
  // Without a frame buffer the result goes on the temp stack.
  return !result.array.buffer || result.array.buffer->capacity != 0;
}

}  // namespace jit::translate
