#include "mir/layouts/queries.h"

#include <gtest/gtest.h>

#include "mir/layouts/leaves.h"
#include "mir/layouts/test_heap.h"

namespace mir::layouts {
namespace {

using testing::TestHeap;

struct Logic {
  TestHeap heap;
  std::uint64_t ulogic = heap.discrete(0, 8, true, AccessType::U8);
  std::uint64_t downto = heap.array(7, 0, false, 1, ulogic);
  std::uint64_t upto = heap.array(0, 7, true, 1, ulogic);
};

TEST(Layouts, ArrayLengths) {
  struct Case {
    std::int32_t left, right;
    bool ascending;
    std::uint32_t length;
  };
  const Case cases[] = {{0, -1, true, 0}, {-1, 0, false, 0}, {5, 5, false, 1},
                        {0, 7, true, 8},  {7, 0, false, 8},  {INT32_MIN, INT32_MAX - 1, true, 0xFFFFFFFF}};
  for (const Case& c : cases)
    EXPECT_EQ(array_length(ArrayLayout{c.left, c.right, 1, c.ascending ? 1u : 0u, 0}), c.length) << c.left;
}

TEST(LayoutsDeathTest, ArrayOfTwoToThe32ElementsIsFatal) {
  EXPECT_DEATH(array_length(ArrayLayout{INT32_MIN, INT32_MAX, 1, 1, 0}),
               "an array layout holds at most 2\\*\\*32-1 elements");
}

TEST(Layouts, Attributes) {
  LayoutHeader descending = DiscreteLayout{10, 2, false, AccessType::I32};
  EXPECT_EQ(attribute_value(descending, ArrayAttributeKind::High), 10u);
  EXPECT_EQ(attribute_value(descending, ArrayAttributeKind::Low), 2u);
  EXPECT_EQ(attribute_value(descending, ArrayAttributeKind::Ascending), 0u);
  EXPECT_EQ(attribute_value(descending, ArrayAttributeKind::Length), std::nullopt);
  LayoutHeader array = ArrayLayout{-3, 4, 1, 1, 0};
  EXPECT_EQ(attribute_value(array, ArrayAttributeKind::Left), static_cast<std::uint64_t>(-3));
  EXPECT_EQ(attribute_value(array, ArrayAttributeKind::Length), 8u);
  EXPECT_EQ(attribute_value(LayoutHeader{RecordLayoutHeader{1, 8}}, ArrayAttributeKind::Left), std::nullopt);
}

TEST(Layouts, ComparisonsOfVectors) {
  Logic l;
  EXPECT_TRUE(differ_in_bounds(l.heap, l.downto, l.upto));
  EXPECT_FALSE(differ_in_lengths(l.heap, l.downto, l.upto));
  EXPECT_TRUE(storage_equal(l.heap, l.downto, l.upto));
  EXPECT_FALSE(differ_in_bounds(l.heap, l.ulogic, l.heap.discrete(0, 1, true, AccessType::U8)));
  EXPECT_TRUE(differ_in_bounds(l.heap, l.ulogic, l.upto));
  std::uint64_t shorter = l.heap.array(0, 6, true, 1, l.ulogic);
  EXPECT_TRUE(differ_in_lengths(l.heap, l.upto, shorter));
  EXPECT_FALSE(storage_equal(l.heap, l.upto, shorter));
  // Null arrays match whatever their elements.
  std::uint64_t null_a = l.heap.array(0, -1, true, 1, l.ulogic);
  std::uint64_t null_b = l.heap.array(0, -1, true, 8, l.heap.add(FpLayout{0, 1, true}));
  EXPECT_FALSE(differ_in_bounds(l.heap, null_a, null_b));
  EXPECT_FALSE(differ_in_lengths(l.heap, null_a, null_b));
}

TEST(Layouts, Containment) {
  TestHeap heap;
  std::uint64_t natural = heap.discrete(0, 100, true, AccessType::I32);
  std::uint64_t small = heap.discrete(7, 0, false, AccessType::I32);
  std::uint64_t null_range = heap.discrete(1, 0, true, AccessType::I32);
  std::uint64_t real = heap.add(FpLayout{0, 1, true});
  EXPECT_TRUE(contains(heap, natural, small));
  EXPECT_FALSE(contains(heap, small, natural));
  EXPECT_FALSE(contains(heap, natural, null_range));
  EXPECT_FALSE(contains(heap, natural, real));
  EXPECT_TRUE(contains(heap, real, heap.add(FpLayout{0.5, 0.25, false})));
  std::uint64_t a = heap.array(0, 3, true, 4, natural);
  std::uint64_t b = heap.array(9, 0, false, 4, small);
  EXPECT_TRUE(contains(heap, a, b));
  EXPECT_TRUE(contains(heap, b, heap.array(0, -1, true, 4, natural)));
  EXPECT_FALSE(contains(heap, b, a));
}

TEST(Layouts, RecordsWalkFieldByFieldAtTheirOffsets) {
  TestHeap heap;
  std::uint64_t byte = heap.discrete(0, 255, true, AccessType::U8);
  std::uint64_t word = heap.discrete(-5, 5, true, AccessType::I32);
  // Field b is stored before field a.
  std::uint64_t record = heap.add(RecordLayoutHeader{2, 8}, {{4, byte}, {0, word}});
  std::uint64_t value = heap.value(8);
  heap.put<std::int32_t>(value, -2);
  heap.put<std::uint8_t>(value + 4, 200);
  EXPECT_EQ(collect_values(heap, record, value),
            (std::vector<std::uint64_t>{200, static_cast<std::uint64_t>(-2)}));
  RecordFields fields = record_fields(heap, record);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].offset, 0u);

