#include "runtime/wake_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// One or two entries pushed after a sorted list take their places as a stable sort would put them, after
// the entries of their time already listed, whether the list is short or long.
TEST(WakeList, NewEntriesAfterASortedListTakeTheirPlacesInPushOrder) {
  struct Case {
    const char* name;
    std::vector<Time> pushed;
  };
  const Case cases[] = {
      {"the earliest", {3}},      {"the latest", {50}},          {"between", {12}},
      {"at a listed time", {10}}, {"no time", {NO_TIME}},        {"two in order", {40, 4}},
      {"two reversed", {4, 40}},  {"two at one time", {20, 20}}, {"two with no time", {NO_TIME, 8}},
  };
  for (std::size_t listed : {1u, 4u, 14u, 15u, 30u}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(listed));
      WakeList wakes;
      std::vector<TimedId> expected;
      std::uint32_t id = 0;
      // Listed entries at 10, 20, ... pairs at each time, plus one of no time.
      for (std::size_t k = 0; k < listed; ++k) {
        const Time t = k + 1 == listed && listed > 3 ? NO_TIME : static_cast<Time>(10 * (k / 2 + 1));
        wakes.push_time(t, id++);
      }
      // The entries of one time pushed together may come out of the first sort in any order.
      wakes.sort();
      expected.assign(wakes.time.begin(), wakes.time.end());
      for (Time t : c.pushed) {
        wakes.push_time(t, id);
        expected.push_back({t, id++});
      }
      wakes.sort();
      std::stable_sort(expected.begin(), expected.end(), later_entry);
      ASSERT_EQ(wakes.time.size(), expected.size());
      for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(wakes.time[k].time, expected[k].time) << "at " << k;
        EXPECT_EQ(wakes.time[k].id, expected[k].id) << "at " << k;
      }
      EXPECT_FALSE(wakes.dirty);
      EXPECT_EQ(wakes.sorted, expected.size());
    }
  }
}

// Pops every entry at the earliest time, as a cycle does, returning their IDs.
std::vector<std::uint32_t> pop_earliest(WakeList& wakes) {
  std::vector<std::uint32_t> ids;
  wakes.sort();
  if (wakes.time.empty()) return ids;
  Time t = wakes.time.back().time;
  while (!wakes.time.empty() && wakes.time.back().time == t) {
    ids.push_back(wakes.time.back().id);
    wakes.pop_time();
  }
  return ids;
}

// A long list gives its latest entries to the heap: the earliest entry stays last, entries pushed far
// ahead come back at their time, and no entry is lost or repeated.
TEST(WakeList, LongListsComeOutInTimeOrder) {
  constexpr std::uint32_t N = 3000;
  WakeList wakes;
  // Each ID i wakes at i, 2i, 3i (as timers of period i), pushed when it wakes.
  for (std::uint32_t i = 1; i <= N; ++i) wakes.push_time(i, i);
  std::vector<std::uint32_t> wakes_left(N + 1, 3);
  Time previous = 0;
  std::uint64_t popped = 0;
  for (;;) {
    wakes.sort();
    if (wakes.time.empty()) break;
    Time t = wakes.time.back().time;
    EXPECT_LT(previous, t);
    previous = t;
    std::vector<std::uint32_t> ids = pop_earliest(wakes);
    for (std::uint32_t id : ids) {
      ASSERT_GT(wakes_left[id], 0u);
      EXPECT_EQ(t % id, 0);
      ++popped;
      if (--wakes_left[id] != 0) wakes.push_time(t + id, id);
    }
  }
  EXPECT_EQ(popped, std::uint64_t{3} * N);
  EXPECT_TRUE(std::all_of(wakes_left.begin() + 1, wakes_left.end(), [](std::uint32_t n) { return n == 0; }));
  EXPECT_TRUE(wakes.heap.empty());
}

// A transport delay of 97 on eight drivers whose values change every time step keeps some 800 entries in
// flight, each pushed later than all the others: they wait on the heap, so that the list that each sort
// orders stays short, and each comes out at its time.
TEST(WakeList, EntriesPushedBehindAFewHundredWaitOnTheHeap) {
  constexpr Time DELAY = 97;
  constexpr std::uint32_t DRIVERS = 8;
  WakeList wakes;
  for (std::uint32_t d = 0; d < DRIVERS; ++d) wakes.push_time(DELAY, d);
  std::uint64_t popped = 0;
  std::size_t longest = 0;
  for (Time now = 1; now < 2000; ++now) {
    // The source steps at `now`: each driver schedules its new value DELAY later.
    for (std::uint32_t d = 0; d < DRIVERS; ++d) wakes.push_time(now + DELAY, d);
    wakes.sort();
    longest = std::max(longest, wakes.time.size());
    ASSERT_FALSE(wakes.time.empty());
    Time t = wakes.time.back().time;
    if (now < DELAY) {
      EXPECT_EQ(t, DELAY);
      continue;
    }
    EXPECT_EQ(t, now);
    EXPECT_EQ(pop_earliest(wakes).size(), DRIVERS);
    popped += DRIVERS;
  }
  EXPECT_EQ(popped, std::uint64_t{DRIVERS} * (2000 - DELAY));
  EXPECT_LT(longest, std::size_t{100});
}

