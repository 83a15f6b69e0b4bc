#include "elaboration/static_signal_names.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

// A bench with a 4-bit signal v, an alias declaration and one statement in its process.
std::string bench(const std::string& alias, const std::string& statement) {
  return "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  signal v : bit_vector(3 downto 0) := \"0000\";\n" +
         alias +
         "begin\n"
         "  process begin\n"
         "    " +
         statement +
         "\n"
         "    report \"done\";\n"
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

TEST(StaticSignalNames, ABoundOfANullSliceBeyondIntegerFailsAsThatBound) {
  struct Case {
    const char* name;
    std::string alias;
    std::string statement;
    std::string error;
  };
  const std::string alias = "  alias a : bit_vector is v(1 downto 2147483648);\n";
  const std::vector<Case> cases = {
      {"right bound", "", "v(1 downto 2147483648) <= v(1 downto 2);",
       "tb.vhd:6:7:(elaboration error): static name of signal \"v\": slice bound 2147483648 is outside its "
       "index "
       "type (:tb:)"},
      {"both bounds", "", "v(2147483649 to 2147483648) <= v(1 downto 2);",
       "tb.vhd:6:7:(elaboration error): static name of signal \"v\": slice bound 2147483649 is outside its "
       "index "
       "type (:tb:)"},
      {"through an alias", alias, "a <= v(1 downto 2);",
       "tb.vhd:4:29:(elaboration error): static name of signal \"v\": slice bound 2147483648 is outside its "
       "index type (:tb:)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.alias, c.statement));
    EXPECT_EQ(run.elaboration, c.error);
    EXPECT_EQ(run.status, 1u);
  }
}

TEST(StaticSignalNames, ANullSliceWithinIntegerDrivesNothing) {
  auto run = run_design(bench("", "v(1 downto 2147483647) <= v(1 downto 2);"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): done"), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0u);
}

}  // namespace
}  // namespace elaboration
