#include "lowering/signals/static_waits.h"

#include <gtest/gtest.h>

#include <string>

#include "elaboration/run_design_test_support.h"

namespace lowering::signals {
namespace {

using elaboration::testing::run_design;

// `sub` routes an element of the unconstrained port `ins` to `o(k)` for each k of a generate; `statement`
// reads ins(to_integer(sel(k))) in a branch that runs only when that index is in range. The bench starts
// with the index out of range, then moves it in range, then changes the routed element.
std::string router(const std::string& statement) {
  return "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\n"
         "package p is type slv_array is array (natural range <>) of std_logic_vector; end package;\n"
         "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.p.all;\n"
         "entity sub is port (ins, sel : in slv_array; o : out slv_array); end entity;\n"
         "architecture a of sub is\n"
         "begin\n"
         "  g : for k in o'range generate\n"
         "    " +
         statement +
         "\n"
         "  end generate;\n"
         "end architecture;\n"
         "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.p.all;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  signal ins : slv_array(0 to 4)(7 downto 0) := (x\"10\", x\"11\", x\"12\", x\"13\", x\"14\");\n"
         "  signal sel : slv_array(0 to 1)(2 downto 0) := (others => \"111\");\n"
         "  signal o : slv_array(0 to 1)(7 downto 0);\n"
         "begin\n"
         "  u : entity work.sub port map (ins, sel, o);\n"
         "  process begin\n"
         "    wait for 1 ns; report to_hstring(o(0)) & to_hstring(o(1));\n"
         "    sel <= (\"010\", \"100\"); wait for 1 ns; report to_hstring(o(0)) & to_hstring(o(1));\n"
         "    ins(4) <= x\"AB\"; wait for 1 ns; report to_hstring(o(0)) & to_hstring(o(1));\n"
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

// A name read with an index that is not static waits on its longest static prefix: the wait neither
// evaluates the index (out of range while the branch that reads it does not run) nor misses the events
// of the elements that the index comes to select.
TEST(WaitTriggers, NamesWithDynamicIndexesWaitOnTheirLongestStaticPrefix) {
  struct Case {
    const char* name;
    std::string statement;
  };
  const std::string index = "to_integer(unsigned(sel(k)))";
  const Case cases[] = {
      {"conditional assignment", "o(k) <= ins(" + index + ") when " + index + " <= ins'high else x\"FF\";"},
      {"selected assignment",
       "with " + index + " <= ins'high select o(k) <= ins(" + index + ") when true, x\"FF\" when false;"},
      {"process (all)", "process (all) begin if " + index + " <= ins'high then o(k) <= ins(" + index +
                            "); else o(k) <= x\"FF\"; end if; end process;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(router(c.statement));
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output,
              "tb.vhd:20:20:@1000000 fs:(report note): FFFF (:tb:)\n"
              "tb.vhd:21:43:@2000000 fs:(report note): 1214 (:tb:)\n"
              "tb.vhd:22:37:@3000000 fs:(report note): 12AB (:tb:)\n");
    EXPECT_EQ(run.status, 0u);
  }
}

}  // namespace
}  // namespace lowering::signals
