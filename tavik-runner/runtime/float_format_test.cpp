#include "runtime/float_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace runtime::float_format {
namespace {

TEST(RealImage, Table) {
  struct Case {
    double value;
    const char* image;
  };
  const Case cases[] = {
      {1.0, "1.0"},
      {100.0, "1.0e2"},
      {0.001, "1.0e-3"},
      {123.456, "1.23456e2"},
      {1.0e-300, "1.0e-300"},
      {0.1, "1.0e-1"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {5.0e-324, "5.0e-324"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {1.0e23, "9.999999999999999e22"},
      {1.0e22, "1.0e22"},
      {2.0 / 3.0, "6.666666666666666e-1"},
      {-2.5, "-2.5"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {9007199254740993.0, "9.007199254740992e15"},
  };
  for (const Case& c : cases) EXPECT_EQ(real_image(c.value), c.image) << c.image;
}

// The image of `value` reads back as the same double, and is no longer than the shortest form that reads back
// under round-to-nearest-even, except where that form lies exactly halfway to a neighbour.
void check_shortest_round_trip(double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  std::string image = real_image(value);
  double back = std::strtod(image.c_str(), nullptr);
  ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits) << image;
  ShortestDigits digits = shortest_digits(value);
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view reference(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t mantissa = reference.find('e');
  std::size_t count = mantissa - (reference[0] == '-' ? 1 : 0) - (reference.find('.') < mantissa ? 1 : 0);
  ASSERT_GE(digits.count, count) << image << " " << reference;
  if (digits.count > count) {
    long double tie = std::strtold(std::string(reference).c_str(), nullptr);
    long double below = std::nextafter(value, -INFINITY);
    long double above = std::nextafter(value, INFINITY);
    long double v = value;
    ASSERT_TRUE(tie == (v + below) / 2 || tie == (v + above) / 2) << image << " " << reference;
  }
}

TEST(RealImage, RoundTripsRandomDoubles) {
  std::mt19937_64 random(12345);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = random();
    if (i % 4 == 0) bits &= 0x000FFFFFFFFFFFFFull;  // subnormals
    if (i % 4 == 1) bits = (bits & 0x800FFFFFFFFFFFFFull) | (static_cast<std::uint64_t>(1023 + i % 64) << 52);
    double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value)) continue;
    check_shortest_round_trip(value);
    if (HasFatalFailure()) return;
  }
}

// Magnitudes from 2^-140 to 2^140 straddle the scale where digits stop being generated on 128 bits.
TEST(RealImage, RoundTripsDoublesAroundTheNarrowScale) {
  std::mt19937_64 random(777);
  for (int i = 0; i < 40000; ++i) {
    std::uint64_t exponent = static_cast<std::uint64_t>(1023 - 140 + i % 281);
    std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
    if (i % 8 == 0) bits &= ~0x000FFFFFFFFFFFFFull;  // powers of two, whose gap below is narrower
    check_shortest_round_trip(std::bit_cast<double>(bits));
    if (HasFatalFailure()) return;
  }
  for (int j = 0; j < 100000; ++j) {
    check_shortest_round_trip(j * 0.25);
    check_shortest_round_trip(j / 7.0);
    if (HasFatalFailure()) return;
  }
}

TEST(RealImage, PowersOfTwoAndTen) {
  for (int e = -1074; e <= 1023; ++e) {
    double value = std::ldexp(1.0, e);
    EXPECT_EQ(std::strtod(real_image(value).c_str(), nullptr), value) << e;
  }
  for (int e = -300; e <= 300; ++e) {
    double value = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    std::string image = real_image(value);
    EXPECT_EQ(std::strtod(image.c_str(), nullptr), value) << image;
  }
}

TEST(RealToStringDigits, Table) {
  struct Case {
    double value;
    std::int64_t digits;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 2, "0.12"},
      {0.126, 2, "0.13"},
      {0.005, 2, "0.00"},
      {0.0051, 2, "0.01"},
      {0.009, 2, "0.01"},
      {0.0004, 2, "0.00"},
      {-0.001, 2, "-0.00"},
      {0.0, 2, "0.00"},
      {9.96, 1, "10.0"},
      {0.99, 1, "1.0"},
      {1.5e20, 1, "150000000000000000000.0"},
      {1.0e23, 2, "99999999999999990000000.00"},
      {123.456, 5, "123.45600"},
      {123.456, 2, "123.46"},
      {-1.0, 3, "-1.000"},
      {std::numeric_limits<double>::infinity(), 2, "inf"},
      {-std::numeric_limits<double>::infinity(), 2, "-inf"},
      {0.95, 0, "9.5e-1"},
  };
  for (const Case& c : cases) {
    auto text = real_to_string_digits(c.value, c.digits);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text) << c.value << " " << c.digits;
  }
  EXPECT_FALSE(real_to_string_digits(1.0, -1).has_value());
}

TEST(RealToStringFormat, AcceptsOneConversion) {
  EXPECT_EQ(real_to_string_format(3.14159, "%.3f"), "3.142");
  EXPECT_EQ(real_to_string_format(31.4159, "%10.2e"), "  3.14e+01");
  EXPECT_EQ(real_to_string_format(3.14159, "%-+#08.3G"), "+3.14   ");
  EXPECT_EQ(real_to_string_format(1.0, "%200f").value().size(), 200u);
  for (const char* refused :
       {"%d", "%lf", "%Lf", "%*.2f", "%.*f", "x=%f", "%f ", "%%", "", "%", "%99999999999f", "%.5", "%hf"}) {
    EXPECT_FALSE(real_to_string_format(1.0, refused).has_value()) << refused;
  }
  EXPECT_FALSE(real_to_string_format(1.0, std::string_view("%f\0", 3)).has_value());
  EXPECT_FALSE(real_to_string_format(1.0, "%\xE9").has_value());
}

}  // namespace
}  // namespace runtime::float_format
