#include "lowering/values/subtype_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::values {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// The listing of the first process's function in the module's code dump.
std::string first_process_code(const runtime::module::Module& module) {
  std::string text = code_dump_text(module);
  std::size_t process = text.find("\nprocess 0 function=fn");
  if (process == std::string::npos) return {};
  std::size_t number = process + std::string("\nprocess 0 function=fn").size();
  std::string function = "\nfn " + text.substr(number, text.find(' ', number) - number) + " ";
  std::size_t start = text.find(function);
  if (start == std::string::npos) return {};
  std::size_t end = text.find("\nfn ", start + 1);
  if (end == std::string::npos || end > process) end = text.find("\ndesign\n", start);
  return text.substr(start, end - start);
}

// The listing of the module's first function that takes this many parameters.
std::string code_with_parameters(const runtime::module::Module& module, int parameters) {
  std::string text = code_dump_text(module);
  std::size_t header = text.find(" parameters=" + std::to_string(parameters) + " ");
  if (header == std::string::npos) return {};
  std::size_t end = text.find("\nfn ", header);
  if (end == std::string::npos) end = text.find("\ndesign\n", header);
  return text.substr(header, end - header);
}

// A value that provably belongs to the target's subtype (a constant within its static range, an object of
// a subtype within it) is stored, driven and passed without a check; any other value keeps its check. A sum
// that may leave INTEGER is checked against its range, and then needs no check into an INTEGER target.
TEST(SubtypeChecks, OnlyValuesThatMayLieOutsideTheTargetSubtypeAreChecked) {
  struct Case {
    const char* name;
    const char* statements;
    std::size_t checks;  // CheckSubtype instructions in the process
    const char* report;
  };
  const Case cases[] = {
      {"natural to natural", "a := b;", 0, "3"},
      {"natural to positive", "p := b;", 1, "3"},
      {"a constant within the range", "a := 7; a := a;", 0, "7"},
      {"integer arithmetic into integer", "i := i + 1; a := 2;", 1, "2"},
      {"a range subtype into natural", "a := digit;", 0, "4"},
      {"natural into a range subtype", "digit := a;", 1, "3"},
      {"integer into an integer signal", "s <= i; a := 1;", 0, "1"},
      {"integer into a natural signal", "n <= i; a := 1;", 1, "1"},
      {"an integer actual of an integer formal", "a := twice(i) + 1;", 2, "1"},
      {"a real into a real", "r := q; a := 5;", 0, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal s : integer := 0;\n"
                                      "  signal n : natural := 0;\n"
                                      "  function twice(x : integer) return integer is\n"
                                      "  begin\n"
                                      "    return x * 2;\n"
                                      "  end function;\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    subtype small is integer range 0 to 9;\n"
                                      "    variable a, b : natural := 3;\n"
                                      "    variable p : positive := 1;\n"
                                      "    variable i : integer := 0;\n"
                                      "    variable digit : small := 4;\n"
                                      "    variable r, q : real := 0.5;\n"
                                      "  begin\n    ") +
                          c.statements +
                          "\n    report integer'image(a);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:19:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    EXPECT_EQ(count_of(first_process_code(*run.module), "CheckSubtype {"), c.checks)
        << first_process_code(*run.module);
  }
}

// The checks that stay still catch what lies outside: a natural of 0 into a positive.
TEST(SubtypeChecks, AKeptCheckStillFailsOutsideTheSubtype) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "begin\n"
      "  process is\n"
      "    variable b : natural := 0;\n"
      "    variable p : positive := 1;\n"
      "  begin\n"
      "    p := b;\n"
      "    report integer'image(p);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:8:5:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

// An out formal starts with the leftmost value of its subtype, so it belongs to that subtype like any other
// parameter: copying it into a subtype containing its range needs no check, into any other keeps one.
TEST(SubtypeChecks, AnOutFormalBelongsToItsSubtype) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  subtype small is integer range 3 to 9;\n"
      "  subtype down is integer range 20 downto 10;\n"
      "  procedure spread(s : out small; n : out natural; p : out positive; d : out down) is\n"
      "  begin\n"
      "    n := s;\n"
      "    p := s;\n"
      "    report integer'image(n) & integer'image(p);\n"
      "    d := s;\n"
      "  end procedure;\n"
      "begin\n"
      "  process is\n"
      "    variable s : small := 5;\n"
      "    variable n : natural := 0;\n"
      "    variable p : positive := 1;\n"
      "    variable d : down := 15;\n"
      "  begin\n"
      "    spread(s, n, p, d);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:9:5:@0 fs:(report note): 33 (:tb:)\n"
            "tb.vhd:10:5:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
  std::string procedure = code_with_parameters(*run.module, 4);
  EXPECT_EQ(count_of(procedure, "CheckSubtype {"), 1u) << procedure;
}

