#include "runtime/interpreter/layouts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;
namespace layouts = mir::layouts;

constexpr std::uint32_t U8 = 0;
constexpr std::uint32_t FP = 0xFFFFFFFFu;
constexpr std::uint32_t LEFT = 0, RIGHT = 1, HIGH = 2, LOW = 3, LENGTH = 4, ASCENDING = 5;

struct Ran {
  std::vector<std::uint64_t> words;
  std::vector<std::byte> temp;  // the temp stack's bytes up to its top
  std::string error;
  std::uint32_t site = 0;

  layouts::LayoutHeader layout(std::uint64_t address) const {
    EXPECT_EQ(layouts::region_of(address), layouts::REGION_TEMP_STACK);
    return layouts::read_layout(temp.data() + static_cast<std::uint32_t>(address));
  }
  layouts::RecordField field(std::uint64_t address, std::uint32_t i) const {
    return layouts::read_field(temp.data() + static_cast<std::uint32_t>(address), i);
  }
};

// Runs the code as function 0 with `results` result locals out of `locals`.
Ran run_zero(Assembler& a, std::uint32_t results, std::uint32_t locals) {
  auto owner = module::Module::create({}).value();
  a.define(*owner, 0xFFFFFFFFu, 0, results, locals);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  Ran run;
  if (!result) {
    run.error = record.end.message;
    run.site = record.end.location;
    return run;
  }
  run.words.assign(result->words.begin(), result->words.end());
  if (result->temp.has_reservation())
    run.temp.assign(result->temp.base(), result->temp.base() + result->temp.top());
  release_stacks(std::move(*result));
  return run;
}

std::uint64_t word(std::int64_t value) { return static_cast<std::uint64_t>(value); }

TEST(RunTimeLayouts, ArrayLayoutsAndTheirAttributes) {
  struct Case {
    std::int64_t left, right;
    bool ascending;
    std::uint64_t element_size;
    std::int64_t low, high;
    std::uint64_t length;
    std::int64_t stride;
  };
  const Case cases[] = {
      {0, 7, true, 1, 0, 7, 8, 1},
      {7, 0, false, 4, 0, 7, 8, -4},
      {5, 1, true, 2, 5, 1, 0, 2},  // null: length and size 0
      {-3, 3, true, 8, -3, 3, 7, 8},
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1, true, 0,
       std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + (c.ascending ? " to " : " downto ") + std::to_string(c.right));
    Assembler a;
    // Locals: 0 array layout, 1 low, 2 high, 3 length, 4 size, 5 inner, 6 element layout, 7 ascending.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 6});
    a.emit(Opcode::CreateArrayLayout, {a.constant(c.element_size), a.constant(word(c.left)),
                                       a.constant(word(c.right)), a.constant(c.ascending), 6, 0, 0, 9, 0});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(LOW), 1});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(HIGH), 2});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(LENGTH), 3});
    a.emit(Opcode::LayoutSize, {0, 4});
    a.emit(Opcode::InnerLayout, {0, 0, 5});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(ASCENDING), 7});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(LEFT), 8});
    a.emit(Opcode::ArrayAttribute, {0, byte_word(RIGHT), 9});
    a.emit(Opcode::Return, {});
    Ran run = run_zero(a, 10, 10);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.words[1], word(c.low));
    EXPECT_EQ(run.words[2], word(c.high));
    EXPECT_EQ(run.words[3], c.length);
    EXPECT_EQ(run.words[4], c.length * c.element_size);
    EXPECT_EQ(run.words[5], run.words[6]);
    EXPECT_EQ(run.words[7], c.ascending ? 1u : 0u);
    EXPECT_EQ(run.words[8], word(c.left));
    EXPECT_EQ(run.words[9], word(c.right));
    const auto array = std::get<layouts::ArrayLayout>(run.layout(run.words[0]));
    EXPECT_EQ(array.left, c.left);
    EXPECT_EQ(array.right, c.right);
    EXPECT_EQ(array.stride, c.stride);
    EXPECT_EQ(array.size_direction, c.length * c.element_size * 2 + (c.ascending ? 1 : 0));
  }
}

