#include <gtest/gtest.h>

#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"
#include "runtime/interpreter/ieee/numeric_std/conversions.h"
#include "runtime/interpreter/ieee/numeric_std/numeric_std_test_support.h"
#include "runtime/interpreter/ieee/numeric_std/relations.h"

namespace runtime::interpreter::ieee::numeric_std {
namespace {

using mir::NumericOpTag;
using namespace ieee::test;

std::string text_of(const VectorResult& result) {
  std::string text;
  if (result.failed()) return "failure: " + std::string(result.error);
  text = s(result.elements);
  if (result.kind == VectorResult::Kind::Ranged) {
    text += " (" + std::to_string(result.left) + (result.ascending ? " to " : " downto ") +
            std::to_string(result.right) + ")";
  }
  return text;
}

const std::string TRUNCATED_U = "01 NUMERIC_STD.TO_UNSIGNED: vector truncated";
const std::string TRUNCATED_S = "01 NUMERIC_STD.TO_SIGNED: vector truncated";

TEST(NumericStdConversions, ToInteger) {
  struct Case {
    std::string vector;
    bool is_signed;
    std::string result;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"", false, "0", {"01 NUMERIC_STD.TO_INTEGER: null detected, returning 0"}},
      {"0X1", false, "0", {"01 NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0"}},
      {"1", true, "-1", {TRUNCATED_S}},
      {"H", true, "-1", {TRUNCATED_S}},
      {"0", true, "0", {}},
      {"LHLH", false, "5", {}},
      {"1011", true, "-5", {}},
      {std::string(32, '1'), false, "failure: value does not belong to subtype", {}},
      {std::string(31, '1'), false, "2147483647", {}},
      {"1" + std::string(31, '0'), true, "-2147483648", {}},
      {"10" + std::string(31, '0'), true, "failure: value does not belong to subtype", {}},
      {std::string(69, '0') + std::string(31, '1'), false, "2147483647", {}},
      {std::string(68, '0') + std::string(32, '1'), false, "failure: value does not belong to subtype", {}},
      {std::string(69, '1') + std::string(31, '0'), true, "-2147483648", {}},
      {std::string(70, '1') + std::string(30, '0'), true, "-1073741824", {}},
      {std::string(68, '1') + std::string(32, '0'), true, "failure: value does not belong to subtype", {}},
      {std::string(99, '0') + "X",
       false,
       "0",
       {"01 NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0"}},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    ScalarResult result = to_integer(v(c.vector), c.is_signed, recorder.sink());
    std::string text = result.failed ? "failure: " + std::string(result.error)
                                     : std::to_string(static_cast<std::int64_t>(result.value));
    EXPECT_EQ(text, c.result) << c.vector;
    EXPECT_EQ(recorder.reports, c.reports) << c.vector;
  }
  Recorder stopping{{}, true};
  EXPECT_TRUE(to_integer({}, false, stopping.sink()).failed);
}

TEST(NumericStdConversions, ToVectorResizeTo01) {
  Recorder r;
  EXPECT_EQ(text_of(to_vector(5, 2, false, r.sink())), "01");
  EXPECT_EQ(r.reports, std::vector<std::string>{TRUNCATED_U});
  r.reports.clear();
  EXPECT_EQ(text_of(to_vector(-1, 1, true, r.sink())), "1");
  EXPECT_EQ(text_of(to_vector(2, 2, true, r.sink())), "10");
  EXPECT_EQ(r.reports, std::vector<std::string>{TRUNCATED_S});
  EXPECT_EQ(text_of(to_vector(7, 0, false, r.sink())), " (0 downto 1)");
  EXPECT_EQ(text_of(to_vector(-2, 70, true, r.sink())), std::string(69, '1') + "0");
  EXPECT_EQ(text_of(to_vector(-1, 64, true, r.sink())), std::string(64, '1'));
  EXPECT_EQ(text_of(resize(v("X01"), 5, true)), "XXX01");
  EXPECT_EQ(text_of(resize(v("X01"), 2, true)), "X1");
  EXPECT_EQ(text_of(resize(v(""), 3, true)), "000");
  EXPECT_EQ(text_of(resize(v("1101"), 2, false)), "01");
  EXPECT_EQ(text_of(resize(v("H01"), 5, false)), "00H01");
  EXPECT_EQ(text_of(resize(v("101"), 0, false)), " (0 downto 1)");
  r.reports.clear();
  EXPECT_EQ(text_of(to_01(v(""), 2, true, r.sink())), " (0 downto 1)");
  EXPECT_EQ(r.reports, std::vector<std::string>{"01 NUMERIC_STD.TO_01: null detected, returning NAS"});
  EXPECT_EQ(text_of(to_01(v("1HL0"), 2, false, r.sink())), "1100");
  EXPECT_EQ(text_of(to_01(v("1Z"), 2, false, r.sink())), "00");
}

TEST(NumericStdConversions, StdMatchAndFind) {
  Recorder r;
  EXPECT_EQ(std_match(v("1-L"), v("1H0"), r.sink()).value, 1u);
  EXPECT_EQ(std_match(v("1X"), v("1X"), r.sink()).value, 0u);
  EXPECT_TRUE(r.reports.empty());
  EXPECT_EQ(std_match(v("1"), v("11"), r.sink()).value, 0u);
  EXPECT_EQ(std_match(v(""), v(""), r.sink()).value, 0u);
  EXPECT_EQ(r.reports,
            (std::vector<std::string>{"01 NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE",
                                      "01 NUMERIC_STD.STD_MATCH: null detected, returning FALSE"}));
  EXPECT_EQ(find_extreme(v("0-1"), {2, false}, 3, true), 1);
  EXPECT_EQ(find_extreme(v("0-1"), {2, false}, 3, false), 0);
  EXPECT_EQ(find_extreme(v("0-1"), {5, true}, 3, false), 7);
  EXPECT_EQ(find_extreme(v("000"), {2, false}, 3, false), -1);
}

TEST(NumericStdConversions, Shifts) {
  struct Case {
    NumericOpTag op;
    const char* vector;
    std::int64_t count;
    bool is_signed;
    const char* result;
  };
  const Case cases[] = {
      {NumericOpTag::ShiftRight, "10", 0, true, "10 (0 to 1)"},
      {NumericOpTag::ShiftRight, "10", 5, true, "11"},
      {NumericOpTag::ShiftRight, "1", 3, true, "1 (0 to 0)"},
      {NumericOpTag::ShiftRight, "1X0", 1, false, "01X"},
      {NumericOpTag::ShiftLeft, "1X0", 1, true, "X00"},
      {NumericOpTag::Sll, "1101", -2, false, "0011"},
      {NumericOpTag::Srl, "1101", -1, true, "1010"},
      {NumericOpTag::Sla, "1101", -1, true, "1110"},
      {NumericOpTag::Sra, "1101", -1, true, "1010"},
      {NumericOpTag::Sra, "1101", 2, false, "0011"},
      {NumericOpTag::Rol, "1000", -1, false, "0100"},
      {NumericOpTag::Ror, "1000", 6, false, "0010"},
      {NumericOpTag::RotateLeft, "1000", 1, false, "0001"},
      {NumericOpTag::Sla, "1", -2147483648ll, true, "failure: value does not belong to subtype"},
      {NumericOpTag::Sll, "", 3, false, " (0 downto 1)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(shift(c.op, v(c.vector), {0, true}, c.count, c.is_signed)), c.result)
        << mir::enum_name(c.op) << " " << c.vector << " " << c.count;
  }
  auto digits = [](const char* vector, std::uint32_t bits, bool is_signed) {
    VectorOrError result = to_digit_string(v(vector), bits, is_signed);
    return result.error.empty() ? std::string(result.elements.begin(), result.elements.end())
                                : std::string(result.error);
  };
  EXPECT_EQ(digits("10110", 4, true), "F6");
  EXPECT_EQ(digits("10110", 4, false), "16");
  EXPECT_EQ(digits("", 3, true), "index does not belong to the index range");
}

TEST(NumericStdConversions, Logical) {
  Recorder r;
  mir::NumericOp and_op{NumericOpTag::Logic, mir::LogicOp::And};
  EXPECT_EQ(text_of(logical_vector(and_op, Operand::vector(v("110")), Operand::vector(v("1010")), r.sink())),
            "UUU");
  EXPECT_EQ(r.reports,
            std::vector<std::string>{"03 STD_LOGIC_1164.\"and\": arguments of overloaded 'and' operator "
                                     "are not of the same length"});
  Recorder stopping{{}, true};
  EXPECT_EQ(
      text_of(logical_vector(and_op, Operand::vector(v("110")), Operand::vector(v("1010")), stopping.sink())),
      "failure: ");
  EXPECT_EQ(text_of(logical_vector(and_op, Operand::vector(v("1H0")), Operand::ulogic(3), r.sink())),
            "110 (1 to 3)");
  mir::NumericOp not_op{NumericOpTag::Not, mir::LogicOp::And};
  EXPECT_EQ(text_of(logical_vector(not_op, Operand::vector(v("1LX")), {}, r.sink())), "01X");
}

struct ArithmeticCase {
  NumericOpTag op;
  bool is_signed;
  Operand left;
  Operand right;
  std::string result;
  std::vector<std::string> reports;
};

TEST(NumericStdArithmetic, OperandForms) {
  Vec u11 = v("11"), u001 = v("001"), u01 = v("01"), u1X = v("1X"), s100 = v("100"), s101 = v("101"),
      s010 = v("010"), sH01 = v("H01"), s111 = v("111"), s011 = v("011"), sH11 = v("H11"), u0011 = v("0011"),
      none = v(""), u1 = v("1"), u00 = v("00"), s0111 = v("0111"), u0000 = v("0000");
  const std::string divmod = "02 NUMERIC_STD.DIVMOD: DIV, MOD, or REM by zero";
  const std::string internal = "02 NUMERIC_STD.DIVMOD: internal error in the division algorithm";
  const std::string index_failure = "failure: index does not belong to the index range";
  const ArithmeticCase cases[] = {
      {NumericOpTag::Add, false, Operand::vector(u11), Operand::vector(u001), "100", {}},
      {NumericOpTag::Add, false, Operand::vector(u11), Operand::integer(1), "00", {}},
      {NumericOpTag::Add, false, Operand::vector(u01), Operand::integer(7), "00", {TRUNCATED_U}},
      {NumericOpTag::Sub, false, Operand::integer(1), Operand::vector(u01), "00", {}},
      {NumericOpTag::Sub, true, Operand::vector(u01), Operand::integer(-1), "10", {}},
      {NumericOpTag::Add, false, Operand::vector(u1X), Operand::vector(u01), "XX", {}},
      {NumericOpTag::Add, false, Operand::vector(u1X), Operand::integer(9), "XX", {TRUNCATED_U}},
      {NumericOpTag::Add, false, Operand::vector(none), Operand::vector(u01), " (0 downto 1)", {}},
      {NumericOpTag::Mul, true, Operand::vector(u11), Operand::vector(u11), "0001", {}},
      {NumericOpTag::Mul, false, Operand::vector(u11), Operand::integer(3), "1001", {}},
      // By zero, DIVMOD sets the quotient bit above the dividend: no such bit unless the divisor is longer.
      {NumericOpTag::Div, false, Operand::vector(s100), Operand::vector(u00), index_failure, {divmod}},
      {NumericOpTag::Mod, true, Operand::vector(s100), Operand::vector(u00), index_failure, {divmod}},
      {NumericOpTag::Rem, false, Operand::vector(u0011), Operand::integer(0), index_failure, {divmod}},
      {NumericOpTag::Div, false, Operand::integer(0), Operand::vector(u00), index_failure, {divmod}},
      {NumericOpTag::Div,
       false,
       Operand::vector(s101),
       Operand::vector(u0000),
       "111",
       {divmod, internal, internal}},
      {NumericOpTag::Rem,
       false,
       Operand::vector(s101),
       Operand::vector(u0000),
       "0101",
       {divmod, internal, internal}},
      {NumericOpTag::Div,
       true,
       Operand::vector(s101),
       Operand::vector(u0000),
       "001",
       {divmod, internal, internal}},
      {NumericOpTag::Mod,
       true,
       Operand::vector(s101),
       Operand::vector(u0000),
       "1101",
       {divmod, internal, internal}},
      {NumericOpTag::Rem, true, Operand::vector(s010), Operand::vector(u0000), "0010", {divmod, internal}},
      {NumericOpTag::Rem, true, Operand::vector(s101), Operand::vector(s010), "111", {}},
      {NumericOpTag::Rem, true, Operand::vector(sH01), Operand::vector(s010), "111", {}},
      {NumericOpTag::Mod, true, Operand::vector(s111), Operand::vector(s011), "010", {}},
      {NumericOpTag::Mod, true, Operand::vector(sH11), Operand::vector(s011), "001", {}},
      // An unsigned dividend with its leftmost bit set is no negative one: 7 mod 3.
      {NumericOpTag::Mod, false, Operand::vector(s111), Operand::vector(s011), "001", {}},
      {NumericOpTag::Div, false, Operand::vector(u11), Operand::integer(9), "00", {}},
      {NumericOpTag::Rem,
       false,
       Operand::integer(9),
       Operand::vector(u11),
       "failure: element count does not match",
       {}},
      {NumericOpTag::Mod, false, Operand::integer(9), Operand::vector(u11), "00", {}},
      {NumericOpTag::Div,
       false,
       Operand::integer(9),
       Operand::vector(u01),
       "01",
       {"01 NUMERIC_STD.\"/\": Quotient Truncated"}},
      {NumericOpTag::Rem, false, Operand::vector(u0011), Operand::integer(32), "0011", {}},
      {NumericOpTag::Rem, true, Operand::vector(s0111), Operand::integer(-100), "0111", {}},
      {NumericOpTag::Add, false, Operand::vector(none), Operand::ulogic(3), "1 (0 to 0)", {}},
      {NumericOpTag::Sub,
       false,
       Operand::vector(none),
       Operand::ulogic(3),
       "failure: index does not belong to the index range",
       {}},
      {NumericOpTag::Add,
       true,
       Operand::vector(none),
       Operand::ulogic(3),
       "failure: index does not belong to the index range",
       {}},
      {NumericOpTag::Sub, false, Operand::ulogic(3), Operand::vector(u1), "0", {}},
      {NumericOpTag::Add, false, Operand::vector(u01), Operand::ulogic(7), "10", {}},
      {NumericOpTag::Minimum, true, Operand::vector(u11), Operand::integer(0), "11", {}},
      {NumericOpTag::Maximum, false, Operand::integer(5), Operand::vector(u11), "11", {TRUNCATED_U}},
  };
  for (const ArithmeticCase& c : cases) {
    Recorder r;
    EXPECT_EQ(text_of(arithmetic(c.op, c.is_signed, c.left, c.right, r.sink())), c.result)
        << mir::enum_name(c.op) << " " << c.is_signed;
    EXPECT_EQ(r.reports, c.reports) << mir::enum_name(c.op);
  }
  EXPECT_EQ(text_of(negate_or_abs(NumericOpTag::Abs, v("100"))), "100");
  EXPECT_EQ(text_of(negate_or_abs(NumericOpTag::Neg, v("011"))), "101");
  EXPECT_EQ(text_of(negate_or_abs(NumericOpTag::Abs, v("LH"))), "01");
  EXPECT_EQ(text_of(negate_or_abs(NumericOpTag::Neg, v("1Z"))), "XX");
  EXPECT_EQ(text_of(negate_or_abs(NumericOpTag::Neg, v(""))), " (0 downto 1)");
  Vec ones(65, 3);
  EXPECT_EQ(text_of(arithmetic(NumericOpTag::Mul, false, Operand::vector(ones), Operand::vector(ones),
                               Recorder().sink())),
            std::string(64, '1') + "0" + std::string(64, '0') + "1");
}

TEST(NumericStdRelations, IntegerOperands) {
  struct Case {
    NumericOpTag op;
    bool is_signed;
    Operand left;
    Operand right;
    std::uint64_t result;
    std::vector<std::string> reports;
  };
  Vec u10 = v("10"), none = v(""), u0X = v("0X"), u00 = v("00"), u01 = v("01"), m1 = v("1-"), m11 = v("11"),
      u1U = v("1U"), u1X = v("1X"), s1 = v("1");
  Vec wide(100, 3), narrow(64, 3);
  const Case cases[] = {
      {NumericOpTag::Eq, false, Operand::vector(u10), Operand::integer(2), 1, {}},
      {NumericOpTag::Lt, false, Operand::vector(u10), Operand::integer(5), 1, {}},
      {NumericOpTag::Lt, true, Operand::vector(u10), Operand::integer(0), 1, {}},
      {NumericOpTag::Gt, true, Operand::integer(-1), Operand::vector(wide), 0, {}},
      {NumericOpTag::Ne,
       false,
       Operand::vector(none),
       Operand::integer(3),
       1,
       {"01 NUMERIC_STD.\"/=\": null argument detected, returning TRUE"}},
      {NumericOpTag::Eq,
       false,
       Operand::vector(none),
       Operand::vector(u10),
       0,
       {"01 NUMERIC_STD.\"=\": null argument detected, returning FALSE"}},
      {NumericOpTag::Ge,
       false,
       Operand::vector(u0X),
       Operand::vector(u00),
       0,
       {"01 NUMERIC_STD.\">=\": metavalue detected, returning FALSE"}},
      {NumericOpTag::Gt, false, Operand::vector(wide), Operand::vector(narrow), 1, {}},
      {NumericOpTag::Eq, true, Operand::vector(wide), Operand::integer(-1), 1, {}},
      {NumericOpTag::Lt, false, Operand::vector(wide), Operand::integer(2147483647), 0, {}},
      {NumericOpTag::MatchLt,
       false,
       Operand::vector(m1),
       Operand::vector(m11),
       1,
       {"12 NUMERIC_STD.\"?<\": '-' found in compare string"}},
      {NumericOpTag::MatchEq, false, Operand::vector(m1), Operand::vector(m11), 3, {}},
      {NumericOpTag::MatchEq, false, Operand::vector(u1U), Operand::vector(m11), 0, {}},
      {NumericOpTag::MatchNe, false, Operand::vector(u1X), Operand::vector(u01), 1, {}},
      {NumericOpTag::MatchEq, false, Operand::vector(u01), Operand::integer(5), 3, {TRUNCATED_U}},
      {NumericOpTag::MatchEq, true, Operand::vector(s1), Operand::vector(m11), 3, {}},
      {NumericOpTag::MatchGe, true, Operand::integer(-2), Operand::vector(u10), 3, {}},
  };
  for (const Case& c : cases) {
    Recorder r;
    bool matching = c.op >= NumericOpTag::MatchEq && c.op <= NumericOpTag::MatchGe;
    ScalarResult result = matching ? match_relation(c.op, c.is_signed, c.left, c.right, r.sink())
                                   : relation(c.op, c.is_signed, c.left, c.right, r.sink());
    EXPECT_EQ(result.value, c.result) << mir::enum_name(c.op);
    EXPECT_EQ(r.reports, c.reports) << mir::enum_name(c.op);
  }
}

}  // namespace
}  // namespace runtime::interpreter::ieee::numeric_std
