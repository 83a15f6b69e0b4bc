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

}  // namespace
}  // namespace vhdl_analyzer
