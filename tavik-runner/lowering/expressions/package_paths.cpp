// Paths of library packages.
#include "lowering/expressions/package_paths.h"

#include "lowering/environment/identifier_text.h"
#include "session/library_session.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::expressions {

std::optional<std::string> package_path_name(environment::NodeStore& store, ast_core::EntityRef prefix) {
  if (store.vhdl_node(prefix) == nullptr) return std::nullopt;
  ast_core::EntityRef package = vhdl_analyzer::name_entity(store.context(), prefix);
  const vhdl_ast::Node* node = store.vhdl_node(package);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
  const session::LibrarySession& session = store.session();
  if (declaration == nullptr || store.unit(package.unit)->root() != package.node ||
      !session.unit_exists(package.unit))
    return std::nullopt;
  names::Identifier library = session.library(session.unit(package.unit).library).name.view();
  return ":" + environment::identifier_text(library) + ":" +
         environment::identifier_text(declaration->name.identifier) + ":";
}

}  // namespace lowering::expressions
