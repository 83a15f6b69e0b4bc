// Whether a static value belongs to a subtype known at analysis time: scalars against the subtype's range,
// arrays by their first dimension's length and element by element, records element by element.
#pragma once

#include <cstdint>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/eval/membership.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

class Evaluator;

namespace checks {

// Yes, No, or Unknown when a bound, a length or an element subtype cannot be determined or the value's
// shape does not fit the subtype's form. With `others` the first dimension's length is not compared (the
// value of an aggregate with `others` takes its length from its context).
Membership value_in_subtype(Evaluator& evaluator, EntityRef subtype, const StaticValue& value, bool others,
                            std::uint64_t depth);

}  // namespace checks
}  // namespace vhdl_analyzer
