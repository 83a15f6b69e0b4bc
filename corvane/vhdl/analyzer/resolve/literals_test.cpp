#include "vhdl/analyzer/resolve/literals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::resolve::literals {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr std::string_view TYPES =
    "package p is\n"
    "type r is record a : integer; b : integer; end record;\n"
    "type t is array (0 to 7) of integer;\n"
    "type ptr is access integer;\n"
    "type chars is ('x', 'y');\n"
    "type xs is array (natural range <>) of chars;\n"
    "function f(x : string) return integer; function f(x : bit_vector) return integer;\n"
    "function g(x : r) return integer; function h(x : t) return integer;\n";

struct LiteralCase {
  const char* name;
  const char* declarations;
  Codes codes;
};

class LiteralRules : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralRules, TypesLiteralsFromTheirContext) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(TYPES) + GetParam().declarations + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, LiteralRules,
    ::testing::Values(
        LiteralCase{"StringForBitVector", "constant c : bit_vector := \"0110\";", {}},
        LiteralCase{
            "StringWithCharacterOfOtherType", "constant c : bit_vector := \"01a1\";", {"type-mismatch"}},
        LiteralCase{
            "StringWithUndeclaredCharacter", "constant c : bit_vector := \"01z1\";", {"undefined-name"}},
        LiteralCase{"OneReportPerString", "constant c : bit_vector := \"zzaz\";", {"undefined-name"}},
        LiteralCase{"StringWithHiddenCharacter", "constant c : xs := \"xy\";", {}},
        LiteralCase{"BitStringExpanded", "constant c : bit_vector := x\"f0\";", {}},
        LiteralCase{"EmptyString", "constant c : bit_vector := \"\";", {}},
        LiteralCase{"StringForInteger", "constant c : integer := \"01\";", {"no-matching-overload"}},
        LiteralCase{"AmbiguousString", "constant c : integer := f(\"01\");", {"ambiguous-name"}},
        LiteralCase{"QualifiedStringDecides", "constant c : integer := f(string'(\"01\"));", {}},
        LiteralCase{
            "QualifiedChecksOperand", "constant c : integer := f(bit_vector'(\"0a\"));", {"type-mismatch"}},
        LiteralCase{"PhysicalLiteral", "constant c : time := 5 ns;", {}},
        LiteralCase{"PhysicalUnitUnknown", "constant c : time := 5 nx;", {"undefined-name"}},
        LiteralCase{"PhysicalUnitNotAUnit", "constant c : time := 5 ptr;", {"no-matching-overload"}},
        LiteralCase{"PhysicalUnitHiddenByLiterals",
                    "type e1 is (ns, a1); type e2 is (ns, a2); constant c : time := 5 ns;",
                    {"no-matching-overload"}},
        LiteralCase{"PhysicalForInteger", "constant c : integer := 5 ns;", {"type-mismatch"}},
        LiteralCase{"NullForInteger", "constant c : integer := null;", {"no-matching-overload"}},
        LiteralCase{"SmallestInteger", "constant c : integer := -2147483648;", {}},
        LiteralCase{
            "LiteralBeyondSigned64", "constant c : integer := 9223372036854775808;", {"literal-overflow"}}),
    [](const ::testing::TestParamInfo<LiteralCase>& row) { return std::string(row.param.name); });

// External names have the type of their subtype indication; the indexes of their pathnames are resolved
// for any discrete type, failing that for any type, and one without a single meaning is left to
// elaboration, which also refuses one that is no discrete value.
TEST(Literals, ExternalNamesTakeTheirSubtype) {
  struct Row {
    const char* statement;
    Codes codes;
  };
  for (const Row& row :
       {Row{"x <= << signal .top.s : bit >>;", {}},
        Row{"x <= << signal .top.s : integer >>;", {"type-mismatch"}},
        Row{"x <= << signal .top.s : nothing >>;", {"undefined-name"}},
        Row{"x <= << signal .top.g(k + 1).u.h(red).s : bit >>;", {}},
        Row{"x <= << signal .top.h(green).s : bit >>;", {}},
        Row{"x <= << signal .top.h('1').s : bit >>;", {}}, Row{"x <= << signal .top.g(2.5).s : bit >>;", {}},
        Row{"x <= << signal .top.g(1 ns).s : bit >>;", {}},
        Row{"x <= << signal .top.g(\"01\").s : bit >>;", {}},
        Row{"x <= << signal .top.g(nothing).s : bit >>;", {"undefined-name"}}}) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string("entity e is generic (k : natural := 0); end; architecture a of e is ") +
                       "type c1 is (red, green); type c2 is (green, blue); signal x : bit; begin " +
                       row.statement + " end;";
    EXPECT_EQ(libraries.analyse_codes("lib", text), row.codes) << row.statement;
  }
}

