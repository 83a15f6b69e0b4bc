#include "runtime/interpreter/concatenate.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/api/context.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/value_test_support.h"

namespace runtime::interpreter::array_ops {
namespace {

using mir::Opcode;
using test::Assembler;
using test::I32;
using test::I8;
using test::U8;
using test::Values;

constexpr std::uint32_t U64 = 6;
constexpr std::int64_t INT32_TOP = 2147483647;

class Concatenations : public ::testing::Test {
 protected:
  ArrayOperand array(std::pair<std::uint64_t, std::uint64_t> value) {
    return array_operand(v.context, 0, value.first, value.second);
  }
  ArrayOperand scalar(std::uint64_t word) { return array_operand(v.context, 2, word, 0); }
  std::string text(const Concatenation& result) {
    ValueCursor cursor = make_cursor(v.context, result.base, result.layout);
    const auto body = std::get<mir::layouts::ArrayLayout>(mir::layouts::read_layout(cursor.header));
    std::uint32_t n = range_length(body.left, body.right, body.ascending());
    return std::string(reinterpret_cast<const char*>(cursor.value), n);
  }
  mir::layouts::ArrayLayout layout(const Concatenation& result) {
    return std::get<mir::layouts::ArrayLayout>(mir::layouts::read_layout(v.at(result.layout)));
  }

