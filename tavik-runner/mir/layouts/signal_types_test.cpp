#include "mir/layouts/signal_types.h"

#include <gtest/gtest.h>

#include <map>

#include "mir/layouts/test_heap.h"

namespace mir::layouts {
namespace {

using namespace signal_type;
using testing::TestHeap;

// Types by node number: 1 std_logic, 2 bit, 3 boolean, 4 integer, 5 std_logic_vector, 6 two-dimensional array
// of bit, 7 a record (a: std_logic_vector, b: std_logic), 8 an unresolvable type, 9 a record with one field.
class FakeTypes : public TypeQueries {
 public:
  mutable int scalar_queries = 0;

  std::optional<ScalarType> scalar_type(NodeRef type) const override {
    ++scalar_queries;
    switch (type.node) {
      case 1:
        return ScalarType{ScalarClass::Enumeration, true, false, std::vector<std::string>(9, "x")};
      case 2:
        return ScalarType{ScalarClass::Enumeration, false, true, std::vector<std::string>{"'0'", "'1'"}};
      case 3:
        return ScalarType{ScalarClass::Enumeration, false, false, std::vector<std::string>{"false", "true"}};
      case 4:
        return ScalarType{ScalarClass::Integer};
      default:
        return std::nullopt;
    }
  }
  std::optional<ArrayType> array_type(NodeRef type) const override {
    if (type.node == 5) return ArrayType{1, {0, 1}};
    if (type.node == 6) return ArrayType{2, {0, 2}};
    return std::nullopt;
  }
  std::optional<std::vector<RecordElement>> record_elements(NodeRef type) const override {
    if (type.node == 7) return std::vector<RecordElement>{{"a", {0, 5}}, {"b", {0, 1}}};
    if (type.node == 9) return std::vector<RecordElement>{{"a", {0, 1}}};
    return std::nullopt;
  }
};

NodeRef node(std::uint32_t n) { return {0, n}; }

TEST(SignalTypes, Scalars) {
  TestHeap heap;
  FakeTypes types;
  SignalTypeDescriber describer(types, heap);
  std::uint64_t logic = heap.discrete(0, 8, true, AccessType::U8);
  std::uint64_t bit = heap.discrete(0, 1, true, AccessType::U8);
  std::uint64_t integer = heap.discrete(7, 0, false, AccessType::I32);
  std::uint64_t real = heap.add(FpLayout{1.5, -2.0, false});
  EXPECT_EQ(describer.signal_type_description(node(1), logic), SignalTypeDescription{Logic{}});
  EXPECT_EQ(describer.signal_type_description(node(2), bit), SignalTypeDescription{Bit{}});
  EXPECT_EQ(describer.signal_type_description(node(3), bit),
            (SignalTypeDescription{Enumeration{{"false", "true"}}}));
  EXPECT_EQ(describer.signal_type_description(node(4), integer),
            (SignalTypeDescription{Integer{0, 7, Direction::Downto}}));
  EXPECT_EQ(describer.signal_type_description(node(8), real),
            (SignalTypeDescription{Real{-2.0, 1.5, Direction::Downto}}));
  EXPECT_EQ(describer.signal_type_description(node(8), integer), SignalTypeDescription{Unsupported{}});
}

TEST(SignalTypes, TwoDimensionalArray) {
  TestHeap heap;
  FakeTypes types;
  SignalTypeDescriber describer(types, heap);
  std::uint64_t bit = heap.discrete(0, 1, true, AccessType::U8);
  std::uint64_t inner = heap.array(0, 1, true, 1, bit);
  std::uint64_t outer = heap.array(0, 3, true, 2, inner);
  SignalTypeDescription description = describer.signal_type_description(node(6), outer);
  const auto& array = std::get<Array>(description.type);
  EXPECT_EQ(array.element_count, 8u);
  EXPECT_EQ(array.direction, Direction::To);
  const auto& row = std::get<Array>(array.element_type->type);
  EXPECT_EQ(row.element_count, 2u);
  EXPECT_EQ(*row.element_type, SignalTypeDescription{Bit{}});
}

TEST(SignalTypes, RecordOffsetsAndNullArrays) {
  TestHeap heap;
  FakeTypes types;
  SignalTypeDescriber describer(types, heap);
  std::uint64_t logic = heap.discrete(0, 8, true, AccessType::U8);
  std::uint64_t vector = heap.array(7, 0, false, 1, logic);
  std::uint64_t record = heap.add(RecordLayoutHeader{2, 9}, {{0, vector}, {8, logic}});
  SignalTypeDescription description = describer.signal_type_description(node(7), record);
  const auto& fields = std::get<Record>(description.type);
  EXPECT_EQ(fields.element_count, 9u);
  ASSERT_EQ(fields.fields.size(), 2u);
  EXPECT_EQ(fields.fields[1].name, "b");
  EXPECT_EQ(fields.fields[1].element_offset, 8u);
  EXPECT_EQ(std::get<Array>(fields.fields[0].type->type).left, 7);

  std::uint64_t null_vector = heap.array(0, -1, true, 1, logic);
  EXPECT_EQ(describer.signal_type_description(node(5), null_vector).element_count(), 0u);

  // A record whose field count disagrees with its layout is unsupported.
  EXPECT_EQ(describer.signal_type_description(node(9), record), SignalTypeDescription{Unsupported{}});
}

TEST(SignalTypes, RepeatedRequestsAreRemembered) {
  TestHeap heap;
  FakeTypes types;
  SignalTypeDescriber describer(types, heap);
  std::uint64_t integer = heap.discrete(0, 9, true, AccessType::I32);
  SignalTypeDescription first = describer.signal_type_description(node(4), integer);
  int queries = types.scalar_queries;
  EXPECT_EQ(describer.signal_type_description(node(4), integer), first);
  EXPECT_EQ(types.scalar_queries, queries);
  EXPECT_EQ(describer.remembered(), 1u);
}

TEST(SignalTypesDeathTest, LayoutsMustBeReadOnly) {
  TestHeap heap;
  FakeTypes types;
  SignalTypeDescriber describer(types, heap);
  EXPECT_DEATH(describer.signal_type_description(node(4), make_address(REGION_READ_WRITE, 8)),
               "lowering reads only read-only layouts");
}

}  // namespace
}  // namespace mir::layouts
