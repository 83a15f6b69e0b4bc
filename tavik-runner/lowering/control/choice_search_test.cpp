#include "lowering/control/choice_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::control {
namespace {

using elaboration::testing::expect_reported_sum;

// A case of `n` alternatives of single values, ascending and descending ranges and lists, with gaps that
// fall to `others`, chosen for each selector value around them: below and above the search's size limit and
// with each number of intervals at a leaf of the search, every value takes the alternative its choices name.
TEST(ChoiceSearch, EverySelectorValueTakesItsAlternative) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 31, 64}) {
    SCOPED_TRACE(n);
    std::string choices;
    std::vector<std::pair<int, int>> expected;  // selector value, alternative
    int v = -7;
    for (int k = 0; k < n; ++k) {
      std::string when;
      std::vector<int> values;
      switch (k % 4) {
        case 0:
          when = std::to_string(v), values = {v}, v += 1;
          break;
        case 1:
          when = std::to_string(v) + " to " + std::to_string(v + 2), values = {v, v + 1, v + 2}, v += 3;
          break;
        case 2:
          when = std::to_string(v) + " | " + std::to_string(v + 2), values = {v, v + 2}, v += 4;
          break;
        default:
          when = std::to_string(v + 1) + " downto " + std::to_string(v), values = {v, v + 1}, v += 2;
          break;
      }
      choices += "      when " + when + " => r := " + std::to_string(k) + ";\n";
      for (int value : values) expected.emplace_back(value, k);
    }
    int sum = 0;
    for (int s = -10; s < v + 3; ++s) {
      int r = -1;
      for (auto [value, k] : expected)
        if (value == s) r = k;
      sum = (sum * 31 + r + 7) % 1000003;
    }
    const std::string design =
        "entity tb is end entity;\n"
        "architecture a of tb is\n"
        "begin\n"
        "  process\n"
        "    variable r, sum : integer := 0;\n"
        "  begin\n"
        "    for s in -10 to " +
        std::to_string(v + 2) +
        " loop\n"
        "    case s is\n" +
        choices +
        "      when others => r := -1;\n"
        "    end case;\n"
        "    sum := (sum * 31 + r + 7) mod 1000003;\n"
        "    end loop;\n";
    expect_reported_sum(design, sum);
  }
}

}  // namespace
}  // namespace lowering::control
