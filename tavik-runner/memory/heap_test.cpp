#include "memory/heap.h"

#include <gtest/gtest.h>

#include <vector>

#include "memory/segmented_address.h"
#include "memory/stack.h"

namespace memory::heap {
namespace {

struct HeapFixture : ::testing::Test {
  Heap heap;
  ~HeapFixture() override { heap.free(); }
  std::uint64_t at(std::uint64_t len, std::uint8_t align) { return heap.allocate(len, align).value().offset; }
};

TEST_F(HeapFixture, SmallScalarsShareOneChunk) {
  EXPECT_EQ(at(1, 0), 0u);
  EXPECT_EQ(at(1, 0), 1u);
  EXPECT_EQ(at(2, 0), 2u);
  EXPECT_EQ(at(4, 0), 4u);
  EXPECT_EQ(heap.length(), 8u);
}

TEST_F(HeapFixture, SplitsSpareSlots) {
  EXPECT_EQ(at(2, 0), 0u);
  EXPECT_EQ(at(1, 0), 2u);  // split of the spare 2-byte slot
  EXPECT_EQ(at(1, 0), 3u);  // the spare 1-byte slot left by the split
  EXPECT_EQ(at(4, 0), 4u);  // the spare 4-byte slot
  EXPECT_EQ(heap.length(), 8u);
}

TEST_F(HeapFixture, SizesAndAlignments) {
  struct Case {
    std::uint64_t len;
    std::uint8_t align;
    std::uint64_t offset;
    std::uint64_t length_after;
  };
  // 0,0 takes a 1-byte slot; 0,3 consumes nothing; 3,0 uses a 4-byte slot; 1,3 takes 8 bytes; 9 bumps 16.
  std::vector<Case> cases = {{0, 0, 0, 8},  {0, 3, 8, 8},   {3, 0, 4, 8},
                             {1, 3, 8, 16}, {9, 0, 16, 32}, {1, 0, 1, 32}};
  for (const Case& c : cases) {
    EXPECT_EQ(at(c.len, c.align), c.offset) << c.len << "," << int(c.align);
    EXPECT_EQ(heap.length(), c.length_after) << c.len << "," << int(c.align);
  }
}

TEST_F(HeapFixture, GrowsByTwoMebibyteStepsAndDoubling) {
  constexpr std::uint64_t MIB = 1 << 20;
  (void)at(8, 3);
  EXPECT_EQ(heap.capacity(), 2 * MIB);
  (void)at(2 * MIB - 8 + 8, 3);  // length 2 MiB + 8 needs 4 MiB
  EXPECT_EQ(heap.capacity(), 4 * MIB);
  (void)at(2 * MIB - 8, 3);  // exactly 4 MiB
  EXPECT_EQ(heap.capacity(), 4 * MIB);
  (void)at(2 * MIB, 3);  // 6 MiB rounds to 6 MiB, doubling gives 8 MiB
  EXPECT_EQ(heap.capacity(), 8 * MIB);
  (void)at(2 * MIB + 8, 3);  // 8 MiB + 8 doubles to 16 MiB
  EXPECT_EQ(heap.capacity(), 16 * MIB);
}

TEST_F(HeapFixture, ContentsSurviveGrowthThroughOffsets) {
  std::uint64_t offset = heap.push_value(std::uint64_t{0x1122334455667788}).value();
  for (int i = 0; i < 5; ++i) (void)at(1 << 21, 3);
  std::uint64_t word;
  std::memcpy(&word, heap.base() + offset, 8);
  EXPECT_EQ(word, 0x1122334455667788u);
  std::vector<std::uint32_t> ids = {7, 9};
  std::uint64_t slice = heap.push_slice(std::span<const std::uint32_t>(ids)).value();
  EXPECT_EQ(slice % 4, 0u);
  EXPECT_EQ(std::memcmp(heap.base() + slice, ids.data(), 8), 0);
}

TEST_F(HeapFixture, LockShrinksToTheLengthInTwoMebibyteSteps) {
  constexpr std::uint64_t MIB = 1 << 20;
  (void)at(3 * MIB, 3);
  (void)at(2 * MIB, 3);  // length 5 MiB in 8 MiB
  ASSERT_EQ(heap.capacity(), 8 * MIB);
  heap.lock();
  EXPECT_EQ(heap.capacity(), 6 * MIB);
  EXPECT_TRUE(heap.is_locked());
}

TEST(HeapLock, EmptyHeapIsOnlyMarked) {
  Heap heap;
  heap.lock();
  EXPECT_TRUE(heap.is_locked());
  EXPECT_EQ(heap.capacity(), 0u);
}

TEST(HeapDeath, AllocationAfterLockIsRefused) {
  Heap heap;
  (void)heap.allocate(1, 0);
  heap.lock();
  EXPECT_DEATH((void)heap.allocate(1, 0), "assertion failed: !self.is_locked");
  heap.free();
}

TEST(HeapDeath, OversizedAllocation) {
  Heap heap;
  EXPECT_DEATH((void)heap.allocate(Heap::MAX_SIZE + 1, 3), "assertion failed: size <= Self::MAX_SIZE");
}

TEST(Heap, DroppedWithoutFreeCountsALeak) {
  std::uint64_t before = Heap::leaked_bytes();
  std::byte* buffer;
  {
    Heap heap;
    buffer = heap.allocate(8, 3).value().pointer;
  }
  EXPECT_EQ(Heap::leaked_bytes() - before, Heap::GRANULE);
  std::free(buffer);  // the test takes the leaked buffer back
}

TEST(SegmentedAddress, BuildsResolvesAndPrints) {
  EXPECT_EQ(make_address(Segment::ReadOnlyHeap, 0x28), 0x0200000000000028u);
  EXPECT_EQ(address_text(make_address(Segment::ReadOnlyHeap, 0x28)), "[r/o]:28");
  EXPECT_EQ(address_text(make_address(Segment::TempStack, 0xabc)), "[t/s]:abc");
  EXPECT_DEATH((void)make_address(Segment::Native, std::uint64_t{1} << 56),
               "assertion failed: offset < \\(1 << SEGMENT_SHIFT\\)");
  std::byte temp[16];
  SegmentBases bases;
  bases.temp_stack = temp;
  // Tag 4 reads only the low 32 bits of the offset.
  EXPECT_EQ(resolve(bases, make_address(Segment::TempStack, 0x100000008)), temp + 8);
  EXPECT_DEATH((void)resolve(bases, make_address(Segment::Native, 0)), "a native pointer is not null");
}

TEST(CallStack, FrameHeadersGrowTheWordArray) {
  stack::thread_pool().clear();  // stacks that earlier tests of this thread gave back
  auto stack = stack::take_pooled().value();
  EXPECT_EQ(stack.capacity, 3u);
  stack::FrameHeader header{
      .first_id = 0xFFFFFFFE, .second_id = 0xFFFFFFF0, .position = 12, .further = 7, .passed = 99};
  EXPECT_EQ(stack::push_frame_header(stack, header).value(), 99u);
  EXPECT_EQ(stack.height, 3u);
  EXPECT_EQ(stack.capacity, 3u);
  EXPECT_EQ(stack.buffer[0], 1u);
  EXPECT_EQ(stack.buffer[1], (std::uint64_t{12} << 32) | 0xF);
  EXPECT_EQ(stack.buffer[2], std::uint64_t{7} << 32);
  ASSERT_TRUE(stack::push_frame_header(stack, header));
  EXPECT_EQ(stack.capacity, 6u);
  EXPECT_EQ(stack.height, 6u);
  stack.height = 0xFFFFFFFFu;
  EXPECT_EQ(stack::push_frame_header(stack, header).error().message, "stack overflow");
  stack.height = 6;
  stack::give_back(std::move(stack));
  auto again = stack::take_pooled().value();
  EXPECT_EQ(again.capacity, 6u);
  EXPECT_EQ(again.height, 0u);
}

}  // namespace
}  // namespace memory::heap
