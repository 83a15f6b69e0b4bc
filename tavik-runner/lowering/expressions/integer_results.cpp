// Checks of integer results against the 32-bit base range.
#include "lowering/expressions/integer_results.h"

#include <algorithm>
#include <cstdlib>

#include "lowering/composites/values.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"

namespace lowering::expressions {

namespace {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;
using values::IntegerBounds;
__extension__ typedef __int128 Wide;

constexpr std::int64_t LOW = INT32_MIN;
constexpr std::int64_t HIGH = INT32_MAX;

bool outside(Wide value) { return value < LOW || value > HIGH; }

bool contains(IntegerBounds bounds, std::int64_t value) {
  return bounds.low <= value && value <= bounds.high;
}

// Whether some power of a base within `base` to an exponent within `exponent` leaves the range; a
// negative exponent fails in the operation itself.
bool power_may_leave(IntegerBounds base, IntegerBounds exponent) {
  Wide magnitude = std::max(-static_cast<Wide>(base.low), static_cast<Wide>(base.high));
  if (magnitude <= 1 || exponent.high <= 0) return false;
  Wide power = 1;
  for (std::int64_t step = 0; step < exponent.high; ++step) {
    power *= magnitude;
    if (power > HIGH) return true;
  }
  return false;
}

IntegerBounds operand_bounds(FunctionLowering& lowering, EntityRef operand, ScalarValue value) {
  std::optional<ScalarValue> subtype =
      value.is_immediate() ? std::nullopt : values::value_subtype(lowering, operand);
  std::optional<IntegerBounds> known = values::static_integer_bounds(lowering.context, value, subtype);
  return known ? *known : IntegerBounds{LOW, HIGH};
}

}  // namespace

std::optional<ScalarValue> integer_base_layout(FunctionLowering& lowering, EntityRef type) {
  if (!type.is_set()) return std::nullopt;
  EntityRef base = layouts::base_type_of(lowering.context.store, type);
  std::optional<StaticScalarSubtype> known = values::static_scalar_subtype(lowering, base);
  if (!known || known->is_float) return std::nullopt;
  auto left = static_cast<std::int64_t>(known->left);
  auto right = static_cast<std::int64_t>(known->right);
  std::int64_t low = known->ascending ? left : right;
  std::int64_t high = known->ascending ? right : left;
  // A wider type has the 64-bit range, whose overflow the checked operation itself reports.
  if (low < LOW || high > HIGH) return std::nullopt;
  if (low == LOW && high == HIGH && known->ascending) return ScalarValue::immediate(known->layout);
  LoweringContext& context = lowering.context;
  if (context.integer_base_layout == 0) {
    std::optional<StaticScalarSubtype> placed = values::place_discrete_range(context, LOW, HIGH, true);
    if (!placed) return std::nullopt;
    context.integer_base_layout = placed->layout;
  }
  return ScalarValue::immediate(context.integer_base_layout);
}

bool may_leave_integer_base(Predefined2sTo1s operation, IntegerBounds lhs, IntegerBounds rhs) {
  auto a = static_cast<Wide>(lhs.low);
  auto b = static_cast<Wide>(lhs.high);
  auto c = static_cast<Wide>(rhs.low);
  auto d = static_cast<Wide>(rhs.high);
  switch (operation) {
    case Predefined2sTo1s::IntegerPlus:
      return outside(a + c) || outside(b + d);
    case Predefined2sTo1s::IntegerMinus:
      return outside(a - d) || outside(b - c);
    case Predefined2sTo1s::IntegerMul:
      return outside(a * c) || outside(a * d) || outside(b * c) || outside(b * d);
    case Predefined2sTo1s::IntegerDiv:
      return contains(lhs, LOW) && contains(rhs, -1);
    case Predefined2sTo1s::IntegerExp:
      return power_may_leave(lhs, rhs);
    default:
      return false;
  }
}

bool may_leave_integer_base(Predefined1sTo1s operation, IntegerBounds value) {
  switch (operation) {
    case Predefined1sTo1s::IntegerNegation:
      return outside(-static_cast<Wide>(value.low)) || outside(-static_cast<Wide>(value.high));
    case Predefined1sTo1s::IntegerAbsolute:
      return outside(-static_cast<Wide>(value.low)) || outside(value.high);
    default:
      return false;
  }
}

void check_integer_result(FunctionLowering& lowering, EntityRef call, std::uint8_t operation,
                          std::span<const EntityRef> operands, std::span<const ScalarValue> values,
                          ScalarValue result) {
  bool binary = values.size() == 2;
  auto unary_operation = static_cast<Predefined1sTo1s>(operation);
  auto binary_operation = static_cast<Predefined2sTo1s>(operation);
  // The widest operands first: most calls are no integer arithmetic, or have operands of unknown bounds.
  constexpr IntegerBounds any{LOW, HIGH};
  if (binary ? !may_leave_integer_base(binary_operation, any, any)
             : !may_leave_integer_base(unary_operation, any))
    return;
  IntegerBounds first = operand_bounds(lowering, operands[0], values[0]);
  bool leaves = binary ? may_leave_integer_base(binary_operation, first,
                                                operand_bounds(lowering, operands[1], values[1]))
                       : may_leave_integer_base(unary_operation, first);
  if (!leaves) return;
  std::optional<ScalarValue> layout =
      integer_base_layout(lowering, composites::expression_type(lowering, call));
  // Reported where an assignment of the value out of range would be: at the statement or declaration.
  EntityRef at = lowering.statement.is_set() ? lowering.statement : lowering.location;
  if (layout) lowering.push(mir::ins::CheckSubtype{result, *layout, lowering.site_at(at)});
}

}  // namespace lowering::expressions
