#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// An aggregate of one `others` choice with a scalar element, assigned to a variable or given as the initial
// value of a variable, fills the variable in one run: no temporary, no copy. A static constant keeps its
// value on the read-only heap; an element that calls a function runs once per element, into a temporary
// (the function may read the target).
TEST(AggregateFills, OthersFillsTheTargetStraight) {
  struct Case {
    const char* name;
    const char* declarations;
    const char* statements;
    std::size_t fills;   // FillScalar instructions in the design
    std::size_t copies;  // Copy instructions in the design
    const char* report;
  };
  const Case cases[] = {
      {"a static element", "", "t := (others => 7);\n    sum := t(0) + t(1023);", 1, 0, "14"},
      {"an element known at run time", "", "t := (others => x);\n    sum := t(0) + t(511) + t(1023);", 1, 0,
       "9"},
      {"the element reads the target", "",
       "t(3) := 5;\n    t := (others => t(3));\n    sum := t(0) + t(1023);", 1, 0, "10"},
      {"the initial value of a variable", "variable u : table := (others => x);\n", "sum := u(0) + u(1023);",
       1, 0, "6"},
      {"a slice of the target", "",
       "t := (others => 1);\n    t(4 to 7) := (others => x);\n    sum := t(3) + t(4) + t(7) + t(8);", 2, 0,
       "8"},
      {"a static constant stays read-only", "constant c : table := (others => 2);\n",
       "sum := c(0) + c(1023);", 0, 0, "4"},
      {"an impure function runs once per element", "",
       "t := (others => next_count);\n    sum := t(0) * 100000000 + t(1023) * 10000 + calls;", 0, 1,
       "110241024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    type table is array (0 to 1023) of integer;\n"
                                      "    variable t : table;\n"
                                      "    variable x : integer := 3;\n"
                                      "    variable sum : integer := 0;\n"
                                      "    variable calls : integer := 0;\n"
                                      "    impure function next_count return integer is\n"
                                      "    begin\n"
                                      "      calls := calls + 1;\n"
                                      "      return calls;\n"
                                      "    end function;\n"
                                      "    ") +
                          c.declarations + "  begin\n    " + c.statements +
                          "\n    report integer'image(sum);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find(std::string("(report note): ") + c.report + " (:tb:)"), std::string::npos)
        << run.output;
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "FillScalar {"), c.fills) << code;
    EXPECT_EQ(count_of(code, "Copy {"), c.copies) << code;
  }
}

// A target whose bounds come at run time, a variable sized by a parameter, is filled over its own range;
// the element is checked against the element subtype once, and a value out of it stops the run.
TEST(AggregateFills, ATargetOfBoundsKnownAtRunTimeIsFilledWithTheElementChecked) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  subtype digit is integer range 0 to 9;\n"
      "  type digits is array (natural range <>) of digit;\n"
      "  function total(n : natural; x : integer) return integer is\n"
      "    variable v : digits(1 to n);\n"
      "    variable sum : integer := 0;\n"
      "  begin\n"
      "    v := (others => x);\n"
      "    for i in v'range loop\n"
      "      sum := sum + v(i);\n"
      "    end loop;\n"
      "    return sum;\n"
      "  end function;\n"
      "begin\n"
      "  process is\n"
      "    variable n : natural := 5;\n"
      "  begin\n"
      "    report integer'image(total(n, 4));\n"
      "    report integer'image(total(n, 12));\n"
      "    report \"not reached\";\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): 20 (:tb:)"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("not reached"), std::string::npos) << run.output;
  std::string code = code_dump_text(*run.module);
  EXPECT_EQ(count_of(code, "FillScalar {"), 1u) << code;
  EXPECT_EQ(count_of(code, "Copy {"), 0u) << code;
}

