// An alias of an object denotes a value of the object's class and of the alias's subtype (or the aliased
// name's type): the expressions that index and slice it, and those that take it as an operand, resolve.
#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

struct AliasMeaningRow {
  std::string name;
  std::string declarations;
  std::string statements;
};

class AliasMeanings : public ::testing::TestWithParam<AliasMeaningRow> {};

TEST_P(AliasMeanings, ExpressionsThroughTheAliasResolve) {
  TestLibraries libraries;
  libraries.add_standard();
  const std::string text =
      "package p is function f (l : bit_vector; r : integer) return bit_vector; end;\n"
      "package body p is\n"
      "function g (b : bit_vector) return integer is begin return 0; end;\n"
      "function g (s : string) return integer is begin return 1; end;\n"
      "function f (l : bit_vector; r : integer) return bit_vector is\n" +
      GetParam().declarations +
      "\nvariable result : bit_vector(1 to l'length);\nvariable n : integer;\nvariable x : real := 2.5;\n"
      "begin\n" +
      GetParam().statements + "\nreturn result;\nend;\nend;";
  auto units = libraries.add("work", text);
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& body = *units[1];
  EXPECT_EQ(TestLibraries::codes(body), std::vector<std::string>{});
  for (const vhdl_ast::Node& node : body.nodes()) {
    if (const auto* binary = node.get_if<vhdl_ast::BinaryOperation>()) {
      EXPECT_TRUE(binary->reference.is_set()) << "an operator is not resolved";
    }
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      EXPECT_EQ(apply->resolution.state, 1u) << "an application is not resolved";
    }
    if (const auto* literal = node.get_if<vhdl_ast::CharacterLiteral>()) {
      EXPECT_EQ(literal->resolution.state, 1u) << "a character literal is not resolved";
    }
  }
}

const AliasMeaningRow ROWS[] = {
    {"slice_with_computed_bounds", "alias lv : bit_vector(1 to l'length) is l;",
     "result(1 to l'length - r) := lv(r + 1 to l'length);"},
    {"alias_without_subtype", "alias lv is l;", "result(1 to 2) := lv(l'left - r to l'left - r + 1);"},
    {"indexed_with_computed_index", "alias lv : bit_vector(l'length - 1 downto 0) is l;",
     "result(1) := lv(2 * r - 1);"},
    {"operand_of_an_overloaded_call", "alias lv : bit_vector(1 to l'length) is l;", "n := g(lv) + r;"},
    {"alias_of_a_slice", "alias low : bit_vector(1 to 2) is l(l'left to l'left + 1);",
     "result(1 to 2) := low(r to r + 1);"},
    {"nested_conversions", "", "x := real(integer(x) + r);"},
    {"alias_of_a_record_element",
     "type pair is record a : integer; b : bit_vector(1 to 2); end record;\nvariable v : pair;\nalias vb is "
     "v.b;",
     "n := g(vb) + r;"},
    {"element_of_an_alias_of_a_slice",
     "variable w : bit_vector(1 to 3);\nalias ws is w(1 to 2);\nalias w1 is ws(1);", "w1 := '1';"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AliasMeanings, ::testing::ValuesIn(ROWS), testing::row_name<AliasMeaningRow>);

}  // namespace
}  // namespace vhdl_analyzer
