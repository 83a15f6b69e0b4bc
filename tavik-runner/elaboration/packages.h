// The packages that a design unit depends on, elaborated before it: each package once per elaboration, the
// packages on its dependency list before it, its declaration before its body, the packages that only the
// body depends on in between.
#pragma once

#include <cstdint>

#include "elaboration/objects.h"

namespace elaboration {

// Elaborates the packages on the unit's dependency list that are not elaborated yet, in that order; errors
// of their declarations carry the scope's path.
Done elaborate_unit_packages(Environment& environment, ast_core::UnitId unit, std::uint32_t scope);

// Elaborates one library package with what it depends on, unless it is elaborated already.
Done elaborate_package_unit(Environment& environment, ast_core::UnitId unit, std::uint32_t scope);

// Fails when the declarations of the library package `unit` need a body and none was analysed; `scope` is
// where the package is elaborated.
Done check_package_body_found(Environment& environment, ast_core::UnitId unit,
                              const vhdl_ast::NodeList& declarations, std::uint32_t scope);

}  // namespace elaboration
