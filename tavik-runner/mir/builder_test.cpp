// Tests of the function builder: ids, the sentinel, encoding checks and the storage pool.
#include "mir/builder.h"

#include <gtest/gtest.h>

#include "mir/optimize/events.h"
#include "mir/optimize/test_support.h"

namespace mir {
namespace {

using namespace optimize::testing;

FunctionBuilder builder_with_locals(std::uint32_t locals) {
  FunctionBuilder b = FunctionBuilder::take_storage(FunctionId::from_index(3), 0, 0);
  b.locals = locals;
  b.switches = optimize::PassSwitches{};
  return b;
}

TEST(FunctionBuilder, IdsCountDownFromAllOnes) {
  FunctionBuilder b = builder_with_locals(1);
  EXPECT_EQ(b.next_id().value, 0xFFFFFFFFu);
  EXPECT_EQ(b.push(copy(imm(1), 0)).value, 0xFFFFFFFFu);
  EXPECT_EQ(b.push(ret()).value, 0xFFFFFFFEu);
}

std::vector<std::string> sentinel_events;
void capture(const optimize::events::Event& event) { sentinel_events.push_back(event.message); }

TEST(FunctionBuilder, SentinelOnlyWhereControlRunsOn) {
  // Function 0 without loops stays flat, so the list reaches encoding as pushed.
  struct Case {
    std::vector<Instruction> list;
    bool sentinel;
  };
  std::vector<Case> cases = {
      {{copy(imm(1), 0), ret()}, false},
      {{copy(imm(1), 0)}, true},
      {{copy(imm(1), 0), branch(2, loc(0))}, true},
      {{copy(imm(1), 0), branch(1, imm(1)), ret()}, false},
      {{copy(imm(1), 0), ret(), branch(3, imm(1))}, true},
      {{}, false},
  };
  optimize::events::set_sink(capture);
  optimize::events::set_min_level(optimize::events::Level::Debug);
  for (Case& c : cases) {
    sentinel_events.clear();
    FunctionBuilder b = FunctionBuilder::take_storage(FUNCTION_0, 0, 0);
    b.locals = 1;
    for (auto& i : c.list) b.push(std::move(i));
    b.finish();
    EXPECT_EQ(sentinel_events, c.sentinel ? std::vector<std::string>{"appending an Invalid sentinel"}
                                          : std::vector<std::string>{});
  }
  optimize::events::set_min_level(optimize::events::Level::Info);
  optimize::events::set_sink(nullptr);
}

TEST(FunctionBuilder, FramePointerWithholdsMemoryRanges) {
  FunctionBuilder b = builder_with_locals(4);
  b.reserve_frame_words(0, 2, LocalIndex{2});
  EXPECT_FALSE(b.frame_pointer_taken);
  b.push(ret());
  FunctionDefinition reserved = b.finish();
  ASSERT_TRUE(reserved.memory_ranges.has_value());
  EXPECT_EQ(*reserved.memory_ranges, (std::vector<optimize::MemoryRange>{{0, 2}}));
  EXPECT_TRUE(b.memory_ranges.empty());

  FunctionBuilder c = builder_with_locals(2);
  c.push(ins::LoadFramePointer{LocalIndex{1}});
  c.push(ret());
  EXPECT_FALSE(c.finish().memory_ranges.has_value());
}

TEST(FunctionBuilder, NestedReachBoundsTheLocalsInMemory) {
  // The frame pointer goes to nested code that reaches locals 0..2 only; a frame area stays in memory too.
  FunctionBuilder b = builder_with_locals(8);
  b.reserve_frame_words(4, 2, LocalIndex{6});
  b.push(ins::LoadFramePointer{LocalIndex{7}});
  b.nested_reach = 3;
  b.push(ret());
  FunctionDefinition reached = b.finish();
  ASSERT_TRUE(reached.memory_ranges.has_value());
  EXPECT_EQ(*reached.memory_ranges, (std::vector<optimize::MemoryRange>{{4, 2}, {0, 3}}));
  EXPECT_FALSE(b.nested_reach.has_value());
}

TEST(FunctionBuilder, RetainingKeepsTheOptimisedBody) {
  FunctionBuilder b = builder_with_locals(2);
  b.push(copy(imm(1), 0));
  b.push(ret());
  FunctionDefinition d = b.finish_retaining();
  ASSERT_NE(d.retained, nullptr);
  EXPECT_TRUE(std::holds_alternative<optimize::Blocks>(d.retained->body));
}

TEST(FunctionBuilder, PoolKeepsAtMostEightLists) {
  {
    std::vector<FunctionBuilder> builders;
    for (int i = 0; i < 10; ++i)
      builders.push_back(FunctionBuilder::take_storage(FunctionId::from_index(1), 0, 0));
  }
  EXPECT_EQ(pooled_lists(), 8u);
}

TEST(FunctionBuilderDeath, BadTargetsAndRegions) {
  EXPECT_DEATH(
      {
        FunctionBuilder b = builder_with_locals(1);
        b.push(jump(3));
        b.finish();
      },
      "instruction 0 of fn3 targets instruction 3, past the end at 1");
  EXPECT_DEATH(
      {
        FunctionBuilder b = builder_with_locals(1);
        b.push(ins::EnterNative{0});
        b.push(ins::EnterNative{0});
        b.push(ret());
        b.finish();
      },
      "instruction 1 of fn3 enters region 0 again");
  EXPECT_DEATH(
      {
        FunctionBuilder b = builder_with_locals(6);
        b.push(ins::LoadProcessData{LocalIndex{4}, 3});
        b.push(ret());
        b.finish();
      },
      "copies 3 process data words to the locals from 4, past the 6 locals of the frame");
}

}  // namespace
}  // namespace mir
