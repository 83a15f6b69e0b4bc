#include "session/freeze.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace session {
namespace {

using ast_core::EntityRef;
using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;

std::vector<NodeKind> kinds(const vhdl_ast::DesignUnit& unit) {
  std::vector<NodeKind> out;
  for (const vhdl_ast::Node& node : unit.nodes()) out.push_back(node.kind());
  return out;
}

constexpr std::string_view PACKAGE = "package p is\n  constant c : integer := 1;\nend package;\n";

TEST(Freeze, AUnitInPreorderKeepsEveryId) {
  testing::SessionFixture f;
  f.add("p.vhd", PACKAGE);
  std::vector<NodeKind> parsed = kinds(f.session.pending_unit(f.unit("p"))->unit);
  f.session.set_vhdl_analyzer([](vhdl_ast::DesignUnit&, vhdl_analyzer::VhdlUnitLoader&) {});
  f.session.analyze_all();
  const vhdl_ast::DesignUnit& frozen = *f.session.analyzed_vhdl_unit(f.unit("p"));
  EXPECT_EQ(kinds(frozen), parsed);
  EXPECT_EQ(frozen.root(), NodeId::from_index(0));
  // Every node but the root has its parent.
  for (std::size_t i = 1; i < frozen.size(); ++i) EXPECT_TRUE(frozen.parent(NodeId::from_index(i))) << i;
}

TEST(Freeze, UnreferencedNodesGoAndDerivedNodesFollowTheirAnchor) {
  testing::SessionFixture f;
  f.add("p.vhd", PACKAGE);
  UnitKey p = f.unit("p");
  std::size_t parsed_size = f.session.pending_unit(p)->unit.size();
  NodeId anchor = NodeId::from_index(1);  // the constant declaration, the root's first declaration
  f.session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader&) {
    ASSERT_EQ(unit.node(anchor).kind(), NodeKind::ConstantDeclaration);
    // Pushed first: nothing refers to it.
    unit.push(vhdl_ast::AnonymousType{}, {0, 1});
    // Derived from the constant: kept, after everything reached from the root.
    unit.push(vhdl_ast::AnonymousType{{EntityRef{p, anchor}}}, {0, 1});
  });
  f.session.analyze_all();
  const vhdl_ast::DesignUnit& frozen = *f.session.analyzed_vhdl_unit(p);
  ASSERT_EQ(frozen.size(), parsed_size + 1);
  NodeId derived = NodeId::from_index(parsed_size);
  EXPECT_EQ(frozen.node(derived).kind(), NodeKind::AnonymousType);
  EXPECT_EQ(frozen.node(derived).origin(), (EntityRef{p, anchor}));
  EXPECT_EQ(frozen.parent(derived), anchor);
  EXPECT_TRUE(frozen.dependencies().empty());
}

TEST(Freeze, ReferencesIntoTheUnitFollowTheRenumbering) {
  testing::SessionFixture f;
  f.add("p.vhd", PACKAGE);
  UnitKey p = f.unit("p");
  std::size_t parsed_size = f.session.pending_unit(p)->unit.size();
  f.session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader&) {
    unit.push(vhdl_ast::AnonymousType{}, {0, 1});                  // dropped
    NodeId target = unit.push(vhdl_ast::AnonymousType{}, {2, 3});  // kept through the reference
    NodeId holder = unit.push(vhdl_ast::AnonymousType{{EntityRef{p, NodeId::from_index(0)}}}, {4, 5});
    unit.node_mut(holder).get<vhdl_ast::AnonymousType>().origin.ref = EntityRef{p, target};
    unit.set_origin(target, EntityRef{p, NodeId::from_index(0)});
  });
  f.session.analyze_all();
  const vhdl_ast::DesignUnit& frozen = *f.session.analyzed_vhdl_unit(p);
  ASSERT_EQ(frozen.size(), parsed_size + 2);
  // The target hangs on the root through the side map, the holder on the target through its payload.
  NodeId target = NodeId::from_index(parsed_size);
  NodeId holder = NodeId::from_index(parsed_size + 1);
  EXPECT_EQ(frozen.span(target), (source::file::Span{2, 3}));
  EXPECT_EQ(frozen.node(holder).origin(), (EntityRef{p, target}));
  EXPECT_EQ(frozen.origin(target), (EntityRef{p, NodeId::from_index(0)}));
}

}  // namespace
}  // namespace session