TEST(RunTimeLayouts, ArrayBoundsOutsideTheSupportedRangeFailAtTheSite) {
  struct Case {
    std::int64_t left, right;
    bool ascending;
    std::uint64_t element_size;
  };
  const std::int64_t min32 = std::numeric_limits<std::int32_t>::min();
  const std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
  const Case cases[] = {
      {min32, max32, true, 1},                                   // 2^32 elements
      {max32, min32, false, 1},                                  // 2^32 elements, descending
      {0, max32, true, std::uint64_t{1} << 33},                  // 2^64 bytes
      {0, std::int64_t{1} << 30, true, std::uint64_t{1} << 33},  // past 2^63 bytes
      {max32 + 1, 0, false, 1},
      {0, min32 - 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.right));
    Assembler a;
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 1});
    a.emit(Opcode::CreateArrayLayout, {a.constant(c.element_size), a.constant(word(c.left)),
                                       a.constant(word(c.right)), a.constant(c.ascending), 1, 0, 0, 9, 0});
    a.emit(Opcode::Return, {});
    Ran run = run_zero(a, 1, 2);
    EXPECT_EQ(run.error, ARRAY_BOUND_ERROR);
    EXPECT_EQ(run.site, 9u);
  }
}

TEST(RunTimeLayouts, ALayoutOnAFullTempStackFailsWithoutAborting) {
  struct Case {
    const char* name;
    Opcode opcode;
    std::uint32_t site;  // what the failure reports: the instruction's site, else none
  };
  const Case cases[] = {
      {"scalar layout", Opcode::CreateScalarLayout, 0},
      {"array layout", Opcode::CreateArrayLayout, 9},
      {"record layout", Opcode::CreateRecordLayout, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Assembler a;
    // Locals: 0 element layout, 1 reserved area, 2 the new layout.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 0});
    // Leaves 8 bytes free, fewer than a layout record takes.
    const std::uint64_t reserved = temp_stack::TempStack::TOTAL_SIZE - layouts::LAYOUT_RECORD_BYTES - 8;
    a.emit(Opcode::ReserveTsp, {a.constant(reserved), 0, 3, 1});
    if (c.opcode == Opcode::CreateScalarLayout)
      a.emit(c.opcode, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 2});
    else if (c.opcode == Opcode::CreateArrayLayout)
      a.emit(c.opcode, {a.constant(1), a.constant(0), a.constant(7), a.constant(1), 0, 0, 0, 9, 2});
    else
      a.emit(c.opcode, {0, 0, 0, 2});
    a.emit(Opcode::Return, {});
    Ran run = run_zero(a, 1, 3);
    EXPECT_EQ(run.error, TEMP_STACK_ERROR);
    EXPECT_EQ(run.site, c.site);
  }
}

TEST(RunTimeLayouts, ArrayBoundErrorInProcessContext) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t function = module.functions.declare();
  Assembler a;
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 1});
  a.emit(Opcode::CreateArrayLayout,
         {a.constant(1), a.constant(std::uint64_t{1} << 31), a.constant(0), a.constant(1), 1, 0, 0, 4, 0});
  a.emit(Opcode::Return, {});
  a.define(module, function, 0, 0, 2);
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, function);
  EXPECT_FALSE(run_function(context, 0xFFFFFFFFu, {}).has_value());
  ASSERT_EQ(kernel.reports.errors.size(), 1u);
  EXPECT_EQ(kernel.reports.errors[0].message, ARRAY_BOUND_ERROR);
  EXPECT_EQ(kernel.reports.errors[0].code, 4u);
}

TEST(RunTimeLayouts, RecordLayoutsAlignTheirFields) {
  Assembler a;
  // Locals: 0 record, 1 empty record, 2 size, 3 empty size, 4 inner of field 1, 5 element, 6 wide record,
  // 7 its size.
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 5});
  a.emit(Opcode::CreateRecordLayout, {3, 0, 0, 0,           //
                                      a.constant(1), 0, 5,  //
                                      a.constant(8), 3, 5,  //
                                      a.constant(2), 1, 5});
  a.emit(Opcode::CreateRecordLayout, {0, 0, 0, 1});
  a.emit(Opcode::LayoutSize, {0, 2});
  a.emit(Opcode::LayoutSize, {1, 3});
  a.emit(Opcode::InnerLayout, {0, 1, 4});
  std::uint32_t one = a.constant(1);
  a.emit(Opcode::CreateRecordLayout, {10, 0, 0,   6, one, 0,   5, one, 0,   5, one, 0,   5, one, 0,   5, one,
                                      0,  5, one, 0, 5,   one, 0, 5,   one, 0, 5,   one, 0, 5,   one, 2, 5});
  a.emit(Opcode::LayoutSize, {6, 7});
  a.emit(Opcode::Return, {});
  Ran run = run_zero(a, 8, 8);
  ASSERT_EQ(run.error, "");
  EXPECT_EQ(run.words[2], 24u);
  EXPECT_EQ(run.words[3], 0u);
  EXPECT_EQ(run.words[4], run.words[5]);
  EXPECT_EQ(run.words[7], 16u);  // nine bytes, the tenth at offset 12, rounded to 4
  EXPECT_EQ(std::get<layouts::RecordLayoutHeader>(run.layout(run.words[0])),
            (layouts::RecordLayoutHeader{3, 24}));
  const std::uint64_t offsets[] = {0, 8, 16};
  for (std::uint32_t i = 0; i < 3; ++i)
    EXPECT_EQ(run.field(run.words[0], i), (layouts::RecordField{offsets[i], run.words[5]}));
  EXPECT_EQ(run.field(run.words[6], 9).offset, 12u);
}

