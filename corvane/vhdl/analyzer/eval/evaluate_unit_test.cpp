#include "vhdl/analyzer/eval/evaluate_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr std::string_view SMALL_STD_LOGIC = R"(package std_logic_1164 is
  type std_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
  type std_ulogic_vector is array (natural range <>) of std_ulogic;
end;
)";

constexpr std::string_view SMALL_NUMERIC_STD = R"(library ieee; use ieee.std_logic_1164.all;
package numeric_std is
  type unsigned is array (natural range <>) of std_ulogic;
  function to_unsigned (arg, size : natural) return unsigned;
  function "+" (l : unsigned; r : natural) return unsigned;
end;
)";

struct Row {
  const char* name;
  const char* text;  // the codes of its units are compared
  Codes expected;
};

const Row ROWS[] = {
    {"power past INTEGER", "package p is constant c : integer := 2**31; end;", {"arithmetic-overflow"}},
    {"literal past 64 bits",
     "package p is constant c : integer := 9223372036854775808; end;",
     {"literal-overflow"}},
    {"most negative literal of a 64-bit type",
     "package p is type big is range -9223372036854775808 to 9223372036854775807; "
     "constant c : big := -9223372036854775808; end;",
     {}},
    {"negative exponent", "package p is constant c : integer := 2**(-1); end;", {"static-check-failed"}},
    {"division by zero", "package p is constant c : integer := 1/0; end;", {"division-by-zero"}},
    {"short circuit on a false constant",
     "package p is constant x : boolean := false; constant c : boolean := x and (1/0 = 1); end;",
     {}},
    {"short circuit on a true constant",
     "package p is constant x : boolean := true; constant c : boolean := x and (1/0 = 1); end;",
     {"division-by-zero"}},
    {"constant built on a failing constant",
     "package p is constant a : integer := 1/0; constant b : integer := a + 1; end;",
     {"division-by-zero"}},
    {"overflow in generate branches that never run",
     "entity e is end; architecture a of e is begin "
     "g1: if false generate constant c : integer := 2**31; begin end generate; "
     "g2: for i in 1 to 0 generate constant c : integer := 2**31; begin end generate; "
     "g3: if true generate constant c : integer := 2**31; begin end generate; end;",
     {"arithmetic-overflow"}},
    {"enumeration case covered",
     "entity e is end; architecture a of e is type t is (a1, b1, c1, d1); signal s : t; begin "
     "process begin case s is when a1 | b1 => null; when c1 to d1 => null; end case; wait; end process; end;",
     {}},
    {"enumeration case with a value left out",
     "entity e is end; architecture a of e is type t is (a1, b1, c1, d1); signal s : t; begin "
     "process begin case s is when a1 => null; when c1 to d1 => null; end case; wait; end process; end;",
     {"missing-choices"}},
    {"others not last",
     "entity e is end; architecture a of e is signal s : integer range 0 to 9; begin "
     "process begin case s is when others => null; when 1 => null; end case; wait; end process; end;",
     {"misplaced-others"}},
    {"choice outside the selector subtype",
     "entity e is end; architecture a of e is signal s : integer range 0 to 9; begin "
     "process begin case s is when 0 to 9 => null; when 12 => null; end case; wait; end process; end;",
     {"invalid-choice"}},
    {"overlapping ranges",
     "entity e is end; architecture a of e is signal s : integer range 0 to 9; begin "
     "process begin case s is when 0 to 5 => null; when 5 to 9 => null; end case; wait; end process; end;",
     {"duplicate-choice"}},
    {"attribute names as choices stand for their values",
     "entity e is end; architecture a of e is type st is (s0, s1, s2, s3); signal s : st; "
     "signal i : integer; begin process begin "
     "case s is when st'low => null; when st'succ(s1) => null; when st'high => null; when others => null; "
     "end case; case i is when integer'low => null; when integer'high => null; when others => null; "
     "end case; wait; end process; end;",
     {}},
    {"an attribute choice equal to an earlier one",
     "entity e is end; architecture a of e is type st is (s0, s1, s2, s3); signal s : st; begin "
     "process begin case s is when s3 => null; when st'high => null; when others => null; end case; "
     "wait; end process; end;",
     {"duplicate-choice"}},
    {"generic as a choice",
     "entity e is generic (g : integer := 1); end; architecture a of e is signal s : integer range 0 to 9; "
     "begin process begin case s is when g => null; when others => null; end case; wait; end process; "
     "gen: case g generate when g => begin end; when others => begin end; end generate; end;",
     {"not-static"}},
    {"bit vector of two covered by four strings",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process begin "
     "case s is when \"00\" => null; when \"01\" => null; when \"10\" => null; when \"11\" => null; end "
     "case; "
     "wait; end process; end;",
     {}},
    {"bit vector of two with three strings",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process begin "
     "case s is when \"00\" => null; when \"01\" => null; when \"10\" => null; end case; "
     "wait; end process; end;",
     {"missing-choices"}},
    {"string choice of another length",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process begin "
     "case s is when \"001\" => null; when others => null; end case; wait; end process; end;",
     {"invalid-choice"}},
    {"range choice of an array selector",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process begin "
     "case s is when \"00\" to \"01\" => null; when others => null; end case; wait; end process; end;",
     {"invalid-choice"}},
    {"array coverage past 65536 values",
     "entity e is end; architecture a of e is signal s : bit_vector(16 downto 0); begin process begin "
     "case s is when \"00000000000000000\" => null; end case; wait; end process; end;",
     {"missing-choices"}},
    {"matching case with overlapping strings",
     "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
     "signal s : std_ulogic_vector(1 downto 0); begin process begin "
     "case? s is when \"1-\" => null; when \"11\" => null; when others => null; end case?; wait; end "
     "process; end;",
     {"duplicate-choice"}},
    {"matching choice matching nothing",
     "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
     "signal s : std_ulogic_vector(1 downto 0); begin process begin "
     "case? s is when \"X1\" => null; when others => null; end case?; wait; end process; end;",
     {"invalid-choice"}},
    {"matching scalar without others",
     "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
     "signal u : std_ulogic; begin process begin "
     "case? u is when '0' => null; when '1' => null; end case?; wait; end process; end;",
     {"missing-choices"}},
    {"matching scalar with others",
     "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
     "signal u : std_ulogic; begin process begin "
     "case? u is when '0' => null; when '1' => null; when others => null; end case?; wait; end process; end;",
     {}},
    {"calls of numeric_std functions and operators as choices",
     "library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; entity e is end; architecture a of e "
     "is "
     "constant c5 : unsigned(3 downto 0) := to_unsigned(5, 4); constant c6 : unsigned(3 downto 0) := c5 + 1; "
     "signal u : unsigned(3 downto 0); begin process begin "
     "case u is when to_unsigned(3, 4) => null; when c5 | c6 => null; when others => null; end case; "
     "wait; end process; end;",
     {}},
    {"call of a function of another package as a choice",
     "library ieee; use ieee.numeric_std.all; package q is function f (n : natural) return unsigned; end; "
     "library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all, work.q.all; entity e is end; "
     "architecture a of e is "
     "signal u : unsigned(3 downto 0); begin process begin "
     "case u is when f(3) => null; when others => null; end case; wait; end process; end;",
     {"not-static"}},
    {"matching case on INTEGER",
     "entity e is end; architecture a of e is signal i : integer; begin process begin "
     "case? i is when 1 => null; when 2 => null; end case?; wait; end process; end;",
     {"type-not-allowed"}},
};

