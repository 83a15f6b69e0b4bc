#include "runtime/interpreter/call_stack.h"

#include <gtest/gtest.h>

namespace runtime::interpreter {
namespace {

TEST(InterpreterCallStack, PushPopCopiesResultsAndRestoresTheCaller) {
  CallStack stack;
  const std::uint64_t bottom_arguments[] = {7, 8};
  stack.enter(4, bottom_arguments);
  EXPECT_EQ(stack.sp(), 4u);
  EXPECT_EQ(stack.fp(), 0u);
  EXPECT_EQ(stack.frame()[1], 8u);

  ASSERT_TRUE(stack.push_frame(CallerState{~5u, 12, 64, 9}, 5));
  EXPECT_EQ(stack.fp(), 7u);
  EXPECT_EQ(stack.sp(), 12u);
  EXPECT_EQ(stack.frame_size(), 5u);
  EXPECT_EQ(stack.slots()[4], std::uint64_t{~9u});
  EXPECT_EQ(stack.slots()[5], std::uint64_t{12} << 32 | 5u);
  EXPECT_EQ(stack.slots()[6], std::uint64_t{64} << 32 | 0u);
  stack.frame()[3] = 40;
  stack.frame()[4] = 41;
  const std::uint32_t result_slots[] = {3, 2};
  auto caller = stack.pop_frame(3, result_slots);
  ASSERT_TRUE(caller.has_value());
  EXPECT_EQ(caller->function_id, ~5u);
  EXPECT_EQ(caller->pc, 12u);
  EXPECT_EQ(caller->tsp_mark, 64u);
  EXPECT_EQ(caller->scope_id, 9u);
  EXPECT_EQ(stack.sp(), 4u);
  EXPECT_EQ(stack.fp(), 0u);
  EXPECT_EQ(stack.frame()[3], 40u);
  EXPECT_EQ(stack.frame()[2], 41u);
  EXPECT_FALSE(stack.pop_frame(0, {}).has_value());
}

// The push that does not grow refuses a frame past the capacity and pushes nothing; the one that does grows.
TEST(InterpreterCallStack, PushInPlaceRefusesAFramePastTheCapacity) {
  CallStack stack;
  stack.enter(2, {});
  const std::uint32_t size = stack.capacity();
  EXPECT_FALSE(stack.push_frame_in_place(CallerState{~1u, 4, 0, 3}, size));
  EXPECT_EQ(stack.sp(), 2u);
  EXPECT_EQ(stack.fp(), 0u);
  ASSERT_TRUE(stack.push_frame(CallerState{~1u, 4, 0, 3}, size));
  EXPECT_EQ(stack.fp(), 5u);
  EXPECT_EQ(stack.sp(), size + 5);
  EXPECT_GE(stack.capacity(), size + 5);
  EXPECT_TRUE(stack.pop_frame(0, {}).has_value());
  EXPECT_TRUE(stack.push_frame_in_place(CallerState{~1u, 4, 0, 3}, size));
}

// The return to a known caller copies the results into its frame and restores it as pop_frame does; it
// pops nothing when the caller's frame does not hold its locals under the header.
TEST(InterpreterCallStack, PopToCallerCopiesResultsIntoTheCallersFrame) {
  CallStack stack;
  stack.enter(4, {});
  ASSERT_TRUE(stack.push_frame(CallerState{~5u, 12, 64, 9}, 3));
  ASSERT_TRUE(stack.push_frame(CallerState{~6u, 20, 72, 10}, 4));
  EXPECT_EQ(stack.fp(), 13u);
  stack.frame()[2] = 50;
  stack.frame()[3] = 51;
  const std::uint32_t result_slots[] = {2, 0};
  EXPECT_FALSE(stack.pop_to_caller(2, result_slots, 2, 4).has_value());
  EXPECT_EQ(stack.fp(), 13u);
  auto caller = stack.pop_to_caller(2, result_slots, 2, 3);
  ASSERT_TRUE(caller.has_value());
  EXPECT_EQ(caller->function_id, ~6u);
  EXPECT_EQ(caller->pc, 20u);
  EXPECT_EQ(caller->tsp_mark, 72u);
  EXPECT_EQ(caller->scope_id, 10u);
  EXPECT_EQ(stack.fp(), 7u);
  EXPECT_EQ(stack.sp(), 10u);
  EXPECT_EQ(stack.frame_size(), 3u);
  EXPECT_EQ(stack.frame()[2], 50u);
  EXPECT_EQ(stack.frame()[0], 51u);
  const std::uint32_t one[] = {1};
  stack.frame()[1] = 60;
  caller = stack.pop_to_caller(1, one, 1, 4);
  ASSERT_TRUE(caller.has_value());
  EXPECT_EQ(caller->function_id, ~5u);
  EXPECT_EQ(stack.fp(), 0u);
  EXPECT_EQ(stack.frame()[1], 60u);
  EXPECT_EQ(stack.frame_size(), 4u);
}

TEST(InterpreterCallStack, ZeroSizedFrameStillHasItsHeader) {
  CallStack stack;
  stack.enter(1, {});
  ASSERT_TRUE(stack.push_frame(CallerState{~0u, 0, 0, 0xFFFFFFFFu}, 0));
  EXPECT_EQ(stack.sp(), 4u);
  EXPECT_EQ(stack.frame_size(), 0u);
}

TEST(InterpreterCallStack, RefusesAFramePastTheLimitAndKeepsTheCaller) {
  CallStack stack;
  stack.enter(2, {});
  ASSERT_TRUE(stack.push_frame(CallerState{~1u, 4, 0, 3}, CallStack::LIMIT - 2 - 3));
  EXPECT_EQ(stack.sp(), CallStack::LIMIT);
  EXPECT_FALSE(stack.push_frame(CallerState{~1u, 6, 0, 3}, 0));
  EXPECT_EQ(stack.sp(), CallStack::LIMIT);
  EXPECT_EQ(stack.fp(), 5u);
  ASSERT_TRUE(stack.pop_frame(0, {}).has_value());
  EXPECT_EQ(stack.sp(), 2u);
  EXPECT_FALSE(stack.push_frame(CallerState{~1u, 4, 0, 3}, CallStack::LIMIT));
  EXPECT_EQ(stack.sp(), 2u);
  EXPECT_EQ(stack.fp(), 0u);
}

TEST(InterpreterCallStack, SuspendAndResume) {
  CallStack stack;
  stack.enter(2, {});
  ASSERT_TRUE(stack.push_frame(CallerState{~1u, 4, 0, 3}, 2));
  stack.frame()[1] = 77;
  SavedStack saved;
  stack.suspend_into(saved, CallerState{~2u, 30, 16, 5});
  EXPECT_EQ(saved.storage.height, 10u);
  EXPECT_EQ(stack.capacity(), 0u);
  const std::uint64_t* frames = saved.storage.buffer;

  // The running stack lends its storage to the suspension while it runs the frames, and takes it back.
  stack.enter(4, {});
  const std::uint64_t* own = stack.slots();
  CallerState state = stack.resume_from(saved);
  EXPECT_EQ(state.function_id, ~2u);
  EXPECT_EQ(state.pc, 30u);
  EXPECT_EQ(state.tsp_mark, 16u);
  EXPECT_EQ(state.scope_id, 5u);
  EXPECT_EQ(stack.slots(), frames);
  EXPECT_EQ(stack.fp(), 5u);
  EXPECT_EQ(stack.sp(), 7u);
  EXPECT_EQ(stack.frame()[1], 77u);
  EXPECT_EQ(saved.storage.buffer, own);
  stack.suspend_into(saved, CallerState{~2u, 31, 16, 5});
  EXPECT_EQ(stack.slots(), own);
  EXPECT_EQ(saved.storage.buffer, frames);
  EXPECT_EQ(stack.resume_from(saved).pc, 31u);
  EXPECT_EQ(stack.sp(), 7u);

  CallStack empty;
  empty.enter(0, {});
  SavedStack bottom;
  empty.suspend_into(bottom, CallerState{~0u, 0, 0, 0xFFFFFFFFu});
  EXPECT_EQ(empty.resume_from(bottom).function_id, ~0u);
  EXPECT_EQ(empty.sp(), 0u);
  EXPECT_EQ(empty.fp(), 0u);
}

TEST(InterpreterCallStack, ASavedStackWhoseHeaderWasOverwrittenIsAnInvariantViolation) {
  CallStack stack;
  stack.enter(2, {});
  SavedStack saved;
  stack.suspend_into(saved, CallerState{~2u, 30, 16, 5});
  saved.storage.buffer[saved.storage.height - 3] = ~5u;  // a caller's scope word, as push_frame writes it
  EXPECT_DEATH((void)stack.resume_from(saved),
               "assertion failed: a saved stack ends with the header that its save wrote");
}

TEST(InterpreterCallStack, FrameAddressesAndSlices) {
  CallStack stack;
  stack.enter(3, {});
  EXPECT_EQ(stack.frame_slot_address(2), memory::make_address(memory::Segment::CallStack, 16));
  EXPECT_EQ(stack.frame_slice(1, 2).size(), 2u);
  EXPECT_DEATH((void)stack.frame_slice(2, 2), "locals 2 \\+ 2 are outside the frame");
  EXPECT_DEATH((void)stack.frame_slot_address(0x20000000u), "frame address overflows");
}

// Dropping the bottom frame moves the called frames down under it: the first one becomes the bottom frame,
// the headers above it save the moved frame pointers, and the frames pop back down to it as before.
TEST(InterpreterCallStack, DropBottomFrameMovesTheCalledFramesDown) {
  CallStack stack;
  stack.enter(4, {});
  ASSERT_TRUE(stack.push_frame(CallerState{~5u, 12, 64, 9}, 2));
  stack.frame()[1] = 41;
  ASSERT_TRUE(stack.push_frame(CallerState{~6u, 20, 72, 10}, 3));
  stack.frame()[0] = 50;
  EXPECT_EQ(stack.first_called_frame(), 7u);
  const CallerState bottom = stack.drop_bottom_frame();
  EXPECT_EQ(bottom.function_id, ~5u);
  EXPECT_EQ(bottom.pc, 12u);
  EXPECT_EQ(bottom.tsp_mark, 64u);
  EXPECT_EQ(bottom.scope_id, 9u);
  EXPECT_EQ(stack.fp(), 5u);
  EXPECT_EQ(stack.sp(), 8u);
  EXPECT_EQ(stack.frame()[0], 50u);
  EXPECT_EQ(stack.first_called_frame(), 5u);
  const std::uint32_t none[] = {0};
  auto caller = stack.pop_to_caller(0, none, 0, 2);
  ASSERT_TRUE(caller.has_value());
  EXPECT_EQ(caller->function_id, ~6u);
  EXPECT_EQ(caller->tsp_mark, 72u);
  EXPECT_EQ(stack.fp(), 0u);
  EXPECT_EQ(stack.frame_size(), 2u);
  EXPECT_EQ(stack.frame()[1], 41u);
  EXPECT_EQ(stack.first_called_frame(), 0u);
}

}  // namespace
}  // namespace runtime::interpreter
