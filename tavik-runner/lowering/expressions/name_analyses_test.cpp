#include "lowering/expressions/name_analyses.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* NAMES =
    "entity n is end;\n"
    "architecture a of n is\n"
    "  type word is array (0 to 7) of bit;\n"
    "  type words is array (0 to 3) of word;\n"
    "  type rec is record f : word; end record;\n"
    "  type recs is array (0 to 3) of rec;\n"
    "  subtype low is integer range 0 to 7;\n"
    "  subtype down is integer range 7 downto 0;\n"
    "  subtype wide is integer range 0 to 15;\n"
    "  subtype empty is integer range 1 to 0;\n"
    "  signal s : word;\n"
    "  signal m : words;\n"
    "  signal r : rec;\n"
    "  signal q : recs;\n"
    "  function f(x : integer) return integer is begin return x; end;\n"
    "begin\n"
    "  p: process\n"
    "    variable i : integer := 0;\n"
    "    variable b : bit;\n"
    "  begin\n"
    "    b := s(i);\n"
    "    b := m(3)(i);\n"
    "    b := r.f(2);\n"
    "    b := s(f(i));\n"
    "    b := s(i + 1);\n"
    "    b := q(f(1)).f(0);\n"
    "    i := f(i) + i;\n"
    "    wait;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(NAMES);
  return analysed;
}

// The target (0) or value (1) of the statement at the position.
EntityRef part(std::size_t statement, bool value) {
  EntityRef at = design().process_statements("p")[statement];
  const auto& assignment = design().store().vhdl_node(at)->get<vhdl_ast::SimpleVariableAssignment>();
  return EntityRef{at.unit, value ? assignment.expression : assignment.target};
}

TEST(NameAnalyses, LongestStaticPrefixes) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  EXPECT_EQ(design().text(longest_static_prefix(design().store(), part(0, true))), "s");
  EXPECT_EQ(design().text(longest_static_prefix(design().store(), part(1, true))), "m(3)");
  EXPECT_EQ(design().text(longest_static_prefix(design().store(), part(2, true))), "r.f(2)");
}

TEST(NameAnalyses, NamesThatCallSubprograms) {
  EXPECT_TRUE(name_calls_subprogram(design().store(), part(3, true)));
  EXPECT_FALSE(name_calls_subprogram(design().store(), part(4, true)));
  EXPECT_TRUE(name_calls_subprogram(design().store(), part(5, true)));
}

TEST(NameAnalyses, ReadNames) {
  std::vector<EntityRef> names;
  collect_read_names(design().store(), part(0, true), names);
  EXPECT_EQ(design().texts(names), (std::vector<std::string>{"s(i)", "i"}));
  // Each name node once: the actual of the call and the right operand; the function's name is no object.
  std::vector<EntityRef> read = collect_read_names_of(design().store(), {part(6, true)});
  EXPECT_EQ(design().texts(read), (std::vector<std::string>{"i", "i"}));
}

TEST(NameAnalyses, StaticRangesWithinOthers) {
  auto subtype = [](std::string_view name) { return design().find(NodeKind::SubtypeDeclaration, name); };
  EXPECT_TRUE(static_range_within(design().store(), subtype("low"), subtype("wide")));
  EXPECT_TRUE(static_range_within(design().store(), subtype("down"), subtype("wide")));
  EXPECT_FALSE(static_range_within(design().store(), subtype("wide"), subtype("low")));
  EXPECT_FALSE(static_range_within(design().store(), subtype("empty"), subtype("wide")));
  EXPECT_EQ(variable_name_text(design().store(), design().find(NodeKind::VariableDeclaration, "i")), "i");
  EXPECT_EQ(variable_name_text(design().store(), design().find(NodeKind::SignalDeclaration, "s")), "");
}

}  // namespace
}  // namespace lowering::expressions