  default_initialize(heap, record, value);
  EXPECT_EQ(heap.get<std::int32_t>(value), -5);
  EXPECT_EQ(heap.get<std::uint8_t>(value + 4), 0);

  std::uint64_t other = heap.add(RecordLayoutHeader{2, 8}, {{4, byte}, {0, word}});
  EXPECT_TRUE(storage_equal(heap, record, other));
  EXPECT_FALSE(differ_in_bounds(heap, record, other));
}

TEST(Layouts, NegativeStridesWalkForward) {
  TestHeap heap;
  std::uint64_t element = heap.discrete(0, 1000, true, AccessType::U16);
  std::uint64_t array = heap.array(2, 0, false, -2, element);
  std::uint64_t value = heap.value(6);
  heap.put<std::uint16_t>(value, 1);
  heap.put<std::uint16_t>(value + 2, 2);
  heap.put<std::uint16_t>(value + 4, 3);
  EXPECT_EQ(collect_values(heap, array, value), (std::vector<std::uint64_t>{1, 2, 3}));
  auto view = scalar_array_view(heap, array);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(*view, (ScalarArrayView{3, 2, AccessType::U16}));
  EXPECT_EQ(static_array_shape(heap, array), (ArrayShape{3, 2}));
  EXPECT_EQ(static_array_shape(heap, element), std::nullopt);
}

TEST(Layouts, ByteStrings) {
  TestHeap heap;
  std::uint64_t character = heap.discrete(0, 255, true, AccessType::U8);
  std::uint64_t value = heap.value(3);
  heap.put<std::uint8_t>(value, 'a');
  heap.put<std::uint8_t>(value + 1, 'b');
  heap.put<std::uint8_t>(value + 2, 'c');
  ArrayLayout text{1, 3, 1, 1, character};
  auto view = byte_string_view(heap, text, value);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(std::string(view->begin(), view->end()), "abc");
  EXPECT_TRUE(byte_string_view(heap, ArrayLayout{1, 0, 1, 1, character}, value)->empty());
  EXPECT_EQ(byte_string_view(heap, ArrayLayout{1, 3, 2, 1, character}, value), std::nullopt);
}

