#include "platform/block_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using platform::BlockCache;

TEST(BlockCache, AKeptBlockServesOnlyRequestsItHolds) {
  BlockCache cache;
  EXPECT_EQ(cache.take(24), nullptr);
  alignas(16) static unsigned char block[56];
  // 47 usable bytes serve requests of up to 40.
  ASSERT_TRUE(cache.keep(block, 47));
  EXPECT_EQ(cache.take(41), nullptr);
  EXPECT_EQ(cache.take(25), block);
  EXPECT_EQ(cache.take(25), nullptr);
  ASSERT_TRUE(cache.keep(block, 39));
  EXPECT_EQ(cache.take(25), nullptr);
  EXPECT_EQ(cache.take(1), block);
}

TEST(BlockCache, ServedSizesAreThoseOfTheClasses) {
  EXPECT_EQ(BlockCache::served_size(1), BlockCache::SMALLEST);
  EXPECT_EQ(BlockCache::served_size(BlockCache::SMALLEST), BlockCache::SMALLEST);
  EXPECT_EQ(BlockCache::served_size(BlockCache::SMALLEST + 1), BlockCache::SMALLEST + BlockCache::GRAIN);
  EXPECT_EQ(BlockCache::served_size(BlockCache::LARGEST), BlockCache::LARGEST);
}

TEST(BlockCache, BlocksTooSmallOrTooLargeAreNotKept) {
  BlockCache cache;
  alignas(16) static unsigned char block[BlockCache::LARGEST + BlockCache::GRAIN];
  EXPECT_FALSE(cache.keep(block, BlockCache::SMALLEST - 1));
  EXPECT_FALSE(cache.keep(block, BlockCache::LARGEST + BlockCache::GRAIN));
  ASSERT_TRUE(cache.keep(block, BlockCache::LARGEST + BlockCache::GRAIN - 1));
  EXPECT_EQ(cache.take(BlockCache::LARGEST), block);
}

TEST(BlockCache, EachSizeKeepsItsShareAndDrainingHandsBackEveryBlock) {
  BlockCache cache;
  const std::size_t served = BlockCache::served_size(64);
  const std::size_t share = BlockCache::BYTES_PER_CLASS / served;
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < share + 3; ++i) blocks.push_back(std::malloc(served));
  std::size_t kept = 0;
  std::set<void*> refused;
  for (void* block : blocks) {
    if (cache.keep(block, served))
      ++kept;
    else
      refused.insert(block);
  }
  EXPECT_EQ(kept, share);
  EXPECT_EQ(cache.kept(64), share);
  // Another size still has room.
  void* other = std::malloc(16);
  EXPECT_TRUE(cache.keep(other, BlockCache::served_size(16)));
  std::set<void*> drained;
  cache.drain([&](void* block) { drained.insert(block); });
  EXPECT_EQ(drained.size(), share + 1);
  EXPECT_EQ(cache.take(64), nullptr);
  EXPECT_EQ(cache.take(16), nullptr);
  for (void* block : drained) EXPECT_FALSE(refused.contains(block));
  for (void* block : drained) std::free(block);
  for (void* block : refused) std::free(block);
}

}  // namespace
