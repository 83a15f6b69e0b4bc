#include "lowering/environment/node_store.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"
#include "vhdl/analyzer/context.h"

namespace environment {
namespace {

using testing::AnalysedDesign;
using vhdl_ast::NodeKind;

TEST(NodeStore, AdoptedUnitsAreReadLikeAnalysedOnes) {
  AnalysedDesign design("package p is\n  constant c : natural := 3;\nend package;\n");
  ASSERT_EQ(design.diagnostic_count(), 0u);
  NodeStore& store = design.store();
  EntityRef constant = design.find(NodeKind::ConstantDeclaration, "c");
  const vhdl_ast::DesignUnit* source = store.unit(constant.unit);
  ASSERT_NE(source, nullptr);

  UnitId first = store.new_unit_id();
  UnitId second = store.new_unit_id();
  EXPECT_NE(first, second);
  for (UnitId id : {first, second}) {
    EXPECT_FALSE(store.session().unit_exists(id));
    EXPECT_EQ(store.unit(id), nullptr);
  }

  vhdl_ast::DesignUnit unit;
  unit.set_id(first);
  unit.set_library(source->library());
  NodeId copy = unit.push_node(source->node(constant.node), 0, 0);
  unit.set_root(copy);
  store.adopt(std::move(unit));

  const vhdl_ast::Node* node = store.vhdl_node(EntityRef{first, copy});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->kind(), NodeKind::ConstantDeclaration);
  EXPECT_EQ(store.context().unit(first), store.unit(first));
  ASSERT_NE(store.shared_unit(first), nullptr);
  EXPECT_EQ(store.shared_unit(first)->root(), copy);
  EXPECT_EQ(store.unit(second), nullptr);
}

}  // namespace
}  // namespace environment