// All the entries of one time come out together, whether they wait in the list or on the heap, and an
// entry pushed for the current time while the heap holds later ones is not held back.
TEST(WakeList, EntriesOfOneTimeComeOutTogether) {
  WakeList wakes;
  for (std::uint32_t i = 0; i < 2000; ++i) wakes.push_time(10 + i % 4, i);
  wakes.sort();
  EXPECT_FALSE(wakes.heap.empty());
  for (Time t = 10; t < 14; ++t) {
    wakes.push_time(t, 5000);
    std::vector<std::uint32_t> ids = pop_earliest(wakes);
    EXPECT_EQ(ids.size(), 501u) << "at " << t;
    EXPECT_TRUE(wakes.heap.empty() || !wakes.time.empty());
  }
  EXPECT_TRUE(pop_earliest(wakes).empty());
}

// Pruning keeps the live entries of the sorted prefix, the unsorted tail and the heap: afterwards they come
// out in time order, the pruned ones never, and the next bound is twice what was kept.
TEST(WakeList, PruningKeepsTheLiveEntriesOfTheListAndTheHeap) {
  struct Case {
    const char* name;
    std::uint32_t sorted_count;  // pushed and sorted first
    std::uint32_t pushed_after;  // pushed after the sort, left unsorted
  };
  const Case cases[] = {
      {"sorted list", 40, 0},
      {"unsorted tail", 40, 25},
      {"only unsorted", 0, 30},
      {"list and heap", 1500, 0},
      {"list, heap and unsorted tail", 1500, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WakeList wakes;
    // ID i wakes at time (i * 7919) % 10007, unique per ID; the odd IDs are stale.
    auto time_of = [](std::uint32_t id) { return static_cast<Time>(id * 7919 % 10007); };
    std::uint32_t id = 0;
    for (; id < c.sorted_count; ++id) wakes.push_time(time_of(id), id);
    wakes.sort();
    EXPECT_EQ(!wakes.heap.empty(), c.sorted_count > 512);
    for (; id < c.sorted_count + c.pushed_after; ++id) wakes.push_time(time_of(id), id);
    const std::uint32_t total = id;
    wakes.prune([](const TimedId& entry) { return entry.id % 2 == 0; });
    const std::size_t kept = wakes.time.size() + wakes.heap.size();
    EXPECT_EQ(kept, (total + 1) / 2);
    EXPECT_EQ(wakes.prune_at, std::max(WakeList::PRUNE_FLOOR, 2 * kept));
    std::vector<std::uint32_t> popped;
    Time previous = -1;
    for (;;) {
      std::vector<std::uint32_t> ids = pop_earliest(wakes);
      if (ids.empty()) break;
      ASSERT_EQ(ids.size(), 1u);
      EXPECT_LT(previous, time_of(ids[0]));
      previous = time_of(ids[0]);
      popped.push_back(ids[0]);
    }
    std::sort(popped.begin(), popped.end());
    std::vector<std::uint32_t> live;
    for (std::uint32_t k = 0; k < total; k += 2) live.push_back(k);
    EXPECT_EQ(popped, live);
  }
}

// Pruning every entry of the list while the heap holds some refills the list from the heap.
TEST(WakeList, PruningTheWholeListRefillsItFromTheHeap) {
  WakeList wakes;
  for (std::uint32_t i = 0; i < 1000; ++i) wakes.push_time(i, i);
  wakes.sort();
  ASSERT_FALSE(wakes.heap.empty());
  const Time first_on_heap = wakes.heap.front().time;
  wakes.prune([&](const TimedId& entry) { return entry.time >= first_on_heap; });
  ASSERT_FALSE(wakes.time.empty());
  EXPECT_EQ(wakes.time.back().time, first_on_heap);
  EXPECT_EQ(pop_earliest(wakes), (std::vector<std::uint32_t>{static_cast<std::uint32_t>(first_on_heap)}));
}

}  // namespace
}  // namespace runtime
