// The declarative part of a region: the declarations that elaboration acts on (signals today), in order.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

// Elaborates the declarations of the unit's list in the instance scope, the constants numbered in the tables
// of the design entity `owner`; the others (types, subtypes, subprograms, components, attributes, use
// clauses) are read when something uses them.
util::Result<util::Unit, ElaborationError> elaborate_declarations(Environment& environment,
                                                                  ast_core::UnitId unit,
                                                                  const vhdl_ast::NodeList& items,
                                                                  std::uint32_t scope, EntityRef owner);

}  // namespace elaboration