TEST(Layouts, EntityIdentifiers) {
  TestHeap heap;
  std::uint64_t id = heap.discrete(0, 100, true, AccessType::U64);
  std::uint64_t pair = heap.array(0, 1, true, 8, id);
  std::uint64_t value = heap.value(16);
  heap.put<std::uint64_t>(value, 0xFFFFFFFE);
  heap.put<std::uint64_t>(value + 8, 0x1FFFFFFFD);  // read as 4 bytes
  EXPECT_EQ(collect_entity_ids(heap, pair, value), (std::vector<std::uint32_t>{0xFFFFFFFE, 0xFFFFFFFD}));
  std::vector<std::uint32_t> forced;
  force_each_signal(heap, pair, value, [&](std::uint32_t signal) { forced.push_back(signal); });
  EXPECT_EQ(forced, (std::vector<std::uint32_t>{1, 2}));
}

TEST(LayoutsDeathTest, InvalidEntityIdentifier) {
  TestHeap heap;
  std::uint64_t id = heap.discrete(-1, 100, true, AccessType::I8);
  std::uint64_t value = heap.value(1);
  heap.put<std::int8_t>(value, -1);
  EXPECT_DEATH(collect_entity_ids(heap, id, value), "entity ID should be valid");
}

TEST(Layouts, SkipReadsOneWordPerLeaf) {
  TestHeap heap;
  std::uint64_t bit = heap.discrete(0, 1, true, AccessType::U8);
  std::uint64_t record = heap.add(RecordLayoutHeader{2, 16}, {{0, heap.array(0, 3, true, 1, bit)}, {8, bit}});
  int reads = 0;
  auto status = skip_in_file<std::string>(heap, record, [&]() -> util::Status<std::string> {
    ++reads;
    return util::Unit{};
  });
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(reads, 5);
  reads = 0;
  auto failed = skip_in_file<std::string>(heap, record, [&]() -> util::Status<std::string> {
    if (++reads == 2) return util::Err(std::string("end of file"));
    return util::Unit{};
  });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "end of file");
  EXPECT_EQ(reads, 2);
}

TEST(LayoutsDeathTest, ReadOnlyAndRecordChecks) {
  TestHeap heap;
  std::uint64_t bit = heap.discrete(0, 1, true, AccessType::U8);
  EXPECT_DEATH(record_fields(heap, bit), "expected a record type layout");
  EXPECT_DEATH(record_fields(heap, make_address(REGION_READ_WRITE, 8)),
               "lowering reads only read-only layouts");
  EXPECT_DEATH(read_layout(heap, make_address(REGION_NATIVE, 0)), "a native pointer is not null");
}

TEST(Layouts, IndexChecks) {
  IndexRange downto{7, 0, false};
  EXPECT_EQ(check_index(downto, 7).kind, IndexCheck::Kind::Ok);
  EXPECT_EQ(check_index(downto, 0).kind, IndexCheck::Kind::Ok);
  EXPECT_EQ(check_index(downto, 8), (IndexCheck{IndexCheck::Kind::OutOfRange, downto, 8}));
  EXPECT_EQ(check_index(downto, -1).kind, IndexCheck::Kind::OutOfRange);
  EXPECT_EQ(check_index({0, -1, true}, 0).kind, IndexCheck::Kind::OutOfRange);
  EXPECT_EQ(check_index({INT64_MIN, INT64_MAX, true}, INT64_MAX).kind, IndexCheck::Kind::OutOfRange);
  EXPECT_EQ(check_index({INT64_MIN, INT64_MAX, true}, INT64_MIN + 5).kind, IndexCheck::Kind::Ok);
  EXPECT_EQ(check_index({5, 10, true}, INT64_MIN).kind, IndexCheck::Kind::OutOfRange);
}

TEST(Layouts, SliceChecks) {
  IndexRange downto{7, 0, false};
  EXPECT_EQ(check_slice(downto, {3, 5, true}).kind, SliceCheck::Kind::DirectionMismatch);
  EXPECT_EQ(check_slice(downto, {5, 3, true}).kind, SliceCheck::Kind::Ok);
  EXPECT_EQ(check_slice(downto, {5, 3, false}).kind, SliceCheck::Kind::Ok);
  EXPECT_EQ(check_slice(downto, {9, 3, false}), (SliceCheck{SliceCheck::Kind::OutOfRange, downto, 9}));
  EXPECT_EQ(check_slice(downto, {3, -2, false}), (SliceCheck{SliceCheck::Kind::OutOfRange, downto, -2}));
}

}  // namespace
}  // namespace mir::layouts
