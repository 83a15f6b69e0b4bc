#include "lowering/signals/composite_signals.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::signals {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// A target's value layout is known without a read of its value: only the values the statements use are read.
TEST(CompositeSignalAssignments, ReadTheTargetOnlyWhereTheValueNeedsIt) {
  struct Case {
    const char* name;
    std::string declarations;
    std::string statements;
    std::string report;
    std::size_t reads;  // composite value reads in the process; signal parts of an assigned concatenation
                        // are read in place as they are scheduled
  };
  const Case cases[] = {
      {"a whole signal from a constant", "", "v <= x\"0F\";", "00001111", 1},
      {"a whole signal from itself", "", "v <= not v; wait for 1 ns; v <= v(3 downto 0) & v(7 downto 4);",
       "11110000", 2},
      {"a whole unsigned signal incremented", "", "u <= u + 1; wait for 1 ns; u <= u + 1;", "00000010", 3},
      {"a slice", "", "v(3 downto 0) <= \"1010\";", "11111010", 1},
      {"an alias of another direction", "  alias a : std_logic_vector(0 to 7) is v;\n", "a <= x\"0F\";",
       "00001111", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool incremented = c.report == "00000010";
    auto run = run_design(
        "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\n"
        "entity tb is end entity;\n"
        "architecture a of tb is\n"
        "  signal v : std_logic_vector(7 downto 0) := x\"F0\";\n"
        "  signal u : unsigned(7 downto 0) := x\"00\";\n" +
        c.declarations +
        "begin\n"
        "  process begin\n    " +
        c.statements + "\n    wait for 1 ns;\n    report to_string(" + (incremented ? "u" : "v") +
        ");\n    wait;\n"
        "  end process;\n"
        "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, "tb.vhd:" + std::to_string(10 + (c.declarations.empty() ? 0 : 1)) + ":5:@" +
                              (c.statements.find("wait") != std::string::npos ? "2" : "1") +
                              "000000 fs:(report note): " + c.report + " (:tb:)\n");
    EXPECT_EQ(count_of(code_dump_text(*run.module), "SignalProperty {"), c.reads);
  }
}

// A concatenation whose parts have static lengths that fill the target goes part by part onto the target's
// drivers: no joined value and no check of it. Parts of run-time length are viewed when the code runs.
TEST(CompositeSignalAssignments, AConcatenationOfStaticPartsIsScheduledPartByPart) {
  struct Case {
    const char* name;
    const char* statement;
    const char* report;
    std::size_t joins;     // Concatenate instructions in the process
    std::size_t in_place;  // parts scheduled from the signals' values in place
    std::size_t checks;    // scalar subtype checks (of `n + 1` against the base range of INTEGER)
    std::size_t slices;    // slices looked up when the code runs
  };
  const Case cases[] = {
      {"a rotation", "v <= v(6 downto 0) & v(7);", "11100001", 0, 1, 0, 0},
      {"an element first", "v <= '0' & v(7 downto 1);", "01111000", 0, 1, 1, 0},
      {"parts of run-time length", "v <= v(n downto 0) & v(7 downto n + 1);", "00001111", 0, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("library ieee; use ieee.std_logic_1164.all;\n"
                                      "entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal v : std_logic_vector(7 downto 0) := x\"F0\";\n"
                                      "  signal n : natural := 3;\n"
                                      "begin\n"
                                      "  process begin\n    ") +
                              c.statement +
                              "\n    wait for 1 ns;\n    report to_string(v);\n    wait;\n"
                              "  end process;\n"
                              "end architecture;\n",
                          elaboration::testing::without_specialised_processes());
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:10:5:@1000000 fs:(report note): ") + c.report + " (:tb:)\n");
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "Concatenate {"), c.joins);
    EXPECT_EQ(count_of(code, "CheckCompositeSubtype {"), c.joins);
    EXPECT_EQ(count_of(code, "ScheduleSignalValues {"), c.in_place);
    // Static slices of the signal are viewed at offsets known when the code is lowered.
    EXPECT_EQ(count_of(code, "SliceLookup {"), c.slices);
    EXPECT_EQ(count_of(code, "CheckSubtype {"), c.checks);
  }
}

TEST(CompositeSignalAssignments, AnElementWhoseRangeAGenericGivesIsCheckedAgainstIt) {
  for (int value : {3, 4}) {
    SCOPED_TRACE(value);
    auto run = run_design(
        "entity sub is generic (n : positive); end entity;\n"
        "architecture a of sub is\n"
        "  type slots is array (0 to n - 1) of natural range 0 to n - 1;\n"
        "  signal s : slots := (others => 0);\n"
        "begin\n"
        "  s(1) <= " +
        std::to_string(value) +
        ";\n"
        "  process begin wait for 1 ns; report integer'image(s(1)); wait; end process;\n"
        "end architecture;\n"
        "entity tb is end entity;\n"
        "architecture a of tb is begin u : entity work.sub generic map (4); end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, value == 3
                              ? "tb.vhd:7:32:@1000000 fs:(report note): 3 (:tb:u:)\n"
                              : "tb.vhd:6:3:@0 fs:(error): value does not belong to subtype (:tb:u:)\n");
    EXPECT_EQ(run.status, value == 3 ? 0u : 1u);
  }
}

// A statement of a process of an entity with a generic `d` (3) and vector and record signals of its
// bounds, with its output, its status and how many assignments it schedules from the signals' values in
// place.
struct GenericBoundsCase {
  const char* name;
  const char* statement;
  const char* output;
  unsigned status;
  std::size_t in_place;
};

