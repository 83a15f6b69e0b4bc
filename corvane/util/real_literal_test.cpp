#include "util/real_literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

struct Case {
  std::string_view integer;
  std::string_view fraction;
  unsigned base;
  std::int64_t exponent;
  std::optional<double> value;  // nothing: the literal overflows
};

constexpr std::nullopt_t TOO_LARGE = std::nullopt;

// Expected values are the doubles nearest to the exact rational value of each literal.
TEST(RealLiteral, RoundsTheExactValueToNearest) {
  const Case cases[] = {
      {"6", "6", 7, -1, 0x1.f58d0fac687d6p-1},
      {"0", "1", 3, 0, 0x1.5555555555555p-2},
      {"1", "1", 2, 0, 0x1.8000000000000p+0},
      {"1", "0", 2, -1074, 0x0.0000000000001p-1022},
      {"1", "0", 2, -1075, 0.0},
      {"1", "1", 2, -1075, 0x0.0000000000001p-1022},
      {"1", "11111111111111111111111111111111111111111111111111111", 2, 1023, TOO_LARGE},
      {"1", "1111111111111111111111111111111111111111111111111111", 2, 1023, 0x1.fffffffffffffp+1023},
      {"1", "111111111111111111111111111111111111111111111111111101", 2, 1023, 0x1.fffffffffffffp+1023},
      {"1_0", "2_5", 10, 0, 0x1.4800000000000p+3},
      {"1", "7976931348623157", 10, 308, 0x1.fffffffffffffp+1023},
      {"1", "8", 10, 308, TOO_LARGE},
      {"4", "9", 10, -324, 0x0.0000000000001p-1022},
      {"2", "4", 10, -324, 0.0},
      {"0", "1", 10, 0, 0x1.999999999999ap-4},
      {"C", "C", 13, -5, 0x1.23f876dabe4f0p-15},
      {"0", "1234_5601_2345_6012_3456_0123_4560", 7, 0, 0x1.8e33b0955bbd4p-3},
      {"0", "000", 5, 5, 0.0},
      {"2", "2_1", 3, 40, 0x1.d4abbc00ab1fcp+64},
      {"A", "A", 11, -300, 0x0.000c471a1e147p-1022},
      {"1", "1", 15, 262, 0x1.9f6ce3e9f36e8p+1023},
      {"0", "0000000001", 9, -330, 0.0},
      {"1", "0", 10, 22, 0x1.0f0cf064dd592p+73},
      {"1", "0", 10, 23, 0x1.52d02c7e14af6p+76},
      {"9007199254740993", "0", 10, 0, 0x1.0000000000000p+53},
      {"2", "2250738585072011", 10, -308, 0x0.fffffffffffffp-1022},
      {"1", "0", 6, -415, 0x0.0000000000002p-1022},
      {"D", "D", 14, 10, 0x1.d506b31500000p+41},
      {"322A", "706294943638A7010523843823923917934", 11, 28, 0x1.e57e5c29749e8p+108},
  };
  for (const Case& c : cases) {
    util::Result<double, util::RealLiteralError> got =
        util::real_literal_value(c.integer, c.fraction, c.base, c.exponent);
    SCOPED_TRACE(std::string(c.integer) + "." + std::string(c.fraction) + " base " + std::to_string(c.base) +
                 " E" + std::to_string(c.exponent));
    if (!c.value) {
      ASSERT_FALSE(got.ok());
      EXPECT_EQ(got.error(), util::RealLiteralError::Overflow);
    } else {
      ASSERT_TRUE(got.ok());
      EXPECT_EQ(got.value(), *c.value);
    }
  }
}

TEST(RealLiteral, FarExponentsNeedNoArithmetic) {
  EXPECT_EQ(util::real_literal_value("1", "0", 10, 2147483647).error(), util::RealLiteralError::Overflow);
  EXPECT_EQ(util::real_literal_value("1", "0", 16, -2147483648LL).value(), 0.0);
  EXPECT_EQ(util::real_literal_value("0", "0", 16, 2147483647).value(), 0.0);
}

TEST(RealLiteral, DigitsOutsideTheBaseAreRefused) {
  EXPECT_EQ(util::real_literal_value("9", "0", 8, 0).error(), util::RealLiteralError::InvalidDigit);
  EXPECT_EQ(util::real_literal_value("1", "G", 16, 0).error(), util::RealLiteralError::InvalidDigit);
  EXPECT_EQ(util::real_literal_value("1", "f", 16, 0).value(), 1.9375);
}

}  // namespace
