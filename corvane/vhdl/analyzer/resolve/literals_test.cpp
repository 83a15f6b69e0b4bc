#include "vhdl/analyzer/resolve/literals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/builtin_library.h"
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
        LiteralCase{"PhysicalForInteger", "constant c : integer := 5 ns;", {"type-mismatch"}},
        LiteralCase{"NullForInteger", "constant c : integer := null;", {"no-matching-overload"}},
        LiteralCase{"SmallestInteger", "constant c : integer := -2147483648;", {}},
        LiteralCase{
            "LiteralBeyondSigned64", "constant c : integer := 9223372036854775808;", {"literal-overflow"}}),
    [](const ::testing::TestParamInfo<LiteralCase>& row) { return std::string(row.param.name); });

// External names have the type of their subtype indication.
TEST(Literals, ExternalNamesTakeTheirSubtype) {
  struct Row {
    const char* statement;
    Codes codes;
  };
  for (const Row& row : {Row{"x <= << signal .top.s : bit >>;", {}},
                         Row{"x <= << signal .top.s : integer >>;", {"type-mismatch"}},
                         Row{"x <= << signal .top.s : nothing >>;", {"undefined-name"}}}) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string("entity e is end; architecture a of e is signal x : bit; begin ") +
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

// Literal forms of every kind over the real STD and IEEE libraries: nothing is reported.
TEST(Literals, ValidFormsOverIeee) {
  TestLibraries libraries;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries.add(library->name, source.text);
  std::string text = R"(
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package forms is
  type rec is record a : integer; b : std_logic_vector(3 downto 0); end record;
  type mem is array (0 to 3) of std_logic_vector(7 downto 0);
  type grid is array (0 to 1, 0 to 2) of integer;
  type node; type node_ptr is access node;
  type node is record value : integer; next_node : node_ptr; end record;
  constant s1 : std_logic_vector(7 downto 0) := x"A5";
  constant s2 : std_logic_vector := "01XZ-HLUW";
  constant s3 : string := "text with ""quotes""";
  constant u1 : unsigned(7 downto 0) := to_unsigned(5, 8) + "00000001";
  constant r1 : rec := (a => 1, b => "0000");
  constant r2 : rec := (2, others => "1111");
  constant r3 : rec := (a => 3, b => (others => 'Z'));
  constant m1 : mem := (0 => x"00", 1 => "11110000", others => (others => '0'));
  constant m2 : mem := (x"01", x"02", x"03", x"04");
  constant g1 : grid := ((1, 2, 3), (4, 5, 6));
  constant q1 : std_logic_vector(3 downto 0) := std_logic_vector'("1010");
  constant t1 : time := 10 ns + 2 us;
  constant v1 : bit_vector(0 to 7) := (0 to 3 => '1', 4 to 7 => '0');
  constant c1 : string(1 to 3) := ('a', 'b', 'c');
  constant h1 : string := to_hstring(bit_vector'("11111"));
  function count(v : std_logic_vector) return natural;
end package;
package body forms is
  function count(v : std_logic_vector) return natural is
    variable n : natural := 0;
    variable p : node_ptr := null;
    variable l : std_logic_vector(v'range) := (others => '0');
  begin
    p := new node'(value => 1, next_node => null);
    p := new node;
    return n;
  end function;
end package body;
)";
  std::string report;
  for (const auto& unit : libraries.add("work", text))
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics())
      report += std::string(vhdl_diagnostic::code(diagnostic.kind)) + " at " +
                std::to_string(diagnostic.span.start) + "\n";
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vhdl_analyzer::resolve::literals
