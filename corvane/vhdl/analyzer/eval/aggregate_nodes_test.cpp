#include "vhdl/analyzer/eval/aggregate_nodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace vhdl_analyzer {
namespace {

using vhdl_ast::NodeId;

// Builds an aggregate whose associations have the given choices (OthersChoice or ExpressionChoice nodes).
NodeId aggregate(vhdl_ast::DesignUnit& unit, const std::vector<std::vector<bool>>& others_choices) {
  const vhdl_ast::Span span{0, 1};
  std::vector<NodeId> associations;
  for (const std::vector<bool>& choices : others_choices) {
    NodeId value = unit.push(vhdl_ast::NumericLiteral{}, span);
    std::vector<NodeId> choice_ids;
    for (bool others : choices) {
      choice_ids.push_back(others ? unit.push(vhdl_ast::OthersChoice{}, span)
                                  : unit.push(vhdl_ast::ExpressionChoice{value}, span));
    }
    associations.push_back(unit.push(vhdl_ast::ElementAssociation{unit.list(choice_ids), value}, span));
  }
  vhdl_ast::Aggregate payload;
  payload.associations = unit.list(associations);
  return unit.push(payload, span);
}

TEST(AggregateNodes, OthersAndNamedForms) {
  vhdl_ast::DesignUnit unit;
  NodeId positional = aggregate(unit, {{}, {}});
  NodeId named = aggregate(unit, {{false}, {false, false}});
  NodeId with_others = aggregate(unit, {{false}, {true}});
  EXPECT_FALSE(aggregate_has_others(unit, positional));
  EXPECT_FALSE(aggregate_is_named(unit, positional));
  EXPECT_FALSE(aggregate_has_others(unit, named));
  EXPECT_TRUE(aggregate_is_named(unit, named));
  EXPECT_TRUE(aggregate_has_others(unit, with_others));
  EXPECT_FALSE(aggregate_has_others(unit, unit.push(vhdl_ast::OthersChoice{}, {0, 1})));
}

}  // namespace
}  // namespace vhdl_analyzer
