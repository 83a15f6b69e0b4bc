// The test for a package declaration that is only a template for instances.
#include "lowering/environment/uninstantiated_package.h"

#include "vhdl/ast/design_unit.h"

namespace environment {

bool is_uninstantiated_package(NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* read = store.vhdl_node(node);
  const auto* package = read != nullptr ? read->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  return package != nullptr && !package->generics.empty() && package->generic_map.empty();
}

}  // namespace environment
