#include "vhdl/analyzer/small_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vhdl_analyzer {
namespace {

std::vector<int> values_of(const SmallList<int, 2>& list) { return {list.begin(), list.end()}; }

SmallList<int, 2> list_of(int count) {
  SmallList<int, 2> list;
  for (int i = 0; i < count; ++i) list.push_back(i * 10);
  return list;
}

TEST(SmallList, MovedFromListIsEmptyWhetherInlineOrOnTheHeap) {
  for (int count : {1, 2, 3, 7}) {
    SmallList<int, 2> from = list_of(count);
    SmallList<int, 2> to(std::move(from));
    EXPECT_EQ(values_of(to), values_of(list_of(count)));
    EXPECT_TRUE(from.empty());
    SmallList<int, 2> assigned;
    assigned = std::move(to);
    EXPECT_EQ(values_of(assigned), values_of(list_of(count)));
    EXPECT_TRUE(to.empty());
  }
}

TEST(SmallList, SelfMoveAssignmentKeepsTheValues) {
  SmallList<int, 2> list = list_of(5);
  SmallList<int, 2>& same = list;
  list = std::move(same);
  EXPECT_EQ(values_of(list), (std::vector<int>{0, 10, 20, 30, 40}));
}

// Assigning moves between inline and heap storage both ways; values pushed after it follow in order.
TEST(SmallList, AssignReplacesTheValuesInlineOrOnTheHeap) {
  SmallList<int, 2> list = list_of(1);
  for (int count : {3, 0, 2, 5, 1}) {
    std::vector<int> values = values_of(list_of(count));
    list.assign(values);
    EXPECT_EQ(values_of(list), values);
    list.push_back(-1);
    values.push_back(-1);
    EXPECT_EQ(values_of(list), values);
  }
}

// Used as a stack, the list gives back the values last in first out across the move to the heap and back.
TEST(SmallList, BackAndPopBackWorkAsAStackInlineAndOnTheHeap) {
  SmallList<int, 2> stack;
  std::vector<int> popped;
  stack.push_back(1);
  for (int round = 0; round < 2; ++round) {
    for (int value : {2, 3, 4}) stack.push_back(value);
    while (stack.size() > 1) {
      popped.push_back(stack.back());
      stack.pop_back();
    }
  }
  EXPECT_EQ(popped, (std::vector<int>{4, 3, 2, 4, 3, 2}));
  EXPECT_EQ(stack.back(), 1);
  stack.pop_back();
  EXPECT_TRUE(stack.empty());
}

// A copy holds the same values and stays apart from the list it came from, whichever storage either used.
TEST(SmallList, CopiesAreIndependentInlineAndOnTheHeap) {
  for (int from_count : {0, 2, 3, 9}) {
    for (int to_count : {0, 1, 4}) {
      SmallList<int, 2> from = list_of(from_count);
      SmallList<int, 2> to = list_of(to_count);
      to = from;
      EXPECT_EQ(values_of(to), values_of(from));
      to.push_back(-1);
      EXPECT_EQ(values_of(from), values_of(list_of(from_count)));
      SmallList<int, 2> built(from);
      EXPECT_EQ(values_of(built), values_of(from));
    }
  }
}

// Cleared after it moved to the heap, the list refills in order past its old size.
TEST(SmallList, ClearedHeapListRefillsInOrder) {
  SmallList<int, 2> list = list_of(5);
  list.clear();
  EXPECT_TRUE(list.empty());
  std::vector<int> values;
  for (int i = 0; i < 12; ++i) {
    list.push_back(i);
    values.push_back(i);
  }
  EXPECT_EQ(values_of(list), values);
}

}  // namespace
}  // namespace vhdl_analyzer
