#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

#define PORT_SLICES                                                                                        \
  "entity e is port (q : out bit_vector(0 to 3)); end; architecture a of e is begin q <= \"0110\"; end;\n" \
  "entity t is end; architecture a of t is subtype low is natural range 0 to 1;\n"                         \
  "subtype high is natural range 2 to 3; signal s : bit_vector(0 to 3); begin\n"

const Row ROWS[] = {
    {"a slice is of the array type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 1) := v(0 to "
     "1);\n"
     "constant x : bit_vector(0 to 1) := v(2 to 3); end;",
     {}},
    {"a slice is no element",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(0 to 1); end;",
     {"type-mismatch"}},
    {"a slice by a range attribute",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 3) := "
     "v(v'range);\n"
     "end;",
     {}},
    {"an indexed name is of the element type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(1);\n"
     "constant i : integer := 2; constant c : bit := v(i); end;",
     {}},
    {"an element is no integer",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : integer := v(1); end;",
     {"type-mismatch"}},
    {"an index of another type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(true); end;",
     {"no-matching-overload"}},
    {"a slice bound of another type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 1) := v(false "
     "to true);\n"
     "end;",
     {"type-mismatch", "type-mismatch"}},
    {"slices and indexes through an access value",
     "package p is type bp is access bit_vector; procedure q; end;\n"
     "package body p is procedure q is variable a : bp; variable b : bit := a(0);\n"
     "variable w : bit_vector(0 to 1) := a(0 to 1); variable n : natural := a'length; begin end; end;",
     {}},
    {"a slice of a scalar",
     "package p is constant c : integer := 1; constant d : integer := c(0 to 1); end;",
     {"no-matching-overload"}},
    {"a slice by a subtype name",
     "package p is subtype low_half is natural range 0 to 1; constant v : bit_vector(0 to 3) := \"0101\";\n"
     "constant w : bit_vector(0 to 1) := v(low_half); constant b : bit := v(low_half); end;",
     {"type-mismatch"}},
    {"port formals sliced by subtype names",
     PORT_SLICES "u : entity work.e port map (q(low) => s(0 to 1), q(high) => s(2 to 3)); end;",
     {}},
    {"a port formal sliced by a subtype of another type",
     PORT_SLICES "u : entity work.e port map (q(boolean) => s(0 to 1), q(high) => s(2 to 3)); end;",
     {"type-mismatch"}},
    {"a port formal sliced by a subtype name and by an overlapping range",
     PORT_SLICES "u : entity work.e port map (q(low) => s(0 to 1), q(1 to 3) => s(1 to 3)); end;",
     {"duplicate-association"}},
};

class Slices : public ::testing::TestWithParam<Row> {};

TEST_P(Slices, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, Slices, ::testing::ValuesIn(ROWS));

// A subtype applied to an array names a slice, read or assigned: the name becomes a slice whose range is
// the subtype's name.
TEST(Slices, ASubtypeNameBecomesTheSliceRange) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add(
      "work",
      "entity e is end; architecture a of e is subtype mid is natural range 2 downto 1;\n"
      "signal s : bit_vector(3 downto 0); begin process variable v : bit_vector(3 downto 0); begin\n"
      "v(mid) := s(mid); s(mid) <= v(mid); v(0) := s(mid'low); wait; end process; end;");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& unit = *units[1];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  int slices = 0;
  int indexes = 0;
  for (std::uint32_t i = 0; i < unit.size(); ++i) {
    const vhdl_ast::Node& node = unit.node(vhdl_ast::NodeId::from_index(i));
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      const auto* range = unit.node(slicing->range).get_if<vhdl_ast::SimpleName>();
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(unit.node(range->target.node).kind(), vhdl_ast::NodeKind::SubtypeDeclaration);
      ++slices;
    }
    if (node.kind() == vhdl_ast::NodeKind::ApplyArguments) ++indexes;
  }
  EXPECT_EQ(slices, 4);
  EXPECT_EQ(indexes, 2);
}

// A name applied to a subtype name alone is rewritten into a slice, the form every later reader expects.
TEST(Slices, SubtypeNameArgumentBecomesSlice) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("work",
                    "package p is subtype low is natural range 0 to 1;\n"
                    "constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 1) := "
                    "v(low); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  std::size_t slices = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    EXPECT_NE(node.kind(), vhdl_ast::NodeKind::ApplyArguments);
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      ++slices;
      EXPECT_EQ(unit.node(slicing->range).kind(), vhdl_ast::NodeKind::SimpleName);
    }
  }
  EXPECT_EQ(slices, 1u);
}

}  // namespace
}  // namespace vhdl_analyzer
