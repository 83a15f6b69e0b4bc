#include "lowering/composites/values.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// The result of a native numeric_std operation on vectors of static, non-null lengths has a length known
// when lowering: assigned to a target of that length it needs no element-count or subtype check. Another
// length, or a null operand, keeps the checks, which fail at run time.
TEST(AssignmentChecks, ANativeResultOfTheTargetsLengthIsNotChecked) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t checks;  // CheckElementMatch instructions in the design
    const char* output;
  };
  const Case cases[] = {
      {"a signal incremented", "u <= u + 1; wait for 1 ns;", 0,
       "tb.vhd:13:5:@1000000 fs:(report note): 00000110 (:tb:)\n"},
      {"a variable of two sums", "v := u + u; v := v - 1; u <= v; wait for 1 ns;", 0,
       "tb.vhd:13:5:@1000000 fs:(report note): 00001001 (:tb:)\n"},
      {"a result shorter than its target", "u <= n + 1; wait for 1 ns;", 1,
       "tb.vhd:12:5:@0 fs:(error): element count does not match (:tb:)\n"},
      {"a null operand", "u <= u + z; wait for 1 ns;", 1,
       "tb.vhd:12:5:@0 fs:(error): element count does not match (:tb:)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\n"
                                      "entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal u : unsigned(7 downto 0) := x\"05\";\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    variable v : unsigned(7 downto 0);\n"
                                      "    variable n : unsigned(3 downto 0) := x\"3\";\n"
                                      "    variable z : unsigned(0 downto 1);\n"
                                      "  begin\n"
                                      "    \n"
                                      "    ") +
                          c.statement +
                          "\n    report to_string(u);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(count_of(code_dump_text(*run.module), "CheckElementMatch {"), c.checks);
  }
}

// A qualified expression or an array conversion whose operand's layout equals the subtype's (the same bounds
// and element subtype, placed at another address) is not checked against it; other bounds or another element
// subtype keep the checks.
TEST(AssignmentChecks, AValueOfALayoutEqualToTheSubtypesIsNotChecked) {
  struct Case {
    const char* name;
    const char* statement;
    std::size_t checks;  // CheckCompositeSubtype instructions in the process
    const char* report;
  };
  const Case cases[] = {
      {"a qualified variable of the subtype", "w := word'(v);", 0, "0110"},
      {"a conversion into a closely related type of equal bounds", "b := bits4(v); w := word(b);", 0, "0110"},
      {"conversions into other bounds and back", "w := word(shifted(v));", 2, "0110"},
      {"a conversion into another element subtype", "w := word(to_x01(v));", 1, "0110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("library ieee; use ieee.std_logic_1164.all;\n"
                                      "entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  subtype word is std_logic_vector(3 downto 0);\n"
                                      "  type bits is array (natural range <>) of std_logic;\n"
                                      "  subtype bits4 is bits(3 downto 0);\n"
                                      "  subtype shifted is std_logic_vector(4 downto 1);\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    variable v : std_logic_vector(3 downto 0) := \"0110\";\n"
                                      "    variable w : word;\n"
                                      "    variable b : bits4;\n"
                                      "  begin\n    ") +
                          c.statement +
                          "\n    report to_string(w);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output, std::string("tb.vhd:15:5:@0 fs:(report note): ") + c.report + " (:tb:)\n");
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "CheckCompositeSubtype {"), c.checks) << code;
  }
}

}  // namespace
}  // namespace lowering::composites