// A signal assignment of a value computed within the target's own subtype drives it without a check: a
// signal of the subtype, a predefined operation with an enumeration result into that whole type, a
// function whose result subtype lies within the target's. A value that may leave the subtype keeps one (a
// sum also its check against the range of INTEGER).
TEST(SubtypeChecks, SignalValuesComputedWithinTheTargetSubtypeAreDrivenUnchecked) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t checks;  // CheckSubtype instructions in the process
    const char* image;
    const char* report;
  };
  const Case cases[] = {
      {"not of a bit", "clk <= not clk;", 0, "bit'image(clk)", "'1'"},
      {"not of a std_logic into std_logic", "sl <= not sl;", 0, "std_logic'image(sl)", "'1'"},
      {"not of a std_logic into X01", "x <= not sl;", 1, "std_logic'image(x)", "'1'"},
      {"a signal of the same subtype", "sl2 <= sl;", 0, "std_logic'image(sl2)", "'0'"},
      {"an equality into a boolean", "flag <= clk = '0';", 0, "boolean'image(flag)", "true"},
      {"rising_edge into a boolean", "flag <= rising_edge(sl);", 0, "boolean'image(flag)", "false"},
      {"a function of the enumeration", "st <= following(st);", 0, "state'image(st)", "busy"},
      {"a function of the enumeration into a subtype", "early <= following(st);", 1, "state'image(early)",
       "busy"},
      {"'SUCC of the enumeration", "st <= state'succ(st);", 0, "state'image(st)", "busy"},
      {"'SUCC of the enumeration into a subtype", "early <= state'succ(st);", 1, "state'image(early)",
       "busy"},
      {"'SUCC of a natural", "n <= natural'succ(n);", 0, "integer'image(n)", "1"},
      {"a natural signal into an integer one", "i <= n;", 0, "integer'image(i)", "0"},
      {"an integer signal into a natural one", "n <= i;", 1, "integer'image(n)", "0"},
      {"integer arithmetic into a natural", "n <= n + 1;", 2, "integer'image(n)", "1"},
      {"integer arithmetic into an integer", "i <= i + 1;", 1, "integer'image(i)", "1"},
      {"a variable of the same subtype", "n <= count;", 0, "integer'image(n)", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("library ieee; use ieee.std_logic_1164.all;\n"
                                      "entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  type state is (idle, busy, done);\n"
                                      "  subtype starting is state range idle to busy;\n"
                                      "  function following(s : state) return state is\n"
                                      "  begin\n"
                                      "    if s = done then return idle; end if;\n"
                                      "    return state'succ(s);\n"
                                      "  end function;\n"
                                      "  signal clk : bit := '0';\n"
                                      "  signal sl, sl2 : std_logic := '0';\n"
                                      "  signal x : X01 := '0';\n"
                                      "  signal flag : boolean := false;\n"
                                      "  signal st : state := idle;\n"
                                      "  signal early : starting := idle;\n"
                                      "  signal n : natural := 0;\n"
                                      "  signal i : integer := 0;\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    variable count : natural := 2;\n"
                                      "  begin\n    ") +
                          c.statement +
                          "\n    wait for 1 ns;\n"
                          "    report " +
                          c.image +
                          ";\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:25:5:@1000000 fs:(report note): ") + c.report + " (:tb:)\n");
    EXPECT_EQ(count_of(first_process_code(*run.module), "CheckSubtype {"), c.checks)
        << first_process_code(*run.module);
  }
}

