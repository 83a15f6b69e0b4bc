#include "memory/allocation_table.h"

#include <set>

#include <gtest/gtest.h>

namespace memory::allocator {
namespace {

Allocated object(std::uint64_t n) { return Allocated{n * 3, n * 8 + 8}; }

// A queue's pattern: many objects live at once, released oldest first, taken again and again.
TEST(AllocationTable, IdsAreNeverHandedOutTwiceAndStaleOnesFindNothing) {
  AllocationTable table;
  std::set<std::uint64_t> issued;
  std::vector<std::uint64_t> live;
  for (std::uint64_t round = 0; round < 3; ++round) {
    for (std::uint64_t n = 0; n < 20000; ++n) {
      std::uint64_t id = table.add(object(n)).value();
      EXPECT_NE(id, 0u);
      EXPECT_TRUE(issued.insert(id).second) << id;
      live.push_back(id);
    }
    for (std::uint64_t n = 0; n < 20000; ++n) {
      const Allocated* found = table.find(live[n]);
      ASSERT_NE(found, nullptr) << n;
      EXPECT_EQ(found->layout, n * 3);
      if (n % 1000 != 7) {
        EXPECT_TRUE(table.remove(live[n]));
      }
    }
    for (std::uint64_t n = 0; n < 20000; ++n) EXPECT_EQ(table.find(live[n]) != nullptr, n % 1000 == 7) << n;
    live.clear();
  }
  std::uint64_t kept = *issued.begin();
  EXPECT_FALSE(table.remove(kept));  // released in the first round, its slot taken since
  EXPECT_EQ(table.find(kept), nullptr);
  EXPECT_EQ(table.find(0), nullptr);
  EXPECT_EQ(table.find(0xFFFFFFFFu), nullptr);
}

TEST(AllocationTable, RemovingTwiceAnswersFalse) {
  AllocationTable table;
  std::uint64_t a = table.add(object(1)).value();
  std::uint64_t b = table.add(object(2)).value();
  EXPECT_TRUE(table.remove(a));
  EXPECT_FALSE(table.remove(a));
  std::uint64_t c = table.add(object(3)).value();  // a's slot under a new generation
  EXPECT_NE(c, a);
  EXPECT_EQ(c & 0xFFFFFFFFu, a & 0xFFFFFFFFu);
  EXPECT_EQ(table.find(a), nullptr);
  EXPECT_EQ(table.find(c)->layout, 9u);
  EXPECT_EQ(table.find(b)->layout, 6u);
}

// Native code finds objects through the slots view: it follows the table as it grows and as it moves.
TEST(AllocationTable, TheSlotsViewFollowsGrowthAndMoves) {
  AllocationTable table;
  EXPECT_EQ(table.slots().count, 0u);
  std::vector<std::uint64_t> ids;
  for (std::uint64_t n = 0; n < 1000; ++n) {
    ids.push_back(table.add(object(n)).value());
    const AllocationTable::Slots& view = table.slots();
    ASSERT_EQ(view.count, n + 1);
    for (std::uint64_t id : {ids.front(), ids.back()}) {
      const AllocationTable::Slot& slot = view.first[(id & 0xFFFFFFFFu) - 1];
      EXPECT_EQ(&slot.object, table.find(id));
      EXPECT_EQ(slot.generation, id >> 32);
    }
  }
  AllocationTable moved = std::move(table);
  EXPECT_EQ(moved.slots().count, 1000u);
  EXPECT_EQ(&moved.slots().first[0].object, moved.find(ids.front()));
  EXPECT_EQ(table.slots().count, 0u);  // NOLINT(bugprone-use-after-move): a moved-from table is empty
  EXPECT_EQ(table.find(ids.front()), nullptr);
  EXPECT_EQ(table.add(object(1)).value(), 1u);
}

TEST(AllocationTable, TakingAnswersTheValueOffsetOnce) {
  AllocationTable table;
  std::uint64_t a = table.add(Allocated{5, 48}).value();
  EXPECT_EQ(table.take(a), 48u);
  EXPECT_EQ(table.take(a), 0u);
  std::uint64_t b = table.add(Allocated{5, 80}).value();  // a's slot again
  EXPECT_EQ(table.take(a), 0u);
  EXPECT_EQ(table.take(0), 0u);
  EXPECT_EQ(table.take(b), 80u);
}

}  // namespace
}  // namespace memory::allocator
