#include "runtime/interpreter/ieee/std_logic_1164.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace runtime::interpreter::ieee {
namespace {

using mir::LogicOp;

// Elements are written as the package writes them: "UX01ZWLH-".
constexpr std::string_view CHARS = "UX01ZWLH-";

std::vector<std::uint8_t> v(std::string_view text) {
  std::vector<std::uint8_t> codes;
  for (char c : text) codes.push_back(static_cast<std::uint8_t>(CHARS.find(c)));
  return codes;
}

std::string s(std::span<const std::uint8_t> codes) {
  std::string text;
  for (std::uint8_t c : codes) text += CHARS[c];
  return text;
}

// The package's tables, row by left operand, as its text lists them.
const char* const AND_ROWS[9] = {"UU0UUU0UU", "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX",
                                 "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX"};
const char* const OR_ROWS[9] = {"UUU1UUU1U", "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X",
                                "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X"};
const char* const XOR_ROWS[9] = {"UUUUUUUUU", "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX",
                                 "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX"};
const char* const RESOLUTION_ROWS[9] = {"UUUUUUUUU", "UXXXXXXXX", "UX0X0000X", "UXX11111X", "UX01ZWLHX",
                                        "UX01WWWWX", "UX01LWLWX", "UX01HWWHX", "UXXXXXXXX"};
constexpr std::string_view NOT_ROW = "UX10XX10X";
constexpr std::string_view X01_ROW = "XX01XX01X";

std::uint8_t code(char c) { return static_cast<std::uint8_t>(CHARS.find(c)); }

std::uint8_t table(const char* const rows[9], std::uint8_t a, std::uint8_t b) { return code(rows[a][b]); }

std::uint8_t reference_logic(LogicOp op, std::uint8_t a, std::uint8_t b) {
  switch (op) {
    case LogicOp::And:
      return table(AND_ROWS, a, b);
    case LogicOp::Nand:
      return code(NOT_ROW[table(AND_ROWS, a, b)]);
    case LogicOp::Or:
      return table(OR_ROWS, a, b);
    case LogicOp::Nor:
      return code(NOT_ROW[table(OR_ROWS, a, b)]);
    case LogicOp::Xor:
      return table(XOR_ROWS, a, b);
    case LogicOp::Xnor:
      return code(NOT_ROW[table(XOR_ROWS, a, b)]);
  }
  return 0;
}

// The package's reduction: fold from the right starting at '1' (and) or '0' (or, xor), then not.
std::uint8_t reference_reduce(LogicOp op, const std::vector<std::uint8_t>& vector) {
  LogicOp base = op == LogicOp::Nand   ? LogicOp::And
                 : op == LogicOp::Nor  ? LogicOp::Or
                 : op == LogicOp::Xnor ? LogicOp::Xor
                                       : op;
  std::uint8_t result = base == LogicOp::And ? code('1') : code('0');
  for (std::size_t i = vector.size(); i-- > 0;) result = reference_logic(base, vector[i], result);
  return base == op ? result : code(NOT_ROW[result]);
}

const LogicOp ALL_OPS[] = {LogicOp::And, LogicOp::Nand, LogicOp::Or,
                           LogicOp::Nor, LogicOp::Xor,  LogicOp::Xnor};

std::vector<std::vector<std::uint8_t>> all_vectors(std::size_t width) {
  std::vector<std::vector<std::uint8_t>> vectors;
  std::size_t count = 1;
  for (std::size_t i = 0; i < width; ++i) count *= 9;
  for (std::size_t n = 0; n < count; ++n) {
    std::vector<std::uint8_t> vector;
    vector.reserve(width);
    std::size_t rest = n;
    for (std::size_t i = 0; i < width; ++i, rest /= 9) vector.push_back(static_cast<std::uint8_t>(rest % 9));
    vectors.push_back(vector);
  }
  return vectors;
}

TEST(StdLogic1164, ExhaustiveUpToThreeElements) {
  for (std::size_t width = 0; width <= 3; ++width) {
    auto vectors = all_vectors(width);
    for (const auto& a : vectors) {
      Elements inverted = not_vector(a);
      for (std::size_t i = 0; i < width; ++i) ASSERT_EQ(inverted[i], code(NOT_ROW[a[i]]));
      for (LogicOp op : ALL_OPS) {
        ASSERT_EQ(reduce_vector(op, a), reference_reduce(op, a)) << s(a);
        for (std::uint8_t scalar = 0; scalar < 9; ++scalar) {
          Elements right = logic_vector_scalar(op, scalar, a, true);
          Elements left = logic_vector_scalar(op, scalar, a, false);
          for (std::size_t i = 0; i < width; ++i) {
            ASSERT_EQ(right[i], reference_logic(op, a[i], scalar));
            ASSERT_EQ(left[i], reference_logic(op, scalar, a[i]));
          }
        }
        for (const auto& b : vectors) {
          Elements result = logic_vectors(op, a, b);
          for (std::size_t i = 0; i < width; ++i) ASSERT_EQ(result[i], reference_logic(op, a[i], b[i]));
        }
      }
      std::uint8_t resolved = code('Z');
      for (std::uint8_t d : a) resolved = table(RESOLUTION_ROWS, resolved, d);
      ASSERT_EQ(resolve_vector(a), width == 1 ? a[0] : resolved) << s(a);
      std::vector<std::uint64_t> words(a.begin(), a.end());
      ASSERT_EQ(resolve_words(words), resolve_vector(a)) << s(a);
      bool meta = false;
      for (std::uint8_t d : a) meta = meta || X01_ROW[d] == 'X';
      ASSERT_EQ(has_metavalue(a), meta);
    }
  }
}

std::vector<std::uint8_t> random_vector(std::mt19937& random, std::size_t width, int meta_percent) {
  std::vector<std::uint8_t> vector(width);
  const std::uint8_t strong[] = {2, 3, 6, 7};
  for (auto& e : vector) {
    e = static_cast<int>(random() % 100) < meta_percent ? static_cast<std::uint8_t>(random() % 9)
                                                        : strong[random() % 4];
  }
  return vector;
}

TEST(StdLogic1164, RandomVectorsUpTo200) {
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::size_t width = 1 + random() % 200;
    int meta = round % 3 == 0 ? 0 : round % 3 == 1 ? 1 : 30;
    auto a = random_vector(random, width, meta);
    auto b = random_vector(random, width, meta);
    for (LogicOp op : ALL_OPS) {
      Elements result = logic_vectors(op, a, b);
      for (std::size_t i = 0; i < width; ++i) ASSERT_EQ(result[i], reference_logic(op, a[i], b[i])) << width;
      std::uint8_t scalar = b[0];
      Elements with_scalar = logic_vector_scalar(op, scalar, a, true);
      for (std::size_t i = 0; i < width; ++i) ASSERT_EQ(with_scalar[i], reference_logic(op, a[i], scalar));
      ASSERT_EQ(reduce_vector(op, a), reference_reduce(op, a));
    }
    Elements inverted = not_vector(a);
    for (std::size_t i = 0; i < width; ++i) ASSERT_EQ(inverted[i], code(NOT_ROW[a[i]]));
  }
}

