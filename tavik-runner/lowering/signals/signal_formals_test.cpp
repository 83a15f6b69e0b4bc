#include "lowering/signals/signal_formals.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace lowering::signals {
namespace {

using elaboration::testing::run_design;

TEST(SignalFormals, AProcedureDrivesAndWaitsOnStdLogicFormals) {
  auto run = run_design(
      "library ieee; use ieee.std_logic_1164.all;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal clk, q : std_logic := '0';\n"
      "  procedure pulse (signal s : out std_logic; signal c : in std_logic) is\n"
      "  begin\n"
      "    wait until rising_edge(c); s <= '1';\n"
      "    wait until falling_edge(c); s <= 'Z';\n"
      "  end procedure;\n"
      "begin\n"
      "  clk <= '1' after 2 ns, '0' after 4 ns;\n"
      "  process begin pulse(q, clk); wait; end process;\n"
      "  process (q) begin report std_logic'image(q); end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:13:21:@0 fs:(report note): '0' (:tb:)\n"
            "tb.vhd:13:21:@2000000 fs:(report note): '1' (:tb:)\n"
            "tb.vhd:13:21:@4000000 fs:(report note): 'Z' (:tb:)\n");
}

TEST(SignalFormals, ASignalFormalPassesOnToAnotherCall) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal n : integer := 1;\n"
      "  procedure twice (signal s : inout integer) is begin s <= s * 2; wait for 1 ns; end procedure;\n"
      "  procedure four (signal s : inout integer) is begin twice(s); twice(s); end procedure;\n"
      "begin\n"
      "  process begin four(n); report integer'image(n); wait; end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:7:26:@2000000 fs:(report note): 4 (:tb:)\n");
}

// An array formal whose elements take their bounds from a generic sees the actual's elements in its own index
// range, and refuses an actual with another number of elements when the call runs, located at the actual.
TEST(SignalFormals, AFormalOfGenericElementsSeesTheActualInItsOwnRange) {
  auto design = [](const std::string& actual) {
    return "entity sub is generic (w : positive); end entity;\n"
           "architecture a of sub is\n"
           "  type words_t is array (natural range <>) of bit_vector(w - 1 downto 0);\n"
           "  signal m : words_t(5 downto 4) := (others => (others => '0'));\n"
           "  signal k : words_t(0 to 2);\n"
           "  procedure show (signal x : in words_t(1 to 2)) is begin\n"
           "    report to_string(x(1)) & \" \" & to_string(x(2)) & \" \" & integer'image(x(1)'left);\n"
           "  end procedure;\n"
           "begin\n"
           "  process begin m(5)(0) <= '1'; wait for 1 ns; show(" +
           actual +
           "); wait; end process;\n"
           "end architecture;\n"
           "entity tb is end entity;\n"
           "architecture a of tb is begin u : entity work.sub generic map (w => 3); end architecture;\n";
  };
  auto run = run_design(design("m"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:7:5:@1000000 fs:(report note): 001 000 2 (:tb:u:)\n");
  auto mismatch = run_design(design("k"));
  EXPECT_EQ(mismatch.elaboration, "");
  EXPECT_EQ(mismatch.output, "tb.vhd:10:53:@1000000 fs:(error): element count does not match (:tb:u:)\n");
}

}  // namespace
}  // namespace lowering::signals
