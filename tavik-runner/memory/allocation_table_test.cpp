#include "memory/allocation_table.h"

#include <gtest/gtest.h>

namespace memory::allocator {
namespace {

Allocated object(std::uint64_t id) { return Allocated{id * 3, id * 8}; }

TEST(AllocationTable, KeepsOldSurvivorsAndForgetsRemovedIds) {
  AllocationTable table;
  constexpr std::uint64_t COUNT = 50000;
  for (std::uint64_t id = 1; id <= COUNT; ++id) {
    table.add(id, object(id));
    if (id > 2 && (id - 2) % 1000 != 7) {
      EXPECT_TRUE(table.remove(id - 2));
    }
  }
  for (std::uint64_t id = 1; id <= COUNT; ++id) {
    bool live = id % 1000 == 7 || id > COUNT - 2;
    const Allocated* found = table.find(id);
    ASSERT_EQ(found != nullptr, live) << id;
    if (live) {
      EXPECT_EQ(found->layout, id * 3) << id;
    }
  }
  EXPECT_TRUE(table.remove(7));
  EXPECT_FALSE(table.remove(7));
  EXPECT_EQ(table.find(7), nullptr);
  EXPECT_FALSE(table.remove(COUNT + 1));
  EXPECT_EQ(table.find(COUNT + 1), nullptr);
  EXPECT_EQ(table.find(0), nullptr);
}

}  // namespace
}  // namespace memory::allocator
