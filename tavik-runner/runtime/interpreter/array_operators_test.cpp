#include "runtime/interpreter/array_operators.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/api/context.h"
#include "runtime/interpreter/array_match.h"
#include "runtime/interpreter/array_strings.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/value_test_support.h"

namespace runtime::interpreter::array_ops {
namespace {

using mir::Opcode;
using mir::Predefined1c1sTo1c;
using mir::Predefined1cTo1s;
using mir::Predefined2cTo1c;
using test::Assembler;
using test::I32;
using test::U8;
using test::Values;

class ArrayOperators : public ::testing::Test {
 protected:
  ArrayValue bits(std::vector<std::int64_t> elements, std::int64_t left = 0, bool ascending = true) {
    auto [base, layout] = v.vector(U8, std::move(elements), left, ascending);
    return array_value(v.context, base, layout);
  }
  std::vector<std::int64_t> elements(const ArrayAnswer& answer) {
    EXPECT_EQ(answer.error, "");
    ArrayValue array = array_value(v.context, answer.base, answer.layout);
    ScalarElements words;
    scalar_elements(v.context, array, words);
    return std::vector<std::int64_t>(words.begin(), words.end());
  }

  Values v;
};

TEST_F(ArrayOperators, ShiftsAndRotations) {
  struct Case {
    Predefined1c1sTo1c operation;
    std::int64_t count;
    std::vector<std::int64_t> result;
  };
  const Case cases[] = {
      {Predefined1c1sTo1c::Sll, 1, {0, 0, 1, 0}},
      {Predefined1c1sTo1c::Sll, -1, {0, 1, 0, 0}},
      {Predefined1c1sTo1c::Srl, 1, {0, 1, 0, 0}},
      {Predefined1c1sTo1c::Sla, 1, {0, 0, 1, 1}},
      {Predefined1c1sTo1c::Sra, 1, {1, 1, 0, 0}},
      {Predefined1c1sTo1c::Rol, 5, {0, 0, 1, 1}},
      {Predefined1c1sTo1c::Rol, 1, {0, 0, 1, 1}},
      {Predefined1c1sTo1c::Ror, 0, {1, 0, 0, 1}},
      {Predefined1c1sTo1c::Ror, 1, {1, 1, 0, 0}},
      {Predefined1c1sTo1c::Sll, 9, {0, 0, 0, 0}},
      {Predefined1c1sTo1c::ArrayElementXor, 1, {0, 1, 1, 0}},
      {Predefined1c1sTo1c::ArrayElementNand, 1, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    ArrayValue operand = bits({1, 0, 0, 1}, 7, false);
    ArrayAnswer answer =
        array_scalar_operation(v.context, c.operation, operand, static_cast<std::uint64_t>(c.count), 0, 0);
    EXPECT_EQ(elements(answer), c.result) << mir::enum_name(c.operation) << " " << c.count;
    EXPECT_EQ(array_value(v.context, answer.base, answer.layout).body, operand.body);  // 7 downto 4
  }
}

// Results that the temp stack has no room for are the located error, checked before the operands are
// read, not the end of the run.
TEST_F(ArrayOperators, ResultsBeyondTheTempStackAreErrors) {
  ArrayValue left = bits({0, 1});
  ArrayValue right = bits({1, 1});
  v.context.temp.reset_to(static_cast<std::uint32_t>(temp_stack::TempStack::TOTAL_SIZE - 32));
  EXPECT_EQ(binary_array_operation(v.context, Predefined2cTo1c::ArrayXor, left, right, 0, 0).error,
            TEMP_STACK_ERROR);
  EXPECT_EQ(array_scalar_operation(v.context, Predefined1c1sTo1c::Sll, left, 1, 0, 0).error,
            TEMP_STACK_ERROR);
  EXPECT_EQ(array_not(v.context, left, 0, 0).error, TEMP_STACK_ERROR);
  EXPECT_EQ(store_string_result(v.context, "01", 0, 0).error, TEMP_STACK_ERROR);
  // MINIMUM and MAXIMUM answer an operand and need no room.
  EXPECT_EQ(binary_array_operation(v.context, Predefined2cTo1c::ArrayMinimum, left, right, 0, 0).base,
            left.base);
}

TEST_F(ArrayOperators, BinaryOperationsPairElementsByPosition) {
  ArrayValue left = bits({0, 1});
  ArrayValue right = bits({1, 1}, 1, false);
  ArrayAnswer anded = binary_array_operation(v.context, Predefined2cTo1c::ArrayAnd, left, right, 0, 0);
  EXPECT_EQ(elements(anded), (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(array_value(v.context, anded.base, anded.layout).body, left.body);
  EXPECT_EQ(elements(binary_array_operation(v.context, Predefined2cTo1c::ArrayXnor, left, right, 0, 0)),
            (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(binary_array_operation(v.context, Predefined2cTo1c::ArrayOr, left, bits({1, 1, 0}), 0, 0).error,
            LENGTH_ERROR);
  EXPECT_EQ(elements(array_not(v.context, left, 0, 0)), (std::vector<std::int64_t>{1, 0}));

  ArrayValue small = bits({0, 1});
  ArrayValue large = bits({1, 0});
  EXPECT_EQ(binary_array_operation(v.context, Predefined2cTo1c::ArrayMinimum, small, large, 0, 0).base,
            small.base);
  EXPECT_EQ(binary_array_operation(v.context, Predefined2cTo1c::ArrayMaximum, small, large, 0, 0).base,
            large.base);
}

TEST_F(ArrayOperators, Reductions) {
  struct Case {
    Predefined1cTo1s operation;
    std::vector<std::int64_t> operand;
    std::uint64_t result;
  };
  const Case cases[] = {
      {Predefined1cTo1s::ReductionAnd, {}, 1},     {Predefined1cTo1s::ReductionOr, {}, 0},
      {Predefined1cTo1s::ReductionXnor, {}, 1},    {Predefined1cTo1s::ReductionNand, {}, 0},
      {Predefined1cTo1s::ReductionAnd, {1, 1}, 1}, {Predefined1cTo1s::ReductionXor, {1, 1, 1}, 1},
      {Predefined1cTo1s::ReductionNor, {0, 1}, 0}, {Predefined1cTo1s::ReductionOr, {0, 0, 1}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reduce_array(v.context, c.operation, bits(c.operand)), c.result) << mir::enum_name(c.operation);

  auto integers = [&](std::vector<std::int64_t> values) {
    std::uint64_t element =
        v.discrete(I32, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    std::uint64_t layout = v.array(element, 4, 0, static_cast<std::int64_t>(values.size()) - 1);
    std::uint64_t base = v.place(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i)
      write_discrete(v.at(base) + 4 * i, I32, static_cast<std::uint64_t>(values[i]));
    return array_value(v.context, base, layout);
  };
  EXPECT_EQ(reduce_array(v.context, Predefined1cTo1s::VectorMinimum, integers({})),
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(reduce_array(v.context, Predefined1cTo1s::VectorMaximum, integers({3, 7, 7})), 7u);
  EXPECT_EQ(reduce_array(v.context, Predefined1cTo1s::VectorMinimum, integers({3, -7, 7})),
            static_cast<std::uint64_t>(-7));

  const double nan = std::nan("");
  auto reals = [&](std::vector<double> values) {
    auto [base, layout] = v.reals(std::move(values));
    return array_value(v.context, base, layout);
  };
  auto real_of = [&](Predefined1cTo1s operation, std::vector<double> values) {
    return std::bit_cast<double>(reduce_array(v.context, operation, reals(std::move(values))));
  };
  EXPECT_TRUE(std::isnan(real_of(Predefined1cTo1s::VectorMinimum, {2.0, nan})));
  EXPECT_EQ(real_of(Predefined1cTo1s::VectorMinimum, {nan, 2.0}), 2.0);
  EXPECT_TRUE(std::isnan(real_of(Predefined1cTo1s::VectorMaximum, {nan, 2.0})));
  EXPECT_EQ(real_of(Predefined1cTo1s::VectorMaximum, {2.0, nan}), 2.0);
}

// Local 0/1: (1, 0, 0, 1); the result of each operation lands in a frame area from local 6 or on the
// temp stack.
TEST(ArrayOperatorInstructions, RunInTheLoopWithFrameDestinations) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 2});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(1), a.constant(0), a.constant(3), a.constant(1), 2, 0, 0, 0, 1});
  a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
  a.emit(Opcode::CopyScalar, {a.constant(0x01000001), 3});
  a.emit(Opcode::Store, {3, 0, 4});
  a.emit(Opcode::CallPredefined1c1sTo1c, {test::byte_word(6), 0, 1, a.constant(1), 4, 5, 4, 6});  // sll 1
  a.emit(Opcode::CallPredefined1cTo1s, {test::byte_word(0), 4, 5, 3});  // and-reduce: 0
  a.emit(Opcode::CallPredefined1cTo1c, {0, 0, 4, 5, 4, 5, 0, 0});       // not, on the temp stack
  a.emit(Opcode::CallPredefined2cTo1c, {test::byte_word(1), 0, 1, 4, 5, 9, 4, 5, 4, 6});  // or
  a.emit(Opcode::CallPredefined1cTo1s, {test::byte_word(2), 4, 5, 0});  // (1, 1, 0, 1) xor-reduced: 1
  a.emit(Opcode::CopyScalar, {3, 1});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 2, 12);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  ASSERT_TRUE(result.has_value()) << record.end.message;
  EXPECT_EQ(result->words[0], 1u);
  EXPECT_EQ(result->words[1], 0u);
  release_stacks(std::move(*result));
}

TEST(ArrayOperatorInstructionsDeath, UnknownOperationsStop) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CallPredefined1sTo1c, {4, 0, 0, 0, 1, 0, 0});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  api::Function0Record record;
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), "scalar image 4 is one of four");
  owner->functions.reset_function_0();
  Assembler b;
  b.emit(Opcode::CallPredefined1sTo1c, {1, 0xFFFFFFF0u, 0, 0, 1, 0, 0});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), "format 15 is not in the format table");
}

}  // namespace
}  // namespace runtime::interpreter::array_ops