TEST(RunTimeLayouts, ScalarLayoutsAndStorageForms) {
  Assembler a;
  // Locals: 0 floating layout, 1 its size, 2 its left, 3 its high, 4 durable layout, 5 reservation after
  // it, 6 transient layout, 7 reservation over it, 8 pointer target, 9 layout at the pointer,
  // 10 frame layout, 11 its size, 12 its low, 13 its ascending, 14..18 the frame record.
  a.emit(Opcode::CreateScalarLayout,
         {a.constant(std::bit_cast<std::uint64_t>(2.5)), a.constant(std::bit_cast<std::uint64_t>(-1.5)),
          a.constant(0), FP, 0, 0, 0});
  a.emit(Opcode::LayoutSize, {0, 1});
  a.emit(Opcode::ArrayAttribute, {0, byte_word(LEFT), 2});
  a.emit(Opcode::ArrayAttribute, {0, byte_word(HIGH), 3});
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(9), a.constant(1), U8, 0, 1, 4});
  a.emit(Opcode::ResetTsp, {});
  a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 3, 5});
  a.emit(Opcode::ResetTsp, {});
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(9), a.constant(1), U8, 0, 0, 6});
  a.emit(Opcode::ResetTsp, {});
  a.emit(Opcode::ReserveTsp, {a.constant(40), 0, 3, 7});
  a.emit(Opcode::ReserveTsp, {a.constant(40), 1, 3, 8});
  a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(9), a.constant(1), 5, 1, 8, 9});
  a.emit(Opcode::CreateScalarLayout, {a.constant(7), a.constant(0), a.constant(0), 3, 2, 14, 10});
  a.emit(Opcode::LayoutSize, {10, 11});
  a.emit(Opcode::ArrayAttribute, {10, byte_word(LOW), 12});
  a.emit(Opcode::ArrayAttribute, {10, byte_word(ASCENDING), 13});
  a.emit(Opcode::Return, {});
  Ran run = run_zero(a, 14, 19);
  ASSERT_EQ(run.error, "");
  EXPECT_EQ(run.words[1], 8u);
  EXPECT_EQ(run.words[2], std::bit_cast<std::uint64_t>(2.5));
  EXPECT_EQ(run.words[3], std::bit_cast<std::uint64_t>(2.5));  // descending: high is left
  EXPECT_EQ(run.words[5], run.words[4] + 40);                  // the durable layout survives ResetTsp
  EXPECT_EQ(run.words[7], run.words[6]);                       // the transient one does not
  EXPECT_EQ(run.words[9], run.words[8]);
  EXPECT_EQ(std::get<layouts::DiscreteLayout>(run.layout(run.words[9])),
            (layouts::DiscreteLayout{0, 9, true, mir::AccessType::I32}));
  EXPECT_EQ(layouts::region_of(run.words[10]), layouts::REGION_CALL_STACK);
  EXPECT_EQ(run.words[11], 2u);
  EXPECT_EQ(run.words[12], 0u);
  EXPECT_EQ(run.words[13], 0u);
}

