#include "memory/allocator.h"

#include <gtest/gtest.h>

#include "memory/heap.h"
#include "mir/layouts/records.h"
#include "runtime/temp_stack.h"

namespace memory::allocator {
namespace {

using mir::layouts::ArrayLayout;
using mir::layouts::DiscreteLayout;

struct AllocatorFixture : ::testing::Test {
  Allocator allocator = Allocator::create().value();
  heap::Heap read_only;
  runtime::temp_stack::TempStack temp;
  SegmentBases bases;

  ~AllocatorFixture() override { read_only.free(); }
  SegmentedAddress read_only_node(const mir::layouts::LayoutHeader& node) {
    auto place = read_only.allocate(40, 3).value();
    mir::layouts::write_layout(place.pointer, node);
    return make_address(Segment::ReadOnlyHeap, place.offset);
  }
  SegmentedAddress temp_node(const mir::layouts::LayoutHeader& node, std::uint32_t fields = 0) {
    auto place = temp.allocate(std::uint32_t{40 + 16 * fields}).value();
    mir::layouts::write_layout(place.pointer, node);
    return place.address;
  }
  SegmentBases current() {
    bases.read_only = read_only.base();
    bases.temp_stack = temp.base();
    bases.allocator = allocator.base();
    return bases;
  }
};

TEST_F(AllocatorFixture, SlotsBySizeClass) {
  EXPECT_EQ(allocator.allocate_bytes(1).value(), 0u);
  EXPECT_EQ(allocator.pages()[0].state, 2);
  EXPECT_EQ(allocator.pages()[0].free_slots, 131071u);
  EXPECT_EQ(allocator.allocate_bytes(1).value(), 16u);
  EXPECT_EQ(allocator.allocate_bytes(17).value(), PAGE);  // class 1 takes a new page
  EXPECT_EQ(allocator.pages()[1].size_class, 1);
  EXPECT_EQ(allocator.allocate_bytes(PAGE).value(), 2 * PAGE);  // class 17: one slot
  EXPECT_EQ(allocator.pages()[2].size_class, 17);
  EXPECT_EQ(allocator.allocate_bytes(PAGE + 1).value(), 3 * PAGE);  // a span of two pages
  EXPECT_EQ(allocator.pages()[3].state, 3);
  EXPECT_EQ(allocator.pages()[4].state, 4);
}

TEST_F(AllocatorFixture, ReleasedSlotsComeBackFirstAndAnEmptiedPageStartsAgainFromItsFirstSlot) {
  SegmentedAddress integer = read_only_node(DiscreteLayout{INT64_MIN, INT64_MAX, true, mir::AccessType::U64});
  std::uint64_t a = allocator.allocate(integer, current()).value();
  std::uint64_t b = allocator.allocate(integer, current()).value();
  std::uint64_t c = allocator.allocate(integer, current()).value();
  EXPECT_EQ(allocator.lookup(c).value_offset, 40u);
  allocator.deallocate(b);
  std::uint64_t d = allocator.allocate(integer, current()).value();
  EXPECT_EQ(allocator.lookup(d).value_offset, 24u);  // b's slot
  std::uint64_t e = allocator.allocate(integer, current()).value();
  EXPECT_EQ(allocator.lookup(e).value_offset, 56u);
  for (std::uint64_t id : {a, c, d, e}) allocator.deallocate(id);
  // Empty, and its class's only page with room: it stays in the class, back at its first slot.
  EXPECT_EQ(allocator.pages()[0].state, 2);
  EXPECT_EQ(allocator.pages()[0].free_slots, 131072u);
  // A line buffer taken and released over and over keeps taking the first slot.
  for (int round = 0; round < 3; ++round) {
    std::uint64_t id = allocator.allocate(integer, current()).value();
    EXPECT_EQ(allocator.lookup(id).value_offset, 8u);
    EXPECT_EQ(allocator.pages()[0].free_slots, 131071u);
    allocator.deallocate(id);
  }
}

TEST_F(AllocatorFixture, ObjectsOfReadOnlyLayoutsCopyNothing) {
  SegmentedAddress integer = read_only_node(DiscreteLayout{INT64_MIN, INT64_MAX, true, mir::AccessType::U64});
  std::uint64_t first = allocator.allocate(integer, current()).value();
  Allocated object = allocator.lookup(first);
  EXPECT_EQ(object.value_offset, 8u);
  EXPECT_EQ(object.layout, integer);
  std::uint64_t second = allocator.allocate(integer, current()).value();
  allocator.deallocate(first);
  allocator.deallocate(first);  // the second release does nothing
  std::uint64_t third = allocator.allocate(integer, current()).value();
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(allocator.lookup(third).value_offset, 8u);  // the first object's slot
  EXPECT_DEATH((void)allocator.lookup(first), "allocation ID should identify a live object");
}

// Native code passes the value size of a constant layout; the object is the one `allocate` would make.
TEST_F(AllocatorFixture, SharedLayoutsOfAKnownSizeTakeTheBlocksOfAllocate) {
  SegmentedAddress pair = read_only_node(mir::layouts::RecordLayoutHeader{2, 16});
  EXPECT_EQ(value_size(read_only.base() + segment_offset(pair)), 16u);
  std::uint64_t first = allocator.allocate(pair, current()).value();
  Placed second = allocator.allocate_shared(16, pair).value();
  EXPECT_NE(second.id, first);
  EXPECT_EQ(allocator.lookup(second.id).value_offset, second.value_offset);
  EXPECT_EQ(allocator.lookup(second.id).layout, pair);
  EXPECT_EQ(second.value_offset, allocator.lookup(first).value_offset + 32);  // 8 + 16 bytes, class 1
  allocator.deallocate(second.id);
  EXPECT_FALSE(allocator.find(second.id).has_value());
  EXPECT_EQ(allocator.lookup(allocator.allocate(pair, current()).value()).value_offset, second.value_offset);
}

TEST_F(AllocatorFixture, TemporaryLayoutsAreCopiedIntoTheObject) {
  SegmentedAddress byte = read_only_node(DiscreteLayout{0, 255, true, mir::AccessType::U8});
  SegmentedAddress array = temp_node(ArrayLayout{1, 10, 1, 21, byte});
  std::uint64_t id = allocator.allocate(array, current()).value();
  Allocated object = allocator.lookup(id);
  // 8 + 16 + 40 = 64 bytes, class 2; the copy lies 24 bytes after the header.
  EXPECT_EQ(segment_tag(object.layout), 1);
  EXPECT_EQ(segment_offset(object.layout), object.value_offset - 8 + 24);
  auto copy = std::get<ArrayLayout>(mir::layouts::read_layout(resolve(current(), object.layout)));
  EXPECT_EQ(copy.inner_layout, byte);
  EXPECT_EQ(copy.right, 10);
  // Placing answers the object as the table holds it: its value and its copied layout.
  Placed placed = allocator.place_object(array, current()).value();
  Allocated entered = allocator.lookup(placed.id);
  EXPECT_EQ(placed.value_offset, entered.value_offset);
  EXPECT_EQ(placed.layout, entered.layout);
  EXPECT_NE(placed.layout, object.layout);
}

// The small path serves arrays of shared elements and shared layouts once a page of the class has room;
// anything else, and a class without such a page, is left to `place_object`.
TEST_F(AllocatorFixture, SmallObjectsNeedAPageWithRoomAndNoLayoutTree) {
  SegmentedAddress byte = read_only_node(DiscreteLayout{0, 255, true, mir::AccessType::U8});
  SegmentedAddress array = temp_node(ArrayLayout{1, 10, 1, 21, byte});
  const std::byte* array_record = resolve(current(), array);
  EXPECT_FALSE(allocator.place_small_object(array, array_record).has_value());  // no page yet
  Placed first = allocator.place_object(array, current()).value();
  std::optional<Placed> second = allocator.place_small_object(array, array_record);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->value_offset, first.value_offset + 64);  // the next slot of class 2
  EXPECT_EQ(second->layout, make_address(Segment::Allocator, second->value_offset + 16));
  EXPECT_EQ(second->value_bytes, 10u);
  auto copy = std::get<ArrayLayout>(mir::layouts::read_layout(resolve(current(), second->layout)));
  EXPECT_EQ(copy, (ArrayLayout{1, 10, 1, 21, byte}));
  EXPECT_EQ(allocator.lookup(second->id).layout, second->layout);

