#include "lowering/environment/uninstantiated_package.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace environment {
namespace {

using testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* PACKAGES =
    "package generic_pkg is\n"
    "  generic (width : natural);\n"
    "  constant w : natural := width;\n"
    "end package;\n"
    "package mapped_pkg is\n"
    "  generic (width : natural);\n"
    "  generic map (width => 4);\n"
    "  constant w : natural := width;\n"
    "end package;\n"
    "package plain_pkg is\n"
    "  constant w : natural := 3;\n"
    "end package;\n"
    "package inst_pkg is new work.generic_pkg generic map (width => 8);\n";

TEST(UninstantiatedPackage, OnlyAPackageWithGenericsAndNoGenericMap) {
  AnalysedDesign design(PACKAGES);
  ASSERT_EQ(design.diagnostic_count(), 0u);
  struct Case {
    NodeKind kind;
    const char* name;
    bool uninstantiated;
  };
  for (const Case& c : {Case{NodeKind::PackageDeclaration, "generic_pkg", true},
                        Case{NodeKind::PackageDeclaration, "mapped_pkg", false},
                        Case{NodeKind::PackageDeclaration, "plain_pkg", false},
                        Case{NodeKind::PackageInstantiationDeclaration, "inst_pkg", false},
                        Case{NodeKind::ConstantDeclaration, "w", false}}) {
    EntityRef node = design.find(c.kind, c.name);
    ASSERT_TRUE(node.is_set()) << c.name;
    EXPECT_EQ(is_uninstantiated_package(design.store(), node), c.uninstantiated) << c.name;
  }
}

TEST(UninstantiatedPackage, TheCopyOfAnInstanceIsNoTemplate) {
  AnalysedDesign design(PACKAGES);
  EntityRef instantiation = design.find(NodeKind::PackageInstantiationDeclaration, "inst_pkg");
  // The instantiation copied the generic package into its own unit.
  const vhdl_ast::DesignUnit& unit = *design.store().unit(instantiation.unit);
  std::size_t copies = 0;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    EntityRef node{instantiation.unit, NodeId::from_index(i)};
    if (unit.node(node.node).kind() != NodeKind::PackageDeclaration) continue;
    ++copies;
    EXPECT_FALSE(is_uninstantiated_package(design.store(), node));
  }
  EXPECT_EQ(copies, 1u);
}

TEST(UninstantiatedPackage, UnreadableNodesAnswerFalse) {
  AnalysedDesign design(PACKAGES);
  EntityRef package = design.find(NodeKind::PackageDeclaration, "generic_pkg");
  EXPECT_FALSE(is_uninstantiated_package(design.store(), EntityRef{}));
  EXPECT_FALSE(
      is_uninstantiated_package(design.store(), EntityRef{package.unit, NodeId::from_index(1u << 30)}));
  EXPECT_FALSE(
      is_uninstantiated_package(design.store(), EntityRef{UnitId::from_index(1u << 30), package.node}));
}

}  // namespace
}  // namespace environment