// Objects of access types live in subprograms.
class AccessRules : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(AccessRules, TypesNullAndAllocators) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = "package p is type ptr is access integer; end;\npackage body p is procedure q is " +
                     std::string(GetParam().declarations) + " begin end; end;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Access, AccessRules,
    ::testing::Values(
        LiteralCase{"NullForAccess", "variable c : ptr := null;", {}},
        LiteralCase{"Allocator", "variable c : ptr := new integer'(3);", {}},
        LiteralCase{"AllocatorOfSubtype", "variable c : ptr := new natural;", {}},
        LiteralCase{"AllocatorOfOtherType", "variable c : ptr := new boolean;", {"no-matching-overload"}},
        LiteralCase{"AllocatorWithRangeConstraint",
                    "variable c : ptr := new integer range 0 to 7;",
                    {"invalid-allocator-subtype"}},
        LiteralCase{"AllocatorOfUnconstrainedArray",
                    "type sp is access string; variable c : sp := new string;",
                    {"invalid-allocator-subtype"}},
        LiteralCase{"AllocatorOfConstrainedArray",
                    "type sp is access string; variable c : sp := new string(1 to 3);",
                    {}},
        LiteralCase{
            "AllocatedValueOfOtherType", "variable c : ptr := new integer'(true);", {"type-mismatch"}}),
    [](const ::testing::TestParamInfo<LiteralCase>& row) { return std::string(row.param.name); });

// A unit and a constant of its name, both made visible by use clauses, hide each other: the literal names
// neither.
TEST(Literals, PhysicalUnitHiddenByUsedConstant) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib",
                                    "package q is constant ns : integer := 3; end;\n"
                                    "use work.q.all;\n"
                                    "package p is constant c : time := 5 ns; end;"),
            Codes{"ambiguous-name"});
  EXPECT_EQ(libraries.analyse_codes("lib2",
                                    "package q is constant ns : integer := 3; end;\n"
                                    "use work.q.all;\n"
                                    "package p is constant c : time := 5 std.standard.ns; end;"),
            Codes{});
}

// The operand of a qualified expression over a generic type is of that type, whatever its actual.
TEST(Literals, QualifiedGenericTypeChecksOperand) {
  const std::string head =
      "package gp is generic (type t; x : t; n : integer; function make(i : integer) return t);\n"
      "function make(i : integer) return integer;\n";
  struct Row {
    const char* declaration;
    Codes codes;
  };
  for (const Row& row :
       {Row{"constant a : t := t'(x);", {}}, Row{"constant b : t := t'(make(n));", {}},
        Row{"constant c : t := t'(n);", {"type-mismatch"}}, Row{"constant d : boolean := t'(x) = x;", {}}}) {
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(libraries.analyse_codes("lib", head + row.declaration + "\nend;"), row.codes)
        << row.declaration;
  }
}

// The initial value of a constant takes the constant's subtype, with its bounds.
TEST(Literals, StringTakesTheDeclaredSubtype) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", "package p is constant c : bit_vector(3 downto 0) := \"0110\"; end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  int strings = 0;
  for (std::uint32_t i = 0; i < unit.size(); ++i) {
    const auto* literal = unit.node(NodeId::from_index(i)).get_if<vhdl_ast::StringLiteral>();
    if (literal == nullptr) continue;
    ++strings;
    ASSERT_EQ(literal->resolution.state, 1u);
    EXPECT_EQ(unit.node(literal->resolution.ref.node).kind(), NodeKind::SubtypeIndication);
  }
  EXPECT_EQ(strings, 1);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve::literals
