#include "lowering/expressions/region_paths.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* REGIONS =
    "package pk is\n"
    "  constant depth : integer := 4;\n"
    "  type counter is protected procedure bump; end protected;\n"
    "end;\n"
    "package body pk is\n"
    "  function twice (a : integer) return integer is\n"
    "    variable doubled : integer;\n"
    "  begin doubled := 2 * a; return doubled; end;\n"
    "  type counter is protected body\n"
    "    variable count : integer := 0;\n"
    "    procedure bump is begin count := count + 1; end;\n"
    "  end protected body;\n"
    "end;\n"
    "package gp is generic (n : integer); constant c : integer := n; end;\n"
    "package gi is new work.gp generic map (n => 1);\n"
    "entity e is end;\n"
    "architecture a of e is\n"
    "  signal top : bit;\n"
    "  package inner is constant k : integer := 2; end package;\n"
    "  package loc is new work.gp generic map (n => 2);\n"
    "begin\n"
    "  g : for i in 0 to 1 generate\n"
    "    signal inside : bit;\n"
    "  begin end generate;\n"
    "  b : block begin\n"
    "    process\n"
    "      variable v : integer;\n"
    "    begin\n"
    "      lp : for k in 0 to 1 loop end loop;\n"
    "      wait;\n"
    "    end process;\n"
    "  end block;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(REGIONS);
  return analysed;
}

RegionPath path_of(NodeKind kind, std::string_view name) {
  EntityRef entity = design().find(kind, name);
  EXPECT_TRUE(entity.is_set()) << name;
  auto path = region_path(design().store(), entity);
  EXPECT_TRUE(path.ok()) << name;
  EXPECT_TRUE(path.ok() && path->has_value()) << name;
  return path.ok() && *path ? **path : RegionPath{};
}

TEST(RegionPaths, ObjectsOfTheHierarchyFollowTheirStatements) {
  RegionPath v = path_of(NodeKind::VariableDeclaration, "v");
  EXPECT_EQ(v.kind, RegionPath::Kind::Hierarchy);
  EXPECT_EQ(v.region, design().find(NodeKind::EntityDeclaration, "e"));
  EXPECT_EQ(v.suffix, "b::v");  // the process has no label
  EXPECT_EQ(path_of(NodeKind::SignalDeclaration, "top").suffix, "top");
}

TEST(RegionPaths, AnEntityIsItsOwnRegion) {
  RegionPath entity = path_of(NodeKind::EntityDeclaration, "e");
  EXPECT_EQ(entity.region, design().find(NodeKind::EntityDeclaration, "e"));
  EXPECT_EQ(entity.suffix, "");
  EXPECT_EQ(path_of(NodeKind::BlockStatement, "b").suffix, "b:");
}

TEST(RegionPaths, PackagesOfAnArchitectureAreNamedInItsRegion) {
  RegionPath inner = path_of(NodeKind::PackageDeclaration, "inner");
  EXPECT_EQ(inner.kind, RegionPath::Kind::Hierarchy);
  EXPECT_EQ(inner.region, design().find(NodeKind::EntityDeclaration, "e"));
  EXPECT_EQ(inner.suffix, "inner:");
  EXPECT_EQ(path_of(NodeKind::ConstantDeclaration, "k").suffix, "inner:k");
  EXPECT_EQ(path_of(NodeKind::PackageInstantiationDeclaration, "loc").suffix, "loc:");
}

TEST(RegionPaths, GenerateBodiesAreRegionsOfTheirOwn) {
  RegionPath inside = path_of(NodeKind::SignalDeclaration, "inside");
  EXPECT_EQ(inside.kind, RegionPath::Kind::Hierarchy);
  EXPECT_EQ(inside.suffix, "inside");
  RegionPath parameter = path_of(NodeKind::ParameterSpecification, "i");
  EXPECT_EQ(parameter.region, inside.region);
  EXPECT_EQ(parameter.suffix, "i");
}

TEST(RegionPaths, PackagesGiveTheirLibraryPrefix) {
  RegionPath depth = path_of(NodeKind::ConstantDeclaration, "depth");
  EXPECT_EQ(depth.kind, RegionPath::Kind::Package);
  EXPECT_TRUE(depth.prefix.starts_with(":work_")) << depth.prefix;
  EXPECT_TRUE(depth.prefix.ends_with(":pk:")) << depth.prefix;
  EXPECT_EQ(depth.suffix, "depth");
  EXPECT_EQ(path_of(NodeKind::VariableDeclaration, "doubled").suffix,
            "twice[integer return integer]:doubled");
}

TEST(RegionPaths, AGenericPackageRunInPlaceStandsWhereItsInstanceIs) {
  EntityRef n = design().find(NodeKind::InterfaceObjectDeclaration, "n");
  PackageInstanceHomes homes{{design().find(NodeKind::PackageDeclaration, "gp"),
                              design().find(NodeKind::PackageInstantiationDeclaration, "gi")}};
  auto alone = region_path(design().store(), n);
  auto placed = region_path(design().store(), n, &homes);
  ASSERT_TRUE(alone.ok() && alone->has_value() && placed.ok() && placed->has_value());
  EXPECT_TRUE((*alone)->prefix.ends_with(":gp:")) << (*alone)->prefix;
  EXPECT_TRUE((*placed)->prefix.ends_with(":gi:")) << (*placed)->prefix;
  EXPECT_EQ((*placed)->suffix, "n");
}

TEST(RegionPaths, ProtectedBodiesHoldTheirFields) {
  EXPECT_EQ(path_of(NodeKind::VariableDeclaration, "count").kind, RegionPath::Kind::ProtectedBody);
}

}  // namespace
}  // namespace lowering::expressions