TEST(StdLogic1164, Examples) {
  EXPECT_EQ(s(logic_vectors(LogicOp::And, v("1HL0"), v("0101"))), "0100");
  EXPECT_EQ(s(logic_vectors(LogicOp::And, v("1X0Z"), v("1111"))), "1X0X");
  EXPECT_EQ(s(not_vector(v("LH-Z"))), "10XX");
  EXPECT_EQ(reduce_vector(LogicOp::And, {}), code('1'));
  EXPECT_EQ(reduce_vector(LogicOp::Or, {}), code('0'));
  EXPECT_EQ(reduce_vector(LogicOp::Nand, {}), code('0'));
  EXPECT_EQ(reduce_vector(LogicOp::Nor, {}), code('1'));
  EXPECT_EQ(reduce_vector(LogicOp::Xnor, {}), code('1'));
  EXPECT_EQ(reduce_vector(LogicOp::Xor, v("1H1")), code('1'));
  EXPECT_EQ(reduce_vector(LogicOp::And, v("1U")), code('U'));
  EXPECT_EQ(s(to_01_vector(v("1H0L"), code('X'))), "1100");
  EXPECT_EQ(s(to_01_vector(v("1U"), code('X'))), "XX");
  EXPECT_EQ(resolve_vector(v("0H")), code('0'));
  EXPECT_EQ(resolve_vector(v("10")), code('X'));
  EXPECT_EQ(resolve_vector({}), code('Z'));
  EXPECT_EQ(resolve_vector(v("-")), code('-'));
  EXPECT_EQ(resolve_words(std::vector<std::uint64_t>{code('-')}), code('-'));
  EXPECT_EQ(resolve_words({}), code('Z'));
  EXPECT_FALSE(resolve_words(std::vector<std::uint64_t>{code('1'), 9}));
  EXPECT_FALSE(resolve_words(std::vector<std::uint64_t>{std::uint64_t{1} << 32}));
  EXPECT_EQ(s(map_vector(mir::MapTarget::ToX01Z, mir::ElementKind::StdUlogic, v("UXZWLH-"))), "XXZX01X");
  EXPECT_EQ(s(map_vector(mir::MapTarget::ToUX01, mir::ElementKind::StdUlogic, v("UXZWLH-"))), "UXXX01X");
  const std::uint8_t bits[] = {0, 1, 1};
  EXPECT_EQ(s(map_vector(mir::MapTarget::ToX01, mir::ElementKind::Bit, bits)), "011");
  Elements bit_vector = to_bit_vector(v("1L-H"), 1);
  EXPECT_EQ(std::vector<std::uint8_t>(bit_vector.begin(), bit_vector.end()),
            (std::vector<std::uint8_t>{1, 0, 1, 1}));
}

