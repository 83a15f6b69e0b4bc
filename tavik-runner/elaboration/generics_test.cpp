#include "elaboration/generics.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

// A test bench whose entity declares the generics and whose one process reports the expression.
std::string bench(const std::string& generics, const std::string& declarations, const std::string& image) {
  return "entity tb is\n  generic (" + generics +
         ");\nend entity;\n"
         "architecture a of tb is\n" +
         declarations +
         "begin\n"
         "  process begin\n"
         "    report " +
         image +
         ";\n"
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

ElaborationOptions with_generics(std::vector<std::string> generics) {
  ElaborationOptions options;
  options.generics = std::move(generics);
  return options;
}

struct Case {
  const char* name;
  std::vector<std::string> assignments;
  std::string report;
};

TEST(RootGenerics, TakeTheLastAssignmentThatNamesThemOrTheirDefault) {
  const std::string generics = "n : integer := 3; b : boolean := false; t : time := 2 ns; r : real := 0.5";
  const std::string image =
      "integer'image(n) & \" \" & boolean'image(b) & \" \" & time'image(t) & \" \" & real'image(r)";
  std::vector<Case> cases = {
      {"defaults", {}, "3 false 2000000 fs 5.0e-1"},
      {"one assignment", {"N=5"}, "5 false 2000000 fs 5.0e-1"},
      {"the later of two wins", {"n=1", "N=2"}, "2 false 2000000 fs 5.0e-1"},
      {"blanks around the name", {" B =true"}, "3 true 2000000 fs 5.0e-1"},
      {"a physical value", {"t=7 ns"}, "3 false 7000000 fs 5.0e-1"},
      {"a real value", {"r=2.25"}, "3 false 2000000 fs 2.25"},
      {"a value with an equals sign after the first", {"n=4", "b=true"}, "4 true 2000000 fs 5.0e-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(generics, "", image), with_generics(c.assignments));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, "tb.vhd:7:5:@0 fs:(report note): " + c.report + " (:tb:)\n");
    EXPECT_EQ(run.status, 0u);
  }
}

TEST(RootGenerics, ShapeTheDeclarationsAndStatementsOfTheArchitecture) {
  auto run = run_design(bench("width : positive := 4",
                              "  constant top : natural := width - 1;\n"
                              "  function sum_to(n : natural) return natural is\n"
                              "    variable s : natural := 0;\n"
                              "  begin\n"
                              "    for i in 0 to n loop s := s + i; end loop;\n"
                              "    return s;\n"
                              "  end function;\n",
                              "integer'image(top) & \" \" & integer'image(sum_to(top)) & \" \" & "
                              "integer'image(width * 2)"),
                        with_generics({"width=6"}));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:14:5:@0 fs:(report note): 5 15 12 (:tb:)\n");
}

TEST(RootGenerics, OfSubprogramsStandForTheSubprogramsTheirDefaultsName) {
  auto run = run_design(bench("n : integer := 2; function f(x : integer) return string is integer'image; "
                              "function g(x : integer) return integer is \"abs\"",
                              "", "f(g(-n)) & f(n)"),
                        with_generics({"n=7"}));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:7:5:@0 fs:(report note): 77 (:tb:)\n");
  EXPECT_EQ(run.status, 0u);
}

struct Refusal {
  const char* name;
  std::string generics;
  std::vector<std::string> assignments;
  std::string error;
};

// Each case's design ends at elaboration with its error, nothing printed and status 1.
void expect_refused(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.generics, "", "\"x\""), with_generics(c.assignments));
    EXPECT_EQ(run.elaboration, c.error);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 1u);
  }
}

TEST(RootGenerics, RefuseAssignmentsAndValuesThatDoNotFit) {
  std::vector<Refusal> cases = {
      {"unknown name", "n : integer := 3", {"M=1"}, "(elaboration error): no generic \"m\" for -g (:tb:)"},
      {"no equals sign", "n : integer := 3", {"N"}, "(elaboration error): no generic \"n\" for -g (:tb:)"},
      {"no value", "n : integer", {}, "tb.vhd:2:12:(elaboration error): generic \"n\" has no value (:tb:)"},
      {"not Latin-1",
       "n : integer := 3",
       {"n=\xe2\x82\xac"},
       "tb.vhd:2:12:(elaboration error): the value of generic \"n\" is not Latin-1 (:tb:)"},
      {"not a number",
       "n : integer := 3",
       {"n=abc"},
       "tb.vhd:2:12:(elaboration error): generic \"n\": invalid string for 'VALUE (:tb:)"},
      {"outside the subtype",
       "n : natural := 3",
       {"n=-1"},
       "tb.vhd:2:12:(elaboration error): generic \"n\": value does not belong to subtype (:tb:)"},
      {"a generic of a real generic's error comes before the unknown name",
       "n : natural := 3",
       {"x=1", "n=-2"},
       "tb.vhd:2:12:(elaboration error): generic \"n\": value does not belong to subtype (:tb:)"},
      {"a generic type", "type t", {}, "tb.vhd:2:12:(elaboration error): generic \"t\" has no value (:tb:)"},
      {"a generic subprogram whose default is the box, with no instantiation to choose it",
       "function f(x : integer) return integer is <>",
       {},
       "tb.vhd:2:12:(elaboration error): generic \"f\" has no value (:tb:)"},
  };
  expect_refused(cases);
}

