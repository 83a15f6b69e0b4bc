#include "lowering/processes/signal_subtype_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::processes {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// Two instances of a register whose record type a generic sizes, each running `body` once with the
// variable `v` of `declarations` and reporting what reached the signal `r`.
std::string two_registers(const std::string& declarations, const std::string& body) {
  return "entity reg is generic (W : positive); end entity;\n"
         "architecture rtl of reg is\n"
         "  type reg_t is record d : bit_vector(W - 1 downto 0); n : natural; end record;\n"
         "  subtype same_t is reg_t;\n"
         "  type other_t is record d : bit_vector(W - 1 downto 0); n : natural; end record;\n"
         "  signal r, rin : reg_t := ((others => '0'), 0);\n"
         "begin\n"
         "  process\n"
         "    " +
         declarations +
         "\n"
         "  begin\n"
         "    " +
         body +
         "\n"
         "    r <= rin; wait for 1 ns;\n"
         "    report to_string(r.d) & integer'image(r.n);\n"
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n"
         "entity tb is end entity;\n"
         "architecture sim of tb is begin\n"
         "  u4 : entity work.reg generic map (4);\n"
         "  u8 : entity work.reg generic map (8);\n"
         "end architecture;\n";
}

// A variable of the subtype that the signals declare, or of a subtype naming it, takes their layout in each
// instance: no record layout is built and copies between them are not checked. A record type of the same
// fields that no signal declares keeps the layout built when the process starts, and its checks.
TEST(SignalSubtypeLayouts, AVariableOfASignalsSubtypeTakesItsLayout) {
  struct Case {
    const char* name;
    const char* declarations;
    const char* body;
    std::size_t layouts;  // CreateRecordLayout instructions in the design
    std::size_t checks;   // CheckElementMatch instructions in the design
  };
  const Case cases[] = {
      {"the signals' type", "variable v : reg_t;",
       "v := r; v.d(0) := '1'; v.n := W; rin <= v; wait for 1 ns;", 0, 0},
      {"a subtype naming it", "variable v : same_t;",
       "v := r; v.d(0) := '1'; v.n := W; rin <= v; wait for 1 ns;", 0, 0},
      {"another record type", "variable v : other_t;",
       "v.d := r.d; v.d(0) := '1'; v.n := W; rin.d <= v.d; rin.n <= v.n; wait for 1 ns;", 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(two_registers(c.declarations, c.body),
                          elaboration::testing::without_specialised_processes());
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output,
              "tb.vhd:13:5:@2000000 fs:(report note): 00014 (:tb:u4:)\n"
              "tb.vhd:13:5:@2000000 fs:(report note): 000000018 (:tb:u8:)\n");
    std::string dump = code_dump_text(*run.module);
    EXPECT_EQ(count_of(dump, "CreateRecordLayout {"), c.layouts);
    EXPECT_EQ(count_of(dump, "CheckElementMatch {"), c.checks);
  }
}

// A whole-record copy from a value of another width still fails, in the instance whose generic makes the
// widths differ; the run ends there.
TEST(SignalSubtypeLayouts, ACopyOfAnotherWidthFailsInItsInstance) {
  auto run = run_design(
      "package p is\n"
      "  type pkt_t is record d : bit_vector; end record;\n"
      "  function make(x : bit_vector) return pkt_t;\n"
      "end package;\n"
      "package body p is\n"
      "  function make(x : bit_vector) return pkt_t is begin return (d => x); end function;\n"
      "end package body;\n"
      "use work.p.all;\n"
      "entity reg is generic (W : positive); end entity;\n"
      "architecture rtl of reg is\n"
      "  subtype reg_t is pkt_t(d(W - 1 downto 0));\n"
      "  signal r : reg_t := (d => (others => '0'));\n"
      "begin\n"
      "  process\n"
      "    variable v : reg_t;\n"
      "  begin\n"
      "    v := r; wait for 1 ns;\n"
      "    v := make(\"1010\"); r <= v; wait for 1 ns;\n"
      "    report to_string(r.d);\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n"
      "entity tb is end entity;\n"
      "architecture sim of tb is begin\n"
      "  u4 : entity work.reg generic map (4);\n"
      "  u8 : entity work.reg generic map (8);\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:18:5:@1000000 fs:(error): element count does not match (:tb:u8:)\n");
}

}  // namespace
}  // namespace lowering::processes
