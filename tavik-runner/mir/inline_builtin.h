// The native tier's description of an IEEE operation that it compiles inline.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mir/enum_info.h"
#include "mir/ieee_builtin.h"

namespace mir {

#define MIR_INLINE_OPERAND_KINDS(X) X(Vector) X(Integer) X(Size) X(SizeOf)
MIR_DEFINE_ENUM(InlineOperandKind, std::uint8_t, MIR_INLINE_OPERAND_KINDS)

#define MIR_INLINE_DIRECTIONS(X) X(OneTo) X(DowntoZero)
MIR_DEFINE_ENUM(InlineDirection, std::uint8_t, MIR_INLINE_DIRECTIONS)

// The comparison of a Relation.
#define MIR_INLINE_COMPARISONS(X) X(Eq) X(Ne) X(Lt) X(Le) X(Gt) X(Ge)
MIR_DEFINE_ENUM(InlineComparison, std::uint8_t, MIR_INLINE_COMPARISONS)

#define MIR_INLINE_OP_TAGS(X) \
  X(Logic)                    \
  X(Not)                      \
  X(Add)                      \
  X(Sub)                      \
  X(Mul)                      \
  X(Relation) X(Resize) X(ToInteger) X(ToVector) X(ShiftLeft) X(ShiftRight) X(RotateLeft) X(RotateRight)
MIR_DEFINE_ENUM(InlineOpTag, std::uint8_t, MIR_INLINE_OP_TAGS)

struct InlineOp {
  InlineOpTag tag = InlineOpTag::Add;
  LogicOp logic = LogicOp::And;                        // Logic
  InlineComparison comparison = InlineComparison::Eq;  // Relation
  // ShiftLeft and ShiftRight: a right shift of a signed vector, by a negative count of ShiftLeft too, repeats
  // the sign. A negative count of an Integer count shifts or rotates the other way.
  bool arithmetic = false;
  friend bool operator==(const InlineOp&, const InlineOp&) = default;
};

struct InlineResult {
  enum class Kind : std::uint8_t { Array, Boolean, Integer };
  Kind kind = Kind::Integer;
  InlineDirection direction = InlineDirection::OneTo;  // Array
  friend bool operator==(const InlineResult&, const InlineResult&) = default;
};

struct InlineBuiltin {
  InlineOp op;
  NumericSign sign = NumericSign::Unsigned;
  InlineOperandKind left = InlineOperandKind::Vector;
  std::optional<InlineOperandKind> right;
  InlineResult result;
  friend bool operator==(const InlineBuiltin&, const InlineBuiltin&) = default;
};

std::string to_text(const InlineBuiltin& builtin);

}  // namespace mir
