#include "vhdl/analyzer/resolve/aggregates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::resolve::aggregates {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

// Aggregates whose type only overload resolution gives: arguments of functions and qualified expressions.
constexpr std::string_view TYPES =
    "package p is\n"
    "type r is record a : integer; b : integer; end record;\n"
    "type rr is record a : integer; x : real; end record;\n"
    "type t is array (0 to 7) of integer;\n"
    "type m is array (0 to 1, 0 to 1) of integer;\n"
    "function g(x : r) return integer; function h(x : t) return integer;\n";

struct AggregateCase {
  const char* name;
  const char* declarations;
  Codes codes;
};

class AggregateResolution : public ::testing::TestWithParam<AggregateCase> {};

TEST_P(AggregateResolution, ResolvesAgainstTheChosenType) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(TYPES) + GetParam().declarations + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Aggregates, AggregateResolution,
    ::testing::Values(
        AggregateCase{"RecordElementLeftOut", "constant c : integer := g((a => 1));", {"missing-element"}},
        AggregateCase{"RecordComplete", "constant c : integer := g((b => 2, a => 1)) + g((1, 2));", {}},
        AggregateCase{"OthersNotLast", "constant c : integer := h((others => 0, 1));", {"misplaced-others"}},
        AggregateCase{
            "GapBetweenChoices", "constant c : integer := h((0 to 3 | 5 to 7 => 1));", {"missing-choices"}},
        AggregateCase{"OverlappingChoices",
                      "constant c : integer := h((0 to 3 | 2 to 5 => 1, others => 0));",
                      {"duplicate-choice"}},
        AggregateCase{"QualifiedRecord", "constant c : r := r'(a => 1);", {"missing-element"}},
        AggregateCase{"ElementOfWrongType", "constant c : r := (a => 1, b => true);", {"type-mismatch"}},
        AggregateCase{"ArrayElementOfWrongType", "constant c : t := (others => 'a');", {"type-mismatch"}},
        AggregateCase{"ChoiceOfWrongType",
                      "constant c : bit_vector(0 to 1) := (true => '1', others => '0');",
                      {"type-mismatch"}},
        AggregateCase{"UnknownElementName", "constant c : r := (a => 1, c => 0);", {"undefined-name"}},
        AggregateCase{"RecordNamedThenPositional", "constant c : r := (a => 1, 2);", {"mixed-associations"}},
        AggregateCase{"RecordPositionalThenNamed", "constant c : r := (1, b => 2);", {}},
        AggregateCase{"ArrayMixed", "constant c : t := (0 => 1, 2, others => 0);", {"mixed-associations"}},
        AggregateCase{"PositionalWithOthers", "constant c : t := (1, 2, others => 0);", {}},
        AggregateCase{"EmptyOthers", "constant c : r := (a => 1, b => 2, others => 0);", {"empty-others"}},
        AggregateCase{"ElementsOfDifferentTypes", "constant c : rr := (a | x => 0);", {"type-mismatch"}},
        AggregateCase{"TwoDimensions", "constant c : m := ((1, 2), (3, 4));", {}},
        AggregateCase{"OthersForUnconstrainedConstant",
                      "constant c : bit_vector := (others => '0');",
                      {"unconstrained-others"}},
        AggregateCase{
            "OthersForConstrainedConstant", "constant c : bit_vector(0 to 3) := (others => '0');", {}},
        AggregateCase{"OthersForAnUnconstrainedFieldOfAConstant",
                      "type u is record v : bit_vector; n : integer; end record; "
                      "constant c : u := (v => (others => '0'), n => 1);",
                      {"unconstrained-others"}},
        AggregateCase{"OthersForAFieldTheConstantConstrains",
                      "type u is record v : bit_vector; n : integer; end record; "
                      "constant c : u(v(0 to 3)) := (v => (others => '0'), n => 1);",
                      {}},
        AggregateCase{"OthersForAConstrainedField",
                      "type u is record v : bit_vector(0 to 3); w : bit_vector; end record; "
                      "constant c : u := (v => (others => '1'), w => \"01\");",
                      {}},
        AggregateCase{"OthersInCall", "constant c : integer := h((others => 0));", {}},
        AggregateCase{"SlicesInOneDirection",
                      "constant a : bit_vector(0 to 1) := \"01\"; "
                      "constant c : bit_vector(0 to 3) := (0 to 1 => a, 2 to 3 => a);",
                      {}},
        AggregateCase{"SlicesInTwoDirections",
                      "constant a : bit_vector(0 to 1) := \"01\"; "
                      "constant c : bit_vector(0 to 3) := (0 to 1 => a, 3 downto 2 => a);",
                      {"direction-mismatch"}},
        AggregateCase{"ElementRangesInTwoDirections",
                      "constant c : bit_vector(0 to 3) := (0 to 1 => '0', 3 downto 2 => '1');",
                      {}},
        AggregateCase{"StringsFillTheLastDimension",
                      "type cm is array (0 to 1, 0 to 1) of character; constant c : cm := (\"ab\", \"c1\");",
                      {}},
        AggregateCase{"StringOfTheLastDimensionChecked",
                      "type cm is array (0 to 1, 0 to 1) of character; constant c : cm := (\"ab\", \"cz\");",
                      {"undefined-name"}},
        AggregateCase{
            "ParenthesizedStringsFillTheLastDimension",
            "type cm is array (0 to 1, 0 to 1) of character; constant c : cm := ((\"ab\"), ((\"c1\")));",
            {}},
        AggregateCase{
            "ParenthesizedStringOfTheLastDimensionChecked",
            "type cm is array (0 to 1, 0 to 1) of character; constant c : cm := ((\"ab\"), (\"cz\"));",
            {"undefined-name"}},
        AggregateCase{"SubtypeChoice",
                      "subtype low is natural range 0 to 3; "
                      "constant c : bit_vector(0 to 7) := (low => '1', others => '0');",
                      {}},
        AggregateCase{"SubtypeChoiceOfOtherType",
                      "constant c : bit_vector(0 to 1) := (boolean => '1');",
                      {"type-mismatch"}},
        AggregateCase{"OthersQualifiedByUnconstrainedType",
                      "constant c : bit_vector(0 to 3) := bit_vector'(others => '0');",
                      {"unconstrained-others"}},
        AggregateCase{
            "OthersQualifiedByConstrainedSubtype",
            "subtype nibble is bit_vector(0 to 3); constant c : bit_vector := nibble'(others => '0');",
            {}},
        AggregateCase{"AggregateForInteger", "constant c : integer := (1, 2);", {"no-matching-overload"}}),
    [](const ::testing::TestParamInfo<AggregateCase>& row) { return std::string(row.param.name); });