class EvaluateUnitRows : public ::testing::TestWithParam<Row> {};

TEST_P(EvaluateUnitRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  libraries.add("ieee", SMALL_NUMERIC_STD);
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EvaluateUnitRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// Choices with metalogical values other than '-' match no value of the selector in a matching case
// statement: each is an error.
TEST(EvaluateUnit, MatchingChoicesOfMetalogicalValuesAreErrors) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  const char* texts[] = {
      "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
      "signal x : std_ulogic; begin process begin "
      "case? x is when 'Z' => null; when '1' => null; when others => null; end case?; wait; end process; "
      "end;",
      "library ieee; use ieee.std_logic_1164.all; entity e is end; architecture a of e is "
      "signal s : std_ulogic_vector(1 downto 0); begin process begin "
      "case? s is when \"X1\" => null; when \"1-\" => null; when others => null; end case?; wait; end "
      "process; "
      "end;",
  };
  for (const char* text : texts) {
    auto units = libraries.add("work", text);
    ASSERT_EQ(units.size(), 2u);
    ASSERT_EQ(TestLibraries::codes(*units[1]), Codes{"invalid-choice"}) << text;
    EXPECT_EQ(units[1]->diagnostics()[0].severity, vhdl_diagnostic::Severity::Error);
  }
}

