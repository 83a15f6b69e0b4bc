#include "lowering/composites/packed_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using elaboration::testing::expect_reported_sum;

// "=" and "/=" of std_logic_vector variables of 1 to 65 elements (one to nine words, the last one short)
// against constants on either side: each value tried is the constant, the constant with one element changed
// (to the other bit, to 'U', to 'H' or to '-'), or all zeros; the answers are those of comparing the
// elements.
TEST(PackedEquality, EachOperandEqualsOnlyTheConstantOfItsElements) {
  for (std::size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
    SCOPED_TRACE(std::to_string(n) + " elements");
    std::string constant;
    for (std::size_t i = 0; i < n; ++i) constant += (i * 7 + n) % 3 == 0 ? '1' : '0';
    std::vector<std::string> values{constant, std::string(n, '0')};
    const char other[] = {'U', 'H', '-'};
    for (std::size_t k = 0; k < 8; ++k) {
      std::string changed = constant;
      std::size_t at = (k * 11) % n;
      changed[at] = k % 4 == 0 ? (changed[at] == '0' ? '1' : '0') : other[k % 4 - 1];
      values.push_back(changed);
    }
    std::string list;
    int sum = 0;
    for (const std::string& value : values) {
      list += (list.empty() ? "" : ", ") + std::string("\"") + value + "\"";
      int equal = value == constant ? 1 : 0;
      sum = (sum * 31 + equal * 4 + (1 - equal) * 2 + equal) % 1000003;
    }
    std::string range = std::to_string(n - 1) + " downto 0";
    const std::string design =
        "library ieee; use ieee.std_logic_1164.all;\n"
        "entity tb is end entity;\n"
        "architecture a of tb is\n"
        "  type values_t is array (natural range <>) of std_logic_vector(" +
        range + ");\n  constant VALUES : values_t := (" + list +
        ");\n"
        "begin\n"
        "  process\n"
        "    variable v : std_logic_vector(" +
        range +
        ");\n"
        "    variable sum : integer := 0;\n"
        "  begin\n"
        "    for i in VALUES'range loop\n"
        "      v := VALUES(i);\n"
        "      sum := (sum * 31 + boolean'pos(v = \"" +
        constant + "\") * 4 + boolean'pos(\"" + constant + "\" /= v) * 2 + boolean'pos(\"" + constant +
        "\" = v)) mod 1000003;\n"
        "    end loop;\n";
    expect_reported_sum(design, sum);
  }
}

}  // namespace
}  // namespace lowering::composites
