// The functions of the analysed IEEE packages as the built-in binding reads them.
#pragma once

#include <span>

#include "runtime/interpreter/ieee/binding.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace runtime::interpreter::ieee {

// The declaration key of a node of an analysed unit.
DeclarationKey declaration_key(vhdl_ast::UnitId unit, vhdl_ast::NodeId node);

// The function declarations of an analysed package, in declaration order, with the canonical names of
// their designators, parameter type marks and result type marks; type marks are followed into the units
// of the session. A unit whose root is no package declaration gives "the design unit is no package".
PackageSource package_source(const session::LibrarySession& session, const vhdl_ast::DesignUnit& unit);

struct IeeePackageSources {
  PackageSource std_logic_1164;
  PackageSource numeric_std;
};

// ieee.std_logic_1164 and ieee.numeric_std of the session, each with the reason it cannot be used when the
// session has no library ieee, the package is not analysed or it is not one of the design's units.
IeeePackageSources ieee_package_sources(const session::LibrarySession& session,
                                        std::span<const session::UnitKey> design_units);

}  // namespace runtime::interpreter::ieee
