// numeric_std arithmetic on UNSIGNED and SIGNED: "+", "-", "*", "/", "rem", "mod", MINIMUM, MAXIMUM with
// their NATURAL, INTEGER and STD_ULOGIC forms, and the unary "-" and "abs" of SIGNED.
#pragma once

#include "mir/ieee_builtin.h"
#include "runtime/interpreter/ieee/natives.h"

namespace runtime::interpreter::ieee::numeric_std {

VectorResult arithmetic(mir::NumericOpTag operation, bool is_signed, const Operand& left,
                        const Operand& right, const WarningSink& sink);
// Add, Sub, Mul, Minimum, Maximum of two vectors; reports nothing.
VectorResult vector_arithmetic(mir::NumericOpTag operation, bool is_signed, const Codes& left,
                               const Codes& right);
// The element count of Add, Sub, Mul, Minimum, Maximum on vectors of these lengths.
std::size_t vector_arithmetic_length(mir::NumericOpTag operation, std::size_t left, std::size_t right);
// vector_arithmetic of two non-null vectors written to `out`, which has room for the result's elements and
// overlaps neither operand.
void vector_arithmetic_into(mir::NumericOpTag operation, bool is_signed, const Codes& left,
                            const Codes& right, std::uint8_t* out);
// "+" (Add) or "-" (Sub) of a non-null vector and an integer, on the left when `vector_left` is false,
// written to `out` (the vector's length; it may be the vector itself): the sum or difference modulo 2^n, or
// 'X' elements for a vector with a metavalue. The caller reports the integer's truncation first.
void integer_sum_into(mir::NumericOpTag operation, bool is_signed, const Codes& vector, std::int64_t integer,
                      bool vector_left, std::uint8_t* out);
// Div, Rem, Mod of two vectors.
VectorResult divide(mir::NumericOpTag operation, bool is_signed, Codes left, Codes right,
                    const WarningSink& sink);
// Neg and Abs of a SIGNED.
VectorResult negate_or_abs(mir::NumericOpTag operation, Codes vector);

}  // namespace runtime::interpreter::ieee::numeric_std
