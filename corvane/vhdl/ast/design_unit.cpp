#include "vhdl/ast/design_unit.h"

#include <string>

namespace vhdl_ast {

NodeId DesignUnit::push_node(const Node& node, std::uint32_t start, std::uint32_t end) {
  // The three arrays keep one length: the node's key check covers the other two.
  NodeId id = nodes_.push(node);
  spans_.storage().push_back(Span{start, end});
  slots_.storage().push_back(0);
  return id;
}

DiagnosticId DesignUnit::push_diagnostic(vhdl_diagnostic::Diagnostic diagnostic) {
  return diagnostics_.push(std::move(diagnostic));
}

NodeId DesignUnit::push_error(vhdl_diagnostic::Diagnostic diagnostic) {
  Span span = diagnostic.span;
  DiagnosticId id = push_diagnostic(std::move(diagnostic));
  return push(Error{id}, span);
}

std::uint32_t DesignUnit::set_node_slot(NodeId node, std::uint32_t value) {
  slots_[node] = value;
  return value;
}

NodeList DesignUnit::list(std::span<const NodeId> ids) {
  std::span<NodeId> copy = arena_.copy(ids);
  return NodeList{copy.data(), static_cast<std::uint32_t>(copy.size()), true};
}

namespace typed_detail {

void not_of_type(NodeId id, NodeKind found, std::string_view type_path) {
  util::fatal(id.to_string() + " is a " + std::string(kind_name(found)) + " node, which does not belong to " +
              std::string(type_path));
}

void not_of_kind(NodeId id, NodeKind found, NodeKind expected) {
  util::fatal(id.to_string() + " is a " + std::string(kind_name(found)) + " node, not a " +
              std::string(kind_name(expected)));
}

}  // namespace typed_detail

NodeView design_unit_root(const DesignUnit& unit, NodeId id) {
  const Node& node = unit.node(id);
  if (auto view = as_design_unit_root(node)) return *view;
  typed_detail::not_of_type(id, node.kind(), "corvane_vhdl_ast::DesignUnitRoot");
}

}  // namespace vhdl_ast
