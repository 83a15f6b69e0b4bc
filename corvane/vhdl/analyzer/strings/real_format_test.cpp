#include "vhdl/analyzer/strings/real_format.h"

#include <gtest/gtest.h>

namespace strings {
namespace {

TEST(RealFormat, ImageIsTheShortestForm) {
  struct Case {
    double value;
    const char* image;
  };
  for (const Case& c :
       {Case{2.5, "2.5"}, Case{100.0, "1.0e2"}, Case{-0.001, "-1.0e-3"}, Case{0.0, "0.0"}, Case{-0.0, "-0.0"},
        Case{1.0 / 3.0, "3.333333333333333e-1"}, Case{123456789.0, "1.23456789e8"},
        Case{1.7976931348623157e308, "1.7976931348623157e308"}, Case{5e-324, "5.0e-324"}})
    EXPECT_EQ(format_image(c.value), c.image) << c.value;
}

TEST(RealFormat, ExponentFixedAndGeneralForms) {
  EXPECT_EQ(format_exponent(1.0, 6, false, 'e'), "1.000000e+00");
  EXPECT_EQ(format_exponent(123.456, 2, false, 'E'), "1.23E+02");
  EXPECT_EQ(format_exponent(-0.5, 6, false, 'e'), "-5.000000e-01");
  EXPECT_EQ(format_exponent(1e-300, 0, true, 'e'), "1.e-300");
  EXPECT_EQ(format_fixed(2.5, 0), "2");
  EXPECT_EQ(format_fixed(1e20, 1), "100000000000000000000.0");
  EXPECT_EQ(format_general(100000.0, 6, false, false), "100000");
  EXPECT_EQ(format_general(0.5, 0, false, false), "0.5");
  EXPECT_EQ(format_general(1.5e-5, 3, true, true), "1.50E-05");
  EXPECT_EQ(format_fixed(1.0 / 3, 65535).size(), 65537u);
}

TEST(RealFormat, ConversionSpecifications) {
  struct Case {
    double x;
    const char* format;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {3.14159, "%8.3f", "   3.142"},
      {3.14159, "%-8.3f", "3.142   "},
      {3.14159, "%08.3f", "0003.142"},
      {0.0, "%+e", "+0.000000e+00"},
      {2.0, "%#.0f", "2."},
      {2.0, "%#f", "2.000000"},
      {100000.0, "%g", "100000"},
      {1000000.0, "%g", "1e+06"},
      {0.0001, "%G", "0.0001"},
      {0.00001, "%G", "1E-05"},
      {-0.0, "%f", "0.000000"},
      {-1.5, "%08.2f", "-0001.50"},
      {1.5, "% .1f", " 1.5"},
      {1.5, "%-+08.1f", "+1.5    "},
      {3.0, "%5.1q", std::nullopt},
      {3.0, "3.0f", std::nullopt},
      {3.0, "%f ", std::nullopt},
      {3.0, "%", std::nullopt},
      {3.0, "%.99999f", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(format_real(c.x, c.format), c.text) << c.format;
}

}  // namespace
}  // namespace strings