  Values v;
  std::uint64_t character = v.discrete(U8, 0, 255);
  std::uint64_t positive = v.range(I32, 1, INT32_TOP, true);
};

TEST_F(Concatenations, StringsTakeTheIndexSubtypesLeftBound) {
  Concatenation joined =
      concatenate(v.context, array(v.vector(U8, {'a', 'b'}, 5)), scalar('c'), positive, character, 0, 0);
  ASSERT_EQ(joined.error, "");
  EXPECT_EQ(text(joined), "abc");
  EXPECT_EQ(layout(joined).left, 1);
  EXPECT_EQ(layout(joined).right, 3);

  Concatenation tail = concatenate(v.context, array(v.text("")), array(v.vector(U8, {'x', 'y'}, 3)), positive,
                                   character, 0, 0);
  EXPECT_EQ(text(tail), "xy");
  EXPECT_EQ(layout(tail).left, 1);
  EXPECT_EQ(layout(tail).right, 2);

  auto right = v.vector(U8, {}, 9, false);
  Concatenation nulls = concatenate(v.context, array(v.text("")), array(right), positive, character, 0, 0);
  EXPECT_EQ(nulls.base, right.first);
  EXPECT_EQ(nulls.layout, right.second);

  Concatenation pair = concatenate(v.context, scalar('p'), scalar('q'), positive, character, 0, 0);
  EXPECT_EQ(text(pair), "pq");
}

TEST_F(Concatenations, DescendingIndexSubtypesAndTheirLimits) {
  std::uint64_t natural = v.range(I32, 7, 0, false);
  Concatenation eight = concatenate(v.context, array(v.vector(U8, {1, 2, 3, 4})),
                                    array(v.vector(U8, {5, 6, 7, 8})), natural, character, 0, 0);
  ASSERT_EQ(eight.error, "");
  EXPECT_EQ(layout(eight).left, 7);
  EXPECT_EQ(layout(eight).right, 0);
  EXPECT_EQ(layout(eight).stride, -1);
  EXPECT_EQ(v.element(eight.base, U8, 7), 8);
  Concatenation nine = concatenate(v.context, array(v.vector(U8, {1, 2, 3, 4})),
                                   array(v.vector(U8, {5, 6, 7, 8, 9})), natural, character, 0, 0);
  EXPECT_EQ(nine.error, CONCATENATION_BOUND_ERROR);

  std::uint64_t high = v.range(U64, INT32_TOP + 1, INT32_TOP + 10, true);
  EXPECT_EQ(concatenate(v.context, scalar(1), scalar(2), high, character, 0, 0).error, ARRAY_BOUND_ERROR);
  EXPECT_EQ(concatenate(v.context, scalar(1), scalar(2), v.range(I32, 1, 0, true), character, 0, 0).error,
            CONCATENATION_BOUND_ERROR);
}

TEST_F(Concatenations, ElementWiseCopiesEqualByteCopies) {
  const FieldDescriptor narrow[] = {{1, 0, v.discrete(I8)}};
  const FieldDescriptor wide[] = {{4, 2, v.discrete(I32)}};
  std::uint64_t narrow_layout = create_record_layout(v.context, narrow, {});
  std::uint64_t wide_layout = create_record_layout(v.context, wide, {});
  std::uint64_t narrow_array = v.array(narrow_layout, 1, 0, 1);
  std::uint64_t values = v.place(2);
  write_discrete(v.at(values), I8, static_cast<std::uint64_t>(-5));
  write_discrete(v.at(values) + 1, I8, 6);
  std::uint64_t element = v.place(4);
  write_discrete(v.at(element), I32, 7);
  ArrayOperand tail = array_operand(v.context, 1, element, wide_layout);
  Concatenation joined =
      concatenate(v.context, array({values, narrow_array}), tail, positive, wide_layout, 0, 0);
  ASSERT_EQ(joined.error, "");
  EXPECT_EQ(v.element(joined.base, I32, 0), -5);
  EXPECT_EQ(v.element(joined.base, I32, 1), 6);
  EXPECT_EQ(v.element(joined.base, I32, 2), 7);
  auto same = v.vector(I32, {-5, 6, 7});
  EXPECT_TRUE(
      composite_equal(v.context, joined.base, joined.layout, same.first, v.array(wide_layout, 4, 1, 3)));
}

// A result on the temp stack is one allocation: its elements, padded to a word, then its layout record.
TEST_F(Concatenations, TempStackResultsPutTheirRecordBehindTheirPaddedElements) {
  Concatenation joined =
      concatenate(v.context, array(v.vector(U8, {'a', 'b'}, 5)), scalar('c'), positive, character, 0, 0);
  ASSERT_EQ(joined.error, "");
  EXPECT_EQ(text(joined), "abc");
  EXPECT_EQ(joined.layout, joined.base + 8);
  EXPECT_EQ(v.context.temp.top(), memory::segment_offset(joined.layout) + mir::layouts::LAYOUT_RECORD_BYTES);
}

// A result that the temp stack has no room for is the located error, not the end of the run.
TEST_F(Concatenations, ResultsBeyondTheTempStackAreErrors) {
  ArrayOperand ab = array(v.vector(U8, {'a', 'b'}, 1));
  v.context.temp.reset_to(static_cast<std::uint32_t>(temp_stack::TempStack::TOTAL_SIZE - 32));
  Concatenation refused = concatenate(v.context, ab, scalar('c'), positive, character, 0, 0);
  EXPECT_EQ(refused.error, TEMP_STACK_ERROR);
  EXPECT_EQ(refused.base, 0u);
}

TEST_F(Concatenations, BrokenOperandsAreFatal) {
  EXPECT_DEATH((void)array_operand(v.context, 0, v.place(8), character), "expected an array operand");
  EXPECT_DEATH((void)array_operand(v.context, 1, 0, character), "composite base pointer should be non-null");
  EXPECT_DEATH((void)concatenate(v.context, scalar(1), scalar(2), v.real(), character, 0, 0),
               "the index subtype of a concatenation is discrete");
}

// The in-line join of scalars and arrays of scalars answers what the general one does, errors included;
// element operands, signal views and composite elements are left to it.
TEST_F(Concatenations, ScalarJoinsAnswerAsTheGeneralJoin) {
  struct Case {
    const char* name;
    OperandWords left;
    OperandWords right;
    std::uint64_t index;
  };
  auto words = [](std::pair<std::uint64_t, std::uint64_t> value) {
    return OperandWords{0, value.first, value.second};
  };
  auto ab = v.vector(U8, {'a', 'b'}, 5);
  auto down = v.vector(U8, {'x', 'y', 'z'}, 9, false);
  auto empty = v.vector(U8, {}, 9, false);
  auto wide = v.vector(I32, {1, 2});
  std::uint64_t natural = v.range(I32, 7, 0, false);
  std::uint64_t high = v.range(U64, INT32_TOP + 1, INT32_TOP + 10, true);
  const Case cases[] = {
      {"array and scalar", words(ab), {2, 'c', 0}, positive},
      {"scalar and array", {2, 'c', 0}, words(down), positive},
      {"two scalars", {2, 'p', 0}, {2, 'q', 0}, positive},
      {"long and short", words(v.text("abcdefghijklmnopqrstu")), words(v.text("vwxyz12")), positive},
      {"of 4 and 16 bytes", words(v.text("abcd")), words(v.text("efghijklmnopqrst")), positive},
      {"of 8 and 9 bytes", words(v.text("abcdefgh")), words(v.text("ijklmnopq")), positive},
      {"null and array", words(v.text("")), words(ab), positive},
      {"two nulls", words(v.text("")), words(empty), positive},
      {"descending index", words(ab), words(down), natural},
      {"beyond the index", words(down), words(down), v.range(I32, 1, 4, true)},
      {"null index", {2, 1, 0}, {2, 2, 0}, v.range(I32, 1, 0, true)},
      {"bounds beyond 32 bits", {2, 1, 0}, {2, 2, 0}, high},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Concatenation> fast =
        concatenate_scalars(v.context, c.left, c.right, c.index, character, 0, 0);
    Concatenation general = concatenate(
        v.context, array_operand(v.context, c.left.form, c.left.base, c.left.layout),
        array_operand(v.context, c.right.form, c.right.base, c.right.layout), c.index, character, 0, 0);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->error, general.error);
    if (!general.error.empty()) continue;
    EXPECT_EQ(text(*fast), text(general));
    EXPECT_EQ(layout(*fast), layout(general));
  }
  // Elements of another layout stored alike join as bytes; of another width they are not plain.
  std::optional<Concatenation> image =
      concatenate_scalars(v.context, words(v.vector(U8, {'k'})), {2, 'l', 0}, positive, character, 0, 0);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(text(*image), "kl");
  EXPECT_FALSE(concatenate_scalars(v.context, words(wide), {2, 3, 0}, positive, character, 0, 0).has_value());
  std::uint64_t element = v.place(1);
  EXPECT_FALSE(concatenate_scalars(v.context, {1, element, character}, {2, 3, 0}, positive, character, 0, 0)
                   .has_value());
  EXPECT_FALSE(concatenate_scalars(v.context, words(ab), {3, ab.first, ab.second}, positive, character, 0, 0)
                   .has_value());
  const FieldDescriptor one[] = {{1, 0, v.discrete(I8)}};
  std::uint64_t record = create_record_layout(v.context, one, {});
  EXPECT_FALSE(
      concatenate_scalars(v.context, {1, element, record}, {1, element, record}, positive, record, 0, 0)
          .has_value());
}

// "ab" & 'c' with a frame destination of capacity 3 (in the frame) and 2 (on the temp stack).
TEST(ConcatenateInstruction, FrameDestinationWhenItHoldsTheResult) {
  for (std::uint32_t capacity : {3u, 2u}) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    // Locals: 0/1 "ab", 2 index subtype, 3 element, 4/5 the result, 6.. the destination.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 3});
    a.emit(Opcode::CreateScalarLayout, {a.constant(1), a.constant(100), a.constant(1), I32, 0, 0, 2});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(2), a.constant(1), 3, 0, 0, 0, 1});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
    a.emit(Opcode::CopyScalar, {a.constant(0x6261), 4});
    a.emit(Opcode::Store, {4, 0, 2});
    a.emit(Opcode::Concatenate, {0, 0, 1, 2, a.constant('c'), 0, 2, 3, 9, 4, 5, capacity, 6});
    a.emit(Opcode::LoadFramePointer, {0});
    a.emit(Opcode::ArrayAttribute, {5, 4, 1});
    a.emit(Opcode::IndexLookupScalar, {4, 5, a.constant(3), U8, 9, 2});
    a.emit(Opcode::CopyScalar, {5, 3});
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 4, 12);
    api::Function0Record record;
    auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
    ASSERT_TRUE(result.has_value()) << record.end.message;
    EXPECT_EQ(result->words[1], 3u);
    EXPECT_EQ(result->words[2], static_cast<std::uint64_t>('c'));
    std::uint64_t frame = result->words[0];
    EXPECT_EQ(result->words[3] == frame + 6 * 8, capacity == 3) << capacity;
    release_stacks(std::move(*result));
  }
}

}  // namespace
}  // namespace runtime::interpreter::array_ops
