#include "runtime/interpreter/checks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/api/context.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/value_test_support.h"
#include "runtime/interpreter/vector_checks.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::I32;
using test::U8;
using test::Values;

std::uint64_t word(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(Checks, ScalarMembership) {
  Values v;
  EXPECT_FALSE(scalar_in_subtype(v.context, 0, v.range(I32, 1, 0, true)));  // a null subtype admits nothing
  EXPECT_TRUE(scalar_in_subtype(v.context, 0, v.range(I32, 1, -1, false)));
  EXPECT_TRUE(scalar_in_subtype(v.context, static_cast<std::uint64_t>(-1), v.range(I32, -1, 1, true)));
  EXPECT_FALSE(scalar_in_subtype(v.context, 2, v.range(I32, -1, 1, true)));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(std::nan("")), v.real()));
  EXPECT_TRUE(scalar_in_subtype(v.context, word(0.5), v.real(0, 1)));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(1.5), v.real(0, 1)));
}

// Floating subtypes read in place: both directions, the bounds themselves, a null range and signed zeros.
TEST(Checks, FloatingMembershipInBothDirections) {
  Values v;
  auto descending = [&](double left, double right) {
    return create_scalar_layout(v.context, word(left), word(right), false, mir::ScalarLayoutKind::FP_WORD,
                                {});
  };
  EXPECT_TRUE(scalar_in_subtype(v.context, word(0.5), descending(1.0, 0.0)));
  EXPECT_TRUE(scalar_in_subtype(v.context, word(1.0), descending(1.0, 0.0)));
  EXPECT_TRUE(scalar_in_subtype(v.context, word(-0.0), descending(1.0, 0.0)));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(-0.5), descending(1.0, 0.0)));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(0.5), descending(0.0, 1.0)));  // null
  EXPECT_FALSE(scalar_in_subtype(v.context, word(0.5), v.real(1.0, 0.0)));      // null
  EXPECT_TRUE(scalar_in_subtype(v.context, word(0.0), v.real(0.0, 0.0)));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(INFINITY), v.real()));
  EXPECT_FALSE(scalar_in_subtype(v.context, word(-std::nan("")), descending(1e300, -1e300)));
}

