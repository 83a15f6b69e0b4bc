#include "vhdl/ast/design_unit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vhdl_ast {
namespace {

struct Counted final : UnitAttachment {
  static inline std::atomic<int> made{0};
  static inline std::atomic<int> alive{0};
  Counted() {
    ++made;
    ++alive;
  }
  ~Counted() override { --alive; }
};

std::unique_ptr<UnitAttachment> make_counted() { return std::make_unique<Counted>(); }

TEST(DesignUnitAttachment, IsMadeOnceAndFreedWithTheUnit) {
  Counted::made = 0;
  {
    DesignUnit unit;
    UnitAttachment& first = unit.attachment(make_counted);
    EXPECT_EQ(&unit.attachment(make_counted), &first);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(Counted::alive, 1);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(DesignUnitAttachment, StaysBehindWhenTheUnitMoves) {
  Counted::made = 0;
  DesignUnit unit;
  UnitAttachment& before = unit.attachment(make_counted);
  DesignUnit moved = std::move(unit);
  EXPECT_NE(&moved.attachment(make_counted), &before);
  EXPECT_EQ(Counted::made, 2);
  unit = std::move(moved);
  EXPECT_EQ(Counted::alive, 1);
  unit.attachment(make_counted);
  EXPECT_EQ(Counted::made, 3);
}

TEST(DesignUnitAttachment, ThreadsAskingAtOnceGetTheSameOne) {
  Counted::made = 0;
  DesignUnit unit;
  std::vector<UnitAttachment*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&, i] { seen[i] = &unit.attachment(make_counted); });
  for (std::thread& thread : threads) thread.join();
  for (UnitAttachment* attachment : seen) EXPECT_EQ(attachment, seen[0]);
  EXPECT_EQ(Counted::alive, 1);
}

}  // namespace
}  // namespace vhdl_ast
