// Copies of the nodes of an analysed unit.
#include "lowering/environment/unit_copies.h"

#include "util/fatal.h"
#include "vhdl/ast/traversal.h"

namespace environment {

using ast_core::NodeId;

std::vector<NodeId> nodes_below(const vhdl_ast::DesignUnit& unit, NodeId root) {
  enum : std::uint8_t { Unknown, Below, Outside };
  std::vector<std::uint8_t> state(unit.size(), Unknown);
  state[root.index()] = Below;
  std::vector<NodeId> below;
  std::vector<std::size_t> chain;
  for (std::size_t index = 0; index < unit.size(); ++index) {
    chain.clear();
    NodeId node = NodeId::from_index(index);
    while (node.is_some() && node.index() < unit.size() && state[node.index()] == Unknown &&
           chain.size() <= unit.size()) {
      chain.push_back(node.index());
      node = unit.parent(node);
    }
    std::uint8_t verdict =
        node.is_some() && node.index() < unit.size() && state[node.index()] == Below ? Below : Outside;
    for (std::size_t k : chain) state[k] = verdict;
    if (state[index] == Below) below.push_back(NodeId::from_index(index));
  }
  return below;
}

void push_copies(vhdl_ast::DesignUnit& unit, const vhdl_ast::DesignUnit& source, ast_core::UnitId source_id,
                 const vhdl_analyzer::generics::CopyMap& copies, std::span<const NodeId> nodes,
                 const std::function<void(EntityRef&)>& rewrite,
                 const std::function<source::file::Span(NodeId)>& span_of) {
  std::vector<vhdl_analyzer::generics::NodeCopy> records =
      vhdl_analyzer::generics::copy_nodes(source, source_id, copies, nodes, unit.arena());
  for (vhdl_analyzer::generics::NodeCopy& record : records) {
    vhdl_ast::Node node = record.node;
    vhdl_ast::rewrite_children(node, [&](NodeId& child) {
      auto found = copies.find(child.value);
      child = found != copies.end() ? NodeId{found->second} : NodeId{};
    });
    vhdl_ast::rewrite_references(node, rewrite);
    if (record.diagnostic)
      node = vhdl_ast::Node::from_payload(
          unit.arena(), vhdl_ast::Error{unit.push_diagnostic(std::move(*record.diagnostic))});
    source::file::Span span = span_of(record.id);
    NodeId id = unit.push_node(node, span.start, span.end);
    TAVIK_ASSERT(id.value == copies.at(record.id.value), "copies are pushed in the order of their ids");
    EntityRef parent{source_id, record.parent};
    rewrite(parent);
    if (parent.unit == unit.id()) unit.set_node_slot(id, parent.node.value);
    unit.set_origin(id, EntityRef{source_id, record.id});
  }
}

}  // namespace environment
