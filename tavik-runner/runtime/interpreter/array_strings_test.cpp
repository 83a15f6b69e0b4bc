#include "runtime/interpreter/array_strings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/scalar_format.h"

namespace runtime::interpreter::array_ops {
namespace {

using mir::Opcode;
using test::Assembler;

std::vector<std::uint64_t> codes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ArrayStrings, IntegerAndRealValues) {
  struct Case {
    std::uint32_t kind;
    std::string_view text;
    std::optional<std::uint64_t> value;
  };
  const Case cases[] = {
      {0, " 42 ", 42},
      {0, "-0", 0},
      {0, "+7", 7},
      {0, "-7", static_cast<std::uint64_t>(-7)},
      {0, "- 7", std::nullopt},
      {0, "1.0", std::nullopt},
      {0, "99999999999999999999", std::nullopt},
      {0, "-9223372036854775808", 0x8000000000000000u},
      {0, "", std::nullopt},
      {0, "16#FF#", 255},
      {1, "1", std::bit_cast<std::uint64_t>(1.0)},
      {1, "-2.5e1", std::bit_cast<std::uint64_t>(-25.0)},
      {1, "1.0e400", std::nullopt},
      {1, "-0.0", std::bit_cast<std::uint64_t>(-0.0)},
      {1, "x", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parse_number(c.kind, c.text), c.value) << c.kind << " '" << c.text << "'";
}

TEST(ArrayStrings, OctalAndHexadecimalImages) {
  const std::vector<std::uint64_t> five = {1, 0, 1, 1, 1};
  const std::vector<std::uint64_t> four = {1, 1, 1, 1};
  EXPECT_EQ(bit_vector_digits(five, 4), "17");
  EXPECT_EQ(bit_vector_digits(four, 3), "17");
  EXPECT_EQ(bit_vector_digits(four, 4), "F");
  EXPECT_EQ(bit_vector_digits({}, 4), "");
  const std::vector<std::uint64_t> byte = {1, 0, 1, 0, 1, 1, 0, 0};
  EXPECT_EQ(digits(byte, 4), "AC");
}

TEST(ArrayStrings, TextioReals) {
  EXPECT_EQ(textio_read_real(codes("1.0e400")), HUGE_VAL);
  EXPECT_EQ(textio_read_real(codes("1.0e-400")), 0.0);
  EXPECT_TRUE(std::signbit(textio_read_real(codes("-0.0"))));
  EXPECT_EQ(textio_read_real(codes("+2.5E1")), 25.0);
  EXPECT_EQ(textio_read_real(codes("0.1")), 0.1);
  EXPECT_DEATH((void)textio_read_real(codes("0x1p3")),
               "textio_read_real of \"0x1p3\", which READ does not scan");
  EXPECT_DEATH((void)textio_read_real(codes("1_0")), "which READ does not scan");
}

// INTEGER'VALUE of a text and TO_HSTRING of (1, 0, 1, 1, 1) through the loop, with the string in the frame
// when the capacity holds it.
TEST(ArrayStringInstructions, ValueAndHexadecimalImage) {
  for (std::uint32_t capacity : {2u, 1u}) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    // Locals: 0/1 the text " 42 " (then the bits), 2 element layout, 3 scratch, 4 value, 5/6 image, 7.. area.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), 0, 0, 0, 2});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(1), a.constant(4), a.constant(1), 2, 0, 0, 0, 1});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
    a.emit(Opcode::CopyScalar, {a.constant(0x20323420), 3});
    a.emit(Opcode::Store, {3, 0, 4});
    a.emit(Opcode::ParseScalar, {0, 0, 0, 1, 8, 4});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(0), a.constant(4), a.constant(1), 2, 0, 0, 0, 1});
    a.emit(Opcode::CopyScalar, {a.constant(0x0101010001), 3});
    a.emit(Opcode::Store, {3, 0, 6});
    a.emit(Opcode::CallPredefined1cTo1c, {3, 0, 0, 1, 5, 6, capacity, 7});
    a.emit(Opcode::IndexLookupScalar, {5, 6, a.constant(2), 0, 8, 3});
    a.emit(Opcode::LoadFramePointer, {0});
    a.emit(Opcode::CopyScalar, {6, 1});
    a.emit(Opcode::CopyScalar, {4, 2});
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 4, 13);
    api::Function0Record record;
    auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
    ASSERT_TRUE(result.has_value()) << record.end.message;
    EXPECT_EQ(result->words[2], 42u);
    EXPECT_EQ(result->words[3], static_cast<std::uint64_t>('7'));
    EXPECT_EQ(result->words[1] == result->words[0] + 7 * 8, capacity == 2) << capacity;
    release_stacks(std::move(*result));
  }

  auto owner = module::Module::create({}).value();
  Assembler b;
  b.emit(Opcode::CreateScalarLayout, {b.constant(0), b.constant(255), b.constant(1), 0, 0, 0, 2});
  b.emit(Opcode::CreateArrayLayout,
         {b.constant(1), b.constant(1), b.constant(2), b.constant(1), 2, 0, 0, 0, 1});
  b.emit(Opcode::ReserveTsp, {b.constant(8), 0, 0, 0});
  b.emit(Opcode::CopyScalar, {b.constant(0x78), 3});
  b.emit(Opcode::Store, {3, 0, 6});
  b.emit(Opcode::ParseScalar, {0, 0, 0, 1, 8, 4});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 5);
  api::Function0Record record;
  EXPECT_FALSE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value());
  EXPECT_EQ(record.end.message, VALUE_ERROR);
  EXPECT_EQ(record.end.location, 8u);
}

