#include "lowering/control/branches.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::control {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// Loops that may run long yield at their latch: while loops always, for loops of 65536 or more static steps.
TEST(LoopYieldPoints, LongLoopsYieldAtTheirLatch) {
  struct Case {
    const char* name;
    const char* loop;
    std::size_t yields;
  };
  const Case cases[] = {
      {"0 to 65535 is short", "for i in 0 to 65535 loop n := n + 1; end loop;", 0},
      {"0 to 65536 is long", "for i in 0 to 65536 loop n := n + 1; end loop;", 1},
      {"65536 downto 0 is long", "for i in 65536 downto 0 loop n := n + 1; end loop;", 1},
      {"a null range is short", "for i in 1 to 0 loop n := n + 1; end loop;", 0},
      {"the last two integers", "for i in integer'high - 1 to integer'high loop n := n + 1; end loop;", 0},
      {"an array's range is short", "for i in v'range loop n := n + v(i); end loop;", 0},
      {"a bound known at run time is short", "for i in 0 to m loop n := n + 1; end loop;", 0},
      {"a while loop", "while n < 10 loop n := n + 1; end loop;", 1},
      {"a plain loop", "loop n := n + 1; exit when n > 3; end loop;", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "begin\n"
                                      "  process\n"
                                      "    type arr is array (0 to 3) of integer;\n"
                                      "    variable v : arr := (1, 2, 3, 4);\n"
                                      "    variable n, m : integer := 0;\n"
                                      "  begin\n"
                                      "    m := 5;\n    ") +
                          c.loop +
                          "\n    report integer'image(n);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_EQ(run.status, 0u);
    EXPECT_EQ(count_of(code_dump_text(*run.module), "YieldPoint"), c.yields);
  }
}

}  // namespace
}  // namespace lowering::control
