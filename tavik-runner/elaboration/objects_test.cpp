#include "elaboration/objects.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::AnalysisErrors;
using testing::run_design;

const std::string PACKAGE =
    "package consts is\n"
    "  function double(x : integer) return integer;\n"
    "  constant c : integer := double(3);\n"
    "  constant w : natural := integer'high / 2;\n"
    "  constant d : integer;\n"
    "  type level is (low, mid, high);\n"
    "  constant l : level := level'val(double(1) - 1);\n"
    "end package;\n"
    "package body consts is\n"
    "  function double(x : integer) return integer is begin return 2 * x; end function;\n"
    "  constant d : integer := c + 1;\n"
    "end package body;\n";

// A test bench using the package, with the architecture's declarations and a process reporting the image.
std::string bench(const std::string& declarations, const std::string& image) {
  return PACKAGE +
         "use work.consts.all;\n"
         "entity tb is end entity;\n"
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

struct Case {
  const char* name;
  std::string declarations;
  std::string image;
  std::string report;
};

TEST(Constants, ValuesComputedAtElaborationAreReadByProcessesAndSubprograms) {
  std::vector<Case> cases = {
      {"a package constant computed by a function", "", "integer'image(c)", "6"},
      {"a static package constant", "", "integer'image(w)", "1073741823"},
      {"a deferred constant completed in the body", "", "integer'image(d)", "7"},
      {"an enumeration constant", "", "level'image(l)", "mid"},
      {"an architecture constant from a package function", "  constant a : integer := double(d);\n",
       "integer'image(a)", "14"},
      {"a constant read by a subprogram",
       "  constant k : integer := c * c;\n"
       "  function plus_k(x : integer) return integer is begin return x + k; end function;\n",
       "integer'image(plus_k(1))", "37"},
      {"a composite constant that analysis folds", "  constant s : string := \"abc\";\n", "s", "abc"},
      {"a composite constant computed at elaboration",
       "  constant a : bit_vector(1 to 2) := (others => bit'val(c mod 2));\n", "to_string(a)", "00"},
      {"a string constant taking the bounds of its value",
       "  constant t : string := integer'image(c) & \"!\";\n", "t & integer'image(t'left)", "6!1"},
      {"a record constant read by a subprogram",
       "  type pair is record a, b : integer; end record;\n"
       "  constant p : pair := (c, d);\n"
       "  function sum return integer is begin return p.a + p.b; end function;\n",
       "integer'image(sum)", "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.declarations, c.image));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output.substr(run.output.find("(report note): ")),
              "(report note): " + c.report + " (:tb:)\n");
    EXPECT_EQ(run.status, 0u);
  }
}

TEST(Constants, OnlyValuesThatAnalysisCannotFoldAreEvaluated) {
  session::LibrarySession& session = environment::testing::builtin_session();
  session::LibraryKey library = session.add_library(names::Identifier::basic("counted"));
  ASSERT_TRUE(
      session
          .add_source_text(library, "tb.vhd",
                           bench("  constant a : integer := w / 2;\n  constant b : integer := d;\n", "\"x\""),
                           session::LANGUAGE_VHDL)
          .ok());
  session.analyze_all();
  auto outcome = elaborate_in_session(session, "counted", {});
  ASSERT_TRUE(outcome.ok()) << std::get<runtime::module::LocatedError>(outcome.error()).text();
  // c, l and d of the package and b of the architecture; w and a are folded.
  EXPECT_EQ(outcome->evaluations, 4u);
}

TEST(Constants, ErrorsOfTheirValuesAreLocatedAtTheDeclaration) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"  constant a : integer range 0 to 5 := c;\n",
       "tb.vhd:16:3:(elaboration error): value does not belong to subtype (:tb:)"},
      {"  constant a : bit_vector(1 to 2) := (1 to 2 => '0');\n  constant e : bit := a(c);\n",
       "tb.vhd:17:23:(elaboration error): index does not belong to the index range (:tb:)"},
      {"  constant a : bit_vector(1 to 2) := (1 to c => '0');\n",
       "tb.vhd:16:3:(elaboration error): element count does not match (:tb:)"},
      {"  constant a : string(1 to 2) := integer'image(c);\n",
       "tb.vhd:16:3:(elaboration error): element count does not match (:tb:)"},
      {"  function f return integer is begin return 1 / (c - 6); end function;\n"
       "  constant a : integer := f;\n",
       "tb.vhd:16:45:(elaboration error): division by zero (:tb:)"},
  };
  for (const auto& [declarations, error] : cases) {
    SCOPED_TRACE(declarations);
    auto run = run_design(bench(declarations, "\"x\""));
    EXPECT_EQ(run.elaboration, error);
    EXPECT_EQ(run.output, "");
  }
}