TEST(RunTimeLayouts, RangeOffsets) {
  struct Case {
    std::int64_t left, right;
    bool ascending;
    std::int64_t index;
    std::optional<std::uint64_t> offset;
  };
  const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  const Case cases[] = {
      {0, 7, true, 3, 3},
      {7, 0, false, 7, 0},
      {7, 0, false, 0, 7},
      {7, 0, false, 8, std::nullopt},
      {0, 7, true, -1, std::nullopt},
      {5, 1, true, 3, std::nullopt},  // null range
      {0, std::int64_t{1} << 40, true, (std::int64_t{1} << 32) + 5, std::nullopt},
      {min64, 0, true, 5, std::nullopt},  // the subtraction overflows
  };
  for (const Case& c : cases)
    EXPECT_EQ(range_offset(c.left, c.right, c.ascending, c.index), c.offset) << c.index;
  // The array records' form agrees on 32-bit bounds, the extreme ones and null ranges among them, for
  // indexes inside, at and past the bounds and at the ends of the 64-bit integers.
  const std::int32_t bounds[] = {std::numeric_limits<std::int32_t>::min(), -5, -1, 0, 3,
                                 std::numeric_limits<std::int32_t>::max()};
  const std::int64_t indexes[] = {min64,
                                  std::numeric_limits<std::int32_t>::min() - std::int64_t{1},
                                  std::numeric_limits<std::int32_t>::min(),
                                  -5,
                                  -1,
                                  0,
                                  2,
                                  3,
                                  4,
                                  std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::max() + std::int64_t{1},
                                  std::numeric_limits<std::int64_t>::max()};
  for (std::int32_t left : bounds)
    for (std::int32_t right : bounds)
      for (bool ascending : {true, false})
        for (std::int64_t index : indexes)
          EXPECT_EQ(array_offset(left, right, ascending, index), range_offset(left, right, ascending, index))
              << left << (ascending ? " to " : " downto ") << right << " at " << index;
  EXPECT_EQ(range_length(5, 1, true), 0u);
  EXPECT_EQ(range_length(-4, 4, true), 9u);
  EXPECT_EQ(range_length(4, -4, false), 9u);
}

TEST(RunTimeLayouts, CursorsStepIntoElementsAndFields) {
  auto owner = module::Module::create({}).value();
  InterpreterContext context;
  context.module = owner.get();
  std::uint64_t element = create_scalar_layout(context, 0, 255, true, U8, {});
  std::uint64_t array = *create_array_layout(context, 1, 3, 0, false, element, {});
  std::uint64_t empty = *create_array_layout(context, 1, 1, 0, true, element, {});
  const FieldDescriptor fields[] = {{1, 0, element}, {4, 2, array}};
  std::uint64_t record = create_record_layout(context, fields, {});
  auto value = context.temp.allocate(std::uint32_t{8}).value();
  const std::uint8_t bytes[] = {10, 0, 0, 0, 20, 21, 22, 23};
  std::memcpy(value.pointer, bytes, sizeof bytes);

  ValueCursor whole = make_cursor(context, value.address, record);
  EXPECT_EQ(whole.kind(), layouts::LayoutKind::Record);
  ValueCursor second = field_cursor(context, whole, 1);
  EXPECT_EQ(second.kind(), layouts::LayoutKind::Array);
  ValueCursor last = element_cursor(context, second, 3);
  EXPECT_EQ(last.kind(), layouts::LayoutKind::Discrete);
  EXPECT_EQ(std::to_integer<int>(*last.value), 23);
  EXPECT_EQ(std::to_integer<int>(*field_cursor(context, whole, 0).value), 10);
  // An empty array's value address is never decoded.
  EXPECT_EQ(make_cursor(context, 0, empty).value, reinterpret_cast<std::byte*>(std::uintptr_t{1}));
  temp_stack::give_back(std::move(context.temp));
}

// Frame addresses, resolved in line, name their slots as the segment bases resolve them.
TEST(RunTimeLayouts, FrameAddressesResolveToTheirSlots) {
  auto module = module::Module::create({}).value();
  InterpreterContext context = make_context(*module, 0xFFFFFFFFu);
  context.stack.enter(4, {});
  for (std::uint32_t n : {0u, 3u}) {
    std::uint64_t address = context.stack.frame_slot_address(n);
    EXPECT_EQ(resolved_pointer(context, address), reinterpret_cast<std::byte*>(context.stack.frame() + n))
        << n;
    EXPECT_EQ(resolved_pointer(context, address), memory::resolve(segment_bases(context), address)) << n;
  }
  return_stacks(context);
}

// Each access type stores its width of the value and no byte past it, and reads it back with its sign.
TEST(RunTimeLayouts, DiscreteValuesTakeTheirAccessTypesWidth) {
  const std::size_t widths[] = {1, 1, 2, 2, 4, 4, 8};
  const std::uint64_t value = 0xF1E2D3C4B5A69788ull;
  for (std::uint32_t access = 0; access < 7; ++access) {
    std::byte place[9];
    std::memset(place, 0x5A, sizeof place);
    write_discrete(place, access, value);
    std::size_t width = widths[access];
    std::uint64_t low = width == 8 ? value : value & ((std::uint64_t{1} << (8 * width)) - 1);
    std::uint64_t stored = 0;
    std::memcpy(&stored, place, width);
    EXPECT_EQ(stored, low) << access;
    for (std::size_t i = width; i < sizeof place; ++i) EXPECT_EQ(place[i], std::byte{0x5A}) << access;
    bool sign_extends = access % 2 == 1 && width < 8;
    std::uint64_t expected = sign_extends ? low | ~((std::uint64_t{1} << (8 * width)) - 1) : low;
    EXPECT_EQ(read_discrete(place, access), expected) << access;
  }
}