  SegmentedAddress row = temp_node(ArrayLayout{0, 3, 1, 9, byte});
  SegmentedAddress rows = temp_node(ArrayLayout{1, 2, 4, 17, row});
  EXPECT_FALSE(allocator.place_small_object(rows, resolve(current(), rows)).has_value());
  SegmentedAddress pair = temp_node(mir::layouts::RecordLayoutHeader{2, 16}, 2);
  EXPECT_FALSE(allocator.place_small_object(pair, resolve(current(), pair)).has_value());

  SegmentedAddress integer = read_only_node(DiscreteLayout{INT64_MIN, INT64_MAX, true, mir::AccessType::U64});
  Placed number = allocator.place_object(integer, current()).value();
  std::optional<Placed> again = allocator.place_small_object(integer, resolve(current(), integer));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->layout, integer);
  EXPECT_EQ(again->value_offset, number.value_offset + 16);
}

TEST_F(AllocatorFixture, TemporaryElementLayoutsAreCopiedWithTheirArray) {
  SegmentedAddress byte = read_only_node(DiscreteLayout{0, 255, true, mir::AccessType::U8});
  SegmentedAddress row = temp_node(ArrayLayout{0, 3, 1, 9, byte});
  SegmentedAddress rows = temp_node(ArrayLayout{1, 2, 4, 17, row});
  Allocated object = allocator.lookup(allocator.allocate(rows, current()).value());
  auto outer = std::get<ArrayLayout>(mir::layouts::read_layout(resolve(current(), object.layout)));
  EXPECT_EQ(segment_tag(outer.inner_layout), 1);
  EXPECT_NE(outer.inner_layout, row);
  auto inner = std::get<ArrayLayout>(mir::layouts::read_layout(resolve(current(), outer.inner_layout)));
  EXPECT_EQ(inner.inner_layout, byte);
  EXPECT_EQ(inner.right, 3);
}