TEST(Constants, OfCompositeTypesFromGenericsAndPackageFunctions) {
  auto run = run_design(
      "library ieee;\n"
      "use ieee.std_logic_1164.all;\n"
      "use ieee.numeric_std.all;\n"
      "package rom_pkg is\n"
      "  type rom_t is array (0 to 3) of std_logic_vector(7 downto 0);\n"
      "  function init_rom(seed : natural) return rom_t;\n"
      "end package;\n"
      "package body rom_pkg is\n"
      "  function init_rom(seed : natural) return rom_t is\n"
      "    variable r : rom_t;\n"
      "  begin\n"
      "    for i in r'range loop r(i) := std_logic_vector(to_unsigned(seed * i, 8)); end loop;\n"
      "    return r;\n"
      "  end function;\n"
      "end package body;\n"
      "library ieee;\n"
      "use ieee.std_logic_1164.all;\n"
      "use ieee.numeric_std.all;\n"
      "use work.rom_pkg.all;\n"
      "entity tb is\n"
      "  generic (N : natural := 5; INIT : std_logic_vector(3 downto 0) := \"1010\");\n"
      "end entity;\n"
      "architecture a of tb is\n"
      "  constant C : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(N, 8));\n"
      "  constant TABLE : rom_t := init_rom(N);\n"
      "begin\n"
      "  process begin\n"
      "    report to_hstring(C) & \" \" & to_hstring(TABLE(3)) & \" \" & to_string(INIT);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:28:5:@0 fs:(report note): 05 0F 1010 (:tb:)\n");
}

// Each evaluation reads the constants before it from their tables, whatever their number.
TEST(Constants, ALongChainOfComputedConstants) {
  std::string declarations;
  for (int k = 1; k <= 400; ++k)
    declarations += "  constant c" + std::to_string(k) + " : integer := double(c" + std::to_string(k - 1) +
                    ") - c" + std::to_string(k - 1) + " + 1;\n";
  auto run = run_design(bench("  constant c0 : integer := c;\n" + declarations, "integer'image(c400)"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output.substr(run.output.find("(report note): ")), "(report note): 406 (:tb:)\n");
}

TEST(Constants, StopInAnInitialValueEndsTheRunWithItsStatus) {
  auto run =
      run_design(bench("  function f return integer is begin std.env.stop(4); return 0; end function;\n"
                       "  constant a : integer := f;\n",
                       "\"x\""));
  EXPECT_EQ(run.elaboration, "elaboration ended with status 4");
  EXPECT_EQ(run.output, "");
}

TEST(Aliases, OfWholeObjectsReadTheirObjects) {
  auto run =
      run_design(bench("  constant a : integer := c + 1;\n"
                       "  alias b is a;\n"
                       "  alias e : integer is c;\n",
                       "integer'image(b) & integer'image(e)"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output.substr(run.output.find("(report note): ")), "(report note): 76 (:tb:)\n");
}

TEST(Aliases, WithASubtypeOfOtherBoundsFail) {
  auto run = run_design(bench("  constant a : integer range 0 to 15 := c;\n"
                              "  alias b : integer range 0 to 7 is a;\n",
                              "\"x\""),
                        {}, AnalysisErrors::Elaborate);
  EXPECT_EQ(
      run.elaboration,
      "tb.vhd:17:3:(elaboration error): the subtype of an alias does not have the bounds and direction of "
      "the object (:tb:)");
  EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace elaboration
