#include "lowering/expressions/user_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::expressions {
namespace {

using elaboration::testing::messages;
using elaboration::testing::run_design;

// A package `tagged` (generic in `n` when `generic` is set) that gives its constant `k` and its type `word`
// the attribute `info`, with a body whose function `get` returns `read_in_body`; the test bench instantiates
// it as `p` with n => 5 where it is generic and reports `reported`.
std::string bench(bool generic, const std::string& read_in_body, const std::string& reported) {
  std::string n = generic ? "n" : "5";
  return "package tagged is\n" + std::string(generic ? "  generic (n : integer);\n" : "") +
         "  attribute info : integer;\n"
         "  constant k : integer := 0;\n"
         "  attribute info of k : constant is " +
         n +
         " * 2;\n"
         "  type word is (w0, w1);\n"
         "  attribute info of word : type is " +
         n +
         " + 1;\n"
         "  function get return integer;\n"
         "end package;\n"
         "package body tagged is\n"
         "  function get return integer is begin return " +
         read_in_body +
         "; end function;\n"
         "end package body;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n" +
         (generic ? "  package p is new work.tagged generic map (n => 5);\n"
                  : "  alias p is work.tagged;\n") +
         "begin\n"
         "  process begin report integer'image(" +
         reported +
         "); wait; end process;\n"
         "end architecture;\n";
}

struct Case {
  const char* name;
  bool generic;
  std::string read_in_body;
  std::string reported;
  std::string expected;
};

TEST(UserAttributes, ValuesOfPackageItemsReadInTheBodyAndOutside) {
  const std::vector<Case> cases = {
      {"a constant of a generic package read in its body", true, "k'info", "p.get", "10"},
      {"a type of a generic package read in its body", true, "word'info", "p.get", "6"},
      {"a constant of a generic package read outside", true, "0", "p.k'info", "10"},
      {"a constant of a package read in its body", false, "k'info", "p.get", "10"},
      {"a type of a package read in its body", false, "word'info", "p.get", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.generic, c.read_in_body, c.reported));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(messages(run.output), std::vector<std::string>{c.expected}) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

}  // namespace
}  // namespace lowering::expressions