TEST(RootGenerics, OfArraysOfCharacterLiteralsTakeTheCharactersOfTheAssignment) {
  const std::string generics =
      "n : integer := 3; s : string := \"x\"; b : bit_vector := \"0\"; "
      "v : ieee.std_logic_1164.std_logic_vector(3 downto 0) := \"0000\"";
  const std::string image =
      "integer'image(n) & \" \" & s & \" \" & to_string(b) & \" \" & integer'image(s'length) & \" \" & "
      "ieee.std_logic_1164.to_string(v) & integer'image(v'left)";
  std::vector<Case> cases = {
      {"defaults", {}, "3 x 0 1 00003"},
      {"a string", {"S=abc"}, "3 abc 0 3 00003"},
      {"an empty string", {"s="}, "3  0 0 00003"},
      {"a string with blanks kept", {"s= a b"}, "3  a b 0 4 00003"},
      {"a bit_vector of another length", {"b=10110"}, "3 x 10110 1 00003"},
      {"a constrained std_logic_vector takes its own bounds", {"v=01ZX"}, "3 x 0 1 01ZX3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design("library ieee; use ieee.std_logic_1164.all;\n" + bench(generics, "", image),
                          with_generics(c.assignments));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, "tb.vhd:8:5:@0 fs:(report note): " + c.report + " (:tb:)\n");
    EXPECT_EQ(run.status, 0u);
  }
}

TEST(RootGenerics, OfCompositeTypesRefuseAssignmentsThatDoNotFit) {
  std::vector<Refusal> cases = {
      {"a character of no element literal",
       "b : bit_vector := \"0\"",
       {"B=012"},
       "tb.vhd:2:12:(elaboration error): the value of generic \"b\" has a character of no element literal "
       "(:tb:)"},
      {"a character above Latin-1",
       "s : string := \"x\"",
       {"s=\xe2\x82\xac"},
       "tb.vhd:2:12:(elaboration error): the value of generic \"s\" has a character of no element literal "
       "(:tb:)"},
      {"a length other than the subtype's",
       "b : bit_vector(1 to 2) := \"00\"",
       {"b=101"},
       "tb.vhd:2:12:(elaboration error): generic \"b\": element count does not match (:tb:)"},
      {"an array of integers",
       "a : integer_vector := (1, 2)",
       {"a=12"},
       "tb.vhd:2:12:(elaboration error): generic \"a\" of this type cannot be set with -g (:tb:)"},
      {"no value for a string generic",
       "s : string",
       {},
       "tb.vhd:2:12:(elaboration error): generic \"s\" has no value (:tb:)"},
  };
  expect_refused(cases);
}

TEST(InstanceGenerics, ReadTheGenericsBeforeThemInTheirSubtypes) {
  auto run = run_design(
      "entity leaf is\n"
      "  generic (n : natural; m : integer range 0 to n; v : bit_vector(n - 1 downto 0));\n"
      "end entity;\n"
      "architecture a of leaf is\n"
      "begin\n"
      "  process begin\n"
      "    report integer'image(m) & \" \" & to_string(v) & \" \" & integer'image(v'left);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  constant n : natural := 1;\n"
      "begin\n"
      "  u : entity work.leaf generic map (n => n + 2, m => 3, v => \"101\");\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:7:5:@0 fs:(report note): 3 101 2 (:tb:u:)\n");
}

// The actual of a generic type whose bounds read the enclosing instance's generics, directly or through a
// constant or an object's subtype, takes that instance's values, though the instance's own constant
// generic `n` holds the place that `w` holds in the enclosing one.
TEST(InstanceGenerics, OfTypesReadTheEnclosingInstanceWhereTheirActualsBoundsNameIt) {
  struct Actual {
    const char* name;
    const char* actual;
  };
  const Actual actuals[] = {
      {"a generic", "bit_vector(w - 1 downto 0)"},
      {"a constant over a generic", "bit_vector(c downto 0)"},
      {"a subtype over a generic", "word"},
      {"a signal's subtype", "s'subtype"},
  };
  for (const Actual& actual : actuals) {
    SCOPED_TRACE(actual.name);
    auto run = run_design(
        "entity leaf is\n"
        "  generic (n : natural; type t);\n"
        "  port (v : in t);\n"
        "end entity;\n"
        "architecture a of leaf is\n"
        "  signal copy : t;\n"
        "begin\n"
        "  copy <= v;\n"
        "end architecture;\n"
        "entity mid is generic (w : natural := 2); end entity;\n"
        "architecture a of mid is\n"
        "  constant c : natural := w - 1;\n"
        "  subtype word is bit_vector(w - 1 downto 0);\n"
        "  signal s : word := (0 => '1', others => '0');\n"
        "begin\n"
        "  u : entity work.leaf generic map (n => 9, t => " +
        std::string(actual.actual) +
        ") port map (v => s);\n"
        "  process begin\n"
        "    wait for 1 ns;\n"
        "    report to_string(<<signal .tb.m.u.copy : word>>);\n"
        "    wait;\n"
        "  end process;\n"
        "end architecture;\n"
        "entity tb is end entity;\n"
        "architecture a of tb is\n"
        "begin\n"
        "  m : entity work.mid generic map (w => 5);\n"
        "end architecture;\n");
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, "tb.vhd:19:5:@1000000 fs:(report note): 00001 (:tb:m:)\n");
  }
}

TEST(RootGenerics, AConstantOutsideItsSubtypeFailsAtItsDeclaration) {
  auto run = run_design(bench("g : integer := 9", "  constant c : integer range 0 to 7 := g;\n", "\"x\""));
  EXPECT_EQ(run.elaboration, "tb.vhd:5:3:(elaboration error): value does not belong to subtype (:tb:)");
  EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace elaboration
