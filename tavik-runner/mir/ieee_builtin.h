// Operations of the native std_logic_1164 and numeric_std library that CallIeee names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mir/enum_info.h"

namespace mir {

#define MIR_LOGIC_OPS(X) X(And) X(Nand) X(Or) X(Nor) X(Xor) X(Xnor)
MIR_DEFINE_ENUM(LogicOp, std::uint8_t, MIR_LOGIC_OPS)

#define MIR_SHIFT_OPS(X) X(Sll) X(Srl) X(Rol) X(Ror)
MIR_DEFINE_ENUM(ShiftOp, std::uint8_t, MIR_SHIFT_OPS)

#define MIR_MAP_TARGETS(X) X(ToX01) X(ToX01Z) X(ToUX01) X(ToStdUlogicVector)
MIR_DEFINE_ENUM(MapTarget, std::uint8_t, MIR_MAP_TARGETS)

#define MIR_ELEMENT_KINDS(X) X(StdUlogic) X(Bit)
MIR_DEFINE_ENUM(ElementKind, std::uint8_t, MIR_ELEMENT_KINDS)

#define MIR_NUMERIC_SIGNS(X) X(Unsigned) X(Signed)
MIR_DEFINE_ENUM(NumericSign, std::uint8_t, MIR_NUMERIC_SIGNS)

#define MIR_NUMERIC_OPERAND_KINDS(X) X(Vector) X(Natural) X(Integer) X(Ulogic) X(SizeOf) X(None)
MIR_DEFINE_ENUM(NumericOperandKind, std::uint8_t, MIR_NUMERIC_OPERAND_KINDS)

// clang-format off
#define MIR_NUMERIC_OP_TAGS(X) \
  X(Add) X(Sub) X(Mul) X(Div) X(Rem) X(Mod) X(Abs) X(Neg) X(Eq) X(Ne) X(Lt) X(Le) X(Gt) X(Ge) \
  X(MatchEq) X(MatchNe) X(MatchLt) X(MatchLe) X(MatchGt) X(MatchGe) X(Minimum) X(Maximum) X(ShiftLeft) \
  X(ShiftRight) X(RotateLeft) X(RotateRight) X(Sll) X(Srl) X(Sla) X(Sra) X(Rol) X(Ror) X(Not) X(Logic) \
  X(Reduce) X(Resize) X(ToInteger) X(ToVector) X(To01) X(ToX01) X(ToX01Z) X(ToUX01) X(IsX) X(StdMatch) \
  X(FindLeftmost) X(FindRightmost) X(ToHstring) X(ToOstring)
// clang-format on
MIR_DEFINE_ENUM(NumericOpTag, std::uint8_t, MIR_NUMERIC_OP_TAGS)

// clang-format off
#define MIR_LOGIC_BUILTIN_TAGS(X) \
  X(Binary) X(VectorScalar) X(ScalarVector) X(Not) X(Reduce) X(Shift) X(Map) X(To01) X(ToBitVector) \
  X(IsX) X(ToHstring) X(ToOstring) X(Resolved)
// clang-format on
MIR_DEFINE_ENUM(LogicBuiltinTag, std::uint8_t, MIR_LOGIC_BUILTIN_TAGS)

// A numeric operation; `Logic` and `Reduce` carry a logic operation.
struct NumericOp {
  NumericOpTag tag = NumericOpTag::Add;
  LogicOp logic = LogicOp::And;

  constexpr bool has_logic() const { return tag == NumericOpTag::Logic || tag == NumericOpTag::Reduce; }
  friend constexpr bool operator==(NumericOp a, NumericOp b) {
    return a.tag == b.tag && (!a.has_logic() || a.logic == b.logic);
  }
};

struct NumericBuiltin {
  NumericOp op;
  NumericSign sign = NumericSign::Unsigned;
  NumericOperandKind left = NumericOperandKind::Vector;
  NumericOperandKind right = NumericOperandKind::Vector;

