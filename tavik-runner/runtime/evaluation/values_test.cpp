#include "runtime/evaluation/values.h"

#include <gtest/gtest.h>

#include "runtime/temp_stack.h"

namespace runtime::evaluation {
namespace {

using mir::layouts::ArrayLayout;

TEST(Values, ResultWords) {
  std::uint64_t words[] = {5, 0x0200000000000000};
  EXPECT_EQ(word_value(words).word, 5u);
  EXPECT_EQ(function_0_value(words, true).base, 5u);
  std::uint64_t three[] = {1, 2, 3};
  EXPECT_DEATH((void)word_value(three), "function 0 returns 3 words, not 2");
  std::uint64_t null_base[] = {0, 0};
  EXPECT_DEATH((void)composite_value(null_base), "composite base pointer should be non-null");
}

TEST(Values, DataRegionsLeaveTheEvaluationsMemory) {
  auto module = module::Module::create({}).value();
  temp_stack::TempStack temp;
  // A 12-byte array of bytes on the temp stack, with its layout there too.
  auto value = temp.allocate(std::uint32_t{12}).value();
  std::memcpy(value.pointer, "hello world!", 12);
  auto layout = temp.allocate(std::uint32_t{40}).value();
  mir::layouts::write_layout(
      layout.pointer, ArrayLayout{1, 12, 1, 25, memory::make_address(memory::Segment::ReadOnlyHeap, 0)});
  // A region of four words: a kind-1 variable (two words), a kind-0 layout word holding 0, and one more.
  auto region = module->read_write_heap.allocate(32, 3).value();
  memory::SegmentedAddress region_address =
      memory::make_address(memory::Segment::ReadWriteHeap, region.offset);
  std::uint64_t words[] = {value.address, layout.address, 0, 0};
  module::write_words(*module, region_address, words);
  module::DataSlot slots[] = {{1, 0}, {0, 2}};
  ASSERT_TRUE(module::persist_data_region(*module, temp.base(), region_address, slots));
  std::uint64_t after[4];
  std::memcpy(after, module->read_write_heap.base() + region.offset, 32);
  EXPECT_EQ(memory::segment_tag(after[0]), 3);
  EXPECT_EQ(memory::segment_offset(after[0]) % 8, 0u);
  EXPECT_EQ(
      std::memcmp(module->read_write_heap.base() + memory::segment_offset(after[0]), "hello world!", 12), 0);
  EXPECT_EQ(memory::segment_tag(after[1]), 2);
  auto copied = std::get<ArrayLayout>(
      mir::layouts::read_layout(module->read_only_heap.base() + memory::segment_offset(after[1])));
  EXPECT_EQ(copied.right, 12);
  EXPECT_EQ(after[2], 0u);  // a kind-0 slot holding 0 stays
}

TEST(Values, WritesStayInTheReadWriteHeap) {
  auto module = module::Module::create({}).value();
  std::uint64_t word = 1;
  EXPECT_DEATH(module::write_words(*module, memory::make_address(memory::Segment::ReadOnlyHeap, 0x28),
                                   std::span<const std::uint64_t>(&word, 1)),
               "\\[r/o\\]:28 is not in the read-write heap");
  auto place = module->read_write_heap.allocate(8, 3).value();
  EXPECT_DEATH(
      module::write_words(*module, memory::make_address(memory::Segment::ReadWriteHeap, place.offset + 8),
                          std::span<const std::uint64_t>(&word, 1)),
      "has no room for 8 bytes");
}

}  // namespace
}  // namespace runtime::evaluation
