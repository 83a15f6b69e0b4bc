#include "run_options/time.h"

#include <gtest/gtest.h>

namespace run_options {
namespace {

TEST(ParseTime, AcceptedTexts) {
  const std::pair<const char*, std::uint64_t> cases[] = {
      {"5ns", 5000000},
      {"5 ns", 5000000},
      {"  5 NS  ", 5000000},
      {"1e3 ps", 1000000},
      {"0.5 fs", 1},
      {"0.4 fs", 0},
      {"1.5 ns", 1500000},
      {"+7 us", 7000000000},
      {"3 hr", 9223372036854775807},
      {"9223372036854775808 fs", 9223372036854775807},
      {"2 min", 120000000000000000},
      {"1 sec", 1000000000000000},
  };
  for (const auto& [text, femtoseconds] : cases) {
    auto parsed = parse_time(text);
    ASSERT_TRUE(parsed.ok()) << text << ": " << parsed.error().render();
    EXPECT_EQ(*parsed, femtoseconds) << text;
  }
}

TEST(ParseTime, RefusedTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"18446744073709551616 fs",
       "expected an integer in 0...2^63-1: number too large to fit in target type"},
      {"5", "'' in '5' is not a valid time unit"},
      {"5 s", "'s' in '5 s' is not a valid time unit"},
      {"ns", "expected an integer in 0...2^63-1: cannot parse integer from empty string"},
      {"-1.5 ns", "expected a non-negative time value"},
      {"-5 ns", "expected an integer in 0...2^63-1: invalid digit found in string"},
      {"+ ns", "expected an integer in 0...2^63-1: invalid digit found in string"},
      {"1.2.3 ns", "expected a decimal number: invalid float literal"},
  };
  for (const auto& [text, message] : cases) {
    auto parsed = parse_time(text);
    ASSERT_FALSE(parsed.ok()) << text;
    EXPECT_EQ(parsed.error().render(), message) << text;
  }
}

TEST(TimeText, CountOfFemtoseconds) { EXPECT_EQ(time_text(10000000), "10000000 fs"); }

}  // namespace
}  // namespace run_options
