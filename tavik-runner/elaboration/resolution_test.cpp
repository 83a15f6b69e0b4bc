#include "elaboration/resolution.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

std::string logic_bench(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n" +
         declarations + "begin\n" + statements + "end architecture;\n";
}

const std::string WATCH = "  process begin wait for 1 ns; report std_logic'image(s); wait; end process;\n";

TEST(ResolvedSignals, StdLogicDriversResolveThroughTheTable) {
  struct Case {
    const char* name;
    std::string drivers;
    std::string value;
  };
  std::vector<Case> cases = {
      {"0 and 1", "  s <= '0';\n  s <= '1';\n", "'X'"},
      {"Z and 1", "  s <= 'Z';\n  s <= '1';\n", "'1'"},
      {"L and H", "  s <= 'L';\n  s <= 'H';\n", "'W'"},
      {"three drivers", "  s <= 'Z';\n  s <= 'L';\n  s <= '0';\n", "'0'"},
      {"one driver", "  s <= 'H';\n", "'H'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(logic_bench("  signal s : std_logic;\n", c.drivers + WATCH));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find("(report note): " + c.value + " "), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

TEST(ResolvedSignals, SubtypesOfStdLogicResolveWithTheirOwnBounds) {
  auto run =
      run_design(logic_bench("  signal s : X01 := '1';\n", "  s <= '0';\n  s <= '1' after 2 ns;\n" + WATCH));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): 'X' "), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0u);
}

TEST(ResolvedSignals, AnUndrivenResolvedSignalKeepsItsDefault) {
  auto run = run_design(logic_bench("  signal s : std_logic := '1';\n", WATCH));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): '1' "), std::string::npos) << run.output;
}

TEST(ResolvedSignals, MoreSourcesThanTheIndexSubtypeHoldsIsALocatedError) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  subtype two is natural range 0 to 1;\n"
      "  type pair is array (two range <>) of bit;\n"
      "  function first_one (v : pair) return bit is begin return v(v'left); end function;\n"
      "  signal s : first_one bit;\n"
      "begin\n"
      "  s <= '1';\n  s <= '0';\n  s <= '1';\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration,
            "tb.vhd:6:3:(elaboration error): a resolved signal has 3 sources, more than the 2 values of the "
            "index subtype of its resolution function's parameter (:tb:)");
  EXPECT_EQ(run.status, 1u);
}

TEST(ResolvedSignals, CompositeSignalsResolveTheirResolvedLeavesOneByOne) {
  struct Case {
    const char* name;
    std::string declarations;
    std::string drivers;
    std::string value;
  };
  std::vector<Case> cases = {
      {"std_logic_vector", "  signal s : std_logic_vector(0 to 2);\n", "  s <= \"1Z0\";\n  s <= \"Z01\";\n",
       "s = 10X"},
      {"a released bus", "  signal s : std_logic_vector(0 to 1);\n",
       "  s <= \"10\";\n  s <= (others => 'Z');\n", "s = 10"},
      {"an array of vectors",
       "  type pair is array (0 to 1) of std_logic_vector(0 to 1);\n  signal s : pair;\n",
       "  s <= (\"1Z\", \"ZZ\");\n  s <= (\"Z0\", \"H1\");\n", "s = 10 H1"},
      {"a record of a resolved and an unresolved field",
       "  type rec is record a : std_logic; b : bit; end record;\n  signal s : rec;\n",
       "  s.a <= 'L';\n  s.a <= 'H';\n  s.b <= '1';\n", "s = W 1"},
  };
  const std::string watch = "  process begin wait for 1 ns; report \"s = \" & image; wait; end process;\n";
  std::vector<std::string> images = {"to_string(s)", "to_string(s)",
                                     "to_string(s(0)) & \" \" & to_string(s(1))",
                                     "to_string(s.a) & \" \" & to_string(s.b)"};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    std::string process = watch;
    process.replace(process.find("image"), 5, images[k]);
    auto run = run_design(logic_bench(c.declarations, c.drivers + process));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find("(report note): " + c.value + " "), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

// A resolution function of pairs of bits: the bitwise OR of all sources.
constexpr const char* ANY_OF =
    "  type pairs is array (natural range <>) of bit_vector(0 to 1);\n"
    "  function any_of (values : pairs) return bit_vector is\n"
    "    variable result : bit_vector(0 to 1) := \"00\";\n"
    "  begin\n"
    "    for i in values'range loop result := result or values(i); end loop;\n"
    "    return result;\n"
    "  end function;\n";

TEST(ResolvedSignals, ACompositeResolvedAsAWholeGetsTheValuesOfAllItsSources) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n" +
      std::string(ANY_OF) +
      "  signal s : any_of bit_vector(0 to 1);\n"
      "begin\n"
      "  s <= \"01\";\n"
      "  s <= \"10\";\n"
      "  process begin wait for 1 ns; report to_string(s); wait; end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): 11 "), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0u);
}

// A null transaction disconnects a process's whole source: a bus resolves the sources left, none at last,
// and a register keeps its value once none is left.
TEST(ResolvedSignals, NullTransactionsDisconnectTheSourcesOfACompositeResolvedAsAWhole) {
  struct Case {
    const char* kind;
    std::string values;
  };
  std::vector<Case> cases = {{"bus", "01 11 10 00 "}, {"register", "01 11 10 10 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto run = run_design(
        "entity tb is end entity;\n"
        "architecture a of tb is\n" +
        std::string(ANY_OF) +
        "  subtype any_pair is any_of bit_vector(0 to 1);\n"
        "  signal s : any_pair " +
        std::string(c.kind) +
        " := \"00\";\n"
        "begin\n"
        "  process begin s <= \"01\", null after 2 ns; wait; end process;\n"
        "  process begin s <= null, \"10\" after 1 ns, null after 3 ns; wait; end process;\n"
        "  process begin\n"
        "    wait for 0.5 ns;\n"
        "    for i in 0 to 3 loop report to_string(s); wait for 1 ns; end loop;\n"
        "    wait;\n"
        "  end process;\n"
        "end architecture;\n");
    EXPECT_EQ(run.elaboration, "");
    std::string values;
    for (std::size_t at = run.output.find("note): "); at != std::string::npos;
         at = run.output.find("note): ", at))
      values += run.output.substr(at += 7, 3);
    EXPECT_EQ(values, c.values) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

}  // namespace
}  // namespace elaboration