// Images and values through the module's scalar formats: an enumeration ('0', '1', busy) and TIME.
TEST(ArrayStringInstructions, ImagesAndValuesThroughFormats) {
  auto owner = module::Module::create({}).value();
  const scalar_format::Literal literals[] = {{0, "'0'"}, {1, "'1'"}, {2, "busy"}};
  std::uint32_t states = owner->add_format(scalar_format::build_to_string_format(literals, 3, false));
  scalar_format::ScalarFormat time;
  time.primary_unit = "fs";
  time.units = {{"fs", 1}, {"ps", 1000}};
  std::uint32_t times = owner->add_format(std::move(time));
  Assembler a;
  // Locals: 0/1 a string of 4 bytes, 2 element layout, 3 scratch, 4.. results.
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), 0, 0, 0, 2});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(1), a.constant(1), a.constant(4), a.constant(1), 2, 0, 0, 0, 1});
  a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 0});
  a.emit(Opcode::CopyScalar, {a.constant(0x59535542), 3});  // "BUSY"
  a.emit(Opcode::Store, {3, 0, 4});
  a.emit(Opcode::ParseScalar, {2, states, 0, 1, 8, 4});
  a.emit(Opcode::CallPredefined1sTo1c, {1, states, a.constant(2), 5, 6, 0, 0});
  a.emit(Opcode::ArrayAttribute, {6, 4, 7});                // LENGTH
  a.emit(Opcode::CopyScalar, {a.constant(0x00010100), 3});  // positions 0, 1, 1, 0
  a.emit(Opcode::Store, {3, 0, 4});
  a.emit(Opcode::CallPredefined1cTo1c, {1, states, 0, 1, 8, 9, 0, 0});
  a.emit(Opcode::IndexLookupScalar, {8, 9, a.constant(2), 0, 8, 10});
  a.emit(Opcode::CallPredefined2sTo1c, {times, a.constant(1500), a.constant(1000), 8, 11, 12, 0, 0});
  a.emit(Opcode::ArrayAttribute, {12, 4, 13});
  a.emit(Opcode::CallPredefined1sTo1c, {0, 0, a.constant(static_cast<std::uint64_t>(-12)), 14, 15, 0, 0});
  a.emit(Opcode::ArrayAttribute, {15, 4, 16});
  a.emit(Opcode::CopyScalar, {4, 0});
  a.emit(Opcode::CopyScalar, {7, 1});
  a.emit(Opcode::CopyScalar, {10, 2});
  a.emit(Opcode::CopyScalar, {13, 3});
  a.emit(Opcode::CopyScalar, {16, 4});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 5, 17);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  ASSERT_TRUE(result.has_value()) << record.end.message;
  EXPECT_EQ(result->words[0], 2u);                               // 'VALUE("BUSY")
  EXPECT_EQ(result->words[1], 4u);                               // "busy"
  EXPECT_EQ(result->words[2], static_cast<std::uint64_t>('1'));  // "0110"(2)
  EXPECT_EQ(result->words[3], 6u);                               // "1.5 ps"
  EXPECT_EQ(result->words[4], 3u);                               // "-12"
  release_stacks(std::move(*result));
  owner->functions.reset_function_0();

  // A unit that TIME lacks, and negative DIGITS, are errors of the design at the site.
  for (std::uint32_t format : {times, 0u}) {
    Assembler b;
    b.emit(Opcode::CallPredefined2sTo1c,
           {format, b.constant(0), b.constant(static_cast<std::uint64_t>(-1)), 9, 0, 1, 0, 0});
    b.emit(Opcode::Return, {});
    b.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
    api::Function0Record failed;
    EXPECT_FALSE(run_function_0(*owner, failed, 0xFFFFFFFFu).has_value());
    EXPECT_EQ(failed.end.message,
              format == 0 ? "TO_STRING DIGITS is negative" : "TO_STRING unit is not a unit of TIME");
    EXPECT_EQ(failed.end.location, 9u);
    owner->functions.reset_function_0();
  }
}

}  // namespace
}  // namespace runtime::interpreter::array_ops