void expect_generic_bounds_case(const GenericBoundsCase& c) {
  SCOPED_TRACE(c.name);
  auto run =
      run_design(std::string("library ieee; use ieee.std_logic_1164.all;\n"
                             "entity sub is generic (d : positive); end entity;\n"
                             "architecture a of sub is\n"
                             "  type pair is record a, b : std_logic; end record;\n"
                             "  type pairs is array (natural range <>) of pair;\n"
                             "  signal v : std_logic_vector(0 to d) := \"1000\";\n"
                             "  signal w : std_logic_vector(0 to 3) := \"1111\";\n"
                             "  signal r : pairs(0 to d) := (others => ('0', '1'));\n"
                             "begin\n"
                             "  process begin\n"
                             "    wait for 0 ns; ") +
                     c.statement +
                     "\n    wait for 1 ns; report to_string(v) & \" \" & to_string(w); wait;\n"
                     "  end process;\n"
                     "end architecture;\n"
                     "entity tb is end entity;\n"
                     "architecture a of tb is begin u : entity work.sub generic map (3); end architecture;\n",
                 elaboration::testing::without_specialised_processes());
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, c.output);
  EXPECT_EQ(run.status, c.status);
  std::string code = code_dump_text(*run.module);
  EXPECT_EQ(count_of(code, "ScheduleSignalValues {"), c.in_place);
}

// A slice whose bounds a generic gives, as target or value, is scheduled from the signals' values in place
// once its length is checked; a slice of records stays a copy.
TEST(CompositeSignalAssignments, ASliceOfGenericBoundsIsScheduledInPlaceAfterALengthCheck) {
  const GenericBoundsCase cases[] = {
      {"a shift", "v(1 to d) <= v(0 to d - 1);",
       "tb.vhd:12:20:@1000000 fs:(report note): 1100 1111 (:tb:u:)\n", 0, 1},
      {"a whole target", "w <= v(0 to d);", "tb.vhd:12:20:@1000000 fs:(report note): 1000 1000 (:tb:u:)\n", 0,
       1},
      {"a whole value", "v(0 to d) <= w;", "tb.vhd:12:20:@1000000 fs:(report note): 1111 1111 (:tb:u:)\n", 0,
       1},
      {"null slices", "v(1 to d - 3) <= v(0 to d - 4);",
       "tb.vhd:12:20:@1000000 fs:(report note): 1000 1111 (:tb:u:)\n", 0, 1},
      {"lengths that differ", "v(1 to d) <= v(0 to d);",
       "tb.vhd:11:20:@0 fs:(error): element count does not match (:tb:u:)\n", 1, 1},
      {"records", "r(1 to d) <= r(0 to d - 1);",
       "tb.vhd:12:20:@1000000 fs:(report note): 1000 1111 (:tb:u:)\n", 0, 0},
  };
  for (const GenericBoundsCase& c : cases) expect_generic_bounds_case(c);
}

// A concatenation of elements and slices whose bounds a generic gives goes part by part onto the target's
// drivers at offsets known when the code runs, once the joined length is checked against the target's.
TEST(CompositeSignalAssignments, AConcatenationOfGenericLengthPartsIsScheduledPartByPart) {
  const GenericBoundsCase cases[] = {
      {"a slice then an element", "v <= v(1 to d) & '1';",
       "tb.vhd:12:20:@1000000 fs:(report note): 0001 1111 (:tb:u:)\n", 0, 1},
      {"an element then a slice", "v <= '1' & v(0 to d - 1);",
       "tb.vhd:12:20:@1000000 fs:(report note): 1100 1111 (:tb:u:)\n", 0, 1},
      {"two slices", "v <= v(2 to d) & v(0 to 1);",
       "tb.vhd:12:20:@1000000 fs:(report note): 0010 1111 (:tb:u:)\n", 0, 2},
      {"a null slice", "v <= v(1 to d - 3) & w;",
       "tb.vhd:12:20:@1000000 fs:(report note): 1111 1111 (:tb:u:)\n", 0, 2},
      {"an element read from a slice", "v <= v(1 to d) & not v(0);",
       "tb.vhd:12:20:@1000000 fs:(report note): 0000 1111 (:tb:u:)\n", 0, 1},
      {"one element short", "v <= v(2 to d) & '1';",
       "tb.vhd:11:20:@0 fs:(error): element count does not match (:tb:u:)\n", 1, 1},
      {"a slice bound outside", "v <= v(2 to d + 1) & '1';",
       "tb.vhd:11:25:@0 fs:(error): slice bound does not belong to the index range (:tb:u:)\n", 1, 1},
      {"a slice bound outside before lengths that differ", "v <= v(3 to d + 1) & '1';",
       "tb.vhd:11:25:@0 fs:(error): slice bound does not belong to the index range (:tb:u:)\n", 1, 1},
      {"a delay after the parts", "v <= v(2 to d) & '1' after -1 ns;",
       "tb.vhd:11:20:@0 fs:(error): element count does not match (:tb:u:)\n", 1, 1},
      {"records", "r <= r(1 to d) & pair'('0', '0');",
       "tb.vhd:12:20:@1000000 fs:(report note): 1000 1111 (:tb:u:)\n", 0, 0},
  };
  for (const GenericBoundsCase& c : cases) expect_generic_bounds_case(c);
}

}  // namespace
}  // namespace lowering::signals
