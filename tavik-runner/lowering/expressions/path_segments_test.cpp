#include "lowering/expressions/path_segments.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* PATHS =
    "package pk is\n"
    "  type counter is protected procedure bump; end protected;\n"
    "  function F (a : INTEGER; b : Bit) return BOOLEAN;\n"
    "  procedure p;\n"
    "  function \"AND\" (a, b : integer) return integer;\n"
    "end;\n"
    "entity e is end;\n"
    "architecture a of e is\n"
    "  shared variable shared_count : work.pk.counter;\n"
    "  type level is (low, high);\n"
    "  type dist is range 0 to 1000 units mm; cm = 10 mm; end units;\n"
    "  group pair is (signal, signal);\n"
    "  signal sa, sb : bit;\n"
    "  group ab : pair (sa, sb);\n"
    "  function gen_id generic (type u) parameter (x : u) return u is begin return x; end;\n"
    "  function id_int is new gen_id generic map (u => integer);\n"
    "begin\n"
    "  process\n"
    "    variable v : integer;\n"
    "  begin\n"
    "    lp: for i in 0 to 1 loop end loop;\n"
    "    chk: if true then null; end if;\n"
    "    wait;\n"
    "  end process;\n"
    "  ca: assert true;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(PATHS);
  return analysed;
}

EntityRef subprogram(std::string_view name) { return design().find(NodeKind::SubprogramDeclaration, name); }

TEST(PathSegments, SubprogramSignatures) {
  EXPECT_EQ(subprogram_signature(design().store(), subprogram("f")), "f[integer,bit return boolean]");
  EXPECT_EQ(subprogram_signature(design().store(), subprogram("p")), "p[]");
  EntityRef operator_function;
  for (ast_core::UnitId unit : design().units())
    for (std::size_t i = 0; i < design().store().unit(unit)->size(); ++i) {
      EntityRef at{unit, vhdl_ast::NodeId::from_index(i)};
      const auto* declaration = design().store().vhdl_node(at)->get_if<vhdl_ast::SubprogramDeclaration>();
      if (declaration != nullptr && declaration->name.kind == vhdl_ast::Designator::Kind::Operator)
        operator_function = at;
    }
  EXPECT_EQ(subprogram_signature(design().store(), operator_function), "and[integer,integer return integer]");
  std::string name = "q";
  EXPECT_EQ(subprogram_signature(design().store(), subprogram("p"), &name), "q[]");
}

TEST(PathSegments, SegmentsOfRegionsAndObjects) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  auto variable = path_segment(design().store(), design().find(NodeKind::VariableDeclaration, "v"));
  ASSERT_TRUE(variable.has_value());
  EXPECT_EQ(*variable, (PathSegment{{"v"}, false}));
  auto shared = path_segment(design().store(), design().find(NodeKind::VariableDeclaration, "shared_count"));
  ASSERT_TRUE(shared.has_value());
  EXPECT_EQ(*shared, (PathSegment{{"shared_count"}, true}));
  auto loop = path_segment(design().store(), design().find(NodeKind::LoopStatement, "lp"));
  ASSERT_TRUE(loop.has_value());
  EXPECT_EQ(*loop, (PathSegment{{"lp"}, true}));
  // Any other statement's label is a region like a process's.
  auto branch = path_segment(design().store(), design().find(NodeKind::IfStatement, "chk"));
  ASSERT_TRUE(branch.has_value());
  EXPECT_EQ(*branch, (PathSegment{{"chk"}, true}));
  auto assertion =
      path_segment(design().store(), design().find(NodeKind::ConcurrentAssertionStatement, "ca"));
  ASSERT_TRUE(assertion.has_value());
  EXPECT_EQ(*assertion, (PathSegment{{"ca"}, true}));
  auto low = path_segment(design().store(), design().find(NodeKind::EnumerationLiteral, "low"));
  ASSERT_TRUE(low.has_value());
  EXPECT_EQ(*low, (PathSegment{{"low"}, false}));
  auto unit = path_segment(design().store(), design().find(NodeKind::PhysicalUnit, "cm"));
  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(*unit, (PathSegment{{"cm"}, false}));
  auto group = path_segment(design().store(), design().find(NodeKind::GroupDeclaration, "ab"));
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(*group, (PathSegment{{"ab"}, false}));
  // A subprogram instance shows the actuals of the generic types in its signature.
  auto instance =
      path_segment(design().store(), design().find(NodeKind::SubprogramInstantiationDeclaration, "id_int"));
  ASSERT_TRUE(instance.has_value());
  EXPECT_EQ(*instance, (PathSegment{{"id_int[integer return integer]"}, true}));
  auto architecture = path_segment(design().store(), design().find(NodeKind::ArchitectureBody, "a"));
  ASSERT_TRUE(architecture.has_value());
  EXPECT_EQ(*architecture, (PathSegment{{}, true}));
  EXPECT_FALSE(path_segment(design().store(), EntityRef{}).has_value());
}

TEST(PathSegments, JoinedPaths) {
  std::vector<std::optional<std::string>> segments = {"top", "", "v"};
  EXPECT_EQ(join_path(segments, false), "top::v");
  std::vector<std::optional<std::string>> regions = {"top", "u1", "p"};
  EXPECT_EQ(join_path(regions, true), "top:u1:p:");
  EXPECT_EQ(join_path(regions, false), "top:u1:p");
  std::vector<std::optional<std::string>> cut = {"top", std::nullopt, "v"};
  EXPECT_EQ(join_path(cut, false), "top:");
}

TEST(PathSegments, DeclaredNames) {
  EXPECT_EQ(declared_name_text(design().store(), design().find(NodeKind::EntityDeclaration, "e")), "e");
  EXPECT_EQ(declared_name_text(design().store(), design().find(NodeKind::LoopStatement, "lp")), "lp");
  EXPECT_EQ(designator_text(design().store(), design().find(NodeKind::EntityDeclaration, "e")), std::nullopt);
}

}  // namespace
}  // namespace lowering::expressions
