// The aliased name of an object alias is resolved as a name: every name inside it is bound and the whole
// name carries its resolution.
#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

struct AliasRow {
  std::string name;
  std::string items;
};

class AliasNames : public ::testing::TestWithParam<AliasRow> {};

TEST_P(AliasNames, NamesAreBoundAndResolved) {
  TestLibraries libraries;
  libraries.add_standard();
  const std::string text =
      "package p is type rec is record f : bit_vector(0 to 7); end record;\n"
      "type recs is array (0 to 3) of rec;\n" +
      GetParam().items + "\nend;";
  auto units = libraries.add("work", text);
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_EQ(TestLibraries::codes(unit), std::vector<std::string>{});
  // The objects of the rows; type marks are bound and carry no resolution of a value.
  const std::string context_objects = " v r i f ";
  for (const vhdl_ast::Node& node : unit.nodes()) {
    if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) {
      EXPECT_TRUE(simple->target.is_set()) << "`" << simple->identifier.text() << "` is not bound";
      const bool object =
          context_objects.find(" " + std::string(simple->identifier.text()) + " ") != std::string::npos;
      if (object) {
        EXPECT_EQ(simple->resolution.state, 1u) << "`" << simple->identifier.text() << "` is not resolved";
      }
    }
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      EXPECT_EQ(apply->resolution.state, 1u) << "an indexed name is not resolved";
    }
  }
}

const AliasRow ROWS[] = {
    {"element", "constant v : bit_vector(7 downto 0) := x\"00\"; alias msb : bit is v(7);"},
    {"slice",
     "constant v : bit_vector(7 downto 0) := x\"00\"; alias low : bit_vector(3 downto 0) is v(3 downto 0);"},
    {"element_of_record_element",
     "constant i : integer := 1; constant r : recs := (others => (f => x\"00\"));\n"
     "alias b : bit is r(i).f(2);"},
    {"record_element", "constant r : rec := (f => x\"00\"); alias f : bit_vector(0 to 7) is r.f;"},
    {"vector_indexed_by_constant",
     "constant i : integer := 1; constant v : bit_vector(7 downto 0) := x\"00\"; constant b : bit := v(i);"},
    {"indexed_by_constant",
     "constant i : integer := 1; constant r : recs := (others => (f => x\"00\"));\n"
     "constant b : rec := r(i);"},
    {"expression_through_element",
     "constant i : integer := 1; constant r : recs := (others => (f => x\"00\"));\n"
     "constant b : bit := r(i).f(2);"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AliasNames, ::testing::ValuesIn(ROWS), testing::row_name<AliasRow>);

}  // namespace
}  // namespace vhdl_analyzer
