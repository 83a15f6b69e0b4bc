#include "runtime/interpreter/composites.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/array_match.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/value_test_support.h"
#include "runtime/module/module.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using mir::Predefined2cTo1s;
using test::Assembler;
using test::byte_word;

using test::I16;
using test::I32;
using test::I8;
using test::U8;
using test::Values;

TEST(Composites, SameStorageCopiesMoveBytesWhateverTheBounds) {
  Values v;
  auto [a, a_layout] = v.vector(U8, {7, 6, 5, 4, 3, 2, 1, 0}, 7, false);
  auto [b, b_layout] = v.vector(U8, {0, 0, 0, 0, 0, 0, 0, 0}, 0, true);
  EXPECT_TRUE(layouts_same_storage(v.context, a_layout, b_layout));
  copy_value(v.context, a, a_layout, b, b_layout);
  EXPECT_EQ(v.element(b, U8, 0), 7);  // B(0) receives A(7)
  EXPECT_EQ(v.element(b, U8, 7), 0);
}

// Copies of one layout move their bytes as memmove would, at every length the in-line moves split on and
// with the target one byte before or after the source.
TEST(Composites, CopiesOfOneLayoutMoveLikeMemmove) {
  for (std::int64_t length : {1, 7, 8, 9, 16, 17, 31, 32, 33, 48, 64, 65, 100}) {
    for (int shift : {-1, 0, 1}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, shift " + std::to_string(shift));
      Values v;
      std::uint64_t buffer = v.place(static_cast<std::uint64_t>(length) + 2);
      std::vector<std::byte> expected(static_cast<std::size_t>(length) + 2);
      for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = v.at(buffer)[i] = std::byte(i * 7 + 1);
      std::memmove(expected.data() + 1 + shift, expected.data() + 1, static_cast<std::size_t>(length));
      std::uint64_t layout = v.array(v.discrete(U8), 1, 0, length - 1);
      copy_value(v.context, buffer + 1, layout, buffer + 1 + shift, layout);
      EXPECT_EQ(std::memcmp(v.at(buffer), expected.data(), expected.size()), 0);
    }
  }

  // A record into a place of its own layout: its bytes, the gap between its fields included.
  Values v;
  const FieldDescriptor fields[] = {{1, 0, v.discrete(U8)}, {4, 2, v.discrete(I32)}, {8, 3, v.real()}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t x = v.place(24);
  std::uint64_t y = v.place(24);
  for (int i = 0; i < 24; ++i) v.at(x)[i] = std::byte(i + 1);
  std::memset(v.at(y), 0, 24);
  copy_value(v.context, x, record, y, record);
  ASSERT_EQ(layout_size(v.context, record), 16u);
  EXPECT_EQ(std::memcmp(v.at(x), v.at(y), 16), 0);
  EXPECT_EQ(v.at(y)[16], std::byte{0});  // nothing past the record
}

TEST(Composites, CopyPlansOfArraysStoredAlike) {
  Values v;
  auto [a, a_layout] = v.vector(U8, {1, 2, 3}, 2, false);
  auto [b, b_layout] = v.vector(U8, {0, 0, 0}, 0, true);
  auto [c, c_layout] = v.vector(I8, {0, 0, 0});
  auto [d, d_layout] = v.vector(U8, {0, 0, 0, 0});
  struct Case {
    const char* what;
    std::uint64_t source, target;
    bool same;
  };
  const Case cases[] = {
      {"one layout", a_layout, a_layout, true},
      {"opposite directions, element layouts of one access", a_layout, b_layout, true},
      {"element layouts of two accesses", a_layout, c_layout, false},
      {"lengths 3 and 4", a_layout, d_layout, false},
      {"null arrays", v.array(v.discrete(U8), 1, 1, 0), v.array(v.discrete(U8), 1, 0, 1, false), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CopyPlan plan = copy_plan(v.context, k.source, k.target);
    EXPECT_EQ(plan.same_storage, k.same);
    EXPECT_EQ(plan.same_storage, layouts_same_storage(v.context, k.source, k.target));
    EXPECT_EQ(plan.size, layout_size(v.context, k.source));
  }
  copy_value(v.context, a, a_layout, c, c_layout);
  EXPECT_EQ(v.element(c, I8, 0), 1);
  EXPECT_EQ(v.element(c, I8, 2), 3);
}

TEST(Composites, ElementWiseCopiesWidenEachElement) {
  Values v;
  auto [a, a_layout] = v.vector(I8, {-1, 2, -3});
  auto [b, b_layout] = v.vector(I16, {0, 0, 0}, 5, false);
  EXPECT_FALSE(layouts_same_storage(v.context, a_layout, b_layout));
  copy_value(v.context, a, a_layout, b, b_layout);
  EXPECT_EQ(v.element(b, I16, 0), -1);
  EXPECT_EQ(v.element(b, I16, 2), -3);

  // Lengths 3 and 4: nothing is copied, and the walk reports the mismatch.
  auto [c, c_layout] = v.vector(I16, {9, 9, 9, 9});
  EXPECT_TRUE(copy_composite(v.context, a, a_layout, c, c_layout));
  EXPECT_EQ(v.element(c, I16, 0), 9);
}

TEST(Composites, OverlappingCopiesReadASnapshot) {
  Values v;
  std::uint64_t buffer = v.place(8);
  for (int i = 0; i < 8; ++i) v.at(buffer)[i] = static_cast<std::byte>(i + 1);
  std::uint64_t narrow = v.array(v.discrete(I8), 1, 0, 3);
  std::uint64_t wide = v.array(v.discrete(I16), 2, 0, 3);
  EXPECT_FALSE(copy_composite(v.context, buffer, narrow, buffer, wide));
  for (std::uint32_t k = 0; k < 4; ++k) EXPECT_EQ(v.element(buffer, I16, k), k + 1);
  std::uint32_t top = v.context.temp.top();
  copy_composite(v.context, buffer, wide, buffer + 1, narrow);
  EXPECT_EQ(v.context.temp.top(), top);  // the snapshot is released
}

TEST(Composites, ConvertChecksEveryLeafAgainstTheTarget) {
  Values v;
  auto [ints, ints_layout] = v.vector(I32, {-2, 0, 7});
  auto [reals, reals_layout] = v.reals({0, 0, 0});
  EXPECT_FALSE(convert_composite(v.context, make_cursor(v.context, ints, ints_layout),
                                 make_cursor(v.context, reals, reals_layout)));
  EXPECT_EQ(std::bit_cast<double>(read_discrete(v.at(reals) + 16, 6)), 7.0);

  struct Case {
    double value;
    bool fails;
  };
  const Case cases[] = {{1.5, false}, {2.5, true}, {-0.4, false}, {-0.6, true}};
  std::uint64_t small = v.discrete(I32, 0, 2);
  for (const Case& c : cases) {
    auto [source, source_layout] = v.reals({c.value});
    std::uint64_t target = v.place(4);
    std::uint64_t target_layout = v.array(small, 4, 0, 0);
    EXPECT_EQ(convert_composite(v.context, make_cursor(v.context, source, source_layout),
                                make_cursor(v.context, target, target_layout)),
              c.fails)
        << c.value;
  }
  // A null target range and a NaN never belong.
  auto [nan, nan_layout] = v.reals({std::nan("")});
  std::uint64_t target = v.place(8);
  EXPECT_TRUE(convert_composite(v.context, make_cursor(v.context, nan, nan_layout),
                                make_cursor(v.context, target, v.array(v.real(0, 1), 8, 0, 0))));
  EXPECT_TRUE(convert_composite(v.context,
                                make_cursor(v.context, ints, v.array(v.discrete(I32, 5, 1), 4, 0, 0)),
                                make_cursor(v.context, target, v.array(v.discrete(I32, 5, 1), 4, 0, 0))));
}

constexpr double NEGATIVE_ZERO = -0.0;

TEST(Composites, EqualityAndOrder) {
  Values v;
  auto equal = [&](std::pair<std::uint64_t, std::uint64_t> a, std::pair<std::uint64_t, std::uint64_t> b) {
    return composite_equal(v.context, a.first, a.second, b.first, b.second);
  };
  auto order = [&](std::pair<std::uint64_t, std::uint64_t> a, std::pair<std::uint64_t, std::uint64_t> b) {
    return array_order(v.context, a.first, a.second, b.first, b.second);
  };
  EXPECT_TRUE(equal(v.vector(U8, {}, 1), v.vector(I32, {}, 9, false)));
  EXPECT_TRUE(equal(v.text("abc"), v.text("abc")));
  EXPECT_FALSE(equal(v.text("abc"), v.text("abd")));
  EXPECT_FALSE(equal(v.reals({1, std::nan("")}), v.reals({1, std::nan("")})));
  EXPECT_TRUE(equal(v.reals({-0.0}), v.reals({0.0})));
  EXPECT_TRUE(equal(v.vector(I8, {-1, 2}), v.vector(I32, {-1, 2}, 4, false)));

  EXPECT_EQ(order(v.text("abc"), v.text("abd")), -1);
  EXPECT_EQ(order(v.text("ab"), v.text("abc")), -1);
  EXPECT_EQ(order(v.text(""), v.text("a")), -1);
  EXPECT_EQ(order(v.text(""), v.text("")), 0);
  EXPECT_EQ(order(v.text("b"), v.text("abc")), 1);
  EXPECT_EQ(order(v.vector(I32, {-1}), v.vector(I32, {0})), -1);
  EXPECT_EQ(order(v.vector(I32, {3, 4}), v.vector(I32, {3})), 1);

  // Records that differ only in their last field.
  std::uint64_t byte = v.discrete(U8);
  const FieldDescriptor fields[] = {{1, 0, byte}, {4, 2, v.discrete(I32)}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t x = v.place(8);
  std::uint64_t y = v.place(8);
  write_discrete(v.at(x) + 4, I32, 5);
  write_discrete(v.at(y) + 4, I32, 6);
  EXPECT_TRUE(
      predefined_composite_relation(v.context, Predefined2cTo1s::RecordInequality, x, record, y, record));
  write_discrete(v.at(y) + 4, I32, 5);
  EXPECT_TRUE(
      predefined_composite_relation(v.context, Predefined2cTo1s::RecordEquality, x, record, y, record));

  // A real field compares as a real; a field of another layout on each side (a vector of other bounds)
  // compares by its elements.
  const FieldDescriptor mixed[] = {{4, 2, v.discrete(I32)}, {8, 3, v.real()}};
  std::uint64_t pair = create_record_layout(v.context, mixed, {});
  std::uint64_t p = v.place(16);
  std::uint64_t q = v.place(16);
  write_discrete(v.at(p), I32, 3);
  write_discrete(v.at(q), I32, 3);
  std::memcpy(v.at(p) + 8, &NEGATIVE_ZERO, 8);
  EXPECT_TRUE(composite_equal(v.context, p, pair, q, pair));
  const double nan = std::nan("");
  std::memcpy(v.at(p) + 8, &nan, 8);
  std::memcpy(v.at(q) + 8, &nan, 8);
  EXPECT_FALSE(composite_equal(v.context, p, pair, q, pair));
  auto [up, up_layout] = v.vector(U8, {7, 8});
  auto [down, down_layout] = v.vector(U8, {7, 8}, 5, false);
  const FieldDescriptor up_fields[] = {{2, 0, up_layout}};
  const FieldDescriptor down_fields[] = {{2, 0, down_layout}};
  std::uint64_t up_record = create_record_layout(v.context, up_fields, {});
  std::uint64_t down_record = create_record_layout(v.context, down_fields, {});
  EXPECT_TRUE(composite_equal(v.context, up, up_record, down, down_record));
  write_discrete(v.at(down) + 1, U8, 9);
  EXPECT_FALSE(composite_equal(v.context, up, up_record, down, down_record));
}

TEST(Composites, MatchingRelationsOfArrays) {
  Values v;
  struct Case {
    Predefined2cTo1s operation;
    std::vector<std::int64_t> left, right;
    std::uint64_t result;
  };
  const Case cases[] = {
      {Predefined2cTo1s::BitArrayMatchEquality, {0, 1}, {0, 1}, 1},
      {Predefined2cTo1s::BitArrayMatchInequality, {0, 1}, {0, 1}, 0},
      {Predefined2cTo1s::BitArrayMatchEquality, {0, 1}, {1, 1}, 0},
      {Predefined2cTo1s::StdUlogicArrayMatchEquality, {2, 3}, {8, 7}, 3},  // "01" ?= "-H"
      {Predefined2cTo1s::StdUlogicArrayMatchEquality, {2, 1}, {2, 2}, 1},  // an 'X' gives 'X'
      {Predefined2cTo1s::StdUlogicArrayMatchInequality, {2, 3}, {3, 3}, 3},
      {Predefined2cTo1s::StdUlogicArrayMatchEquality, {}, {}, 3},
      {Predefined2cTo1s::StdUlogicArrayMatchInequality, {}, {}, 2},
  };
  for (const Case& c : cases) {
    auto [a, a_layout] = v.vector(U8, c.left);
    auto [b, b_layout] = v.vector(U8, c.right, 3, false);
    array_ops::MatchAnswer answer = array_ops::match_arrays(v.context, c.operation, a, a_layout, b, b_layout);
    ASSERT_EQ(answer.kind, array_ops::MatchAnswer::Kind::Value);
    EXPECT_EQ(answer.value, c.result) << mir::enum_name(c.operation);
  }
  auto [a, a_layout] = v.vector(U8, {1});
  auto [b, b_layout] = v.vector(U8, {1, 1});
  EXPECT_EQ(
      array_ops::match_arrays(v.context, Predefined2cTo1s::BitArrayMatchEquality, a, a_layout, b, b_layout)
          .error,
      array_ops::LENGTH_ERROR);
  EXPECT_EQ(array_ops::match_arrays(v.context, Predefined2cTo1s::ArrayLess, a, a_layout, b, b_layout).kind,
            array_ops::MatchAnswer::Kind::NotHandled);
}

// Function 0 builds "ab" in local 0/1 and "abc" in 2/3 from constants, then runs `body`.
TEST(Composites, InstructionsInBothLoops) {
  auto build = [](Assembler& a) {
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 4});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(2), a.constant(1), 4, 0, 0, 0, 1});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(3), a.constant(1), 4, 0, 0, 0, 3});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 2});
    a.emit(Opcode::CopyScalar, {a.constant(0x636261), 5});
    a.emit(Opcode::Store, {5, 0, 6});
    a.emit(Opcode::Store, {5, 2, 6});
  };
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  // Less: "ab" < "abc"; a length error of "?=" at site 6; Convert of "abc" into a 'a' to 'b' subtype at 7.
  std::uint32_t less = module.functions.declare();
  Assembler a;
  build(a);
  a.emit(Opcode::CallPredefined2cTo1s, {byte_word(2), 0, 1, 2, 3, 5, 6});
  a.emit(Opcode::Copy, {0, 1, 2, 1});  // "ab" over the start of "abc"
  a.emit(Opcode::CallPredefined2cTo1s, {byte_word(0), 0, 1, 2, 1, 5, 7});
  a.emit(Opcode::CopyScalar, {6, 0});
  a.emit(Opcode::CopyScalar, {7, 1});
  a.emit(Opcode::Return, {});
  a.define(module, less, 0, 2, 8);
  std::uint32_t match = module.functions.declare();
  Assembler m;
  build(m);
  m.emit(Opcode::CallPredefined2cTo1s, {byte_word(8), 0, 1, 2, 3, 6, 5});
  m.emit(Opcode::Return, {});
  m.define(module, match, 0, 0, 8);
  Kernel& kernel = design.start();
  {
    api::ProcessContext process(kernel, 0);
    InterpreterContext context = make_context(module, less);
    auto result = run_function(context, 0xFFFFFFFFu, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->words[0], 1u);
    EXPECT_EQ(result->words[1], 1u);
    release_stacks(std::move(*result));
    InterpreterContext failing = make_context(module, match);
    EXPECT_FALSE(run_function(failing, 0xFFFFFFFFu, {}).has_value());
  }
  ASSERT_EQ(kernel.reports.errors.size(), 1u);
  EXPECT_EQ(kernel.reports.errors[0].message, array_ops::LENGTH_ERROR);
  EXPECT_EQ(kernel.reports.errors[0].code, 6u);

  auto owner = module::Module::create({}).value();
  Assembler b;
  build(b);
  b.emit(Opcode::CreateScalarLayout, {b.constant('a'), b.constant('b'), b.constant(1), U8, 0, 0, 4});
  b.emit(Opcode::CreateArrayLayout,
         {b.constant(1), b.constant(1), b.constant(3), b.constant(1), 4, 0, 0, 0, 1});
  b.emit(Opcode::Convert, {2, 3, 0, 1, 7});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 8);
  api::Function0Record record;
  EXPECT_FALSE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value());
  EXPECT_EQ(record.end.message, SUBTYPE_ERROR);
  EXPECT_EQ(record.end.location, 7u);
}

TEST(CompositesDeath, OperandsOfDifferentShapes) {
  Values v;
  auto [ints, ints_layout] = v.vector(I32, {1});
  auto [reals, reals_layout] = v.reals({1});
  EXPECT_DEATH(copy_composite(v.context, ints, ints_layout, reals, reals_layout),
               "Copy source and target layout kinds do not match");
  EXPECT_DEATH((void)composite_equal(v.context, ints, ints_layout, reals, reals_layout),
               "compared layout kinds do not match");
  std::uint64_t nested = v.array(ints_layout, 4, 0, 0);
  EXPECT_DEATH(copy_composite(v.context, ints, nested, ints, ints_layout),
               "zipped layout kinds do not match");
  EXPECT_DEATH((void)array_order(v.context, ints, v.discrete(I32), ints, ints_layout),
               "ordering requires array operands");
  EXPECT_DEATH((void)array_order(v.context, ints, nested, ints, nested),
               "expected a scalar \\(discrete or floating-point\\) layout");
}

}  // namespace
}  // namespace runtime::interpreter
