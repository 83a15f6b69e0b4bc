#include "elaboration/driver.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

// A test bench whose architecture holds the given declarations and statements.
std::string bench(const std::string& declarations, const std::string& statements) {
  return "entity tb is end entity;\n"
         "architecture a of tb is\n" +
         declarations + "begin\n" + statements + "end architecture;\n";
}

TEST(ElaborationDriver, AProcessReportsAndWaitsForever) {
  auto run = run_design(bench("",
                              "  process begin\n"
                              "    report \"hello\";\n"
                              "    wait;\n"
                              "  end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:5:5:@0 fs:(report note): hello (:tb:)\n");
  EXPECT_EQ(run.status, 0u);
}

struct Case {
  const char* name;
  std::string statements;
  std::string output;
  std::uint32_t status;
};

TEST(ElaborationDriver, SequentialStatementsOfOneProcess) {
  const std::string at = "tb.vhd:5:5:";
  std::vector<Case> cases = {
      {"assertion without message", "assert false;",
       at + "@0 fs:(assertion error): Assertion violation. (:tb:)\n", 0},
      {"true assertion", "assert 1 < 2 report \"never\";", "", 0},
      {"failure stops with 1", "report \"bad\" severity failure; report \"after\";",
       at + "@0 fs:(report failure): bad (:tb:)\n", 1},
      {"warning goes on", "assert false report \"w\" severity warning; report \"next\";",
       at + "@0 fs:(assertion warning): w (:tb:)\ntb.vhd:5:47:@0 fs:(report note): next (:tb:)\n", 0},
      {"wait for a time", "wait for 10 ns; report \"later\";",
       "tb.vhd:5:21:@10000000 fs:(report note): later (:tb:)\n", 0},
      {"stop with a status", "std.env.stop(3); report \"not reached\";", "", 3},
      {"finish", "std.env.finish;", "", 0},
      {"static loop", "for i in 1 to 3 loop report \"x\"; end loop;",
       "tb.vhd:5:26:@0 fs:(report note): x (:tb:)\ntb.vhd:5:26:@0 fs:(report note): x (:tb:)\n"
       "tb.vhd:5:26:@0 fs:(report note): x (:tb:)\n",
       0},
      {"empty loop", "for i in 3 to 1 loop report \"x\"; end loop;", "", 0},
      {"if with a static condition", "if 2 > 3 then report \"no\"; elsif true then report \"yes\"; end if;",
       "tb.vhd:5:48:@0 fs:(report note): yes (:tb:)\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run =
        run_design(bench("", "  process begin\n    " + c.statements + "\n    wait;\n  end process;\n"));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.status, c.status);
  }
}

TEST(ElaborationDriver, SubprogramCalls) {
  auto run = run_design(
      bench("  function yes return boolean is begin return true; end function;\n"
            "  function pick(a : boolean; b : boolean := false) return boolean is\n"
            "  begin if a then return b; end if; return true; end function;\n"
            "  procedure set(x : out boolean; y : inout boolean) is\n"
            "  begin x := y; y := false; end procedure;\n"
            "  function bad(b : boolean) return boolean is begin if b then return b; end if; end;\n",
            "  process\n"
            "    variable f : boolean := false;\n"
            "    variable g : boolean := true;\n"
            "  begin\n"
            "    if yes then report \"yes\"; end if;\n"
            "    if pick(true) then report \"wrong\"; end if;\n"
            "    if pick(b => true, a => true) then report \"named\"; end if;\n"
            "    set(f, g);\n"
            "    if f then report \"f\"; end if;\n"
            "    if g then report \"g\"; end if;\n"
            "    if bad(false) then report \"never\"; end if;\n"
            "    wait;\n"
            "  end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:14:17:@0 fs:(report note): yes (:tb:)\n"
            "tb.vhd:16:40:@0 fs:(report note): named (:tb:)\n"
            "tb.vhd:18:15:@0 fs:(report note): f (:tb:)\n"
            "tb.vhd:8:3:@0 fs:(error): function ended without a return statement (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

TEST(ElaborationDriver, SignalsCarryValuesBetweenProcesses) {
  auto run =
      run_design(bench("  signal s : boolean := false;\n"
                       "  signal n : integer := 0;\n",
                       "  driver : process begin\n"
                       "    s <= true after 5 ns;\n"
                       "    n <= 7 after 3 ns, 9 after 8 ns;\n"
                       "    wait;\n"
                       "  end process;\n"
                       "  watcher : process begin\n"
                       "    wait on s;\n"
                       "    if s then report \"s rose\"; end if;\n"
                       "    wait until s for 100 ns;\n"
                       "    report \"after until\";\n"
                       "    wait;\n"
                       "  end process;\n"
                       "  sensitive : process (n) begin\n"
                       "    report \"n changed\";\n"
                       "  end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:19:5:@0 fs:(report note): n changed (:tb:)\n"
            "tb.vhd:19:5:@3000000 fs:(report note): n changed (:tb:)\n"
            "tb.vhd:13:15:@5000000 fs:(report note): s rose (:tb:)\n"
            "tb.vhd:19:5:@8000000 fs:(report note): n changed (:tb:)\n"
            "tb.vhd:15:5:@105000000 fs:(report note): after until (:tb:)\n");
  EXPECT_EQ(run.status, 0u);
}

TEST(ElaborationDriver, StdLogicClockWithTheIeeeBuiltIns) {
  auto run = run_design(
      "library ieee;\n"
      "use ieee.std_logic_1164.all;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  signal clk : std_logic := '0';\n"
      "  signal count : integer := 0;\n"
      "begin\n"
      "  clk <= not clk after 5 ns;\n"
      "  process (clk) begin\n"
      "    if rising_edge(clk) then count <= count + 1; end if;\n"
      "    if falling_edge(clk) and count = 3 then report \"third fall\"; end if;\n"
      "  end process;\n"
      "  process begin\n"
      "    wait for 100 ns;\n"
      "    report \"count = \" & integer'image(count);\n"
      "    std.env.finish;\n"
      "  end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:11:45:@30000000 fs:(report note): third fall (:tb:)\n"
            "tb.vhd:15:5:@100000000 fs:(report note): count = 10 (:tb:)\n");
  EXPECT_EQ(run.status, 0u);
}

TEST(ElaborationDriver, CaseStatements) {
  auto run = run_design(bench("  type color is (red, green, blue, black);\n",
                              "  process\n"
                              "    variable c : color := red;\n"
                              "  begin\n"
                              "    for i in 0 to 10 loop\n"
                              "      case i is\n"
                              "        when 1 | 3 => report \"odd \" & integer'image(i);\n"
                              "        when 5 to 9 => report \"range \" & integer'image(i);\n"
                              "        when others => null;\n"
                              "      end case;\n"
                              "    end loop;\n"
                              "    c := blue;\n"
                              "    case c is\n"
                              "      when red | green => report \"warm\";\n"
                              "      when blue to black => report \"cool\";\n"
                              "    end case;\n"
                              "    wait;\n"
                              "  end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  std::string expected;
  for (const char* line : {"odd 1", "odd 3", "range 5", "range 6", "range 7", "range 8", "range 9"})
    expected += std::string("tb.vhd:") + (line[0] == 'o' ? "10:23" : "11:24") +
                ":@0 fs:(report note): " + line + " (:tb:)\n";
  expected += "tb.vhd:18:29:@0 fs:(report note): cool (:tb:)\n";
  EXPECT_EQ(run.output, expected);
}

TEST(ElaborationDriver, TwoDriversOfAnUnresolvedSignal) {
  auto run = run_design(bench("  signal s : bit;\n",
                              "  p1 : process begin s <= '1'; wait; end process;\n"
                              "  p2 : process begin s <= '0'; wait; end process;\n"));
  EXPECT_EQ(run.elaboration,
            "tb.vhd:3:3:(elaboration error): unresolved signal \"s\" has more than one source (:tb:)");
  EXPECT_EQ(run.status, 1u);
}

TEST(ElaborationDriver, ConstructsNotYetSupportedAreLocatedErrors) {
  auto run = run_design(
      "entity tree is generic (type t; depth : natural; w : natural); end entity;\n"
      "architecture a of tree is\n"
      "  subtype wider is bit_vector(w downto 0);\n"
      "  signal s : wider;\n"
      "begin\n"
      "  more : if depth > 0 generate\n"
      "    sub : entity work.tree generic map (t => wider, depth => depth - 1, w => w + 1);\n"
      "  end generate;\n"
      "end architecture;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is begin\n"
      "  r : entity work.tree generic map (t => bit, depth => 1, w => 0);\n"
      "end architecture;\n");
  EXPECT_EQ(
      run.elaboration,
      "tb.vhd:1:25:(elaboration error): not yet supported: actuals of generics that name the objects or "
      "generics of an enclosing instance (:tb:r:more:)");
  EXPECT_EQ(run.status, 1u);
}

// The language makes it an error, found when the attribute is evaluated: a statement that never runs is
// no error.
TEST(ElaborationDriver, DrivingOfAnElementWithoutADriverFailsWhenEvaluated) {
  auto run =
      run_design(bench("  signal s : bit_vector(0 to 1);\n",
                       "  process begin if now > 1 ns then report boolean'image(s(1)'driving); end if;\n"
                       "    report boolean'image(s(0)'driving); wait; end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(
      run.output,
      "tb.vhd:6:26:@0 fs:(error): 'DRIVING or 'DRIVING_VALUE of a signal element that the process does not "
      "drive (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

TEST(ElaborationDriver, DrivingOfASignalWithoutADriverFailsWhenEvaluated) {
  auto run = run_design(bench("  signal s : bit;\n  signal v : bit_vector(0 to 1);\n",
                              "  s <= '1'; v <= \"01\";\n"
                              "  process begin if now > 1 ns then report boolean'image(s'driving); end if;\n"
                              "    report boolean'image(v'driving); wait; end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:8:26:@0 fs:(error): 'DRIVING or 'DRIVING_VALUE of a signal that the process does not "
            "drive (:tb:)\n");
  EXPECT_EQ(run.status, 1u);
}

TEST(ElaborationDriver, ProcessesDriveTheElementsTheyName) {
  auto run = run_design(
      bench("  signal s : bit_vector(1 to 2);\n",
            "  p1 : process begin s(1) <= '1'; wait; end process;\n"
            "  p2 : process begin s(2) <= '1'; wait for 1 ns; report to_string(s); wait; end process;\n"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:6:50:@1000000 fs:(report note): 11 (:tb:)\n");
  auto same = run_design(bench("  signal s : bit_vector(1 to 2);\n",
                               "  p1 : process begin s(1) <= '1'; wait; end process;\n"
                               "  p2 : process begin s <= \"01\"; wait; end process;\n"));
  EXPECT_EQ(same.elaboration,
            "tb.vhd:3:3:(elaboration error): unresolved signal \"s\" has more than one source (:tb:)");
  EXPECT_EQ(same.status, 1u);
}

TEST(ElaborationDriver, TopChoice) {
  auto two = run_design(
      "entity a is end entity; architecture x of a is begin end architecture;\n"
      "entity b is end entity; architecture x of b is begin end architecture;\n");
  EXPECT_EQ(two.elaboration, "(elaboration error): no top unit found");
  ElaborationOptions options;
  options.top = run_options::names::TopName{std::nullopt, "nosuch", std::nullopt};
  auto missing = run_design(bench("", ""), options);
  EXPECT_EQ(missing.elaboration.substr(0, 34), "(elaboration error): unit \"nosuch\"");
}

}  // namespace
}  // namespace elaboration