// A named aggregate too large to evaluate is not static: what reads it is not checked.
TEST(Aggregates, LargeNamedAggregateIsNotStatic) {
  struct Row {
    const char* size;
    Codes codes;
  };
  for (const Row& row : {Row{"9", {"static-check-failed"}}, Row{"1999999", {}}}) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string bound = row.size;
    std::string text = "package p is constant big : integer_vector(0 to " + bound + ") := (0 to " + bound +
                       " => 1); constant x : natural := big(5) - 2; end;";
    EXPECT_EQ(libraries.analyse_codes("lib", text), row.codes) << row.size;
  }
}

// Each level of a nested aggregate is a slice of its own type: resolution recurses through all of them.
TEST(Aggregates, NestedSlicesResolve) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string value = "'0'";
  for (int level = 0; level < 60; ++level) value = "(" + value + ", '1')";
  EXPECT_EQ(libraries.analyse_codes("lib", "package p is constant c : bit_vector := " + value + "; end;"),
            Codes{});
}

TEST(Aggregates, MissingChoicesIsPlacedAfterTheGapInACall) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(TYPES) + "constant c : integer := h((0 to 3 | 5 to 7 => 1));\nend;";
  auto units = libraries.add("lib", text);
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(units[0]->diagnostics().size(), 1u);
  source::file::Span span = units[0]->diagnostics()[0].span;
  EXPECT_EQ(text.substr(span.start, span.end - span.start), "5 to 7");
}

// Element names of a record aggregate are bound to the element declarations.
TEST(Aggregates, RecordChoicesNameTheirElements) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", std::string(TYPES) + "constant c : r := (b => 2, a => 1);\nend;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  int bound = 0;
  for (std::uint32_t i = 0; i < unit.size(); ++i) {
    const auto* choice = unit.node(NodeId::from_index(i)).get_if<vhdl_ast::ExpressionChoice>();
    if (choice == nullptr) continue;
    const auto& name = unit.node(choice->expression).get<vhdl_ast::SimpleName>();
    ASSERT_TRUE(name.target.is_set());
    EXPECT_EQ(unit.node(name.target.node).kind(), NodeKind::ElementDeclaration);
    ++bound;
  }
  EXPECT_EQ(bound, 2);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve::aggregates
