#include "runtime/interpreter/lookups.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/value_test_support.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::I16;
using test::I32;
using test::I8;
using test::U8;
using test::Values;

TEST(Lookups, ElementsOfArraysAndRecords) {
  Values v;
  auto [up, up_layout] = v.vector(I16, {10, 11, 12, 13});
  struct Case {
    std::int64_t index;
    std::int64_t element;  // -1: the index does not belong
  };
  const Case cases[] = {{0, 10}, {3, 13}, {4, -1}, {-1, -1}};
  for (const Case& c : cases) {
    ElementPlace place = element_lookup(v.context, up, up_layout, static_cast<std::uint64_t>(c.index));
    EXPECT_EQ(place.found, c.element >= 0) << c.index;
    if (c.element >= 0) {
      EXPECT_EQ(v.element(place.address, I16, 0), c.element) << c.index;
    }
  }
  auto [down, down_layout] = v.vector(U8, {7, 6, 5, 4, 3, 2, 1, 0}, 7, false);
  EXPECT_EQ(element_lookup(v.context, down, down_layout, 7).address, down);
  EXPECT_EQ(v.element(element_lookup(v.context, down, down_layout, 0).address, U8, 0), 0);
  auto [small, small_layout] = v.vector(U8, {1, 2, 3}, 1);
  EXPECT_FALSE(element_lookup(v.context, small, small_layout, (std::uint64_t{1} << 40) + 1).found);
  // The first element of an array at base 0, looked up only for its layout, is found at address 0.
  ElementPlace first = element_lookup(v.context, 0, up_layout, 0);
  EXPECT_TRUE(first.found);
  EXPECT_EQ(first.address, 0u);

  const FieldDescriptor fields[] = {{1, 0, v.discrete(U8)}, {4, 2, v.discrete(I32)}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  ElementPlace second = element_lookup(v.context, up, record, 1);
  EXPECT_EQ(second.address, up + 4);
  EXPECT_EQ(second.layout, fields[1].layout);
}

TEST(Lookups, Slices) {
  Values v;
  auto [prefix, prefix_layout] = v.vector(I16, {0, 1, 2, 3, 4, 5, 6, 7});
  Slice slice = slice_lookup(v.context, prefix, prefix_layout, 2, 5, true);
  ASSERT_EQ(slice.error, "");
  EXPECT_EQ(slice.address, prefix + 4);
  EXPECT_EQ(slice.layout.size_direction, 8u * 2 + 1);
  EXPECT_EQ(slice.layout.stride, 2);
  EXPECT_EQ(slice_lookup(v.context, prefix, prefix_layout, 5, 2, false).error, SLICE_DIRECTION_ERROR);
  Slice null = slice_lookup(v.context, prefix, prefix_layout, 10, 9, true);
  EXPECT_EQ(null.error, "");
  EXPECT_EQ(null.address, prefix);
  EXPECT_EQ(null.layout.size_direction, 1u);
  EXPECT_EQ(slice_lookup(v.context, prefix, prefix_layout, 9, 10, false).error, SLICE_DIRECTION_ERROR);
  EXPECT_EQ(slice_lookup(v.context, prefix, prefix_layout, 6, 8, true).error, SLICE_BOUND_ERROR);
  EXPECT_EQ(slice_lookup(v.context, prefix, prefix_layout, std::uint64_t{1} << 32, 0, true).error,
            ARRAY_BOUND_ERROR);

  auto [down, down_layout] = v.vector(U8, {7, 6, 5, 4, 3, 2, 1, 0}, 7, false);
  Slice middle = slice_lookup(v.context, down, down_layout, 5, 3, false);
  ASSERT_EQ(middle.error, "");
  EXPECT_EQ(v.element(middle.address, U8, 0), 5);
  EXPECT_EQ(middle.layout.stride, -1);
}

TEST(Lookups, Fills) {
  Values v;
  auto [target, target_layout] = v.vector(I16, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(fill_array(v.context, 0, 5, target, target_layout, 0, 7));
  EXPECT_EQ(v.element(target, I16, 7), 5);
  EXPECT_TRUE(fill_array(v.context, 0, 9, target, target_layout, 7, 0));  // null in the target's direction
  EXPECT_EQ(v.element(target, I16, 0), 5);
  EXPECT_FALSE(fill_array(v.context, 0, 9, target, target_layout, 0, 8));
  EXPECT_EQ(v.element(target, I16, 0), 5);
  EXPECT_TRUE(fill_array(v.context, 0, 9, target, target_layout, 2, 3));
  EXPECT_EQ(v.element(target, I16, 1), 5);
  EXPECT_EQ(v.element(target, I16, 3), 9);

  // A record value into an array of records laid out differently: element by element.
  const FieldDescriptor narrow[] = {{1, 0, v.discrete(I8)}};
  const FieldDescriptor wide[] = {{4, 2, v.discrete(I32)}};
  std::uint64_t value_layout = create_record_layout(v.context, narrow, {});
  std::uint64_t element_layout = create_record_layout(v.context, wide, {});
  std::uint64_t value = v.place(1);
  write_discrete(v.at(value), I8, static_cast<std::uint64_t>(-3));
  std::uint64_t records_layout = v.array(element_layout, 4, 1, 3);
  std::uint64_t records = v.place(12);
  EXPECT_TRUE(fill_array(v.context, value, value_layout, records, records_layout, 1, 3));
  EXPECT_EQ(v.element(records, I32, 2), -3);
  // The same storage: one move per element.
  auto [pair, pair_layout] = v.vector(U8, {4, 2});
  std::uint64_t grid_layout = v.array(pair_layout, 2, 0, 2);
  std::uint64_t grid = v.place(6);
  EXPECT_TRUE(fill_array(v.context, pair, pair_layout, grid, grid_layout, 0, 2));
  EXPECT_EQ(v.element(grid, U8, 5), 2);
}

// Lookups, slices and fills through the dispatch loop in process context.
TEST(Lookups, InstructionsReportTheirErrors) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  struct Case {
    Opcode opcode;
    std::vector<std::uint32_t> fields;
    std::string_view message;  // empty: returns local 9's value
    std::uint64_t result;
  };
  // Locals: 0/1 an 8-element I16 array 0 to 7 filled with 3, 9 the result, 10/11 a composite result.
  const Case cases[] = {
      {Opcode::IndexLookupScalar, {0, 1, mir::POOL_BIT | 2, I16, 21, 9}, "", 3},
      {Opcode::IndexLookupScalar, {0, 1, mir::POOL_BIT | 1, I16, 22, 9}, INDEX_ERROR, 22},
      {Opcode::IndexLookup, {0, 1, mir::POOL_BIT | 1, 23, 10, 11}, INDEX_ERROR, 23},
      {Opcode::SliceLookup,
       {0, 1, mir::POOL_BIT | 2, mir::POOL_BIT | 0, mir::POOL_BIT | 3, 0, 0, 24, 10, 11},
       "",
       0},
      {Opcode::SliceLookup,
       {0, 1, mir::POOL_BIT | 0, mir::POOL_BIT | 2, mir::POOL_BIT | 2, 0, 0, 25, 10, 11},
       SLICE_DIRECTION_ERROR,
       25},
      {Opcode::FillScalar,
       {mir::POOL_BIT | 2, 0, 1, mir::POOL_BIT | 2, mir::POOL_BIT | 1, 26},
       INDEX_ERROR,
       26},
      {Opcode::Fill, {0, 1, 0, 1, mir::POOL_BIT | 2, mir::POOL_BIT | 1, 27}, INDEX_ERROR, 27},
  };
  Kernel& kernel = design.start();
  for (const Case& c : cases) {
    std::uint32_t function = module.functions.declare();
    Assembler a;
    // Pool entries 0 to 3: 2 (index), 8 (past the end), 0 (descending flag), 1.
    a.constant(2);
    a.constant(8);
    a.constant(0);
    a.constant(1);
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(9), a.constant(1), I16, 0, 0, 1});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(2), a.constant(0), a.constant(7), a.constant(1), 1, 0, 0, 0, 1});
    a.emit(Opcode::ReserveTsp, {a.constant(16), 0, 0, 0});
    a.emit(Opcode::FillScalar, {a.constant(3), 0, 1, a.constant(0), a.constant(7), 20});
    a.emit(Opcode::CopyScalar, {a.constant(0), 9});
    a.emit_word(static_cast<std::uint32_t>(c.fields.size() + 1) << 16 | mir::opcode_number(c.opcode));
    for (std::uint32_t field : c.fields) a.emit_word(field);
    a.emit(Opcode::CopyScalar, {9, 0});
    a.emit(Opcode::Return, {});
    a.define(module, function, 0, 1, 12);
    std::size_t errors = kernel.reports.errors.size();
    api::ProcessContext process(kernel, 0);
    InterpreterContext context = make_context(module, function);
    auto result = run_function(context, 0xFFFFFFFFu, {});
    if (c.message.empty()) {
      ASSERT_TRUE(result.has_value()) << mir::opcode_name(c.opcode);
      EXPECT_EQ(result->words[0], c.result);
      release_stacks(std::move(*result));
    } else {
      EXPECT_FALSE(result.has_value());
      ASSERT_EQ(kernel.reports.errors.size(), errors + 1) << mir::opcode_name(c.opcode);
      EXPECT_EQ(kernel.reports.errors.back().message, c.message);
      EXPECT_EQ(kernel.reports.errors.back().code, c.result);
    }
  }
}

TEST(LookupsDeath, RecordFieldsAndKinds) {
  Values v;
  const FieldDescriptor fields[] = {{1, 0, v.discrete(U8)}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t base = v.place(8);
  EXPECT_DEATH((void)element_lookup(v.context, base, record, 1), "field number out of range");
  EXPECT_DEATH((void)element_lookup(v.context, base, record, std::uint64_t{1} << 32),
               "field number should be non-negative");
  EXPECT_DEATH((void)element_lookup(v.context, base, v.discrete(U8), 0),
               "IndexLookup requires an array or record layout");
  EXPECT_DEATH((void)slice_lookup(v.context, base, record, 0, 0, true),
               "SliceLookup requires an array layout");
  EXPECT_DEATH((void)fill_array(v.context, 0, 0, base, record, 0, 0), "Fill requires an array target");
}

}  // namespace
}  // namespace runtime::interpreter
