// Static conversion between scalar classes, array length checks and the checks of fresh values.
#include "vhdl/analyzer/eval/conversion.h"

#include <bit>
#include <limits>
#include <vector>

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {
namespace {

using strings::TypeClass;

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

bool fits_32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

StaticResult convert_scalar(const StaticValue& value, const ConversionTarget& target) {
  if (!value.is_scalar()) return value;
  ScalarValue v = value.scalar();
  const bool integer_view =
      target.type_class == TypeClass::Integer || target.type_class == TypeClass::UniversalInteger;
  const bool floating_view =
      target.type_class == TypeClass::Floating || target.type_class == TypeClass::UniversalReal;
  if (v.kind == ScalarKind::Real && integer_view) {
    IntegerResult rounded = round_to_integer(v.real_value());
    if (!rounded.ok()) return fail(rounded.error());
    v = ScalarValue::integer(*rounded);
  } else if (v.kind == ScalarKind::Integer && floating_view) {
    v = ScalarValue::real(static_cast<double>(v.number()));
  }
  if (v.kind == ScalarKind::Integer && target.type_class == TypeClass::Integer && !fits_32(v.number()) &&
      target.integer_range != IntegerRange::Bits64) {
    return fail(StaticError::Overflow);
  }
  if (auto error = scalar_in_bounds(target.bounds, StaticValue(v))) return fail(*error);
  return StaticValue(v);
}

std::optional<StaticError> check_converted_length(const StaticValue& value, const RangeBounds& range) {
  if (range.low().kind != range.high().kind || range.low().kind == ScalarKind::Real)
    return StaticError::NotStatic;
  OffsetResult length = range_length(range);
  if (!length.ok()) return length.error();
  if (*length != value.size()) return StaticError::CheckFailed;
  return std::nullopt;
}

StaticResult convert_array_elements(const StaticValue& value, std::uint32_t dimensions,
                                    const ConversionTarget& element_target, ElementBudget& budget) {
  if (!value.is_array()) return fail(StaticError::NotStatic);
  if (!budget.take(value.size())) return fail(StaticError::NotStatic);
  std::vector<StaticValue> out;
  out.reserve(value.size());
  for (const StaticValue& element : value.elements()) {
    StaticResult converted = element.is_array() && dimensions > 1
                                 ? convert_array_elements(element, dimensions - 1, element_target, budget)
                                 : convert_scalar(element, element_target);
    if (!converted.ok()) return converted;
    out.push_back(std::move(converted).value());
  }
  return StaticValue::array(std::move(out));
}

std::optional<StaticError> check_fresh_value(const StaticValue& value, IntegerRange range) {
  if (!value.is_scalar()) return std::nullopt;
  const ScalarValue v = value.scalar();
  if (v.kind == ScalarKind::Real && (v.payload & ~(std::uint64_t{1} << 63)) > 0x7FEFFFFFFFFFFFFFull) {
    return StaticError::Overflow;
  }
  if (v.kind == ScalarKind::Integer && range == IntegerRange::Bits32 && !fits_32(v.number())) {
    return StaticError::Overflow;
  }
  return std::nullopt;
}

std::optional<vhdl_diagnostic::VhdlDiagnosticKind> failure_diagnostic(StaticError error, bool at_literal) {
  using vhdl_diagnostic::VhdlDiagnosticKind;
  switch (error) {
    case StaticError::NotStatic:
      return std::nullopt;
    case StaticError::Overflow:
      return at_literal ? VhdlDiagnosticKind::LiteralOverflow : VhdlDiagnosticKind::ArithmeticOverflow;
    case StaticError::DivisionByZero:
      return VhdlDiagnosticKind::DivisionByZero;
    case StaticError::CheckFailed:
      return VhdlDiagnosticKind::StaticCheckFailed;
  }
  return std::nullopt;
}

}  // namespace vhdl_analyzer
