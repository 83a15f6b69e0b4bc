// Generic maps of instances and block statements: the actual that a map gives each generic, and the
// actuals of an entity's generics through a component's generics of the same names.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/generics.h"

namespace elaboration {

// The actual of each formal of the list, in the list's order, from the elements of a generic map; the
// expressions are read in `scope`.
util::Result<std::vector<GenericActual>, ElaborationError> generic_actuals(
    Environment& environment, std::uint32_t scope, ast_core::UnitId formal_unit,
    const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit, const vhdl_ast::NodeList& map);

// Gives each generic of the list its value from its actual (its default when the list of actuals is
// shorter) in the instance scope; `owner` is the design entity whose tables number them. The actuals read
// the generics elaborated before them, unless the instance is `recursive` (an instance of a design entity
// that encloses it), whose actuals name the enclosing instance's generics. `values`, when given, receives
// the values of the generics for code of the enclosing scope that reads them (none for a recursive instance,
// whose generics' declarations are also the enclosing instance's).
util::Result<util::Unit, ElaborationError> elaborate_generics(
    Environment& environment, ast_core::UnitId unit, const vhdl_ast::NodeList& generics,
    const std::vector<GenericActual>& actuals, EntityRef owner, std::uint32_t scope, bool recursive,
    std::vector<function0::KnownValue>* values = nullptr);

}  // namespace elaboration
