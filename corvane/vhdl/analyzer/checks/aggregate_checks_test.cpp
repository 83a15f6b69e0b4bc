#include "vhdl/analyzer/checks/aggregate_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::checks {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr std::string_view TYPES =
    "package p is type r is record a : integer; b : integer; end record;\n"
    "type t is array (0 to 7) of integer; type m is array (0 to 1) of t;\n";

// A function with a parameter of an unconstrained array type, in the package's body; its statements
// follow, then RETURN_R.
#define UNCONSTRAINED_PARAMETER                                          \
  "function f (v : bit_vector) return bit_vector;\nend;\n"               \
  "package body p is function f (v : bit_vector) return bit_vector is\n" \
  "variable res : bit_vector(v'range); begin\n"
#define RETURN_R "\nreturn res; end;"

struct AggregateCase {
  const char* name;
  const char* declarations;
  Codes codes;
};

class AggregateRules : public ::testing::TestWithParam<AggregateCase> {};

TEST_P(AggregateRules, ChecksChoicesAgainstTheType) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(TYPES) + GetParam().declarations + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Aggregates, AggregateRules,
    ::testing::Values(
        AggregateCase{"RecordElementLeftOut", "constant c : r := (a => 1);", {"missing-element"}},
        AggregateCase{"RecordWithOthers", "constant c : r := (a => 1, others => 0);", {}},
        AggregateCase{"RecordComplete", "constant c : r := (b => 2, a => 1); constant d : r := (1, 2);", {}},
        AggregateCase{
            "RecordElementTwice", "constant c : r := (a => 1, a => 2, b => 3);", {"duplicate-choice"}},
        AggregateCase{"OthersNotLast", "constant c : t := (others => 0, 1);", {"misplaced-others"}},
        AggregateCase{"GapBetweenChoices", "constant c : t := (0 to 3 | 5 to 7 => 1);", {"missing-choices"}},
        AggregateCase{"OverlappingChoices",
                      "constant c : t := (0 to 3 | 2 to 5 => 1, others => 0);",
                      {"duplicate-choice"}},
        AggregateCase{"CoveringChoices", "constant c : t := (0 to 3 => 1, 4 to 7 => 0);", {}},
        AggregateCase{"PositionalArray", "constant c : t := (1, 2, 3, 4, 5, 6, 7, 8);", {}},
        AggregateCase{"NonStaticChoice",
                      "function n return integer; constant c : t := (n => 1, others => 0);",
                      {"not-static"}},
        AggregateCase{"NonStaticSingleChoice", "function n return integer; constant c : t := (n => 1);", {}},
        AggregateCase{
            "NullRangeAmongOthers", "constant c : t := (4 to 1 => 1, others => 0);", {"null-range-choice"}},
        AggregateCase{"DescendingRangeIsNotNull", "constant c : t := (3 downto 0 => 1, others => 0);", {}},
        AggregateCase{"NullRangeAlone", "constant c : string(1 to 0) := (1 to 0 => 'a');", {}},
        AggregateCase{
            "NestedArrayGap", "constant c : m := (others => (0 | 2 to 7 => 1));", {"missing-choices"}},
        // The bounds of an unconstrained parameter come from the actual: not locally static.
        AggregateCase{"BoundOfUnconstrainedParameterAmongOthers",
                      UNCONSTRAINED_PARAMETER "res := (v'high => '1', others => '0');" RETURN_R,
                      {"not-static"}},
        AggregateCase{"RangeFromUnconstrainedParameterAmongOthers",
                      UNCONSTRAINED_PARAMETER
                      "res := (v'high downto v'low + 1 => '1', others => '0');" RETURN_R,
                      {"not-static"}},
        AggregateCase{"LengthOfUnconstrainedParameterAmongOthers",
                      UNCONSTRAINED_PARAMETER "res := (v'length - 1 => '1', others => '0');" RETURN_R,
                      {"not-static"}},
        AggregateCase{"RangeOfUnconstrainedParameterAlone",
                      UNCONSTRAINED_PARAMETER "res := (v'range => '0');" RETURN_R,
                      {}},
        AggregateCase{"BoundOfVariableSizedByTheParameterAmongOthers",
                      UNCONSTRAINED_PARAMETER "res := (res'high => '1', others => '0');" RETURN_R,
                      {"not-static"}},
        AggregateCase{"BoundOfConstrainedAliasOfTheParameterAmongOthers",
                      "function f (v : bit_vector) return bit_vector;\nend;\n"
                      "package body p is function f (v : bit_vector) return bit_vector is\n"
                      "alias av : bit_vector(7 downto 0) is v; variable res : bit_vector(7 downto 0); begin\n"
                      "res := (av'high => '1', others => '0');" RETURN_R,
                      {}},
        AggregateCase{"BoundOfPlainAliasOfTheParameterAmongOthers",
                      "function f (v : bit_vector) return bit_vector;\nend;\n"
                      "package body p is function f (v : bit_vector) return bit_vector is\n"
                      "alias av is v; variable res : bit_vector(v'range); begin\n"
                      "res := (av'high => '1', others => '0');" RETURN_R,
                      {"not-static"}},
        AggregateCase{"BoundOfConstrainedParameterAmongOthers",
                      "function f (v : bit_vector(3 downto 0)) return bit_vector;\nend;\n"
                      "package body p is function f (v : bit_vector(3 downto 0)) return bit_vector is\n"
                      "variable res : bit_vector(3 downto 0); begin\n"
                      "res := (v'high => '1', v'low => '1', others => '0');" RETURN_R,
                      {}}),
    [](const ::testing::TestParamInfo<AggregateCase>& row) { return std::string(row.param.name); });

TEST(Aggregates, MissingChoicesIsPlacedAfterTheGap) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(TYPES) + "constant c : t := (0 to 3 | 5 to 7 => 1);\nend;";
  auto units = libraries.add("lib", text);
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(units[0]->diagnostics().size(), 1u);
  source::file::Span span = units[0]->diagnostics()[0].span;
  EXPECT_EQ(text.substr(span.start, span.end - span.start), "5 to 7");
}

}  // namespace
}  // namespace vhdl_analyzer::checks
