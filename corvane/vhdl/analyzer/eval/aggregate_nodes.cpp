// Questions about aggregate syntax nodes.
#include "vhdl/analyzer/eval/aggregate_nodes.h"

namespace vhdl_analyzer {
namespace {

// Calls `fn` with every choice of every element association of an Aggregate until it answers true.
template <class Fn>
bool any_choice(const vhdl_ast::DesignUnit& unit, vhdl_ast::NodeId node, Fn fn) {
  const auto* aggregate = unit.node(node).get_if<vhdl_ast::Aggregate>();
  if (aggregate == nullptr) return false;
  for (vhdl_ast::NodeId association : aggregate->associations) {
    const auto* element = unit.node(association).get_if<vhdl_ast::ElementAssociation>();
    if (element == nullptr) continue;
    for (vhdl_ast::NodeId choice : element->choices) {
      if (fn(choice)) return true;
    }
  }
  return false;
}

}  // namespace

bool aggregate_has_others(const vhdl_ast::DesignUnit& unit, vhdl_ast::NodeId node) {
  return any_choice(unit, node, [&](vhdl_ast::NodeId choice) {
    return unit.node(choice).kind() == vhdl_ast::NodeKind::OthersChoice;
  });
}

bool aggregate_is_named(const vhdl_ast::DesignUnit& unit, vhdl_ast::NodeId node) {
  return any_choice(unit, node, [](vhdl_ast::NodeId) { return true; });
}

}  // namespace vhdl_analyzer
