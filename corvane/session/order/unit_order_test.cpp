#include "session/order/unit_order.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace order {
namespace {

using session::testing::SessionFixture;

TEST(UnitOrder, PositionPutsTheFileBeforeTheSequence) {
  SessionFixture f;
  session::FileKey first = f.add("a.vhd", "package a1 is\nend package;\npackage a2 is\nend package;\n");
  f.add("b.vhd", "package b is\nend package;\n");
  ASSERT_TRUE(
      f.session.reload_source_file(first, "package a1 is\nend package;\npackage a2 is\nend package;\n").ok());
  std::vector<UnitKey> units = {f.unit("b"), f.unit("a2"), f.unit("a1")};
  sort_by_position(f.session, units);
  EXPECT_EQ(units, (std::vector<UnitKey>{f.unit("a1"), f.unit("a2"), f.unit("b")}));
  sort_by_sequence(f.session, units);
  EXPECT_EQ(units, (std::vector<UnitKey>{f.unit("b"), f.unit("a1"), f.unit("a2")}));
}

TEST(UnitOrder, EmptyAndSingleListsStay) {
  SessionFixture f;
  f.add("a.vhd", "package a is\nend package;\n");
  std::vector<UnitKey> none;
  sort_by_position(f.session, none);
  EXPECT_TRUE(none.empty());
  std::vector<UnitKey> one = {f.unit("a")};
  sort_by_sequence(f.session, one);
  EXPECT_EQ(one, std::vector<UnitKey>{f.unit("a")});
}

TEST(UnitOrder, ReadyQueueYieldsTheEarliestPosition) {
  SessionFixture f;
  f.add("a.vhd", "package a1 is\nend package;\npackage a2 is\nend package;\n");
  f.add("b.vhd", "package b is\nend package;\n");
  ReadyQueue queue({position_of(f.session, f.unit("b")), position_of(f.session, f.unit("a2"))});
  queue.push(f.session, f.unit("a1"));
  std::vector<UnitKey> popped;
  while (auto next = queue.pop()) popped.push_back(next->unit);
  EXPECT_EQ(popped, (std::vector<UnitKey>{f.unit("a1"), f.unit("a2"), f.unit("b")}));
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace order
