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

// A process that meets a view of each stage of a pipeline twice at each activation, in one order, keeps
// them all: its list grows past its first entries, keeping those it copies.
TEST(ViewRunCache, PipelineViewsStayKept) {
  ViewRunCache cache(2);
  const std::uint32_t views = 20;
  for (std::uint32_t turn = 0; turn < 3; ++turn) {
    for (std::uint32_t k = 0; k < views; ++k) {
      const Entry* found = cache.find(process(1), 8 * (k + 1), 8 * (k + 1) + 1);
      if (turn == 0) {
        ASSERT_EQ(found, nullptr) << k;
        cache.insert(process(1), entry_of(8 * (k + 1), k));
        continue;
      }
      ASSERT_NE(found, nullptr) << turn << k;
      EXPECT_EQ(found->run.count, k) << turn << k;
    }
  }
  EXPECT_EQ(cache.find(process(0), 8, 9), nullptr);
}

CompositeRunCache::Entry composite_of(std::uint64_t view, std::uint64_t value_layout, std::uint32_t count) {
  CompositeRunCache::Entry entry;
  entry.view = view;
  entry.view_layout = view + 1;
  entry.value_layout = value_layout;
  for (std::uint32_t k = 0; k < count; ++k) entry.runs.push_back(SpannedRun{LeafRun{.count = k + 1}, {}});
  return entry;
}

// A composite view is kept per process and per value layout: the same view zipped with another value
// layout, or met by another process, is not found; runs past the inline ones stay with their entry.
TEST(CompositeRunCache, ProcessesAndValueLayoutsKeepTheirOwnRuns) {
  CompositeRunCache cache(2);
  cache.insert(process(0), composite_of(100, 0, 1));
  cache.insert(process(0), composite_of(100, 300, 5));
  cache.insert(process(1), composite_of(200, 0, 2));
  const CompositeRunCache::Entry* ids = cache.find(process(0), 100, 101, 0);
  ASSERT_NE(ids, nullptr);
  EXPECT_EQ(ids->runs.size(), 1u);
  const CompositeRunCache::Entry* zipped = cache.find(process(0), 100, 101, 300);
  ASSERT_NE(zipped, nullptr);
  ASSERT_EQ(zipped->runs.size(), 5u);
  EXPECT_EQ(zipped->runs[4].run.count, 5u);
  EXPECT_EQ(cache.find(process(0), 100, 101, 301), nullptr);
  EXPECT_EQ(cache.find(process(0), 100, 102, 0), nullptr);
  EXPECT_EQ(cache.find(process(1), 100, 101, 0), nullptr);
  EXPECT_NE(cache.find(process(1), 200, 201, 0), nullptr);
  EXPECT_EQ(cache.find(0, 200, 201, 0), nullptr);
  cache.insert(0, composite_of(200, 0, 3));
  ASSERT_NE(cache.find(0, 200, 201, 0), nullptr);
  EXPECT_EQ(cache.find(0, 200, 201, 0)->runs.size(), 3u);
  EXPECT_EQ(cache.find(process(1), 200, 201, 0)->runs.size(), 2u);
}

// A process that meets more composite views than it keeps (a loop over an array of records) replaces its
// oldest in turn, and the other processes' entries stay.
TEST(CompositeRunCache, FullListReplacesTheOldest) {
  CompositeRunCache cache(2);
  cache.insert(process(1), composite_of(4, 0, 1));
  const std::uint32_t full = CompositeRunCache::PROCESS_ENTRIES;
  for (std::uint32_t k = 0; k < full + 2; ++k) cache.insert(process(0), composite_of(8 * (k + 1), 0, k % 3));
  EXPECT_EQ(cache.find(process(0), 8, 9, 0), nullptr);
  EXPECT_EQ(cache.find(process(0), 16, 17, 0), nullptr);
  for (std::uint32_t k = 2; k < full + 2; ++k) {
    const CompositeRunCache::Entry* found = cache.find(process(0), 8 * (k + 1), 8 * (k + 1) + 1, 0);
    ASSERT_NE(found, nullptr) << k;
    EXPECT_EQ(found->runs.size(), k % 3) << k;
  }
  ASSERT_NE(cache.find(process(1), 4, 5, 0), nullptr);
  EXPECT_EQ(cache.find(process(1), 4, 5, 0)->runs.size(), 1u);
}

}  // namespace
}  // namespace runtime::interpreter
