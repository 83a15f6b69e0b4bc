#include "elaboration/generates.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::AnalysisErrors;
using testing::run_design;

// A test bench whose architecture holds the statements.
std::string bench(const std::string& declarations, const std::string& statements) {
  return "entity tb is end entity;\narchitecture a of tb is\n" + declarations + "begin\n" + statements +
         "end architecture;\n";
}

TEST(ElaborationGenerates, ForGeneratesCountInTheRangesDirection) {
  auto run = run_design(bench("",
                              "  g : for i in 3 downto 1 generate\n"
                              "    process begin report integer'image(i); wait; end process;\n"
                              "  end generate;\n"
                              "  none : for i in 1 to 0 generate\n"
                              "    process begin report \"never\"; wait; end process;\n"
                              "  end generate;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:5:19:@0 fs:(report note): 3 (:tb:g(3):)\n"
            "tb.vhd:5:19:@0 fs:(report note): 2 (:tb:g(2):)\n"
            "tb.vhd:5:19:@0 fs:(report note): 1 (:tb:g(1):)\n");
}

TEST(ElaborationGenerates, AnEnumerationParameterNamesItsInstancesByLiteral) {
  auto run = run_design(bench("  type state is (idle, busy);\n",
                              "  g : for s in state generate\n"
                              "    process begin report state'image(s); wait; end process;\n"
                              "  end generate;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:6:19:@0 fs:(report note): idle (:tb:g(idle):)\n"
            "tb.vhd:6:19:@0 fs:(report note): busy (:tb:g(busy):)\n");
}

TEST(ElaborationGenerates, SignalSubtypesFoldInEachIteration) {
  // One subtype that reads nothing of the iteration, one over its parameter, one over a constant of it and
  // one over a generic of the instance that the iteration makes.
  auto run = run_design(
      "entity box is\n"
      "  generic (n : natural);\n"
      "  port (q : out bit_vector(n downto 0));\n"
      "end entity;\n"
      "architecture a of box is begin q <= (others => '1'); end architecture;\n" +
      bench("",
            "  g : for i in 1 to 3 generate\n"
            "    constant w : natural := 2 * i;\n"
            "    signal fixed : bit_vector(3 downto 0);\n"
            "    signal by_parameter : bit_vector(i downto 0);\n"
            "    signal by_constant : bit_vector(w downto 1);\n"
            "    signal by_port : bit_vector(i + 1 downto 0);\n"
            "  begin\n"
            "    u : entity work.box generic map (n => i + 1) port map (q => by_port);\n"
            "    process begin\n"
            "      wait for 1 ns;\n"
            "      report integer'image(fixed'length) & integer'image(by_parameter'length) &\n"
            "             integer'image(by_constant'length) & \" \" & to_string(by_port);\n"
            "      wait;\n"
            "    end process;\n"
            "  end generate;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:19:7:@1000000 fs:(report note): 422 111 (:tb:g(1):)\n"
            "tb.vhd:19:7:@1000000 fs:(report note): 434 1111 (:tb:g(2):)\n"
            "tb.vhd:19:7:@1000000 fs:(report note): 446 11111 (:tb:g(3):)\n");
}

TEST(ElaborationGenerates, TooManyIterationsAreRefused) {
  auto run = run_design(bench("",
                              "  g : for i in natural'range generate\n"
                              "    process begin wait; end process;\n"
                              "  end generate;\n"));
  EXPECT_EQ(run.elaboration,
            "tb.vhd:4:3:(elaboration error): a for generate statement of 2147483648 iterations exceeds the "
            "implementation limit of 16777216 instances (:tb:)");
}

TEST(ElaborationGenerates, ConditionsAndChoicesSelectOneBody) {
  auto run = run_design(bench("  constant n : integer := 5;\n",
                              "  c : if n < 3 generate\n"
                              "    process begin report \"small\"; wait; end process;\n"
                              "  elsif n < 9 generate\n"
                              "    process begin report \"medium\"; wait; end process;\n"
                              "  end generate;\n"
                              "  k : case n generate\n"
                              "    when 1 to 3 => process begin report \"range\"; wait; end process;\n"
                              "    when 5 => process begin report \"five\"; wait; end process;\n"
                              "    when others => process begin report \"others\"; wait; end process;\n"
                              "  end generate;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:8:19:@0 fs:(report note): medium (:tb:c:)\n"
            "tb.vhd:12:29:@0 fs:(report note): five (:tb:k:)\n");
}

// A configuration of `tb` with the given block configurations for its generate statement `g`.
std::string configured(const std::string& range, const std::string& blocks) {
  return bench("", "  g : for i in " + range +
                       " generate\n"
                       "    process begin report integer'image(i); wait; end process;\n"
                       "  end generate;\n") +
         "configuration cfg of tb is\n  for a\n" + blocks + "  end for;\nend configuration;\n";
}

TEST(ElaborationGenerates, BlockConfigurationsAreCheckedAgainstTheRange) {
  ElaborationOptions options;
  options.top = run_options::names::TopName{std::nullopt, "cfg", std::nullopt};
  struct Case {
    const char* name;
    std::string design;
    std::string error;
  };
  std::vector<Case> cases = {
      {"overlap", configured("1 to 4", "    for g(1 to 3) end for;\n    for g(3) end for;\n"),
       "tb.vhd:4:3:(elaboration error): more than one block configuration applies to the generate parameter "
       "value 3 (:tb:)"},
      {"outside", configured("0 to 7", "    for g(9) end for;\n"),
       "tb.vhd:4:3:(elaboration error): block configuration index 9 is outside the generate range (:tb:)"},
      {"disjoint", configured("1 to 4", "    for g(1 to 2) end for;\n    for g(3) end for;\n"), ""},
      {"null range", configured("1 to 4", "    for g(1 to 0) end for;\n    for g(2) end for;\n"), ""},
  };
  // Analysis reports the static overlap too; elaboration checks it again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run_design(c.design, options, AnalysisErrors::Elaborate).elaboration, c.error);
  }
}

TEST(ElaborationGenerates, ComponentGenericsReachTheEntity) {
  auto run = run_design(
      "entity leaf is generic (n : integer := 1; m : integer := 2); end entity;\n"
      "architecture rtl of leaf is begin\n"
      "  process begin report integer'image(n) & \" \" & integer'image(m); wait; end process;\n"
      "end architecture;\n" +
      bench("  component leaf is generic (n : integer := 7; m : integer); end component;\n",
            "  u1 : leaf generic map (m => 3);\n"
            "  u2 : leaf generic map (n => 4, m => 5);\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:3:17:@0 fs:(report note): 7 3 (:tb:u1:)\n"
            "tb.vhd:3:17:@0 fs:(report note): 4 5 (:tb:u2:)\n");
}

}  // namespace
}  // namespace elaboration
