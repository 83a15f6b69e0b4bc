#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::processes {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// A process runs only in simulation: a lookup of a signal whose result goes unread cannot fail there, and
// goes. The `others` fill of a signal looks the signal up for nothing once the fill writes a temporary.
TEST(ProcessFrames, UnreadSignalLookupsGoFromProcesses) {
  struct Case {
    const char* name;
    const char* statements;
    std::size_t lookups;  // SignalIdLookup instructions in the design; the reporting process has two
    const char* report;
  };
  const Case cases[] = {
      {"an others fill of a signal", "s <= (others => x);", 2, "1111 0000"},
      {"a fill, then a copy of the filled signal", "s <= (others => x);\n      wait for 1 ns;\n      t <= s;",
       3, "1111 1111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "  signal x : bit := '1';\n"
                                      "  signal s, t : bit_vector(3 downto 0);\n"
                                      "begin\n"
                                      "  process is\n"
                                      "  begin\n"
                                      "      ") +
                              c.statements +
                              "\n      wait;\n"
                              "  end process;\n"
                              "  process is\n"
                              "  begin\n"
                              "    wait for 2 ns;\n"
                              "    report to_string(s) & \" \" & to_string(t);\n"
                              "    wait;\n"
                              "  end process;\n"
                              "end architecture;\n",
                          elaboration::testing::without_specialised_processes());
    ASSERT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find(std::string("(report note): ") + c.report), std::string::npos) << run.output;
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "SignalIdLookup {"), c.lookups) << code;
  }
}

}  // namespace
}  // namespace lowering::processes
