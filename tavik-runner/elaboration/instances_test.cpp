#include "elaboration/instances.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

// An entity `leaf` that reports its input once it has settled, instantiated by `tb` through `statements`.
std::string with_leaf(const std::string& tb_declarations, const std::string& statements) {
  return "entity leaf is port (a : in integer := 1; y : out integer := 0); end entity;\n"
         "architecture rtl of leaf is begin\n"
         "  y <= a * 10;\n"
         "  process begin wait for 1 ns; report \"a = \" & integer'image(a); wait; end process;\n"
         "end architecture;\n"
         "entity tb is end entity;\n"
         "architecture sim of tb is\n" +
         tb_declarations + "begin\n" + statements + "end architecture;\n";
}

TEST(ElaborationInstances, ReportsShowTheInstancePath) {
  auto run = run_design(with_leaf("  signal s, t : integer := 4;\n",
                                  "  u : entity work.leaf port map (a => s, y => t);\n"
                                  "  b : block begin\n"
                                  "    v : entity work.leaf port map (a => t);\n"
                                  "  end block;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:4:32:@1000000 fs:(report note): a = 4 (:tb:u:)\n"
            "tb.vhd:4:32:@1000000 fs:(report note): a = 40 (:tb:b:v:)\n");
}

TEST(ElaborationInstances, OpenInPortsTakeTheirDefault) {
  auto run = run_design(with_leaf("",
                                  "  u : entity work.leaf port map (a => open, y => open);\n"
                                  "  v : entity work.leaf;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:4:32:@1000000 fs:(report note): a = 1 (:tb:u:)\n"
            "tb.vhd:4:32:@1000000 fs:(report note): a = 1 (:tb:v:)\n");
}

// `depth` entities e1 .. e<depth>, each instantiating the next; the last reports.
std::string chain(int depth) {
  std::string text;
  for (int k = depth; k >= 1; --k) {
    std::string name = "e" + std::to_string(k);
    text += "entity " + name + " is end entity;\narchitecture a of " + name + " is begin\n";
    text += k == depth ? "  process begin report \"deep\"; wait; end process;\n"
                       : "  u : entity work.e" + std::to_string(k + 1) + ";\n";
    text += "end architecture;\n";
  }
  return text +
         "entity tb is end entity;\narchitecture a of tb is begin\n  u : entity work.e1;\nend "
         "architecture;\n";
}

TEST(ElaborationInstances, NestingUpToTheLimitIsAccepted) {
  ElaborationOptions options;
  options.max_instance_depth = 5;
  options.top = run_options::names::TopName{std::nullopt, "tb", std::nullopt};
  auto run = run_design(chain(5), options);
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:3:17:@0 fs:(report note): deep (:tb:u:u:u:u:u:)\n");
  run = run_design(chain(6), options);
  EXPECT_EQ(
      run.elaboration,
      "tb.vhd:7:3:(elaboration error): instance nesting exceeds 5 levels; the instantiation may recurse "
      "without end (--max-instance-depth) (:tb:u:u:u:u:u:)");
  EXPECT_EQ(run.status, 1u);
}

TEST(ElaborationInstances, AnEntityThatInstantiatesItselfStopsAtTheLimit) {
  ElaborationOptions options;
  options.max_instance_depth = 3;
  options.top = run_options::names::TopName{std::nullopt, "tb", std::nullopt};
  auto run = run_design(
      "entity tb is end entity;\narchitecture a of tb is begin\n  u : entity work.tb;\nend architecture;\n",
      options);
  EXPECT_EQ(
      run.elaboration,
      "tb.vhd:3:3:(elaboration error): instance nesting exceeds 3 levels; the instantiation may recurse "
      "without end (--max-instance-depth) (:tb:u:u:u:)");
}

TEST(ElaborationInstances, GuardedBlocksKeepTheirGuardSignalEqualToTheGuard) {
  auto run = run_design(
      "entity tb is end entity;\narchitecture a of tb is\n  signal c : boolean;\nbegin\n"
      "  b : block (c) begin\n"
      "    process begin wait on guard; report boolean'image(guard); wait; end process;\n"
      "  end block;\n"
      "  c <= true after 1 ns;\nend architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:6:34:@1000000 fs:(report note): true (:tb:b:)\n");
}

TEST(ElaborationInstances, ComponentsBindToTheEntityOfTheirName) {
  auto run =
      run_design(with_leaf("  component leaf is port (a : in integer; y : out integer); end component;\n"
                           "  signal s : integer := 3;\n"
                           "  signal t : integer;\n",
                           "  u : leaf port map (s, t);\n"
                           "  process begin wait for 2 ns; report \"t = \" & integer'image(t); wait; end "
                           "process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:4:32:@1000000 fs:(report note): a = 3 (:tb:u:)\n"
            "tb.vhd:13:32:@2000000 fs:(report note): t = 30 (:tb:)\n");
}

TEST(ElaborationInstances, ALocalPortWithoutAFormalOfItsNameIsAnError) {
  auto run =
      run_design(with_leaf("  component leaf is port (a : in integer; z : out integer); end component;\n",
                           "  u : leaf port map (a => 1, z => open);\n"));
  EXPECT_EQ(
      run.elaboration,
      "tb.vhd:10:3:(elaboration error): local port \"z\" has no formal of the same name in entity \"leaf\" "
      "(:tb:)");
}

TEST(ElaborationInstances, AConfigurationAsTheTopChoosesTheArchitectureAndBindings) {
  ElaborationOptions options;
  options.top = run_options::names::TopName{std::nullopt, "tb_cfg", std::nullopt};
  auto run =
      run_design(with_leaf("  component leaf is port (a : in integer; y : out integer); end component;\n",
                           "  u : leaf port map (a => 2, y => open);\n") +
                     "architecture quiet of leaf is begin end architecture;\n"
                     "architecture other of tb is begin\n"
                     "  process begin report \"other\"; wait; end process;\n"
                     "end architecture;\n"
                     "configuration tb_cfg of tb is\n"
                     "  for sim\n"
                     "    for u : leaf use entity work.leaf(rtl); end for;\n"
                     "  end for;\n"
                     "end configuration;\n",
                 options);
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:4:32:@1000000 fs:(report note): a = 2 (:tb:u:)\n");
}

// Conversion functions in port maps carry values of record types to and from the ports' signals.
TEST(ElaborationInstances, PortConversionsCarryRecordValues) {
  const std::string package =
      "package pairs is\n"
      "  type pair is record hi, lo : bit_vector(3 downto 0); end record;\n"
      "  function to_pair(v : bit_vector(7 downto 0)) return pair;\n"
      "  function to_pair(n : natural) return pair;\n"
      "  function from_pair(p : pair) return bit_vector;\n"
      "end package;\n"
      "package body pairs is\n"
      "  function to_pair(v : bit_vector(7 downto 0)) return pair is\n"
      "  begin return (v(7 downto 4), v(3 downto 0)); end function;\n"
      "  function to_pair(n : natural) return pair is\n"
      "    variable p : pair := (others => x\"0\");\n"
      "  begin\n"
      "    if n >= 16 then p.hi := x\"F\"; end if;\n"
      "    if n mod 2 = 1 then p.lo := x\"1\"; end if;\n"
      "    return p;\n"
      "  end function;\n"
      "  function from_pair(p : pair) return bit_vector is begin return p.hi & p.lo; end function;\n"
      "end package body;\n"
      "use work.pairs.all;\n"
      "entity swap is port (d : in pair; q : out pair); end entity;\n"
      "architecture rtl of swap is begin q <= (d.lo, d.hi); end architecture;\n"
      "use work.pairs.all;\n"
      "entity tb is end entity;\n"
      "architecture sim of tb is\n"
      "  signal v : bit_vector(7 downto 0) := x\"3C\";\n"
      "  signal n : natural := 17;\n"
      "  signal w : bit_vector(7 downto 0);\n"
      "  signal r : pair;\n"
      "begin\n";
  struct Case {
    const char* name;
    std::string instance;
    std::string shown;
    std::string output;
  };
  const Case cases[] = {
      {"a record formal from a vector, back through a conversion of the formal",
       "u : entity work.swap port map (d => to_pair(v), from_pair(q) => w);", "w", "C3"},
      {"a record formal from a vector into a record signal", "u : entity work.swap port map (to_pair(v), r);",
       "from_pair(r)", "C3"},
      {"a record formal from a scalar", "u : entity work.swap port map (d => to_pair(n), from_pair(q) => w);",
       "w", "1F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run =
        run_design(package + "  " + c.instance + "\n  process begin wait for 1 ns; report to_hstring(" +
                   c.shown + "); wait; end process;\nend architecture;\n");
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, "tb.vhd:31:32:@1000000 fs:(report note): " + c.output + " (:tb:)\n");
  }
}

}  // namespace
}  // namespace elaboration
