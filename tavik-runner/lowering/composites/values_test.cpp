#include "lowering/composites/values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using elaboration::testing::messages;
using elaboration::testing::run_design;

// A test bench with one process using numeric_std: its declarations and statements, ended by a wait.
std::string bench(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  type int_array is array (natural range <>) of integer;\n"
         "  type pair is record a : integer; b : bit; end record;\n"
         "begin\n"
         "  process\n" +
         declarations + "  begin\n" + statements +
         "\n    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

struct Case {
  const char* name;
  std::string declarations;
  std::string statements;
  std::vector<std::string> messages;
  std::uint32_t status;
};

TEST(CompositeValues, RunInProcesses) {
  const std::vector<Case> cases = {
      {"numeric_std arithmetic, conversions and relations",
       "    variable u : unsigned(7 downto 0) := to_unsigned(250, 8);\n"
       "    variable s : signed(3 downto 0) := \"1010\";\n"
       "    variable v : std_logic_vector(7 downto 0);\n",
       "u := u + 10; report integer'image(to_integer(u)); v := std_logic_vector(u);"
       "report to_string(v); report integer'image(to_integer(s));"
       "if u < 5 and resize(s, 8) = -6 then report \"ok\"; end if; report to_hstring(u + 255);",
       {"4", "00000100", "-6", "ok", "03"},
       0},
      {"IEEE operations whose call leaves a defaulted parameter out",
       "    variable v : std_logic_vector(3 downto 0) := \"1H0L\";\n",
       "report to_string(to_bitvector(v)); report to_string(to_bitvector(v, '1'));"
       "report to_string(to_bitvector(\"X1\", xmap => '1'));",
       {"1100", "1100", "11"},
       0},
      {"logical operators and shifts of vectors",
       "    variable a : bit_vector(3 downto 0) := \"1100\";\n"
       "    variable b : std_logic_vector(3 downto 0) := \"1010\";\n",
       "report to_string(a and \"1010\"); report to_string(not a); report to_string(a sll 1);"
       "report to_string(b xor \"0110\"); report to_string(b or '1');",
       {"1000", "0011", "1000", "1100", "1111"},
       0},
      {"equality and ordering of arrays and records",
       "    variable p, q : pair := (1, '0');\n    variable x : string(1 to 3) := \"abc\";\n",
       "if p = q then report \"same\"; end if; q.b := '1'; if p /= q then report \"differ\"; end if;"
       "if x < \"abd\" and x > \"ab\" then report \"ordered\"; end if;",
       {"same", "differ", "ordered"},
       0},
      {"concatenation of elements and arrays",
       "    variable v : int_array(0 to 1) := (1, 2);\n    variable w : int_array(0 to 3);\n",
       "w := 0 & v & 3; report integer'image(w(0) + 10 * w(1) + 100 * w(2) + 1000 * w(3));",
       {"3210"},
       0},
      {"aggregate choices and slices named by subtypes",
       "    subtype mid is natural range 2 downto 1;\n"
       "    variable v : bit_vector(3 downto 0) := (mid => '1', others => '0');\n"
       "    constant w : int_array := (mid => 7);\n",
       "report to_string(v); report integer'image(w'left) & integer'image(w(1));"
       "v(mid) := \"01\"; report to_string(v(mid)) & to_string(v);",
       {"0110", "17", "010010"},
       0},
      {"aggregate of two dimensions whose choices are known at run time, outside a constrained context",
       "    type matrix_t is array (natural range <>, natural range <>) of integer;\n"
       "    variable n : natural := 1;\n"
       "    constant columns : matrix_t := (0 to n => (n + 1 downto 1 => 2));\n"
       "    constant row : matrix_t := (n => (0 to n => 3));\n",
       "report integer'image(columns'right(2)); report integer'image(row(n, n));",
       {"1", "3"},
       0},
      {"rows of an aggregate of two dimensions with other bounds than the first row",
       "    type matrix_t is array (natural range <>, natural range <>) of integer;\n"
       "    variable n : natural := 1;\n"
       "    constant ragged : matrix_t := (0 => (0 to n => 1), 1 => (0 to n + 1 => 1));\n",
       "report \"no\";",
       {"index does not belong to the index range"},
       1},
      {"aggregates with others of elements whose range is open take the index range of their subtype",
       "    type word_array is array (natural range <>) of std_logic_vector;\n"
       "    subtype quad_t is word_array(0 to 3);\n"
       "    function blank(width : positive) return quad_t is\n"
       "    begin\n      return (others => (width - 1 downto 0 => '0'));\n    end function;\n"
       "    variable n : natural := 2;\n"
       "    constant sparse : word_array(0 to n) := (1 => \"101\", others => \"000\");\n"
       "    constant ones : word_array(n downto 1) := (others => (n downto 0 => '1'));\n"
       "    constant blanks : quad_t := blank(5);\n",
       "report to_string(sparse(1)) & to_string(sparse(n)) & integer'image(sparse'length);"
       "report integer'image(ones'left) & to_string(ones(1));"
       "report integer'image(blanks'length) & integer'image(blanks(3)'length);",
       {"1010003", "2111", "45"},
       0},
      {"an element of an aggregate with others of another length than the first one",
       "    type word_array is array (natural range <>) of std_logic_vector;\n"
       "    constant mixed : word_array(1 to 2) := (x\"1\", \"10\", others => x\"F\");\n",
       "report \"no\";",
       {"element count does not match"},
       1},
      {"index outside the range",
       "    variable v : int_array(1 to 3);\n    variable i : integer := 4;\n",
       "v(i) := 1; report \"no\";",
       {"index does not belong to the index range"},
       1},
      {"assignment of another length",
       "    variable v : bit_vector(1 to 3);\n    variable w : bit_vector(1 to 4);\n",
       "v := w; report \"no\";",
       {"element count does not match"},
       1},
      {"slice outside the range",
       "    variable s : string(1 to 3) := \"abc\";\n    variable i : integer := 5;\n",
       "report s(2 to i);",
       {"slice bound does not belong to the index range"},
       1},
      {"element subtype of an assigned array",
       "    type naturals is array (1 to 2) of natural;\n    variable n : naturals;\n"
       "    variable v : int_array(1 to 2) := (1, -1);\n",
       "n := naturals(v); report \"no\";",
       {"value does not belong to subtype"},
       1},
      {"conversion to an unconstrained array type keeps the operand's bounds",
       "    type chars is array (natural range <>) of character;\n    variable c : chars(2 to 3) := \"ab\";\n"
       "    constant s : string := string(c);\n",
       "report s & integer'image(s'left);",
       {"ab2"},
       0},
      {"conversion whose operand has a bound outside the index subtype",
       "    type chars is array (natural range <>) of character;\n    variable c : chars(0 to 1) := "
       "\"ab\";\n",
       "report string(c);",
       {"bound does not belong to subtype"},
       1},
      {"integer variable passed to a natural formal of a numeric_std operation",
       "    variable u : unsigned(3 downto 0) := \"0011\";\n    variable n : integer := 2;\n",
       "report to_string(u + n); n := -1; report to_string(to_signed(n, 4)); report to_string(u + n);",
       {"0101", "1111", "value does not belong to subtype"},
       1},
      {"array attributes of the string value of an attribute",
       "    variable v : bit;\n",
       "report integer'image(v'path_name'length) & \" \" & integer'image(integer'image(-42)'high);"
       "report v'path_name(v'path_name'low to v'path_name'right - 2);",
       {"6 3", ":tb:"},
       0},
      {"static value for a variable whose index range spans all of INTEGER",
       "    type bits is array (integer range <>) of bit;\n"
       "    function f return integer is\n"
       "      variable r : bits(integer'low to integer'high) := (1 => '1', 2 => '0');\n"
       "    begin return r'length; end function;\n",
       "report \"before\"; report integer'image(f);",
       {"before", "index bound is outside the supported range of -2**31 to 2**31-1"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.declarations, c.statements));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(messages(run.output), c.messages) << run.output;
    EXPECT_EQ(run.status, c.status);
  }
}

TEST(CompositeValues, AVariableOfTheSubtypeOfAnUnconstrainedParameterTakesTheActualsRange) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  procedure p(v : bit_vector) is\n"
      "    variable copy : v'subtype;\n"
      "  begin\n"
      "    report integer'image(copy'left) & \" \" & integer'image(copy'length);\n"
      "  end procedure;\n"
      "begin\n"
      "  process\n"
      "    variable b : bit_vector(4 downto 2);\n"
      "  begin p(b); wait; end process;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(messages(run.output), std::vector<std::string>{"4 3"}) << run.output;
  EXPECT_EQ(run.status, 0u);
}

}  // namespace
}  // namespace lowering::composites
