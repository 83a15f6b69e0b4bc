#include "runtime/temp_stack.h"

#include <gtest/gtest.h>

namespace runtime::temp_stack {
namespace {

TEST(TempStack, FirstAllocationReservesAndCommitsOnePage) {
  TempStack stack;
  EXPECT_FALSE(stack.has_reservation());
  auto first = stack.allocate(std::uint32_t{1}).value();
  EXPECT_TRUE(stack.has_reservation());
  EXPECT_EQ(first.address, memory::make_address(memory::Segment::TempStack, 0));
  EXPECT_EQ(stack.committed(), 4096u);
  EXPECT_EQ(stack.top(), 8u);
  auto second = stack.allocate(std::uint32_t{4090}).value();
  EXPECT_EQ(second.address, memory::make_address(memory::Segment::TempStack, 8));
  EXPECT_EQ(stack.top(), 4104u);
  EXPECT_EQ(stack.committed(), 8192u);
  second.pointer[4089] = std::byte{1};  // committed memory is writable
}

TEST(TempStack, ExhaustionIsAnErrorNotACrash) {
  TempStack stack;
  EXPECT_EQ(stack.allocate(std::uint64_t{TempStack::TOTAL_SIZE + 1}).error().message,
            "tried to reserve 2147483649 bytes on the temp stack");
  EXPECT_FALSE(stack.has_reservation());
  // Reserving the whole range commits nothing beyond what is touched; fill the top by moving the mark.
  ASSERT_TRUE(stack.allocate(std::uint32_t{8}));
  stack.reset_to(static_cast<std::uint32_t>(TempStack::TOTAL_SIZE - 32));
  EXPECT_EQ(stack.place_array_layout(0, {}, {}).error().message, "temp stack out of memory");
  stack.reset_to(static_cast<std::uint32_t>(TempStack::TOTAL_SIZE));
  EXPECT_EQ(stack.allocate(std::uint32_t{1}).error().message, "temp stack out of memory");
}

TEST(TempStack, ResetKeepsDurableDataAndPages) {
  TempStack stack;
  ASSERT_TRUE(stack.allocate(std::uint32_t{16}));
  std::uint32_t mark = stack.top();
  ASSERT_TRUE(stack.allocate(std::uint32_t{100}));
  stack.reset_to(mark);
  EXPECT_EQ(stack.top(), 16u);
  stack.reset_to(mark);
  EXPECT_EQ(stack.top(), 16u);
  EXPECT_EQ(stack.committed(), 4096u);
}

TEST(TempStack, PlacesArrayLayouts) {
  TempStack stack;
  mir::layouts::ArrayLayout body{1, 4, 1, 9, 0x0200000000000000};
  auto address = stack.place_array_layout(0, body, {}).value();
  EXPECT_EQ(memory::segment_tag(address), 4);
  memory::SegmentBases bases;
  bases.temp_stack = stack.base();
  EXPECT_EQ(std::get<mir::layouts::ArrayLayout>(mir::layouts::read_layout(memory::resolve(bases, address))),
            body);
}

TEST(TempStack, PoolReusesReservations) {
  TempStack stack;
  ASSERT_TRUE(stack.allocate(std::uint32_t{8}));
  std::byte* base = stack.base();
  give_back(std::move(stack));
  TempStack again = take_pooled();
  EXPECT_EQ(again.base(), base);
  EXPECT_EQ(again.top(), 0u);
}

}  // namespace
}  // namespace runtime::temp_stack