// A kept check on a signal assignment still fails: 'U' from NOT into an X01 signal.
TEST(SubtypeChecks, AKeptSignalCheckStillFailsOutsideTheSubtype) {
  auto run = run_design(
      "library ieee; use ieee.std_logic_1164.all;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal sl : std_logic;\n"
      "  signal x : X01 := '0';\n"
      "begin\n"
      "  process is\n"
      "  begin\n"
      "    x <= not sl;\n"
      "    wait for 1 ns;\n"
      "    report std_logic'image(x);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:9:5:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

// A character element of a concatenation made by 'VAL is checked by 'VAL alone, not again as the element;
// an integer out of CHARACTER's range still fails there.
TEST(SubtypeChecks, AConcatenatedCharacterFromValIsCheckedOnce) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "begin\n"
      "  process is\n"
      "    variable k : integer := 98;\n"
      "  begin\n"
      "    report \"a\" & character'val(k);\n"
      "    k := 300;\n"
      "    report \"a\" & character'val(k);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:7:5:@0 fs:(report note): ab (:tb:)\n"
            "tb.vhd:9:18:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
  std::string code = first_process_code(*run.module);
  EXPECT_EQ(count_of(code, "CheckSubtype {"), 2u) << code;
}

// A value computed within the element's subtype goes into a variable, an aggregate's element or an
// `others` fill without a check: a signal of the subtype, a function whose result subtype lies within it.
// A value that may leave the subtype keeps its check.
TEST(SubtypeChecks, VariableAndAggregateElementsOfValuesWithinTheSubtypeAreStoredUnchecked) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t checks;  // CheckSubtype instructions in the process
    const char* image;   // the integer reported
    const char* report;
  };
  const Case cases[] = {
      {"a signal into a variable", "v := n;", 0, "v", "4"},
      {"a function result into a variable", "v := twice(n);", 0, "v", "8"},
      {"a natural signal into a positive variable", "p := n;", 1, "p", "4"},
      {"record elements from signals", "r := (n, b);", 0, "r.count", "4"},
      {"a record element from a natural into a positive", "q := (n, b);", 1, "q.count", "4"},
      {"an others fill from a signal", "t := (others => n);", 0, "t(7)", "4"},
      {"a function result into a record element", "r := (twice(n), b);", 0, "r.count", "8"},
      {"a positional aggregate from signals", "t := (n, n, n, n, n, n, n, i);", 1, "t(7)", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal n : natural := 4;\n"
                                      "  signal i : integer := 5;\n"
                                      "  signal b : bit := '1';\n"
                                      "  pure function twice(x : natural) return natural is\n"
                                      "  begin\n"
                                      "    return x * 2;\n"
                                      "  end function;\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    type pair is record count : natural; flag : bit; end record;\n"
                                      "    type strict is record count : positive; flag : bit; end record;\n"
                                      "    type table is array (0 to 7) of natural;\n"
                                      "    variable r : pair;\n"
                                      "    variable q : strict;\n"
                                      "    variable t : table;\n"
                                      "    variable v : natural := 0;\n"
                                      "    variable p : positive := 1;\n"
                                      "  begin\n    ") +
                          c.statement + "\n    report integer'image(" + c.image +
                          ");\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:22:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    EXPECT_EQ(count_of(first_process_code(*run.module), "CheckSubtype {"), c.checks)
        << first_process_code(*run.module);
  }
}

// The element checks that stay still catch a value outside: a natural signal of 0 into a positive field.
TEST(SubtypeChecks, AKeptAggregateElementCheckStillFails) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal n : natural := 0;\n"
      "begin\n"
      "  process is\n"
      "    type strict is record count : positive; flag : bit; end record;\n"
      "    variable q : strict;\n"
      "  begin\n"
      "    q := (n, '0');\n"
      "    report integer'image(q.count);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:9:10:@0 fs:(error): value does not belong to subtype (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

// A qualified expression or a scalar type conversion checks only an operand that may lie outside its type
// mark, and its value belongs to the type mark where it goes on: a natural through integer(...) into a
// natural variable is checked once, by the assignment.
TEST(SubtypeChecks, QualifiedAndConvertedScalarsAreCheckedOnlyWhereTheyMayLeaveTheSubtype) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t checks;  // CheckSubtype instructions in the process
    const char* report;
  };
  const Case cases[] = {
      {"natural'(n) into a natural", "v := natural'(n);", 0, "4"},
      {"integer(n) into an integer", "i := integer(n); v := 1;", 0, "1"},
      {"integer(n) into a natural", "v := integer(n);", 1, "4"},
      {"natural(i) into a natural", "v := natural(i);", 1, "5"},
      {"positive'(n) into a natural", "v := positive'(n);", 1, "4"},
      {"natural(small(n)) into a natural", "v := natural(small(n));", 1, "4"},
      {"natural(real) rounds and checks", "v := natural(r);", 1, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal n : natural := 4;\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    type small is range 0 to 9;\n"
                                      "    variable v : natural := 0;\n"
                                      "    variable i : integer := 5;\n"
                                      "    variable r : real := 2.7;\n"
                                      "  begin\n    ") +
                          c.statement +
                          "\n    report integer'image(v);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:12:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    EXPECT_EQ(count_of(first_process_code(*run.module), "CheckSubtype {"), c.checks)
        << first_process_code(*run.module);
  }
}

// A conversion's kept check still fails: natural(i) of a negative integer.
TEST(SubtypeChecks, AKeptConversionCheckStillFails) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "begin\n"
      "  process is\n"
      "    variable v : natural := 0;\n"
      "    variable i : integer := -2;\n"
      "  begin\n"
      "    v := natural(i);\n"
      "    report integer'image(v);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("value does not belong to subtype"), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 1u);
}

}  // namespace
}  // namespace lowering::values
