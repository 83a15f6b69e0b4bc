#include "runtime/interpreter/leaf_runs.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace runtime::interpreter {
namespace {

using Entry = ViewRunCache::Entry;

// The ID of the process at `index`: process IDs are complemented indexes.
std::uint32_t process(std::uint32_t index) { return ~index; }

Entry entry_of(std::uint64_t view, std::uint32_t count) {
  Entry entry;
  entry.view = view;
  entry.view_layout = view + 1;
  entry.run.count = count;
  return entry;
}

// A process finds the views it kept, in the order of its activations or out of it, past its inline entries;
// another process, and code outside a process, keep lists of their own.
TEST(ViewRunCache, ProcessesKeepTheirOwnViews) {
  ViewRunCache cache(3);
  const std::uint32_t views = ViewRunCache::INLINE_ENTRIES + 3;
  for (std::uint32_t k = 0; k < views; ++k) {
    ASSERT_EQ(cache.find(process(1), 100 * k, 100 * k + 1), nullptr) << k;
    cache.insert(process(1), entry_of(100 * k, k));
  }
  for (std::uint32_t turn = 0; turn < 2; ++turn) {
    for (std::uint32_t k = 0; k < views; ++k) {
      const Entry* found = cache.find(process(1), 100 * k, 100 * k + 1);
      ASSERT_NE(found, nullptr) << turn << k;
      EXPECT_EQ(found->run.count, k) << turn << k;
    }
  }
  for (std::uint32_t k : {3u, 0u, 4u, 1u}) EXPECT_NE(cache.find(process(1), 100 * k, 100 * k + 1), nullptr);
  EXPECT_EQ(cache.find(process(1), 100, 102), nullptr);
  EXPECT_EQ(cache.find(process(0), 100, 101), nullptr);
  EXPECT_EQ(cache.find(0, 100, 101), nullptr);
  cache.insert(0, entry_of(100, 7));
  ASSERT_NE(cache.find(0, 100, 101), nullptr);
  EXPECT_EQ(cache.find(0, 100, 101)->run.count, 7u);
  EXPECT_EQ(cache.find(process(1), 100, 101)->run.count, 1u);
  // An index past the processes' shares the list of code outside a process.
  EXPECT_NE(cache.find(process(3), 100, 101), nullptr);
}

// A full list replaces its oldest entries in turn and keeps the rest.
TEST(ViewRunCache, FullListReplacesTheOldest) {
  ViewRunCache cache(1);
  const std::uint32_t full = ViewRunCache::PROCESS_ENTRIES;
  for (std::uint32_t k = 0; k < full + 2; ++k) cache.insert(process(0), entry_of(8 * (k + 1), k));
  EXPECT_EQ(cache.find(process(0), 8, 9), nullptr);
  EXPECT_EQ(cache.find(process(0), 16, 17), nullptr);
  for (std::uint32_t k = 2; k < full + 2; ++k) {
    const Entry* found = cache.find(process(0), 8 * (k + 1), 8 * (k + 1) + 1);
    ASSERT_NE(found, nullptr) << k;
    EXPECT_EQ(found->run.count, k) << k;
  }
}

}  // namespace
}  // namespace runtime::interpreter
