// Where the copies of a package instance that has a unit of its own are.
#pragma once

#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "lowering/environment/generic_substitution.h"

namespace elaboration {

// The unit of the copies, the copy of the instance's package declaration, the copies of the constant
// generics in the order of the generic clause, the copy of the package body (none without a body), and
// each node of the instance that analysis made with its copy; the actuals of the generic types,
// subprograms and packages that the copies were made for.
struct PackageCopy {
  ast_core::UnitId unit;
  ast_core::NodeId declaration;
  std::vector<ast_core::NodeId> generics;
  ast_core::NodeId body;
  std::vector<std::pair<ast_core::EntityRef, ast_core::EntityRef>> instance_nodes;
  environment::GenericSubstitution actuals;
};

}  // namespace elaboration
