#include "vhdl/ast/design_unit.h"

#include <string>
#include <vector>

#include "util/fatal.h"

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

void DesignUnit::permute_nodes(std::span<std::uint32_t> sources, std::size_t kept) {
  std::vector<Node>& nodes = nodes_.storage();
  std::vector<Span>& spans = spans_.storage();
  TAVIK_ASSERT(sources.size() == nodes.size() && kept <= nodes.size(), "the permutation covers every node");
  // Follow each cycle once, moving every node a single time; a placed position becomes a fixed point.
  for (std::size_t start = 0; start < sources.size(); ++start) {
    if (sources[start] == start) continue;
    Node node = nodes[start];
    Span span = spans[start];
    std::size_t position = start;
    for (;;) {
      std::size_t source = sources[position];
      TAVIK_ASSERT(source < sources.size(), "a permutation source names a node");
      sources[position] = static_cast<std::uint32_t>(position);
      if (source == start) {
        nodes[position] = node;
        spans[position] = span;
        break;
      }
      nodes[position] = nodes[source];
      spans[position] = spans[source];
      position = source;
    }
  }
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(kept), nodes.end());
  spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(kept), spans.end());
  slots_.storage().assign(kept, 0);
  diagnostics_.storage().clear();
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