TEST_F(AllocatorFixture, SharedNodesAreCopiedOnce) {
  SegmentedAddress byte = read_only_node(DiscreteLayout{0, 255, true, mir::AccessType::U8});
  SegmentedAddress array = temp_node(ArrayLayout{1, 4, 1, 9, byte});
  auto record_place = temp.allocate(std::uint32_t{72}).value();
  mir::layouts::write_layout(record_place.pointer, mir::layouts::RecordLayoutHeader{2, 8});
  mir::layouts::write_field(record_place.pointer, 0, {0, array});
  mir::layouts::write_field(record_place.pointer, 1, {4, array});
  std::uint64_t id = allocator.allocate(record_place.address, current()).value();
  Allocated object = allocator.lookup(id);
  const std::byte* record = resolve(current(), object.layout);
  EXPECT_EQ(mir::layouts::read_field(record, 0).layout, mir::layouts::read_field(record, 1).layout);
  EXPECT_EQ(segment_tag(mir::layouts::read_field(record, 0).layout), 1);
}

TEST_F(AllocatorFixture, EmptiedPagesServeOtherClassesUnlessTheLastWithRoomInTheirOwn) {
  SegmentedAddress byte = read_only_node(DiscreteLayout{0, 255, true, mir::AccessType::U8});
  // 600 008 bytes: class 16, two slots per page.
  SegmentedAddress big = read_only_node(ArrayLayout{1, 600000, 1, 1200001, byte});
  std::uint64_t a = allocator.allocate(big, current()).value();
  std::uint64_t b = allocator.allocate(big, current()).value();
  std::uint64_t c = allocator.allocate(big, current()).value();
  EXPECT_EQ(allocator.lookup(c).value_offset, PAGE + 8);
  allocator.deallocate(a);
  allocator.deallocate(b);
  EXPECT_EQ(allocator.pages()[0].state, 0);  // page 1 has room: page 0 is free for any class
  EXPECT_EQ(allocator.allocate_bytes(17).value(), 0u);
  allocator.deallocate(c);
  EXPECT_EQ(allocator.pages()[1].state, 2);  // the last page of its class with room
  EXPECT_EQ(allocator.pages()[1].free_slots, 2u);
  // With page 0 and 1 in use and nothing free, a two-page span grows the table.
  EXPECT_EQ(allocator.allocate_bytes(PAGE + 1).value(), 2 * PAGE);
  EXPECT_EQ(allocator.lookup(allocator.allocate(big, current()).value()).value_offset, PAGE + 8);
}

TEST(Allocator, ASmallerReservationEndsGrowthAtItsEndAndFreesItsOwnSize) {
  Allocator small = Allocator::create(3 * PAGE).value();
  EXPECT_EQ(small.reserved(), 3 * PAGE);
  EXPECT_EQ(small.allocate_bytes(2 * PAGE).value(), 0u);
  EXPECT_EQ(small.allocate_bytes(8).value(), 2 * PAGE);
  EXPECT_EQ(small.allocate_bytes(PAGE + 1).error().message, "allocator out of memory");
  Allocator moved = std::move(small);
  EXPECT_EQ(moved.reserved(), 3 * PAGE);
  EXPECT_EQ(small.reserved(), 0u);
}

TEST(Allocator, TheFullReservationByDefault) {
  EXPECT_EQ(Allocator::create().value().reserved(), RESERVATION);
}

}  // namespace
}  // namespace memory::allocator