  friend constexpr bool operator==(NumericBuiltin, NumericBuiltin) = default;
};

// A std_logic_1164 operation. Payloads by variant: Binary, VectorScalar, ScalarVector and Reduce a LogicOp;
// Shift a ShiftOp; Map a MapTarget and an ElementKind; To01 an ElementKind; the others none.
struct LogicBuiltin {
  LogicBuiltinTag tag = LogicBuiltinTag::Binary;
  LogicOp logic = LogicOp::And;
  ShiftOp shift = ShiftOp::Sll;
  MapTarget map = MapTarget::ToX01;
  ElementKind element = ElementKind::StdUlogic;

  static constexpr LogicBuiltin binary(LogicOp op) { return {LogicBuiltinTag::Binary, op}; }
  static constexpr LogicBuiltin vector_scalar(LogicOp op) { return {LogicBuiltinTag::VectorScalar, op}; }
  static constexpr LogicBuiltin scalar_vector(LogicOp op) { return {LogicBuiltinTag::ScalarVector, op}; }
  static constexpr LogicBuiltin reduce(LogicOp op) { return {LogicBuiltinTag::Reduce, op}; }
  static constexpr LogicBuiltin shift_by(ShiftOp op) { return {LogicBuiltinTag::Shift, LogicOp::And, op}; }
  static constexpr LogicBuiltin map_to(MapTarget target, ElementKind element) {
    return {LogicBuiltinTag::Map, LogicOp::And, ShiftOp::Sll, target, element};
  }
  static constexpr LogicBuiltin to_01(ElementKind element) {
    return {LogicBuiltinTag::To01, LogicOp::And, ShiftOp::Sll, MapTarget::ToX01, element};
  }
  static constexpr LogicBuiltin plain(LogicBuiltinTag tag) { return {tag}; }

  friend constexpr bool operator==(LogicBuiltin a, LogicBuiltin b) {
    if (a.tag != b.tag) return false;
    switch (a.tag) {
      case LogicBuiltinTag::Binary:
      case LogicBuiltinTag::VectorScalar:
      case LogicBuiltinTag::ScalarVector:
      case LogicBuiltinTag::Reduce:
        return a.logic == b.logic;
      case LogicBuiltinTag::Shift:
        return a.shift == b.shift;
      case LogicBuiltinTag::Map:
        return a.map == b.map && a.element == b.element;
      case LogicBuiltinTag::To01:
        return a.element == b.element;
      case LogicBuiltinTag::Not:
      case LogicBuiltinTag::ToBitVector:
      case LogicBuiltinTag::IsX:
      case LogicBuiltinTag::ToHstring:
      case LogicBuiltinTag::ToOstring:
      case LogicBuiltinTag::Resolved:
        return true;
    }
    return true;
  }
};

// The `builtin` of CallIeee: Logic(LogicBuiltin) or Numeric(NumericBuiltin).
struct IeeeBuiltin {
  bool is_logic = true;
  LogicBuiltin logic;
  NumericBuiltin numeric;

  static constexpr IeeeBuiltin of(LogicBuiltin builtin) { return IeeeBuiltin{true, builtin, {}}; }
  static constexpr IeeeBuiltin of(NumericBuiltin builtin) { return IeeeBuiltin{false, {}, builtin}; }

  friend constexpr bool operator==(IeeeBuiltin a, IeeeBuiltin b) {
    return a.is_logic == b.is_logic && (a.is_logic ? a.logic == b.logic : a.numeric == b.numeric);
  }
};

// The five bytes that the encoded form holds for an IeeeBuiltin; unused bytes are 0.
using IeeeBuiltinBytes = std::array<std::uint8_t, 5>;
IeeeBuiltinBytes to_bytes(IeeeBuiltin builtin);
// None when the bytes name no operation.
std::optional<IeeeBuiltin> ieee_builtin_from_bytes(const IeeeBuiltinBytes& bytes);

}  // namespace mir