TEST(EvaluateUnit, MissingChoicesAtTheFirstLineOfTheStatement) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "entity e is end; architecture a of e is type t is (a1, b1); signal s : t; begin process begin\n"
      "case s is\n when a1 => null;\nend case; wait; end process; end;";
  auto units = libraries.add("work", text);
  const vhdl_ast::DesignUnit& unit = *units.back();
  ASSERT_EQ(unit.diagnostics().size(), 1u);
  source::file::Span span = unit.diagnostics()[0].span;
  std::size_t start = text.find("case s is");
  EXPECT_EQ(span.start, start);
  EXPECT_EQ(span.end - span.start, std::string("case s is").size());
}

// The operands of a chain "c0" & "c1" & ... of `count` one-character strings, and the string it builds.
struct CharacterChain {
  std::string text;
  std::string value;
  std::vector<std::size_t> ends;  // where each operand ends in the text
};

CharacterChain character_chain(std::size_t count) {
  CharacterChain chain;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = "abc"[i % 3];  // the letters of the test's CHARACTER
    chain.text += i == 0 ? "\"" : " & \"";
    chain.text += c;
    chain.text += "\"";
    chain.value += c;
    chain.ends.push_back(chain.text.size());
  }
  return chain;
}

// A long chain of "&" is folded in one pass: its value is static, equal to the whole string, and has the
// bounds of its subtype.
TEST(EvaluateUnit, LongConcatenationChainIsStatic) {
  TestLibraries libraries;
  libraries.add_standard();
  const std::size_t count = 4000;
  CharacterChain chain = character_chain(count);
  const std::string last = std::string("'") + chain.value.back() + "'";
  // Dividing by zero shows that the comparison was folded and holds.
  std::string text = "package p is constant c : string(1 to " + std::to_string(count) + ") := " + chain.text +
                     "; constant d : integer := 1 / boolean'pos(not (c = \"" + chain.value + "\" and c(" +
                     std::to_string(count) + ") = " + last + ")); end;";
  EXPECT_EQ(libraries.analyse_codes("work", text), Codes{"division-by-zero"});
}

// A chain whose length passes its index subtype fails at the step that passes it, however long the chain.
TEST(EvaluateUnit, ConcatenationChainPastItsIndexSubtypeFailsAtThatStep) {
  for (std::size_t last_index : {3u, 5000u}) {
    TestLibraries libraries;
    libraries.add_standard();
    CharacterChain chain = character_chain(last_index + 3);
    std::string head = "package p is subtype idx is integer range 1 to " + std::to_string(last_index) +
                       "; type str is array (idx range <>) of character; constant c : str := ";
    auto units = libraries.add("work", head + chain.text + "; end;");
    const vhdl_ast::DesignUnit& unit = *units.back();
    ASSERT_EQ(TestLibraries::codes(unit), Codes{"static-check-failed"}) << last_index;
    source::file::Span span = unit.diagnostics()[0].span;
    EXPECT_EQ(span.start, head.size());
    EXPECT_EQ(span.end, head.size() + chain.ends[last_index]);
  }
}

// A sum that passes INTEGER'HIGH fails at the step that passes it, however long the chain: the span runs
// from the first term to the term of that step.
TEST(EvaluateUnit, SumChainPastIntegerHighFailsAtThatStep) {
  for (std::size_t room : {2u, 5000u}) {
    std::string sum = "integer'high - " + std::to_string(room);
    std::size_t overflowing_end = 0;
    for (std::size_t term = 1; term <= room + 3; ++term) {
      sum += " + a";
      if (term == room + 1) overflowing_end = sum.size();
    }
    const std::string head = "package p is constant a : integer := 1; constant c : integer := ";
    TestLibraries libraries;
    libraries.add_standard();
    auto units = libraries.add("work", head + sum + "; end;");
    const vhdl_ast::DesignUnit& unit = *units.back();
    ASSERT_EQ(TestLibraries::codes(unit), Codes{"arithmetic-overflow"}) << room;
    source::file::Span span = unit.diagnostics()[0].span;
    EXPECT_EQ(span.start, head.size()) << room;
    EXPECT_EQ(span.end, head.size() + overflowing_end) << room;
  }
}

}  // namespace
}  // namespace vhdl_analyzer
