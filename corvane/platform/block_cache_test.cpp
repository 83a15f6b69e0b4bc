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
  alignas(16) static unsigned char block[48];
  // 40 usable bytes serve requests of up to 32.
  ASSERT_TRUE(cache.keep(block, 40));
  EXPECT_EQ(cache.take(33), nullptr);
  EXPECT_EQ(cache.take(17), block);
  EXPECT_EQ(cache.take(17), nullptr);
  ASSERT_TRUE(cache.keep(block, 32));
  EXPECT_EQ(cache.take(1), nullptr);
  EXPECT_EQ(cache.take(32), block);
}

TEST(BlockCache, BlocksTooSmallOrTooLargeAreNotKept) {
  BlockCache cache;
  alignas(16) static unsigned char block[BlockCache::LARGEST + 2 * BlockCache::GRAIN];
  EXPECT_FALSE(cache.keep(block, BlockCache::GRAIN - 1));
  EXPECT_FALSE(cache.keep(block, BlockCache::LARGEST + BlockCache::GRAIN));
  ASSERT_TRUE(cache.keep(block, BlockCache::LARGEST + BlockCache::GRAIN - 1));
  EXPECT_EQ(cache.take(BlockCache::LARGEST), block);
}

TEST(BlockCache, EachSizeKeepsItsShareAndDrainingHandsBackEveryBlock) {
  BlockCache cache;
  const std::size_t share = BlockCache::BYTES_PER_CLASS / 64;
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < share + 3; ++i) blocks.push_back(std::malloc(64));
  std::size_t kept = 0;
  std::set<void*> refused;
  for (void* block : blocks) {
    if (cache.keep(block, 64))
      ++kept;
    else
      refused.insert(block);
  }
  EXPECT_EQ(kept, share);
  EXPECT_EQ(cache.kept(64), share);
  // Another size still has room.
  void* other = std::malloc(16);
  EXPECT_TRUE(cache.keep(other, 16));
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
