#include "vhdl/analyzer/generics/refresh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::generics {
namespace {

using testing::TestLibraries;

// The copies the unit's origin table lists, as the instantiation's copy map.
CopyMap copies_of(vhdl_ast::DesignUnit& unit) {
  CopyMap copies;
  for (auto [copy, source] : unit.origins()) copies.emplace(source.node.value, copy);
  return copies;
}

bool holds(const std::vector<NodeId>& ids, NodeId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(RefreshInstance, AnEmptyCopyMapRefreshesNothing) {
  vhdl_ast::DesignUnit unit;
  EXPECT_TRUE(refreshed_copies(unit, {}).empty());
}

TEST(RefreshInstance, SubprogramBodiesKeepTheirItemsAndStatements) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("work",
                    "entity e is end; architecture a of e is "
                    "function f generic (type t) parameter (x : t) return t is constant c : t := x; "
                    "begin return c; end; function g is new f generic map (t => integer); begin end;");
  ASSERT_EQ(units.size(), 2u);
  vhdl_ast::DesignUnit& unit = *units[1];
  std::vector<NodeId> refreshed = refreshed_copies(unit, copies_of(unit));
  ASSERT_FALSE(refreshed.empty());
  EXPECT_TRUE(std::is_sorted(refreshed.begin(), refreshed.end(),
                             [](NodeId a, NodeId b) { return a.index() < b.index(); }));
  const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
  const auto& instance =
      unit.node(architecture.declarations[1]).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  const auto& body = unit.node(instance.instance.node).get<vhdl_ast::SubprogramBody>();
  EXPECT_TRUE(holds(refreshed, instance.instance.node));
  EXPECT_TRUE(holds(refreshed, body.parameters[0]));
  EXPECT_TRUE(holds(refreshed, body.return_type));
  EXPECT_FALSE(holds(refreshed, body.declarations[0]));
  EXPECT_FALSE(holds(refreshed, body.statements[0]));
}

TEST(RefreshInstance, NestedGenericPackagesAreLeftOut) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work",
                "package outer is generic (n : integer); constant k : integer := n; "
                "package inner is generic (m : integer); constant j : integer := m; end package; end;");
  auto units = libraries.add("work", "package o is new work.outer generic map (n => 1);");
  ASSERT_EQ(units.size(), 1u);
  vhdl_ast::DesignUnit& unit = *units[0];
  std::vector<NodeId> refreshed = refreshed_copies(unit, copies_of(unit));
  const auto& instance = unit.node(unit.root()).get<vhdl_ast::PackageInstantiationDeclaration>();
  const auto& package = unit.node(instance.instance.node).get<vhdl_ast::PackageDeclaration>();
  ASSERT_EQ(package.declarations.size, 2u);
  // The instance's own package is refreshed though it came from a generic package.
  EXPECT_TRUE(holds(refreshed, instance.instance.node));
  EXPECT_TRUE(holds(refreshed, package.declarations[0]));
  NodeId inner = package.declarations[1];
  EXPECT_FALSE(holds(refreshed, inner));
  EXPECT_FALSE(holds(refreshed, unit.node(inner).get<vhdl_ast::PackageDeclaration>().declarations[0]));
}

}  // namespace
}  // namespace vhdl_analyzer::generics
