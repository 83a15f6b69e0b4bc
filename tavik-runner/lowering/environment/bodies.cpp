#include "lowering/environment/bodies.h"

#include "vhdl/ast/design_unit.h"

namespace environment {

util::Result<SubprogramBodyParts, NodeError> subprogram_body_parts(NodeStore& store, EntityRef body) {
  auto node = store.read(body);
  if (!node.ok()) return util::Err{std::move(node).error()};
  const auto* payload = (*node)->get_if<vhdl_ast::SubprogramBody>();
  if (payload == nullptr)
    return util::Err{NodeError{NodeError::Kind::UnexpectedKind, body, "subprogram body"}};
  SubprogramBodyParts parts;
  for (NodeId item : payload->declarations) parts.declarations.push_back(EntityRef{body.unit, item});
  for (NodeId statement : payload->statements) parts.statements.push_back(EntityRef{body.unit, statement});
  return parts;
}

bool is_instance_package(NodeStore& store, EntityRef package) {
  const vhdl_ast::Node* node = store.vhdl_node(package);
  if (node == nullptr) return false;
  if (node->kind() == vhdl_ast::NodeKind::PackageInstantiationDeclaration) return true;
  const auto* declaration = node->get_if<vhdl_ast::PackageDeclaration>();
  if (declaration == nullptr) return false;
  if (!declaration->generic_map.empty()) return true;
  // Instantiation copies the package's nodes into the instantiating unit and records where each came from.
  return store.unit(package.unit)->origin(package.node).has_value();
}

}  // namespace environment
