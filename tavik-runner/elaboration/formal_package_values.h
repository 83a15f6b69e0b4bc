// The check, at elaboration, of the package given to a formal package that has a generic map of its own
// (`package p is new q generic map (n => width)`): each integer generic of the map must have the value that
// the actual package gives it.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/generics.h"

namespace elaboration {

// Fails at the actual when a formal package among `generics` (of `unit`, elaborated in `scope`) maps an
// integer generic to a value other than the one its actual package instance gives it; a value that is not
// known without running code, on either side, matches.
Done check_formal_package_values(Environment& environment, ast_core::UnitId unit,
                                 const vhdl_ast::NodeList& generics,
                                 const std::vector<GenericActual>& actuals, std::uint32_t scope);

}  // namespace elaboration