// A fill writes the value into every element, by width and stride, and no byte past the last: short and
// long runs, a length not a multiple of the block, values of one repeated byte and of several, a stride
// wider than the element.
TEST(RunTimeLayouts, FillsWriteEveryElementAndNothingPast) {
  const std::size_t widths[] = {1, 1, 2, 2, 4, 4, 8};
  const std::uint64_t values[] = {0, ~std::uint64_t{0}, 0x0707070707070707ull, 0xF1E2D3C4B5A69788ull, 3};
  const std::uint64_t counts[] = {1, 7, 8, 64, 1000, 1024};
  for (std::uint32_t access = 0; access < 7; ++access)
    for (std::uint64_t value : values)
      for (std::uint64_t count : counts)
        for (std::size_t extra : {std::size_t{0}, std::size_t{3}}) {
          std::size_t width = widths[access];
          std::size_t stride = width + extra;
          std::vector<std::byte> place(count * stride + 16, std::byte{0x5A});
          fill_discrete(place.data(), count, stride, access, value);
          SCOPED_TRACE(::testing::Message() << access << " " << value << " " << count << " " << stride);
          std::uint64_t low = width == 8 ? value : value & ((std::uint64_t{1} << (8 * width)) - 1);
          for (std::uint64_t k = 0; k < count; ++k) {
            std::uint64_t stored = 0;
            std::memcpy(&stored, place.data() + k * stride, width);
            ASSERT_EQ(stored, low) << k;
            for (std::size_t i = width; i < stride; ++i)
              ASSERT_EQ(place[k * stride + i], std::byte{0x5A}) << k;
          }
          for (std::size_t i = count * stride; i < place.size(); ++i) ASSERT_EQ(place[i], std::byte{0x5A});
        }
}

TEST(RunTimeLayoutsDeath, BrokenInvariantsAreFatal) {
  struct Case {
    std::vector<std::uint32_t> words;  // opcode, then fields
    const char* message;
  };
  const std::uint32_t record_past = 1;  // a record of one field, asked for field 1
  const Case cases[] = {
      {{mir::opcode_number(Opcode::ArrayAttribute), 9, byte_word(LEFT), 0},
       "layout pointer should be non-null"},
      {{mir::opcode_number(Opcode::ArrayAttribute), 2, byte_word(LENGTH), 0},
       "ArrayAttribute requires an array or scalar layout, and Length is an array attribute"},
      {{mir::opcode_number(Opcode::ArrayAttribute), 3, byte_word(LEFT), 0},
       "ArrayAttribute requires an array or scalar layout"},
      {{mir::opcode_number(Opcode::InnerLayout), 2, 0, 0}, "InnerLayout requires an array or record layout"},
      {{mir::opcode_number(Opcode::InnerLayout), 3, record_past, 0},
       "field 1 is outside a record of 1 fields"},
      {{mir::opcode_number(Opcode::LayoutSize), 9, 0}, "layout pointer should be non-null"},
      {{mir::opcode_number(Opcode::CreateArrayLayout), 9, 9, 9, 9, 9, 0, 0, 1, 0},
       "layout pointer should be non-null"},
      {{mir::opcode_number(Opcode::CreateScalarLayout), 9, 9, 9, U8, 1, 9, 0},
       "layout address should be non-null"},
      {{mir::opcode_number(Opcode::CreateScalarLayout), 9, 9, 9, U8, 2, 8, 0},
       "locals 8 \\+ 5 are outside the frame"},
  };
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    // Locals: 2 a scalar layout, 3 a record layout of one field, 9 zero.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(1), a.constant(1), U8, 0, 0, 2});
    a.emit(Opcode::CreateRecordLayout, {1, 0, 0, 3, a.constant(1), 0, 2});
    a.emit(Opcode::CopyScalar, {a.constant(0), 9});
    a.emit_word(static_cast<std::uint32_t>(c.words.size()) << 16 | c.words[0]);
    for (std::size_t i = 1; i < c.words.size(); ++i) a.emit_word(c.words[i]);
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 0, 10);
    api::Function0Record record;
    EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), c.message);
  }
}

}  // namespace
}  // namespace runtime::interpreter