// Nested `others` aggregates over a matrix or an array of arrays fill all its elements in one run, as does
// an `others` aggregate qualified by a subtype of the target's layout; each element is checked once. A
// qualified subtype of other bounds, a matrix with a positional row, and a null row keep their temporary.
TEST(AggregateFills, NestedAndQualifiedOthersFillTheTargetStraight) {
  struct Case {
    const char* name;
    const char* statements;
    std::size_t fills;   // FillScalar instructions in the process
    std::size_t copies;  // Copy instructions in the process
    std::size_t checks;  // CheckSubtype instructions in the process, one of them the sum's
    const char* report;
  };
  const Case cases[] = {
      {"a matrix", "m := (others => (others => x));\n    sum := m(0, 0) + m(2, 3);", 1, 0, 2, "6"},
      {"a matrix of a static element", "m := (others => (others => 4));\n    sum := m(0, 0) + m(2, 3);", 1, 0,
       1, "8"},
      {"an array of arrays", "r := (others => (others => x));\n    sum := r(0)(0) + r(4)(1);", 1, 0, 2, "6"},
      {"a qualified aggregate", "w := word'(others => x);\n    sum := w(5) + w(0);", 1, 0, 2, "6"},
      {"a qualified aggregate of other bounds", "w := shifted'(others => x);\n    sum := w(5) + w(0);", 1, 1,
       2, "6"},
      {"a matrix with a positional row", "m := (others => (x, x, x, x));\n    sum := m(0, 0) + m(2, 3);", 0,
       1, 5, "6"},
      {"an element reading the target",
       "m(1, 1) := 7;\n    m := (others => (others => m(1, 1)));\n"
       "    sum := m(0, 0) + m(2, 3);",
       1, 0, 2, "14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    subtype small is integer range 0 to 9;\n"
                                      "    type matrix is array (0 to 2, 0 to 3) of small;\n"
                                      "    type pair is array (0 to 1) of small;\n"
                                      "    type pairs is array (0 to 4) of pair;\n"
                                      "    type smalls is array (natural range <>) of small;\n"
                                      "    subtype word is smalls(0 to 5);\n"
                                      "    subtype shifted is smalls(1 to 6);\n"
                                      "    variable m : matrix;\n"
                                      "    variable r : pairs;\n"
                                      "    variable w : word;\n"
                                      "    variable x : integer := 3;\n"
                                      "    variable sum : integer := 0;\n"
                                      "  begin\n    ") +
                          c.statements +
                          "\n    report integer'image(sum);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find(std::string("(report note): ") + c.report + " (:tb:)"), std::string::npos)
        << run.output;
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "FillScalar {"), c.fills) << code;
    EXPECT_EQ(count_of(code, "Copy {"), c.copies) << code;
    EXPECT_EQ(count_of(code, "CheckSubtype {"), c.checks) << code;
  }
}

// The one check of a nested fill still stops the run on an element outside the element subtype.
TEST(AggregateFills, ANestedFillStillChecksItsElement) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "begin\n"
      "  process is\n"
      "    subtype small is integer range 0 to 9;\n"
      "    type matrix is array (0 to 2, 0 to 3) of small;\n"
      "    variable m : matrix;\n"
      "    variable x : integer := 12;\n"
      "  begin\n"
      "    m := (others => (others => x));\n"
      "    report \"not reached\";\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:10:10:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

// A record aggregate assigned to a whole variable writes its elements straight into it, unless an element
// may read the variable: a name of it, an alias, a call of a function declared in the process. Those keep
// the value built first, so a swap sees the old fields.
TEST(AggregateFills, RecordAggregatesWriteTheVariableStraightUnlessTheyMayReadIt) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t copies;  // Copy instructions in the design, one for each bit string written to `c`
    const char* report;
  };
  const Case cases[] = {
      {"elements of other objects", "r := (x, x + 1, \"10\");", 1, "3 4 10"},
      {"a function declared outside the process", "r := (twice(x), x, \"01\");", 1, "6 3 01"},
      {"an others fill of a field", "r := (x, x, (others => '1'));", 0, "3 3 11"},
      {"a named and an others choice", "r := (b => 8, c => \"11\", others => 0);", 1, "0 8 11"},
      {"a swap of the fields", "r := (1, 2, \"00\"); r := (r.b, r.a, r.c);", 3, "2 1 00"},
      {"an alias of a field", "r := (1, 2, \"00\"); r := (5, first, \"11\");", 3, "5 1 11"},
      {"a function of the process reading the variable", "r := (1, 2, \"00\"); r := (7, peek, \"10\");", 3,
       "7 1 10"},
      {"a call of a function of the process", "r := (1, 2, \"00\"); r := (7, peek_at(0), \"10\");", 3,
       "7 1 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(
        std::string("entity tb is end entity;\n"
                    "architecture a of tb is\n"
                    "  pure function twice(n : integer) return integer is\n"
                    "  begin\n"
                    "    return 2 * n;\n"
                    "  end function;\n"
                    "begin\n"
                    "  process is\n"
                    "    type triple is record a, b : integer; c : bit_vector(1 downto 0); end record;\n"
                    "    variable r : triple;\n"
                    "    alias first is r.a;\n"
                    "    variable x : integer := 3;\n"
                    "    impure function peek return integer is\n"
                    "    begin\n"
                    "      return r.a;\n"
                    "    end function;\n"
                    "    impure function peek_at(k : integer) return integer is\n"
                    "    begin\n"
                    "      return r.a + k;\n"
                    "    end function;\n"
                    "  begin\n    ") +
        c.statement +
        "\n    report integer'image(r.a) & \" \" & integer'image(r.b) & \" \" & to_string(r.c);\n"
        "    wait;\n"
        "  end process;\n"
        "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:23:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "Copy {"), c.copies) << code;
  }
}

}  // namespace
}  // namespace lowering::composites