std::string text_of(const VectorOrError& result) {
  if (!result.error.empty()) return std::string("error: ") + std::string(result.error);
  return std::string(result.elements.begin(), result.elements.end());
}

TEST(StdLogic1164, DigitStrings) {
  EXPECT_EQ(text_of(to_digit_string(v("ZZZZ1"), 4)), "ZX");
  EXPECT_EQ(text_of(to_digit_string(v("11111"), 4)), "1F");
  EXPECT_EQ(text_of(to_digit_string(v("1010"), 3)), "12");
  EXPECT_EQ(text_of(to_digit_string(v("HLHL"), 4)), "A");
  EXPECT_EQ(text_of(to_digit_string(v("Z0000"), 4)), "Z0");
  EXPECT_EQ(text_of(to_digit_string(v("1ZZZZ"), 4)), "1Z");
  EXPECT_EQ(text_of(to_digit_string(v("UZ01LHHL0110"), 4)), "X66");
  EXPECT_EQ(text_of(to_digit_string(v("W-0ZZZ"), 3)), "XZ");
  EXPECT_EQ(text_of(to_digit_string({}, 4)), "error: index does not belong to the index range");
  const std::uint8_t beyond[] = {2, 3, 9, 2};
  EXPECT_DEATH(to_digit_string(beyond, 4), "STD_ULOGIC position 9 is out of range");
}

std::string shifted(mir::ShiftOp op, std::string_view vector, std::int64_t amount) {
  VectorOrError result = shift_vector(op, v(vector), amount);
  return result.error.empty() ? s(result.elements) : std::string(result.error);
}

TEST(StdLogic1164, Shifts) {
  using mir::ShiftOp;
  EXPECT_EQ(shifted(ShiftOp::Sll, "1HL0X", -1), shifted(ShiftOp::Srl, "1HL0X", 1));
  EXPECT_EQ(shifted(ShiftOp::Srl, "1HL0X", 1), "01HL0");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1HL0X", 2), "L0X00");
  EXPECT_EQ(shifted(ShiftOp::Rol, "1000", 5), "0001");
  EXPECT_EQ(shifted(ShiftOp::Ror, "1000", 5), "0100");
  EXPECT_EQ(shifted(ShiftOp::Rol, "1000", -1), "0100");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1111", 7), "0000");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1111", 2147483647), "value does not belong to subtype");
  EXPECT_EQ(shifted(ShiftOp::Srl, "1111", 2147483647), "value does not belong to subtype");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1111", -2147483647), "value does not belong to subtype");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1111", 2147483646), "0000");
  EXPECT_EQ(shifted(ShiftOp::Rol, "1000", 2147483647), "0100");
  EXPECT_EQ(shifted(ShiftOp::Rol, "", 5), "");
  EXPECT_EQ(shifted(ShiftOp::Ror, "", -2147483647), "");
  EXPECT_EQ(shifted(ShiftOp::Sll, "1", -2147483648ll), "value does not belong to subtype");
}

}  // namespace
}  // namespace runtime::interpreter::ieee
