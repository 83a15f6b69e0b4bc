#include "platform/stack.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/large_stack_thread.h"

namespace {

// A recursion whose frames hold 512 bytes each, deep enough to overflow a thread's 8 MiB stack unless
// levels move to new segments; counts its levels.
std::uint64_t deep_sum(std::uint32_t depth) {
  volatile std::uint8_t frame[512];
  frame[0] = static_cast<std::uint8_t>(depth);
  frame[511] = 1;
  if (depth == 0) return frame[511];
  std::uint64_t below = platform::stack::guarded([&] { return deep_sum(depth - 1); });
  return below + frame[0] + frame[511] - static_cast<std::uint8_t>(depth);
}

[[gnu::noinline]] std::optional<std::size_t> remaining_below_a_large_frame() {
  volatile char pad[8192];
  pad[0] = 1;
  std::optional<std::size_t> left = platform::stack::remaining();
  return pad[0] == 1 ? left : std::nullopt;
}

TEST(Stack, RemainingIsKnownAndShrinksWithDeeperFrames) {
  std::optional<std::size_t> outer = platform::stack::remaining();
  ASSERT_TRUE(outer.has_value());
  std::optional<std::size_t> inner = remaining_below_a_large_frame();
  ASSERT_TRUE(inner.has_value());
  EXPECT_LE(*inner + 8192, *outer);
}

TEST(Stack, EnoughStackRunsInPlace) {
  std::optional<std::size_t> before = platform::stack::remaining();
  ASSERT_TRUE(before.has_value());
  std::optional<std::size_t> inside =
      platform::stack::maybe_grow(1, 1 << 20, [] { return platform::stack::remaining(); });
  ASSERT_TRUE(inside.has_value());
  EXPECT_LE(*inside, *before);
  EXPECT_GT(*inside + 64 * 1024, *before);
}

TEST(Stack, LowStackMovesToASegmentOfTheGivenSize) {
  // A red zone larger than any thread stack forces a new segment.
  std::size_t huge = std::size_t{1} << 40;
  std::optional<std::size_t> inside =
      platform::stack::maybe_grow(huge, 256 * 1024, [] { return platform::stack::remaining(); });
  ASSERT_TRUE(inside.has_value());
  EXPECT_LE(*inside, 256u * 1024);
  EXPECT_GT(*inside, 200u * 1024);
  // Back on the thread's own stack afterwards.
  std::optional<std::size_t> after = platform::stack::remaining();
  ASSERT_TRUE(after.has_value());
  EXPECT_GT(*after, 256u * 1024);
}

TEST(Stack, VoidJobsRunOnASegment) {
  int calls = 0;
  platform::stack::maybe_grow(std::size_t{1} << 40, 64 * 1024, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST(Stack, RecursionOneHundredThousandDeep) { EXPECT_EQ(deep_sum(100000), 100001u); }

TEST(Stack, ReleasedSegmentsAreReusedAndFreshlyUsable) {
  // A segment size no other test uses, so that only this test's segments are kept for it.
  constexpr std::size_t size = 96 * 1024;
  std::size_t huge = std::size_t{1} << 40;
  // Where the job's frame lies (the machine frame, not a sanitizer's fake stack), after using some stack.
  auto frame_address = [] {
    volatile std::uint8_t frame[4096];
    frame[0] = 7;
    frame[4095] = frame[0];
    return frame[4095] == 7 ? reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) : 0;
  };
  std::uintptr_t first = platform::stack::maybe_grow(huge, size, frame_address);
  std::uintptr_t second = platform::stack::maybe_grow(huge, size, frame_address);
  EXPECT_EQ(first, second);
  // Nested segments cannot share one.
  auto nested = [&] { return platform::stack::maybe_grow(huge, size, frame_address); };
  std::uintptr_t inner = platform::stack::maybe_grow(huge, size, nested);
  EXPECT_NE(inner, 0u);
  EXPECT_EQ(deep_sum(20000), 20001u);
}

TEST(Stack, SegmentsNest) {
  std::size_t huge = std::size_t{1} << 40;
  int depth = platform::stack::maybe_grow(
      huge, 128 * 1024, [&] { return platform::stack::maybe_grow(huge, 128 * 1024, [] { return 2; }); });
  EXPECT_EQ(depth, 2);
}

TEST(LargeStackThread, RunsTheJobWithTheRequestedStack) {
  std::optional<std::optional<std::size_t>> left =
      platform::with_large_stack(64u << 20, "big-stack-test", [] { return platform::stack::remaining(); });
  ASSERT_TRUE(left.has_value());
  ASSERT_TRUE(left->has_value());
  EXPECT_GT(**left, 60u << 20);
  EXPECT_LE(**left, 64u << 20);
}

TEST(LargeStackThread, DeepRecursionOnAGrownThread) {
  std::optional<std::uint64_t> sum =
      platform::with_large_stack(1u << 20, "deep-test", [] { return deep_sum(20000); });
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(*sum, 20001u);
}

}  // namespace
