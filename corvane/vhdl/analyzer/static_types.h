// What static evaluation asks of types: the recorded type of an expression, the class, literals, units and
// static bounds of a type or subtype.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/static_value.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace vhdl_analyzer {

class Evaluator;

// The type recorded for a name or expression by resolution: a literal's type, an operation's or call's
// result type, a declared object's subtype; none when nothing was recorded.
EntityRef recorded_type(const Context& context, EntityRef expression);
// The type of a loop or generate parameter: the type mark of a range given as a subtype, the index subtype
// that a 'RANGE or 'REVERSE_RANGE attribute names, else the type of a bound that is not universal, INTEGER
// for bounds of universal_integer; none for other ranges, which leave the choice to the context.
EntityRef loop_parameter_type(const Context& context, EntityRef parameter);
// The subtype of a declared object (its subtype indication), or none.
EntityRef object_subtype(const Context& context, EntityRef object);
// The class of a type's base type definition.
strings::TypeClass type_class_of(const Context& context, EntityRef type);
// The enumeration literals of an enumeration base type, in position order; empty for other types.
std::vector<TextDesignator> enumeration_literals(const Context& context, EntityRef type);
// The number of enumeration_literals, without reading them.
std::size_t enumeration_literal_count(const Context& context, EntityRef type);
// The index subtype of the given dimension (from 0) of an array type's definition; none for other types
// and past its last dimension.
EntityRef index_subtype_of_dimension(const Context& context, EntityRef type, std::size_t dimension);
// The index of the first index subtype of an array type's definition; none for other types.
EntityRef first_index_subtype(const Context& context, EntityRef type);
// The element subtype of an array type, or none.
EntityRef array_element_subtype(const Context& context, EntityRef type);

// The static bounds of a scalar type or subtype (type and subtype declarations, aliases of them, subtype
// indications with or without range constraint, anonymous types); none when undetermined.
std::optional<RangeBounds> subtype_bounds(Evaluator& evaluator, EntityRef subtype, std::uint64_t depth);
// The bounds of a range node: an explicit range, a range constraint, a 'RANGE or 'REVERSE_RANGE attribute of
// a scalar type or a type mark of a discrete subtype.
std::optional<RangeBounds> range_node_bounds(Evaluator& evaluator, EntityRef range, std::uint64_t depth);
// The static index range of each dimension of an array subtype (none where undetermined); empty for an
// unconstrained array subtype and for other subtypes.
std::vector<std::optional<RangeBounds>> array_dimension_ranges(Evaluator& evaluator, EntityRef subtype,
                                                               std::uint64_t depth);
// The static index range of the first dimension of an array subtype; none when undetermined.
std::optional<RangeBounds> array_first_dimension_range(Evaluator& evaluator, EntityRef subtype,
                                                       std::uint64_t depth);
// The units of a physical base type with their values in primary units.
std::vector<UnitEntry> physical_units(Evaluator& evaluator, EntityRef type, std::uint64_t depth);
// The value of a physical unit in primary units, or none.
std::optional<std::int64_t> physical_unit_value(Evaluator& evaluator, EntityRef unit, std::uint64_t depth);
// A scalar of a type as 'IMAGE shows it (a physical value in its primary unit); none when it cannot be
// shown.
std::optional<std::string> scalar_text(Evaluator& evaluator, EntityRef type, const ScalarValue& value);

}  // namespace vhdl_analyzer
