// numeric_std conversions and helpers: TO_INTEGER, TO_UNSIGNED/TO_SIGNED, RESIZE, TO_01, STD_MATCH,
// find_leftmost/find_rightmost, shifts and rotates, to_hstring/to_ostring, and the logical operators.
#pragma once

#include "mir/ieee_builtin.h"
#include "runtime/interpreter/ieee/natives.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"

namespace runtime::interpreter::ieee {

// The two-vector logical operators with the package's length assertion; a length mismatch gives as many
// 'U' as the left operand has when the run goes on.
VectorResult checked_logic_vectors(mir::LogicOp operation, Codes left, Codes right, const WarningSink& sink);
// numeric_std "not" (one operand) and the logical operators (`right` is ignored for `Not`).
VectorResult logical_vector(mir::NumericOp operation, const Operand& left, const Operand& right,
                            const WarningSink& sink);

}  // namespace runtime::interpreter::ieee

namespace runtime::interpreter::ieee::numeric_std {

ScalarResult to_integer(Codes vector, bool is_signed, const WarningSink& sink);
VectorResult to_vector(std::int64_t value, std::uint64_t length, bool is_signed, const WarningSink& sink);
VectorResult resize(Codes vector, std::uint64_t length, bool is_signed);
// RESIZE of a non-null vector to a length of 1 or more, written to `out`, which overlaps no element of it.
void resize_into(Codes vector, std::uint64_t length, bool is_signed, std::uint8_t* out);
VectorResult to_01(Codes vector, std::uint8_t xmap, bool is_signed, const WarningSink& sink);
ScalarResult std_match(Codes left, Codes right, const WarningSink& sink);
// The index of the first element that matches `value` under "?=", from the left or the right; -1 if none.
std::int64_t find_extreme(Codes vector, VectorBounds bounds, std::uint8_t value, bool leftmost);
// SHIFT_LEFT, SHIFT_RIGHT, ROTATE_LEFT, ROTATE_RIGHT and the operators sll .. ror.
VectorResult shift(mir::NumericOpTag operation, Codes vector, VectorBounds bounds, std::int64_t count,
                   bool is_signed);
VectorOrError to_digit_string(Codes vector, std::uint32_t bits_per_digit, bool is_signed);

// Whether TO_UNSIGNED or TO_SIGNED of `value` to `length` (1 to 63) bits drops significant bits.
bool truncates(std::int64_t value, std::uint64_t length, bool is_signed);
std::string_view truncation_text(bool is_signed);

}  // namespace runtime::interpreter::ieee::numeric_std
