#include "runtime/time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace runtime {
namespace {

// Valid times compare as integers, every valid time is earlier than any negative (no) time, and no time is
// earlier than anything, whichever negative value it is.
TEST(Time, EarlierOrdersValidTimesBeforeNoTime) {
  constexpr Time MAX = std::numeric_limits<Time>::max();
  constexpr Time MIN = std::numeric_limits<Time>::min();
  const Time times[] = {0, 1, 2, MAX - 1, MAX, NO_TIME, -2, MIN + 1, MIN};
  for (Time a : times) {
    for (Time b : times) {
      bool expected = a >= 0 && (b < 0 || a < b);
      EXPECT_EQ(time_earlier(a, b), expected) << a << " before " << b;
    }
  }
  static_assert(time_earlier(MAX - 1, MAX) && time_earlier(MAX, NO_TIME) && time_earlier(0, MIN));
  static_assert(!time_earlier(NO_TIME, 0) && !time_earlier(MIN, NO_TIME) && !time_earlier(NO_TIME, MIN));
}

}  // namespace
}  // namespace runtime
