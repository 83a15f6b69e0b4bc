#include "vhdl/analyzer/recycled_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace vhdl_analyzer {
namespace {

struct Item {
  std::array<std::uint64_t, 8> values{};
  static void* operator new(std::size_t) { return RecycledBlocks<Item>::take(); }
  static void operator delete(void* memory) noexcept { RecycledBlocks<Item>::give(memory); }
};

std::vector<const Item*> addresses(const std::vector<std::unique_ptr<Item>>& items) {
  std::vector<const Item*> out;
  for (const auto& item : items) out.push_back(item.get());
  std::sort(out.begin(), out.end());
  return out;
}

// A tree released and built again takes the same blocks, each holding a fresh value.
TEST(RecycledBlocks, FreedBlocksAreHandedOutAgain) {
  std::vector<std::unique_ptr<Item>> items;
  for (std::uint64_t i = 0; i < 20; ++i) {
    items.push_back(std::make_unique<Item>());
    items.back()->values.fill(i);
  }
  std::vector<const Item*> first = addresses(items);
  items.clear();
  for (std::uint64_t i = 0; i < 20; ++i) items.push_back(std::make_unique<Item>());
  EXPECT_EQ(addresses(items), first);
  for (const auto& item : items) EXPECT_EQ(item->values[3], 0u);
}

// A tree of more blocks than the kept slabs hold, partly released and grown again while alive: no two live
// items share memory, and once all are released the first blocks are handed out again.
TEST(RecycledBlocks, ALargeTreeKeepsItsItemsApart) {
  std::vector<std::unique_ptr<Item>> items;
  for (std::uint64_t i = 0; i < 5000; ++i) {
    items.push_back(std::make_unique<Item>());
    items.back()->values.fill(i);
  }
  const Item* first = items.front().get();
  for (std::size_t i = 1; i < items.size(); i += 2) items[i].reset();
  for (std::size_t i = 1; i < items.size(); i += 2) {
    items[i] = std::make_unique<Item>();
    items[i]->values.fill(i);
  }
  for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i]->values[7], i);
  std::vector<const Item*> all = addresses(items);
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  items.clear();
  EXPECT_EQ(std::make_unique<Item>().get(), first);
}

// Blocks freed on another thread stay with that thread; this one's list is untouched.
TEST(RecycledBlocks, ThreadsKeepTheirOwnBlocks) {
  auto own = std::make_unique<Item>();
  const Item* address = own.get();
  own.reset();
  std::thread([] {
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 100; ++i) items.push_back(std::make_unique<Item>());
  }).join();
  auto again = std::make_unique<Item>();
  EXPECT_EQ(again.get(), address);
}

}  // namespace
}  // namespace vhdl_analyzer