TEST(Checks, CompositeMembershipComparesLengthsAndElements) {
  Values v;
  std::uint64_t character = v.discrete(U8, 0, 255);
  auto [abc, abc_layout] = v.text("abc");
  EXPECT_TRUE(composite_in_subtype(v.context, abc, abc_layout, v.array(character, 1, 5, 7), false));
  EXPECT_FALSE(composite_in_subtype(v.context, abc, abc_layout, v.array(character, 1, 1, 4), false));
  EXPECT_FALSE(
      composite_in_subtype(v.context, abc, abc_layout, v.array(v.discrete(U8, 'a', 'b'), 1, 1, 3), false));
  EXPECT_TRUE(
      composite_in_subtype(v.context, abc, abc_layout, v.array(v.discrete(U8, 'a', 'c'), 1, 1, 3), false));
  // The trusted shortcut: the value's element range lies within the subtype's.
  EXPECT_TRUE(composite_in_subtype(v.context, abc, abc_layout, v.array(character, 1, 1, 3), true));

  auto [empty, empty_layout] = v.text("");
  EXPECT_TRUE(composite_in_subtype(v.context, empty, empty_layout, v.array(character, 1, 1, 0), false));
  EXPECT_FALSE(composite_in_subtype(v.context, empty, empty_layout, v.array(character, 1, 1, 1), false));

  // Records check field by field.
  const FieldDescriptor fields[] = {{1, 0, character}, {4, 2, v.discrete(I32)}};
  const FieldDescriptor narrow[] = {{1, 0, character}, {4, 2, v.discrete(I32, 0, 9)}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  std::uint64_t subtype = create_record_layout(v.context, narrow, {});
  std::uint64_t value = v.place(8);
  write_discrete(v.at(value) + 4, I32, 10);
  EXPECT_FALSE(composite_in_subtype(v.context, value, record, subtype, false));
  write_discrete(v.at(value) + 4, I32, 9);
  EXPECT_TRUE(composite_in_subtype(v.context, value, record, subtype, false));
}

// Floating elements and fields check as doubles: a NaN belongs to no range.
TEST(Checks, FloatingMembershipOfElementsAndFields) {
  Values v;
  auto [reals, reals_layout] = v.reals({0.25, 0.75});
  EXPECT_TRUE(
      composite_in_subtype(v.context, reals, reals_layout, v.array(v.real(0.0, 1.0), 8, 0, 1), false));
  EXPECT_FALSE(
      composite_in_subtype(v.context, reals, reals_layout, v.array(v.real(0.5, 1.0), 8, 0, 1), false));
  const FieldDescriptor real_fields[] = {{8, 3, v.real()}};
  const FieldDescriptor unit_fields[] = {{8, 3, v.real(0.0, 1.0)}};
  std::uint64_t real_record = create_record_layout(v.context, real_fields, {});
  std::uint64_t unit_record = create_record_layout(v.context, unit_fields, {});
  EXPECT_TRUE(composite_in_subtype(v.context, reals, real_record, unit_record, false));
  auto [nan, nan_layout] = v.reals({std::nan(""), 0.75});
  EXPECT_FALSE(composite_in_subtype(v.context, nan, real_record, unit_record, false));
}

// A trusted check passes on the layouts alone only where every value they describe fits; a null scalar
// range (or a range with a bound that is not a number) sends it to the value walk, which fails.
TEST(Checks, TrustedMembershipOfSharedCopiedAndNestedLayouts) {
  Values v;
  std::uint64_t character = v.discrete(U8, 0, 255);
  std::uint64_t none = v.range(U8, 1, 0, true);
  auto [abc, abc_layout] = v.text("abc");
  struct Case {
    const char* what;
    std::uint64_t value_layout;
    std::uint64_t subtype;
    bool fits;
  };
  std::uint64_t null_elements = v.array(none, 1, 1, 3);
  const Case cases[] = {
      {"one record for both", abc_layout, abc_layout, true},
      {"a copy of the value's record", abc_layout, v.array(character, 1, 1, 3), true},
      {"other bounds of one element layout", abc_layout, v.array(character, 1, 3, 1, false), true},
      {"a narrower element range", abc_layout, v.array(v.discrete(U8, 'a', 'b'), 1, 1, 3), false},
      {"one record of null elements", null_elements, null_elements, false},
      {"a copy of a record of null elements", null_elements, v.array(none, 1, 1, 3), false},
      {"an empty array of null elements", v.array(none, 1, 1, 0), v.array(none, 1, 1, 0), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(composite_in_subtype(v.context, abc, c.value_layout, c.subtype, true), c.fits) << c.what;

  // Rows of two characters: the element layouts are the same record, or copies, or differ a level down.
  std::uint64_t row = v.array(character, 1, 1, 2);
  std::uint64_t matrix = v.array(row, 2, 0, 1);
  std::uint64_t rows = v.place(4);
  std::memcpy(v.at(rows), "abcd", 4);
  EXPECT_TRUE(composite_in_subtype(v.context, rows, matrix, v.array(row, 2, 0, 1), true));
  EXPECT_TRUE(
      composite_in_subtype(v.context, rows, matrix, v.array(v.array(character, 1, 1, 2), 2, 0, 1), true));
  EXPECT_FALSE(composite_in_subtype(v.context, rows, matrix,
                                    v.array(v.array(v.discrete(U8, 'a', 'c'), 1, 1, 2), 2, 0, 1), true));
  std::uint64_t null_rows = v.array(v.array(none, 1, 1, 2), 2, 0, 1);
  EXPECT_FALSE(composite_in_subtype(v.context, rows, null_rows, null_rows, true));

  // Records: a floating field with a bound that is not a number admits nothing.
  std::uint64_t pair = v.place(16);
  std::memcpy(v.at(pair), "a", 1);
  double half = 0.5;
  std::memcpy(v.at(pair) + 8, &half, 8);
  for (auto [real, fits] : {std::pair{v.real(0, 1), true}, std::pair{v.real(std::nan(""), 1), false}}) {
    const FieldDescriptor fields[] = {{1, 0, character}, {8, 3, real}};
    std::uint64_t record = create_record_layout(v.context, fields, {});
    EXPECT_EQ(composite_in_subtype(v.context, pair, record, record, true), fits);
    EXPECT_EQ(
        composite_in_subtype(v.context, pair, record, create_record_layout(v.context, fields, {}), true),
        fits);
  }
}

TEST(Checks, ElementCountsOfCopiedAndNestedLayouts) {
  Values v;
  std::uint64_t element = v.discrete(U8);
  std::uint64_t row = v.array(element, 1, 0, 3);
  EXPECT_FALSE(element_counts_differ(v.context, row, v.array(element, 1, 0, 3)));
  EXPECT_FALSE(element_counts_differ(v.context, v.array(row, 4, 1, 2),
                                     v.array(v.array(element, 1, 7, 4, false), 4, 2, 1, false)));
  EXPECT_TRUE(
      element_counts_differ(v.context, v.array(row, 4, 1, 2), v.array(v.array(element, 1, 0, 2), 4, 1, 2)));
  // An empty outer array matches whatever its elements hold.
  EXPECT_FALSE(
      element_counts_differ(v.context, v.array(row, 4, 1, 0), v.array(v.array(element, 1, 0, 2), 4, 1, 0)));
  const FieldDescriptor fields[] = {{4, 0, row}, {1, 0, element}};
  const FieldDescriptor shorter[] = {{3, 0, v.array(element, 1, 0, 2)}, {1, 0, element}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  EXPECT_FALSE(element_counts_differ(v.context, record, create_record_layout(v.context, fields, {})));
  EXPECT_TRUE(element_counts_differ(v.context, record, create_record_layout(v.context, shorter, {})));
  EXPECT_TRUE(
      index_ranges_differ(v.context, v.array(row, 4, 1, 2), v.array(v.array(element, 1, 1, 4), 4, 1, 2)));
}

// The dispatch loop's forms of the two checks read arrays of one element layout in place: they agree with
// the general checks on those and on every other shape, which they hand on.
TEST(Checks, VectorFormsAgreeWithTheGeneralChecks) {
  Values v;
  std::uint64_t character = v.discrete(U8, 0, 255);
  std::uint64_t none = v.range(U8, 1, 0, true);
  std::uint64_t abc = v.text("abc").first;
  std::uint64_t abc_layout = v.array(character, 1, 1, 3);
  std::uint64_t empty_of_none = v.array(none, 1, 1, 0);
  const FieldDescriptor fields[] = {{1, 0, character}, {1, 1, character}};
  std::uint64_t record = create_record_layout(v.context, fields, {});
  struct Case {
    const char* what;
    std::uint64_t value_layout;
    std::uint64_t target;
    bool counts_differ;
    bool fits;
  };
  const Case cases[] = {
      {"one record for both", abc_layout, abc_layout, false, true},
      {"a copy of the value's record", abc_layout, v.array(character, 1, 1, 3), false, true},
      {"a copy of another element layout", v.text("abc").second, v.array(character, 1, 1, 3), false, true},
      {"other bounds and direction, one length", abc_layout, v.array(character, 1, 7, 5, false), false, true},
      {"a longer target", abc_layout, v.array(character, 1, 1, 4), true, true},
      {"an empty target", abc_layout, v.array(character, 1, 1, 0), true, true},
      {"a narrower element range", abc_layout, v.array(v.discrete(U8, 'a', 'b'), 1, 1, 3), false, false},
      {"elements of a null range", v.array(none, 1, 1, 3), v.array(none, 1, 3, 1, false), false, false},
      {"an empty array of a null range", empty_of_none, empty_of_none, false, true},
      {"a record target", abc_layout, record, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vector_element_counts_differ(v.context, c.value_layout, c.target), c.counts_differ) << c.what;
    EXPECT_EQ(element_counts_differ(v.context, c.value_layout, c.target), c.counts_differ) << c.what;
    if (c.target == record) continue;
    EXPECT_EQ(vector_in_subtype(v.context, abc, c.value_layout, c.target, true), c.fits) << c.what;
    EXPECT_EQ(composite_in_subtype(v.context, abc, c.value_layout, c.target, true), c.fits) << c.what;
  }
  // Trusted, only the element ranges are compared; untrusted, the elements are read, and a value outside its
  // own layout's range fails.
  std::uint64_t narrow = v.array(v.discrete(U8, 'a', 'b'), 1, 1, 3);
  EXPECT_FALSE(vector_in_subtype(v.context, abc, narrow, narrow, false));
  EXPECT_TRUE(vector_in_subtype(v.context, abc, narrow, narrow, true));
}

TEST(Checks, BoundsAndRanges) {
  Values v;
  std::uint64_t subtype = v.range(I32, 1, 10, true);
  EXPECT_TRUE(bounds_in_subtype(v.context, v.range(I32, 10, 1, false), subtype, false));
  EXPECT_FALSE(bounds_in_subtype(v.context, v.range(I32, 11, 1, false), subtype, false));
  std::uint64_t small = v.range(I32, 1, 3, true);
  EXPECT_TRUE(bounds_in_subtype(v.context, v.range(I32, 5, 4, true), small, true));
  EXPECT_FALSE(bounds_in_subtype(v.context, v.range(I32, 5, 4, true), small, false));
  EXPECT_TRUE(bounds_in_subtype(v.context, v.array(v.discrete(U8), 1, 2, 3), small, false));
  EXPECT_FALSE(bounds_in_subtype(v.context, v.real(0, std::nan("")), v.real(0, 1), false));

  EXPECT_FALSE(same_scalar_range(v.context, v.range(I32, 0, 7, true), v.range(I32, 7, 0, false)));
  EXPECT_TRUE(same_scalar_range(v.context, v.range(I32, 0, 7, true), v.range(U8, 0, 7, true)));
  EXPECT_TRUE(same_scalar_range(v.context, v.real(0, 1), v.real(0, 1)));

  std::uint64_t element = v.discrete(U8);
  std::uint64_t a = v.array(element, 1, 0, 3);
  std::uint64_t b = v.array(element, 1, 4, 1, false);
  EXPECT_FALSE(element_counts_differ(v.context, a, b));
  EXPECT_TRUE(index_ranges_differ(v.context, a, b));
  EXPECT_TRUE(element_counts_differ(v.context, a, v.array(element, 1, 0, 4)));
  EXPECT_TRUE(element_counts_differ(v.context, a, element));
  EXPECT_FALSE(index_ranges_differ(v.context, a, v.array(v.discrete(I32), 4, 0, 3)));
}

TEST(Checks, FailuresReportAtTheirSites) {
  struct Case {
    Opcode opcode;
    std::vector<std::uint32_t> fields;  // locals: 0 'a' to 'c', 1 1 to 3, 2 zero, 3 and 4 arrays of 0
    std::string_view message;
    std::uint32_t site;
  };
  const Case cases[] = {
      {Opcode::CheckSubtype, {2, 0, 11}, SUBTYPE_ERROR, 11},
      {Opcode::CheckBounds, {0, 1, 0, 12}, BOUND_ERROR, 12},
      {Opcode::CheckSameScalarRange, {0, 1, 13}, ALIAS_RANGE_ERROR, 13},
      {Opcode::CheckElementMatch, {0, 3, 14}, ELEMENT_COUNT_ERROR, 14},
      {Opcode::CheckElementMatch, {3, 4, 16}, ELEMENT_COUNT_ERROR, 16},
      {Opcode::CheckSameIndexRanges, {3, 0, 15}, INDEX_RANGES_ERROR, 15},
  };
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    a.emit(Opcode::CreateScalarLayout, {a.constant('a'), a.constant('c'), a.constant(1), U8, 0, 0, 0});
    a.emit(Opcode::CreateScalarLayout, {a.constant(1), a.constant(3), a.constant(1), I32, 0, 0, 1});
    a.emit(Opcode::CopyScalar, {a.constant(0), 2});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(3), a.constant(1), 0, 0, 0, 0, 3});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(2), a.constant(1), 0, 0, 0, 0, 4});
    a.emit_word(static_cast<std::uint32_t>(c.fields.size() + 1) << 16 | mir::opcode_number(c.opcode));
    for (std::uint32_t field : c.fields) a.emit_word(field);
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 0, 5);
    api::Function0Record record;
    EXPECT_FALSE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value()) << mir::opcode_name(c.opcode);
    EXPECT_EQ(record.end.message, c.message);
    EXPECT_EQ(record.end.location, c.site);
  }
}

TEST(ChecksDeath, LayoutsOfTheWrongKind) {
  Values v;
  std::uint64_t array = v.array(v.discrete(U8), 1, 0, 3);
  EXPECT_DEATH((void)scalar_in_subtype(v.context, 0, array),
               "subtype membership requires a discrete or floating");
  EXPECT_DEATH((void)bounds_in_subtype(v.context, v.real(0, 1), v.discrete(I32), false),
               "CheckBounds of a floating range requires a floating subtype");
  EXPECT_DEATH((void)bounds_in_subtype(v.context, array, v.real(0, 1), false),
               "CheckBounds subtype must be discrete");
  EXPECT_DEATH((void)same_scalar_range(v.context, v.real(0, 1), v.discrete(I32)),
               "CheckSameScalarRange requires two discrete or two floating layouts");
  EXPECT_DEATH((void)scalar_in_subtype(v.context, 0, 0), "layout pointer should be non-null");
}

}  // namespace
}  // namespace runtime::interpreter
