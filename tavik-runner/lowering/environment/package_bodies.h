// The package bodies of library packages, and the error of one that was never analysed.
#pragma once

#include <string>

#include "lowering/environment/node_store.h"

namespace environment {

// The package body unit of a library package, or none.
ast_core::UnitId library_package_body(NodeStore& store, ast_core::UnitId package);

// Whether any of a package's declarations needs a package body: a subprogram that is not built in, a
// deferred constant, a protected type, or such a declaration in a nested package.
bool declarations_need_body(NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& declarations);

// The error of a library package whose body its library does not hold, naming the package.
std::string missing_package_body_message(NodeStore& store, ast_core::UnitId package);

}  // namespace environment
