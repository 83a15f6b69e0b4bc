// What the layouts ask of the analysed types: the subtype a type mark denotes, the actual of a generic
// type, the scalar class of a subtype and its static range, all through the generic substitution.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/layouts/internal_error.h"
#include "vhdl/analyzer/static_value.h"

namespace lowering::layouts {

using ast_core::EntityRef;
using environment::NodeStore;

// The subtype or type that a type mark (a simple or selected name, or 'SUBTYPE, 'BASE and 'ELEMENT)
// denotes; "<ref> denotes no subtype" when analysis resolved none.
Internal<EntityRef> denoted_subtype(NodeStore& store, EntityRef mark);

// The entity that a name denotes through the substitution; none when unresolved.
EntityRef denoted_entity(NodeStore& store, EntityRef name);

// The actual type that the instance being elaborated gives an interface type declaration; none when it
// gives none (or the declaration itself).
std::optional<EntityRef> generic_type_actual(NodeStore& store, EntityRef declaration);

// The subtype through the substitution: a generic type, or an unconstrained subtype indication, subtype
// declaration or alias that leads to one, as the actual its instance gives it; a type alias as the subtype
// it denotes; any other subtype unchanged.
EntityRef actual_subtype(NodeStore& store, EntityRef subtype);

// The base type declaration (or anonymous or generic type) beneath a type or subtype; none when the
// subtype chain leads nowhere.
EntityRef base_type_of(NodeStore& store, EntityRef type);

enum class ScalarClass : std::uint8_t { Enumeration, Integer, Floating, Physical };

struct ScalarSubtype {
  ScalarClass scalar_class = ScalarClass::Integer;
  std::uint64_t literals = 0;  // enumerations: the number of literals
  EntityRef base;              // the base type declaration
  std::uint8_t marker = 255;   // the base declaration's intrinsic marker
};

// The scalar class of a subtype with its base type; none for a composite or other type.
Internal<std::optional<ScalarSubtype>> subtype_of_name(NodeStore& store, EntityRef subtype);

// The static range of a scalar subtype; none when a bound or the direction is not static.
std::optional<vhdl_analyzer::RangeBounds> static_subtype_range(NodeStore& store, EntityRef subtype);

// The static bounds of a range node (an explicit range, a range constraint, a range attribute or a type
// mark of a discrete subtype); none when not static.
std::optional<vhdl_analyzer::RangeBounds> static_range(NodeStore& store, EntityRef range);

// The static value of an expression; none when it has none.
std::optional<vhdl_analyzer::StaticValue> static_expression(NodeStore& store, EntityRef expression);

}  // namespace lowering::layouts
