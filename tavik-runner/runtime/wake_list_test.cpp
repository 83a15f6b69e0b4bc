#include "runtime/wake_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace runtime {
namespace {

std::vector<Time> times_of(const WakeList& wakes) {
  std::vector<Time> times;
  for (const TimedId& entry : wakes.time) times.push_back(entry.time);
  return times;
}

// Whatever the order of the pushes, the time list ends latest first, no time counting as latest.
TEST(WakeList, SortsTheTimeListLatestFirst) {
  struct Case {
    const char* name;
    std::vector<Time> pushed;
    std::vector<Time> sorted;
  };
  std::vector<Time> thirty_equal(30, 7);
  std::vector<Time> thirty_rising;
  std::vector<Time> thirty_falling;
  for (Time t = 0; t < 30; ++t) {
    thirty_rising.push_back(t);
    thirty_falling.push_back(29 - t);
  }
  const Case cases[] = {
      {"already in order", {9, 5, 5, 1}, {9, 5, 5, 1}},
      {"reversed", {1, 5, 9}, {9, 5, 1}},
      {"no time among them", {3, NO_TIME, 8}, {NO_TIME, 8, 3}},
      {"thirty at one time", thirty_equal, thirty_equal},
      {"thirty in order", thirty_falling, thirty_falling},
      {"thirty reversed", thirty_rising, thirty_falling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WakeList wakes;
    for (Time t : c.pushed) wakes.push_time(t, 1);
    wakes.sort();
    EXPECT_EQ(times_of(wakes), c.sorted);
    EXPECT_FALSE(wakes.dirty);
  }
}

// Entries pushed in order after an ordered prefix stay where they are, in the order of their pushes.
TEST(WakeList, KeepsEntriesPushedInOrderAfterTheOrderedPrefix) {
  WakeList wakes;
  wakes.push_time(20, 1);
  wakes.push_time(10, 2);
  wakes.sort();
  for (std::uint32_t id = 3; id < 40; ++id) wakes.push_time(10, id);
  wakes.sort();
  ASSERT_EQ(wakes.time.size(), 39u);
  EXPECT_EQ(wakes.time[0].id, 1u);
  for (std::uint32_t k = 1; k < 39; ++k) EXPECT_EQ(wakes.time[k].id, k + 1);
  // One entry later than the prefix's earliest is moved into place.
  wakes.push_time(15, 40);
  wakes.sort();
  EXPECT_EQ(wakes.time[1].id, 40u);
  EXPECT_EQ(wakes.time[1].time, 15);
}

// A list sorted with one entry counts it as its ordered prefix: entries pushed after it sort around it.
TEST(WakeList, OneSortedEntryIsThePrefixOfTheNextSort) {
  WakeList wakes;
  wakes.push_time(10, 1);
  wakes.sort();
  EXPECT_FALSE(wakes.dirty);
  EXPECT_EQ(wakes.sorted, 1u);
  wakes.push_time(5, 2);
  wakes.push_time(20, 3);
  wakes.sort();
  EXPECT_EQ(times_of(wakes), (std::vector<Time>{20, 10, 5}));
  wakes.pop_time();
  wakes.pop_time();
  wakes.push_time(30, 4);
  wakes.sort();
  EXPECT_EQ(times_of(wakes), (std::vector<Time>{30, 20}));
}

}  // namespace
}  // namespace runtime
