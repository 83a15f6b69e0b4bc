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
      std::optional<Allocated> found = table.find(live[n]);
      ASSERT_TRUE(found.has_value()) << n;
      EXPECT_EQ(found->layout, n * 3);
      if (n % 1000 != 7) {
        EXPECT_TRUE(table.remove(live[n]));
      }
    }
    for (std::uint64_t n = 0; n < 20000; ++n) EXPECT_EQ(table.find(live[n]).has_value(), n % 1000 == 7) << n;
    live.clear();
  }
  std::uint64_t kept = *issued.begin();
  EXPECT_FALSE(table.remove(kept));  // released in the first round, its slot taken since
  EXPECT_FALSE(table.find(kept).has_value());
  EXPECT_FALSE(table.find(0).has_value());
  EXPECT_FALSE(table.find(0xFFFFFFFFu).has_value());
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
  EXPECT_FALSE(table.find(a).has_value());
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
      std::uint64_t slot = (id & 0xFFFFFFFFu) - 1;
      std::uint64_t word = view.words[slot];
      EXPECT_EQ(word & AllocationTable::OFFSET_MASK, table.find(id)->value_offset);
      EXPECT_EQ(word >> AllocationTable::OFFSET_BITS, id >> 32);
      EXPECT_EQ(view.layouts[slot], table.find(id)->layout);
    }
  }
  AllocationTable moved = std::move(table);
  EXPECT_EQ(moved.slots().count, 1000u);
  EXPECT_EQ(moved.slots().layouts[0], moved.find(ids.front())->layout);
  EXPECT_EQ(table.slots().count, 0u);  // NOLINT(bugprone-use-after-move): a moved-from table is empty
  EXPECT_FALSE(table.find(ids.front()).has_value());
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

// A slot taken again under each of its generations in turn is spent after the last: the next object gets a
// new slot, and no ID of the spent one finds anything again.
TEST(AllocationTable, ASlotWhoseGenerationsAreSpentStaysOutOfUse) {
  AllocationTable table;
  std::uint64_t first = table.add(Allocated{5, 48}).value();
  std::uint64_t last = first;
  for (std::uint64_t generation = 1; generation < (std::uint64_t{1} << (64 - AllocationTable::OFFSET_BITS));
       ++generation) {
    ASSERT_EQ(table.take(last), 48u);
    last = table.add(Allocated{5, 48}).value();
    ASSERT_EQ(last, generation << 32 | 1);
  }
  EXPECT_EQ(table.take(last), 48u);
  std::uint64_t next = table.add(Allocated{7, 96}).value();
  EXPECT_EQ(next, 2u);
  EXPECT_EQ(table.slots().count, 2u);
  EXPECT_FALSE(table.find(last).has_value());
  EXPECT_FALSE(table.find(first).has_value());
  EXPECT_EQ(table.find(next)->value_offset, 96u);
}

}  // namespace
}  // namespace memory::allocator
