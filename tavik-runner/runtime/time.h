// Simulation time: a signed count of femtoseconds; any negative value means no time.
#pragma once

#include <cstdint>

#include "util/fatal.h"

namespace runtime {

using Time = std::int64_t;

inline constexpr Time NO_TIME = INT64_MIN;
// TIME'HIGH.
inline constexpr Time TIME_HIGH = INT64_MAX;
// The cycle stamp of something never done.
inline constexpr std::uint64_t NEVER = UINT64_MAX;

inline constexpr bool time_valid(Time t) { return t >= 0; }
// Equal when the same number or both no time.
inline constexpr bool time_equal(Time a, Time b) { return a == b || (a < 0 && b < 0); }
// Earlier: valid times compare as integers; every valid time is earlier than no time. As unsigned, every
// negative time is above every valid one, so one compare covers both once `a` is valid.
inline constexpr bool time_earlier(Time a, Time b) {
  return a >= 0 && static_cast<std::uint64_t>(a) < static_cast<std::uint64_t>(b);
}
// No time when either operand is negative or the sum overflows.
inline constexpr Time time_add(Time t, Time delay) {
  if (t < 0 || delay < 0) return NO_TIME;
  Time sum = 0;
  if (__builtin_add_overflow(t, delay, &sum)) return NO_TIME;
  return sum;
}
// The time and delta count of a cycle and the ID of the first process in its ready list, returned in two
// registers (the delta count in the low half of the second, below 2^32 as the delta limit is).
struct CycleTime {
  Time now = NO_TIME;
  std::uint32_t delta = 0;
  std::uint32_t first = 0;
};

inline Time checked_time(Time t) {
  TAVIK_ASSERT(time_valid(t), "assertion failed: self.is_valid()");
  return t;
}

}  // namespace runtime
