#include "lowering/control/packed_choices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::control {
namespace {

using elaboration::testing::expect_reported_sum;

// A pattern of `n` elements from a seed: mostly '0' and '1', with a metavalue or '-' where `odd` asks.
std::string pattern(std::size_t n, std::uint64_t seed, char odd = 0) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    text += (seed >> 33) % 2 == 0 ? '0' : '1';
  }
  if (odd != 0) text[seed % n] = odd;
  return text;
}

// A case on std_logic_vector selectors of 1 to 65 elements (one to nine words, the last one short) with few
// and many choices, some sharing their first or last byte, one with 'X' and one with '-' (ordinary values
// here). Each selector tried is a choice, a choice with one element changed (to the other bit, to 'U', to 'H'
// or to '-'), or all zeros: it takes the alternative whose choice equals it element for element, else others.
TEST(PackedChoices, EachSelectorTakesTheChoiceItEquals) {
  for (std::size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 63, 64, 65}) {
    for (std::size_t count : {3, 12}) {
      SCOPED_TRACE(std::to_string(n) + " elements, " + std::to_string(count) + " choices");
      std::vector<std::string> choices;
      for (std::uint64_t seed = 1; choices.size() < count && seed < 1000; ++seed) {
        std::string choice = pattern(n, seed * 7919, seed == 2 ? 'X' : seed == 5 ? '-' : 0);
        // Choices that share the leading elements, so that a later word must tell them apart.
        if (seed % 3 == 0 && !choices.empty() && n > 8) choice.replace(0, 8, choices.back().substr(0, 8));
        bool known = false;
        for (const std::string& c : choices) known = known || c == choice;
        if (!known) choices.push_back(choice);
      }
      std::vector<std::string> selectors{std::string(n, '0')};
      for (std::size_t k = 0; k < choices.size(); ++k) {
        selectors.push_back(choices[k]);
        std::string changed = choices[k];
        std::size_t at = (k * 5) % n;
        const char other[] = {changed[at] == '0' ? '1' : '0', 'U', 'H', '-'};
        changed[at] = other[k % 4];
        selectors.push_back(changed);
      }
      std::string whens;
      for (std::size_t k = 0; k < choices.size(); ++k)
        whens += "        when \"" + choices[k] + "\" => r := " + std::to_string(k) + ";\n";
      std::string list;
      int sum = 0;
      for (const std::string& selector : selectors) {
        list += (list.empty() ? "" : ", ") + std::string("\"") + selector + "\"";
        int r = -1;
        for (std::size_t k = 0; k < choices.size(); ++k)
          if (choices[k] == selector) r = static_cast<int>(k);
        sum = (sum * 31 + r + 7) % 1000003;
      }
      if (selectors.size() == 1) list = "0 => " + list;
      const std::string design =
          "library ieee; use ieee.std_logic_1164.all;\n"
          "entity tb is end entity;\n"
          "architecture a of tb is\n"
          "  type selectors_t is array (natural range <>) of std_logic_vector(" +
          std::to_string(n - 1) +
          " downto 0);\n"
          "  constant SELECTORS : selectors_t := (" +
          list +
          ");\n"
          "begin\n"
          "  process\n"
          "    variable v : std_logic_vector(" +
          std::to_string(n - 1) +
          " downto 0);\n"
          "    variable r, sum : integer := 0;\n"
          "  begin\n"
          "    for i in SELECTORS'range loop\n"
          "      v := SELECTORS(i);\n"
          "      case v is\n" +
          whens +
          "        when others => r := -1;\n"
          "      end case;\n"
          "      sum := (sum * 31 + r + 7) mod 1000003;\n"
          "    end loop;\n";
      expect_reported_sum(design, sum);
    }
  }
}

}  // namespace
}  // namespace lowering::control
