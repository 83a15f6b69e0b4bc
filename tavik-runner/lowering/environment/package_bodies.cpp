#include "lowering/environment/package_bodies.h"

#include "lowering/environment/identifier_text.h"
#include "session/library_session.h"
#include "util/fatal.h"

namespace environment {

ast_core::UnitId library_package_body(NodeStore& store, ast_core::UnitId package) {
  const session::LibrarySession& session = store.session();
  if (!package.is_some() || !session.unit_exists(package)) return {};
  const session::UnitRecord& record = session.unit(package);
  if (record.name.form != session::DesignUnitName::Form::Primary) return {};
  ast_core::UnitId body =
      session.library(record.library).index.find(vhdl_ast::UnitName::package_body(record.name.first.view()));
  if (!body.is_some() || store.unit(body) == nullptr) return {};
  return body;
}

namespace {

bool needs_body(NodeStore& store, EntityRef declaration, int depth);

bool any_needs_body(NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& declarations,
                    int depth) {
  for (ast_core::NodeId id : declarations)
    if (needs_body(store, EntityRef{unit, id}, depth)) return true;
  return false;
}

bool needs_body(NodeStore& store, EntityRef declaration, int depth) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr) return false;
  switch (node->kind()) {
    case vhdl_ast::NodeKind::SubprogramDeclaration:
      return node->intrinsic() == 0;
    case vhdl_ast::NodeKind::ConstantDeclaration:
      return !node->get<vhdl_ast::ConstantDeclaration>().value.is_some();
    case vhdl_ast::NodeKind::TypeDeclaration: {
      const auto& type = node->get<vhdl_ast::TypeDeclaration>();
      const vhdl_ast::Node* definition = store.vhdl_node(EntityRef{declaration.unit, type.definition});
      return definition != nullptr && definition->kind() == vhdl_ast::NodeKind::ProtectedTypeDeclaration;
    }
    case vhdl_ast::NodeKind::PackageDeclaration:
      return depth < 64 && any_needs_body(store, declaration.unit,
                                          node->get<vhdl_ast::PackageDeclaration>().declarations, depth + 1);
    default:
      return false;
  }
}

}  // namespace

bool declarations_need_body(NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& declarations) {
  return any_needs_body(store, unit, declarations, 0);
}

std::string missing_package_body_message(NodeStore& store, ast_core::UnitId package) {
  const session::LibrarySession& session = store.session();
  TAVIK_ASSERT(session.unit_exists(package), "a package without a body is a unit of the session");
  return "body of package \"" + identifier_text(session.unit(package).name.first.view()) +
         "\" was never analyzed";
}

}  // namespace environment
