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

struct Refusal {
  const char* name;
  std::string generics;
  std::vector<std::string> assignments;
  std::string error;
};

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
       "tb.vhd:2:12:(elaboration error): invalid string for 'VALUE (:tb:)"},
      {"outside the subtype",
       "n : natural := 3",
       {"n=-1"},
       "tb.vhd:2:12:(elaboration error): value does not belong to subtype (:tb:)"},
      {"a generic of a real generic's error comes before the unknown name",
       "n : natural := 3",
       {"x=1", "n=-2"},
       "tb.vhd:2:12:(elaboration error): value does not belong to subtype (:tb:)"},
      {"a generic type",
       "type t",
       {},
       "tb.vhd:2:12:(elaboration error): not yet supported: generic types, subprograms, and packages (:tb:)"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.generics, "", "\"x\""), with_generics(c.assignments));
    EXPECT_EQ(run.elaboration, c.error);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 1u);
  }
}

TEST(RootGenerics, AConstantOutsideItsSubtypeFailsAtItsDeclaration) {
  auto run = run_design(bench("g : integer := 9", "  constant c : integer range 0 to 7 := g;\n", "\"x\""));
  EXPECT_EQ(run.elaboration, "tb.vhd:5:3:(elaboration error): value does not belong to subtype (:tb:)");
  EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace elaboration
