// Folding of arithmetic on static scalars: exact 64-bit integers, reals and physical values with rounding.
#pragma once

#include <cstdint>

#include "vhdl/analyzer/static_value.h"
#include "vhdl/ast/fields.h"

namespace vhdl_analyzer {

using IntegerResult = util::Result<std::int64_t, StaticError>;
using ScalarResult = util::Result<ScalarValue, StaticError>;

// "+", "-", "*", "/", "mod", "rem", "**" (codes 69 to 75) on signed 64-bit integers with exact overflow
// detection; division by zero and negative exponents are failures, other codes NotStatic.
IntegerResult integer_arithmetic(std::uint8_t code, std::int64_t left, std::int64_t right);
// Codes 69 to 75 on two scalars by their kinds (integer, real and physical combinations).
ScalarResult scalar_arithmetic(std::uint8_t code, const ScalarValue& left, const ScalarValue& right);

// Rounds half away from zero; Overflow unless the result is finite and within -2^63 <= x < 2^63.
IntegerResult round_to_integer(double x);
// The value of an integer literal (an unsigned magnitude); Overflow from 2^63 on.
ScalarResult integer_literal_value(std::uint64_t magnitude);
// The value of an integer literal written after a unary minus: down to -2^63.
ScalarResult negated_integer_literal_value(std::uint64_t magnitude);
// A physical literal: its abstract literal times the unit's value in primary units. A real product is
// rounded to the nearest count, or floored when it is not within 4 ulp-sized steps of that count.
ScalarResult physical_literal_value(const vhdl_ast::AbstractValue& literal, std::int64_t unit_value);
// -(magnitude * unit_value) for a physical literal written after a unary minus.
ScalarResult negated_physical_literal_value(std::uint64_t magnitude, std::int64_t unit_value);
// A real times a unit's value rounded as for physical literals (no sign handling).
IntegerResult scale_real_to_physical(double count, std::int64_t unit_value);

}  // namespace vhdl_analyzer
