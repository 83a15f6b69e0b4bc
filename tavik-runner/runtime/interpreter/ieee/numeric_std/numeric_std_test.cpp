#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"
#include "runtime/interpreter/ieee/numeric_std/conversions.h"
#include "runtime/interpreter/ieee/numeric_std/numeric_std_test_support.h"
#include "runtime/interpreter/ieee/numeric_std/relations.h"

namespace runtime::interpreter::ieee::numeric_std {
namespace {

using mir::NumericOpTag;
using namespace ieee::test;

struct Expected {
  std::string elements;  // "null" for NAU/NAS
  std::vector<std::string> reports;
};

std::string text_of(const VectorResult& result) {
  if (result.failed()) return "failure: " + std::string(result.error);
  if (result.kind == VectorResult::Kind::Ranged && result.elements.empty()) return "null";
  return s(result.elements);
}

const char* quoted_symbol(NumericOpTag op) {
  switch (op) {
    case NumericOpTag::Eq:
      return "=";
    case NumericOpTag::Ne:
      return "/=";
    case NumericOpTag::Lt:
      return "<";
    case NumericOpTag::Le:
      return "<=";
    case NumericOpTag::Gt:
      return ">";
    case NumericOpTag::Ge:
      return ">=";
    case NumericOpTag::MatchEq:
      return "?=";
    case NumericOpTag::MatchNe:
      return "?/=";
    case NumericOpTag::MatchLt:
      return "?<";
    case NumericOpTag::MatchLe:
      return "?<=";
    case NumericOpTag::MatchGt:
      return "?>";
    default:
      return "?>=";
  }
}

// The package's arithmetic on two vectors.
Expected reference_arithmetic(NumericOpTag op, bool is_signed, const Vec& a, const Vec& b) {
  if (a.empty() || b.empty()) return {"null", {}};
  std::size_t length = op == NumericOpTag::Mul                              ? a.size() + b.size()
                       : op == NumericOpTag::Div                            ? a.size()
                       : op == NumericOpTag::Rem || op == NumericOpTag::Mod ? b.size()
                                                                            : std::max(a.size(), b.size());
  auto x = bits_of(a);
  auto y = bits_of(b);
  if (!x || !y) return {std::string(length, 'X'), {}};
  Bits result;
  std::vector<std::string> reports;
  switch (op) {
    case NumericOpTag::Add:
      result = add(extend(*x, length, is_signed), extend(*y, length, is_signed), 0);
      break;
    case NumericOpTag::Sub:
      result = add(extend(*x, length, is_signed), invert(extend(*y, length, is_signed)), 1);
      break;
    case NumericOpTag::Mul:
      result = multiply(extend(*x, length, is_signed), extend(*y, length, is_signed));
      break;
    case NumericOpTag::Minimum:
    case NumericOpTag::Maximum: {
      Bits l = extend(*x, length, is_signed);
      Bits r = extend(*y, length, is_signed);
      bool less = compare_bits(l, r, is_signed) < 0;
      result = (op == NumericOpTag::Minimum) == less ? l : r;
      break;
    }
    default: {
      bool left_negative = is_signed && (*x)[0] == 1;
      bool right_negative = is_signed && (*y)[0] == 1;
      Bits num = left_negative ? negate(*x) : *x;
      Bits den = right_negative ? negate(*y) : *y;
      Bits quotient;
      Bits remainder;
      if (is_zero(den)) {
        // DIVMOD with no top bit: QUOT(NUM'length) must exist, then every step keeps TEMP = "0" & NUM.
        reports.push_back("02 NUMERIC_STD.DIVMOD: DIV, MOD, or REM by zero");
        if (b.size() <= a.size()) return {"failure: index does not belong to the index range", reports};
        for (int bit : num) {
          if (bit == 1) reports.push_back("02 NUMERIC_STD.DIVMOD: internal error in the division algorithm");
        }
        quotient = Bits(a.size(), 1);
        remainder = extend(num, b.size(), false);
      } else {
        divmod(num, den, quotient, remainder);
      }
      if (op == NumericOpTag::Div) {
        result = left_negative != right_negative ? negate(quotient) : quotient;
      } else if (op == NumericOpTag::Rem) {
        result = left_negative ? negate(remainder) : remainder;
      } else if (right_negative && a[0] == 3) {
        result = negate(remainder);
      } else if (right_negative && !is_zero(remainder)) {
        result = add(remainder, invert(den), 1);
      } else if (is_signed && a[0] == 3 && !is_zero(remainder)) {
        result = add(den, invert(remainder), 1);
      } else {
        result = remainder;
      }
    }
  }
  return {s(codes_of(result)), reports};
}

Expected reference_relation(NumericOpTag op, bool is_signed, const Vec& a, const Vec& b) {
  bool ne = op == NumericOpTag::Ne;
  std::string answer = ne ? "TRUE" : "FALSE";
  std::string prefix = std::string("01 NUMERIC_STD.\"") + quoted_symbol(op) + "\": ";
  if (a.empty() || b.empty())
    return {ne ? "1" : "0", {prefix + "null argument detected, returning " + answer}};
  auto x = bits_of(a);
  auto y = bits_of(b);
  if (!x || !y) return {ne ? "1" : "0", {prefix + "metavalue detected, returning " + answer}};
  std::size_t n = std::max(a.size(), b.size());
  int c = compare_bits(extend(*x, n, is_signed), extend(*y, n, is_signed), is_signed);
  bool holds = op == NumericOpTag::Eq   ? c == 0
               : op == NumericOpTag::Ne ? c != 0
               : op == NumericOpTag::Lt ? c < 0
               : op == NumericOpTag::Le ? c <= 0
               : op == NumericOpTag::Gt ? c > 0
                                        : c >= 0;
  return {holds ? "1" : "0", {}};
}

// "?=" of two STD_ULOGIC values, as IEEE 1076-2008 tabulates it.
char match_equal(char a, char b) {
  if (a == '-' || b == '-') return '1';
  if (a == 'U' || b == 'U') return 'U';
  auto x01 = [](char c) { return c == 'L' ? '0' : c == 'H' ? '1' : c == '0' || c == '1' ? c : 'X'; };
  char p = x01(a);
  char q = x01(b);
  if (p == 'X' || q == 'X') return 'X';
  return p == q ? '1' : '0';
}

Expected reference_match(NumericOpTag op, bool is_signed, const Vec& a, const Vec& b) {
  std::string prefix = std::string("NUMERIC_STD.\"") + quoted_symbol(op) + "\": ";
  if (a.empty() || b.empty()) return {"X", {"01 " + prefix + "null detected, returning X"}};
  if (op == NumericOpTag::MatchEq || op == NumericOpTag::MatchNe) {
    std::size_t n = std::max(a.size(), b.size());
    auto widen = [&](const Vec& e) {
      Vec out(n - e.size(), is_signed ? e[0] : 2);
      out.insert(out.end(), e.begin(), e.end());
      return s(out);
    };
    std::string l = widen(a);
    std::string r = widen(b);
    char result = '1';
    for (std::size_t i = 0; i < n; ++i) {
      char m = match_equal(l[i], r[i]);
      if (m == 'U') return {op == NumericOpTag::MatchEq ? "U" : "U", {}};
      if (m == 'X') result = 'X';
      if (m == '0' && result != 'X') result = '0';
    }
    if (op == NumericOpTag::MatchNe && result != 'X') result = result == '1' ? '0' : '1';
    return {std::string(1, result), {}};
  }
  if (s(a).find('-') != std::string::npos || s(b).find('-') != std::string::npos) {
    return {"X", {"12 " + prefix + "'-' found in compare string"}};
  }
  auto x = bits_of(a);
  auto y = bits_of(b);
  if (!x || !y) return {"X", {}};
  std::size_t n = std::max(a.size(), b.size());
  int c = compare_bits(extend(*x, n, is_signed), extend(*y, n, is_signed), is_signed);
  bool holds = op == NumericOpTag::MatchLt   ? c < 0
               : op == NumericOpTag::MatchLe ? c <= 0
               : op == NumericOpTag::MatchGt ? c > 0
                                             : c >= 0;
  return {holds ? "1" : "0", {}};
}

const NumericOpTag ARITHMETIC[] = {NumericOpTag::Add,     NumericOpTag::Sub,    NumericOpTag::Mul,
                                   NumericOpTag::Div,     NumericOpTag::Rem,    NumericOpTag::Mod,
                                   NumericOpTag::Minimum, NumericOpTag::Maximum};
const NumericOpTag RELATIONS[] = {NumericOpTag::Eq, NumericOpTag::Ne, NumericOpTag::Lt,
                                  NumericOpTag::Le, NumericOpTag::Gt, NumericOpTag::Ge};
const NumericOpTag MATCHES[] = {NumericOpTag::MatchEq, NumericOpTag::MatchNe, NumericOpTag::MatchLt,
                                NumericOpTag::MatchLe, NumericOpTag::MatchGt, NumericOpTag::MatchGe};

void check_pair(bool is_signed, const Vec& a, const Vec& b) {
  for (NumericOpTag op : ARITHMETIC) {
    Recorder recorder;
    VectorResult result = arithmetic(op, is_signed, Operand::vector(a), Operand::vector(b), recorder.sink());
    Expected expected = reference_arithmetic(op, is_signed, a, b);
    ASSERT_EQ(text_of(result), expected.elements)
        << mir::enum_name(op) << " " << is_signed << " " << s(a) << " " << s(b);
    ASSERT_EQ(recorder.reports, expected.reports) << mir::enum_name(op) << " " << s(a) << " " << s(b);
  }
  for (NumericOpTag op : RELATIONS) {
    Recorder recorder;
    ScalarResult result = relation(op, is_signed, Operand::vector(a), Operand::vector(b), recorder.sink());
    Expected expected = reference_relation(op, is_signed, a, b);
    ASSERT_EQ(std::to_string(result.value), expected.elements)
        << mir::enum_name(op) << " " << s(a) << " " << s(b);
    ASSERT_EQ(recorder.reports, expected.reports);
  }
  for (NumericOpTag op : MATCHES) {
    Recorder recorder;
    ScalarResult result =
        match_relation(op, is_signed, Operand::vector(a), Operand::vector(b), recorder.sink());
    Expected expected = reference_match(op, is_signed, a, b);
    ASSERT_EQ(std::string(1, CHARS[result.value]), expected.elements)
        << mir::enum_name(op) << " " << is_signed << " " << s(a) << " " << s(b);
    ASSERT_EQ(recorder.reports, expected.reports);
  }
}

std::vector<Vec> all_vectors(std::size_t width, std::size_t values) {
  std::vector<Vec> vectors;
  std::size_t count = 1;
  for (std::size_t i = 0; i < width; ++i) count *= values;
  for (std::size_t n = 0; n < count; ++n) {
    Vec vector(width);
    std::size_t rest = n;
    for (std::size_t i = 0; i < width; ++i, rest /= values) {
      static constexpr std::uint8_t SIX[] = {2, 3, 6, 7, 1, 8};
      vector[i] = values == 9 ? static_cast<std::uint8_t>(rest % 9) : SIX[rest % values];
    }
    vectors.push_back(vector);
  }
  return vectors;
}

// Every 9-value operand pair up to four elements together; wider pairs with the six values
// '0', '1', 'L', 'H', 'X', '-' (every other metavalue takes the path of 'X').
TEST(NumericStd, ExhaustiveUpToThreeElements) {
  for (std::size_t wa = 0; wa <= 3; ++wa) {
    for (std::size_t wb = 0; wb <= 3; ++wb) {
      std::size_t values = wa + wb <= 4 ? 9 : 6;
      auto left = all_vectors(wa, values);
      auto right = all_vectors(wb, values);
      for (bool is_signed : {false, true}) {
        for (const Vec& a : left) {
          for (const Vec& b : right) {
            check_pair(is_signed, a, b);
            if (HasFatalFailure()) return;
          }
        }
      }
    }
  }
}

Vec random_vector(std::mt19937& random, std::size_t width, int meta_percent) {
  Vec vector(width);
  const std::uint8_t strong[] = {2, 3, 6, 7};
  for (auto& e : vector) {
    e = static_cast<int>(random() % 1000) < meta_percent ? static_cast<std::uint8_t>(random() % 9)
                                                         : strong[random() % 4];
  }
  return vector;
}

TEST(NumericStd, RandomVectorsUpTo200) {
  std::mt19937 random(11);
  for (int round = 0; round < 1500; ++round) {
    std::size_t wa = 1 + random() % 200;
    std::size_t wb = round % 4 == 0 ? wa : 1 + random() % 200;
    int meta = round % 5 == 0 ? 5 : 0;
    Vec a = random_vector(random, wa, meta);
    Vec b = random_vector(random, wb, meta);
    if (round % 7 == 0) std::fill(b.begin(), b.end() - 1, std::uint8_t{2});  // small divisors
    check_pair(round % 2 == 0, a, b);
    if (HasFatalFailure()) return;
  }
}

// Widths on both sides of the word boundaries of the one-word and the multi-word paths, strong or with one
// metavalue in the first element, at the last element or in the last (least significant) word.
TEST(NumericStd, WordBoundaryWidths) {
  std::mt19937 random(13);
  const std::size_t widths[] = {1, 7, 8, 9, 31, 32, 33, 63, 64, 65, 127, 128, 129, 191, 192, 255, 256, 257};
  for (std::size_t wa : widths) {
    for (std::size_t wb : {std::size_t{1}, std::size_t{64}, std::size_t{65}, wa, wa + 1}) {
      for (int meta = 0; meta < 4; ++meta) {
        Vec a = random_vector(random, wa, 0);
        Vec b = random_vector(random, wb, 0);
        if (meta == 1) a[0] = 1;
        if (meta == 2) b[wb - 1] = 0;
        if (meta == 3) a[wa - 1 - random() % std::min<std::size_t>(wa, 64)] = 4;
        check_pair(meta % 2 == 0, a, b);
        check_pair(meta % 2 != 0, b, a);
        if (HasFatalFailure()) return;
      }
      Vec ones(wa, 3);
      Vec others(wb, 3);
      check_pair(false, ones, others);
      check_pair(true, ones, others);
      if (HasFatalFailure()) return;
    }
  }
}

// "+" and "-" of a vector and an integer, in either order, equal the package's form: the integer turned into
// a vector of the other operand's length (with its truncation warning), then the two vectors summed.
TEST(NumericStd, IntegerSumsAsVectorSums) {
  std::mt19937 random(29);
  const std::int64_t integers[] = {0, 1, -1, 7, -8, 1000, INT64_MAX, INT64_MIN};
  for (std::size_t width : {1, 3, 8, 63, 64, 65, 127, 128, 129, 200}) {
    for (int meta : {0, 20}) {
      Vec vector = random_vector(random, width, meta);
      for (std::int64_t integer : integers) {
        for (bool is_signed : {false, true}) {
          if (!is_signed && integer < 0) continue;
          for (NumericOpTag op : {NumericOpTag::Add, NumericOpTag::Sub}) {
            for (bool vector_left : {true, false}) {
              Recorder recorder;
              Operand v = Operand::vector(vector);
              Operand i = Operand::integer(integer);
              VectorResult result =
                  arithmetic(op, is_signed, vector_left ? v : i, vector_left ? i : v, recorder.sink());
              Recorder expected_reports;
              VectorResult converted = to_vector(integer, width, is_signed, expected_reports.sink());
              Codes as_vector = converted.elements;
              VectorResult expected = vector_left ? vector_arithmetic(op, is_signed, vector, as_vector)
                                                  : vector_arithmetic(op, is_signed, as_vector, vector);
              ASSERT_EQ(text_of(result), text_of(expected))
                  << mir::enum_name(op) << " " << width << " " << integer << " " << vector_left;
              ASSERT_EQ(recorder.reports, expected_reports.reports);
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace runtime::interpreter::ieee::numeric_std
