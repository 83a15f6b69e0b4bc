#include "lowering/sensitivity/declaration_reads.h"

#include "lowering/environment/bodies.h"
#include "lowering/sensitivity/expression_names.h"
#include "platform/stack.h"

namespace lowering::sensitivity {

namespace {

using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;

void append_reads(environment::NodeStore& store, EntityRef declaration, std::vector<EntityRef>& names);

void append_item_reads(environment::NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                       std::vector<EntityRef>& names) {
  platform::stack::guarded([&] {
    for (NodeId item : items) append_reads(store, EntityRef{unit, item}, names);
  });
}

bool is_protected_body(environment::NodeStore& store, EntityRef declaration, const vhdl_ast::Node& node) {
  if (node.kind() == NodeKind::ProtectedTypeBody) return true;
  const auto* type = node.get_if<vhdl_ast::TypeDeclaration>();
  if (type == nullptr) return false;
  const vhdl_ast::Node* definition = store.vhdl_node(EntityRef{declaration.unit, type->definition});
  return definition != nullptr && definition->kind() == NodeKind::ProtectedTypeBody;
}

void append_reads(environment::NodeStore& store, EntityRef declaration, std::vector<EntityRef>& names) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  if (node == nullptr) return;
  switch (node->kind()) {
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::AliasDeclaration:
    case NodeKind::GroupDeclaration:
    case NodeKind::UseClause:
    case NodeKind::PackageInstantiationDeclaration:
      return;
    case NodeKind::PackageDeclaration:
      if (environment::is_instance_package(store, declaration)) return;
      append_item_reads(store, declaration.unit, node->get<vhdl_ast::PackageDeclaration>().declarations,
                        names);
      return;
    case NodeKind::PackageBody: {
      const auto& body = node->get<vhdl_ast::PackageBody>();
      if (body.reference.is_set() && environment::is_instance_package(store, body.reference)) return;
      append_item_reads(store, declaration.unit, body.declarations, names);
      return;
    }
    default:
      if (is_protected_body(store, declaration, *node)) return;
      expression_names(store, declaration, names);
      return;
  }
}

}  // namespace

std::vector<EntityRef> declaration_reads(environment::NodeStore& store, EntityRef declaration) {
  std::vector<EntityRef> names;
  append_reads(store, declaration, names);
  return names;
}

}  // namespace lowering::sensitivity
