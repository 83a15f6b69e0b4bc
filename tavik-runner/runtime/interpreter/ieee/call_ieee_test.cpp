#include "runtime/interpreter/ieee/call_ieee.h"

#include <gtest/gtest.h>

#include <random>

#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/module/module.h"

namespace runtime::interpreter::ieee {
namespace {

using mir::Opcode;
namespace layouts = mir::layouts;

constexpr std::string_view CHARS = "UX01ZWLH-";

// A STD_ULOGIC vector with its layout in the module's read-write heap: (elements, layout) addresses.
std::pair<std::uint64_t, std::uint64_t> put_vector(module::Module& module, std::string_view text,
                                                   bool ascending) {
  auto elements = module.read_write_heap.allocate(text.size() == 0 ? 1 : text.size(), 0).value();
  auto layout_place = module.read_write_heap.allocate(layouts::LAYOUT_RECORD_BYTES, 3).value();
  std::byte* base = module.read_write_heap.base();
  for (std::size_t i = 0; i < text.size(); ++i) {
    base[elements.offset + i] = static_cast<std::byte>(CHARS.find(text[i]));
  }
  layouts::ArrayLayout layout;
  auto n = static_cast<std::int32_t>(text.size());
  layout.left = ascending ? 0 : n - 1;
  layout.right = ascending ? n - 1 : 0;
  layout.stride = ascending ? 1 : -1;
  layout.size_direction = static_cast<std::uint64_t>(n) * 2 + (ascending ? 1 : 0);
  layout.inner_layout = memory::make_address(memory::Segment::ReadOnlyHeap,
                                             module.builtin_layout(module::BuiltinLayout::StdUlogic));
  layouts::write_layout(base + layout_place.offset, layout);
  return {layouts::make_address(layouts::REGION_READ_WRITE, elements.offset),
          layouts::make_address(layouts::REGION_READ_WRITE, layout_place.offset)};
}

std::uint32_t builtin_word(const mir::IeeeBuiltin& builtin, std::uint32_t index) {
  mir::IeeeBuiltinBytes bytes = mir::to_bytes(builtin);
  if (index == 0)
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return bytes[4];
}

struct IeeeRun {
  std::optional<RunResult> result;
  api::Function0Record record;
};

// Function 0: one CallIeee over the given argument words, returning its two result words.
void call_in_function_0(module::Module& module, const mir::IeeeBuiltin& builtin,
                        std::vector<std::uint64_t> words, bool array_result, IeeeRun& run) {
  test::Assembler a;
  std::vector<std::uint32_t> operands;
  for (std::uint64_t word : words) operands.push_back(a.constant(word));
  std::vector<std::uint32_t> fields = {builtin_word(builtin, 0),
                                       builtin_word(builtin, 1) | static_cast<std::uint32_t>(words.size())
                                                                      << 16,
                                       6,
                                       array_result ? 1u : 0u,
                                       0,
                                       1,
                                       0,
                                       0};
  fields.insert(fields.end(), operands.begin(), operands.end());
  std::uint32_t start = a.emit(Opcode::CallIeee, {});
  a.patch(start, static_cast<std::uint32_t>(fields.size() + 1) << 16 | mir::opcode_number(Opcode::CallIeee));
  for (std::uint32_t field : fields) a.emit_word(field);
  a.emit(Opcode::Return, {});
  a.define(module, 0xFFFFFFFFu, 0, 2, 2);
  run.result = run_function_0(module, run.record, 0xFFFFFFFFu);
  module.functions.reset_function_0();
}

std::string elements_of(const module::Module& module, const RunResult& result, std::string* range) {
  memory::SegmentBases bases = module.bases();
  if (result.temp.has_reservation()) bases.temp_stack = result.temp.base();
  auto layout = std::get<layouts::ArrayLayout>(layouts::read_layout(memory::resolve(bases, result.words[1])));
  std::int64_t n = layout.ascending() ? layout.right - layout.left + 1 : layout.left - layout.right + 1;
  *range =
      std::to_string(layout.left) + (layout.ascending() ? " to " : " downto ") + std::to_string(layout.right);
  std::string text;
  const std::byte* at = n > 0 ? memory::resolve(bases, result.words[0]) : nullptr;
  for (std::int64_t i = 0; i < n; ++i) text += CHARS[static_cast<std::uint8_t>(at[i])];
  return text;
}

TEST(CallIeee, NumericAndLogicThroughTheInterpreter) {
  auto module = module::Module::create({}).value();
  auto [a_base, a_layout] = put_vector(*module, "0011", false);
  auto [b_base, b_layout] = put_vector(*module, "0101", true);
  mir::NumericBuiltin add{{mir::NumericOpTag::Add}, mir::NumericSign::Unsigned};
  IeeeRun sum;
  call_in_function_0(*module, mir::IeeeBuiltin::of(add), {a_base, a_layout, b_base, b_layout}, true, sum);
  ASSERT_TRUE(sum.result.has_value()) << sum.record.end.message;
  std::string range;
  EXPECT_EQ(elements_of(*module, *sum.result, &range), "1000");
  EXPECT_EQ(range, "3 downto 0");
  release_stacks(std::move(*sum.result));

  IeeeRun conjunction;
  call_in_function_0(*module, mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::And)),
                     {a_base, a_layout, b_base, b_layout}, true, conjunction);
  ASSERT_TRUE(conjunction.result.has_value());
  EXPECT_EQ(elements_of(*module, *conjunction.result, &range), "0001");
  EXPECT_EQ(range, "1 to 4");
  release_stacks(std::move(*conjunction.result));

  mir::NumericBuiltin less{{mir::NumericOpTag::Lt}, mir::NumericSign::Unsigned};
  IeeeRun compared;
  call_in_function_0(*module, mir::IeeeBuiltin::of(less), {a_base, a_layout, b_base, b_layout}, false,
                     compared);
  ASSERT_TRUE(compared.result.has_value());
  EXPECT_EQ(compared.result->words[0], 1u);
  release_stacks(std::move(*compared.result));
}

// "+" of a vector and a NATURAL runs in its prepared form, which leaves a null vector to the general handler.
TEST(CallIeee, IntegerSumsThroughTheInterpreter) {
  auto module = module::Module::create({}).value();
  using Kind = mir::NumericOperandKind;
  mir::NumericBuiltin add{{mir::NumericOpTag::Add}, mir::NumericSign::Unsigned, Kind::Vector, Kind::Natural};
  mir::NumericBuiltin subtract{
      {mir::NumericOpTag::Sub}, mir::NumericSign::Signed, Kind::Integer, Kind::Vector};
  struct Case {
    const char* name;
    const mir::NumericBuiltin& builtin;
    std::string_view vector;
    std::uint64_t integer;
    const char* expected;
    const char* range;
  };
  const Case cases[] = {
      {"vector + natural", add, "0111", 1, "1000", "3 downto 0"},
      {"vector + natural with a metavalue", add, "01X1", 1, "XXXX", "3 downto 0"},
      {"integer - vector", subtract, "0011", static_cast<std::uint64_t>(-1), "1100", "3 downto 0"},
      {"null vector + natural", add, "", 1, "", "0 downto 1"},
  };
  for (const Case& c : cases) {
    auto [base, layout] = put_vector(*module, c.vector, false);
    bool vector_left = c.builtin.left == Kind::Vector;
    std::vector<std::uint64_t> words = vector_left ? std::vector<std::uint64_t>{base, layout, c.integer}
                                                   : std::vector<std::uint64_t>{c.integer, base, layout};
    IeeeRun run;
    call_in_function_0(*module, mir::IeeeBuiltin::of(c.builtin), words, true, run);
    ASSERT_TRUE(run.result.has_value()) << c.name << ": " << run.record.end.message;
    std::string range;
    EXPECT_EQ(elements_of(*module, *run.result, &range), c.expected) << c.name;
    EXPECT_EQ(range, c.range) << c.name;
    release_stacks(std::move(*run.result));
  }
}

TEST(CallIeee, VectorResultsOnTheTempStackPutTheirRecordBehindTheirPaddedElements) {
  auto module = module::Module::create({}).value();
  auto [a_base, a_layout] = put_vector(*module, "00111", false);
  auto [b_base, b_layout] = put_vector(*module, "00001", false);
  mir::NumericBuiltin add{{mir::NumericOpTag::Add}, mir::NumericSign::Unsigned};
  IeeeRun sum;
  call_in_function_0(*module, mir::IeeeBuiltin::of(add), {a_base, a_layout, b_base, b_layout}, true, sum);
  ASSERT_TRUE(sum.result.has_value()) << sum.record.end.message;
  std::string range;
  EXPECT_EQ(elements_of(*module, *sum.result, &range), "01000");
  EXPECT_EQ(range, "4 downto 0");
  EXPECT_EQ(sum.result->words[1], sum.result->words[0] + 8);
  EXPECT_EQ(sum.result->temp.top(),
            memory::segment_offset(sum.result->words[1]) + layouts::LAYOUT_RECORD_BYTES);
  release_stacks(std::move(*sum.result));
}

TEST(CallIeee, ErrorsRaiseAtTheSite) {
  auto module = module::Module::create({}).value();
  auto [base, layout] = put_vector(*module, std::string(32, '1'), true);
  mir::NumericBuiltin to_integer{{mir::NumericOpTag::ToInteger},
                                 mir::NumericSign::Unsigned,
                                 mir::NumericOperandKind::Vector,
                                 mir::NumericOperandKind::None};
  IeeeRun run;
  call_in_function_0(*module, mir::IeeeBuiltin::of(to_integer), {base, layout}, false, run);
  EXPECT_FALSE(run.result.has_value());
  EXPECT_EQ(run.record.end.message, "value does not belong to subtype");
  EXPECT_EQ(run.record.end.location, 6u);

  auto [empty_base, empty_layout] = put_vector(*module, "", true);
  IeeeRun hex;
  call_in_function_0(*module, mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::ToHstring)),
                     {empty_base, empty_layout}, true, hex);
  EXPECT_FALSE(hex.result.has_value());
  EXPECT_EQ(hex.record.end.message, "index does not belong to the index range");
}

// A vector result that the temp stack has no room for, with its layout record, fails at the site: on the
// direct path (RESIZE) and the general one (TO_UNSIGNED), also when the elements alone would fit.
TEST(CallIeee, ResultsBeyondTheTempStackFailAtTheSite) {
  auto module = module::Module::create({}).value();
  auto [base, layout] = put_vector(*module, "0101", true);
  using Kind = mir::NumericOperandKind;
  mir::NumericBuiltin resize{
      {mir::NumericOpTag::Resize}, mir::NumericSign::Unsigned, Kind::Vector, Kind::Natural};
  mir::NumericBuiltin to_unsigned{
      {mir::NumericOpTag::ToVector}, mir::NumericSign::Unsigned, Kind::Natural, Kind::Natural};
  const std::pair<mir::NumericBuiltin, std::vector<std::uint64_t>> cases[] = {
      {resize, {base, layout, 2147483647}},
      {resize, {base, layout, 2147483640}},
      {to_unsigned, {5, 2147483647}},
      {to_unsigned, {5, 2147483640}},
  };
  for (const auto& [builtin, words] : cases) {
    IeeeRun run;
    call_in_function_0(*module, mir::IeeeBuiltin::of(builtin), words, true, run);
    EXPECT_FALSE(run.result.has_value()) << words.back();
    EXPECT_EQ(run.record.end.message, "object does not fit into the free temp stack space") << words.back();
    EXPECT_EQ(run.record.end.location, 6u);
  }
}

// A context with one frame of `slots` slots, whose result areas the calls below use.
struct Frame {
  Frame(module::Module& module, std::uint32_t slots) : context(make_context(module, 0xFFFFFFFFu)) {
    context.stack.enter(slots, {});
  }
  ~Frame() { return_stacks(context); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // The elements and range of a placed vector result, as in elements_of.
  std::string vector_text(std::uint64_t elements, std::uint64_t layout, std::string* range) const {
    memory::SegmentBases bases = segment_bases(context);
    auto array = std::get<layouts::ArrayLayout>(layouts::read_layout(memory::resolve(bases, layout)));
    std::int64_t n = array.ascending() ? array.right - array.left + 1 : array.left - array.right + 1;
    *range =
        std::to_string(array.left) + (array.ascending() ? " to " : " downto ") + std::to_string(array.right);
    std::string text;
    const std::byte* at = n > 0 ? memory::resolve(bases, elements) : nullptr;
    for (std::int64_t i = 0; i < n; ++i) text += CHARS[static_cast<std::uint8_t>(at[i])];
    return text;
  }

  InterpreterContext context;
};

std::string random_text(std::mt19937& random, std::size_t n, bool metavalue) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += "01LH"[random() % 4];
  if (metavalue) text[n - 1 - random() % std::min<std::size_t>(n, 8)] = "UXZW-"[random() % 5];
  return text;
}

// The operations that run_call_ieee computes in place give what call_ieee and store_ieee_result give, in the
// result area when it holds the result and on the temp stack otherwise.
TEST(CallIeee, DirectResultsEqualTheGeneralPath) {
  auto module = module::Module::create({}).value();
  api::Function0Record record;
  api::ElaborationContext elaboration(*module, record);
  using Op = mir::NumericOpTag;
  const mir::IeeeBuiltin builtins[] = {
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Add}, mir::NumericSign::Unsigned}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Sub}, mir::NumericSign::Signed}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Mul}, mir::NumericSign::Unsigned}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Mul}, mir::NumericSign::Signed}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Minimum}, mir::NumericSign::Signed}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Maximum}, mir::NumericSign::Unsigned}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Eq}, mir::NumericSign::Unsigned}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Ge}, mir::NumericSign::Signed}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Logic, mir::LogicOp::Xnor}, mir::NumericSign::Unsigned}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Resize},
                                               mir::NumericSign::Unsigned,
                                               mir::NumericOperandKind::Vector,
                                               mir::NumericOperandKind::SizeOf}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Resize},
                                               mir::NumericSign::Signed,
                                               mir::NumericOperandKind::Vector,
                                               mir::NumericOperandKind::SizeOf}),
      mir::IeeeBuiltin::of(
          mir::NumericBuiltin{{Op::Not},
                              mir::NumericSign::Signed,
                              mir::NumericOperandKind::Vector,
                              mir::NumericOperandKind::None}),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::Not)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::And)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(mir::LogicOp::Nor)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::Resolved)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::reduce(mir::LogicOp::Xor)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::reduce(mir::LogicOp::Nand)),
      mir::IeeeBuiltin::of(mir::LogicBuiltin::reduce(mir::LogicOp::Or)),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Reduce, mir::LogicOp::Xnor},
                                               mir::NumericSign::Signed,
                                               mir::NumericOperandKind::Vector,
                                               mir::NumericOperandKind::None}),
      mir::IeeeBuiltin::of(mir::NumericBuiltin{{Op::Reduce, mir::LogicOp::And},
                                               mir::NumericSign::Unsigned,
                                               mir::NumericOperandKind::Vector,
                                               mir::NumericOperandKind::None}),
  };
  const std::pair<std::size_t, std::size_t> widths[] = {{1, 1},   {8, 8},   {9, 3},     {63, 63},
                                                        {64, 64}, {65, 65}, {128, 128}, {129, 7}};
  std::mt19937 random(17);
  for (const auto& [wa, wb] : widths) {
    for (bool metavalue : {false, true}) {
      auto [a_base, a_layout] = put_vector(*module, random_text(random, wa, metavalue), true);
      auto [b_base, b_layout] = put_vector(*module, random_text(random, wb, false), false);
      std::vector<std::uint64_t> words = {a_base, a_layout, b_base, b_layout};
      for (const mir::IeeeBuiltin& builtin : builtins) {
        if (builtin.is_logic || builtin.numeric.op.tag == Op::Logic) {
          if (wa != wb) continue;
        }
        bool array_result = builtin.is_logic
                                ? builtin.logic.tag != mir::LogicBuiltinTag::Resolved &&
                                      builtin.logic.tag != mir::LogicBuiltinTag::Reduce
                                : (builtin.numeric.op.tag < Op::Eq || builtin.numeric.op.tag > Op::Ge) &&
                                      builtin.numeric.op.tag != Op::Reduce;
        for (std::uint32_t capacity : {0u, 8u, 300u}) {
          Frame frame(*module, 3 + (40 + 300) / 8);
          ResultArea area{capacity != 0 ? frame.context.stack.frame_slot_address(3) : 0, capacity};
          CallIeeeWords direct =
              run_call_ieee(frame.context, mir::to_bytes(builtin), words, 6, array_result, area);
          NativeResult general = call_ieee(frame.context, builtin, words, 6);
          ASSERT_FALSE(direct.failed);
          if (!array_result) {
            EXPECT_EQ(direct.first, general.word);
            continue;
          }
          auto [elements, layout] = store_ieee_result(frame.context, general, 0, 0).value();
          std::string range;
          std::string expected_range;
          std::string case_name = std::string(mir::enum_name(builtin.numeric.op.tag)) + " " +
                                  std::to_string(wa) + " " + std::to_string(capacity);
          EXPECT_EQ(frame.vector_text(direct.first, direct.second, &range),
                    frame.vector_text(elements, layout, &expected_range))
              << case_name;
          EXPECT_EQ(range, expected_range) << case_name;
          bool in_area = capacity >= general.elements.size();
          EXPECT_EQ(memory::segment_tag(direct.second),
                    in_area ? layouts::REGION_CALL_STACK : layouts::REGION_TEMP_STACK)
              << case_name;
        }
      }
    }
  }
}

// RESIZE to a NATURAL length against the general path, into the area, the temp stack, or over its own
// argument in the area (which takes the general path).
TEST(CallIeee, ResizeToANaturalEqualsTheGeneralPath) {
  auto module = module::Module::create({}).value();
  std::mt19937 random(23);
  for (std::size_t width : {0, 1, 5, 8, 64, 65, 130}) {
    auto [base, layout] =
        put_vector(*module, width == 0 ? "" : random_text(random, width, width % 2 == 1), true);
    for (std::uint64_t length : {0, 1, 3, 8, 64, 65, 200}) {
      for (mir::NumericSign sign : {mir::NumericSign::Unsigned, mir::NumericSign::Signed}) {
        mir::NumericBuiltin builtin{{mir::NumericOpTag::Resize},
                                    sign,
                                    mir::NumericOperandKind::Vector,
                                    mir::NumericOperandKind::Natural};
        std::vector<std::uint64_t> words = {base, layout, length};
        for (std::uint32_t capacity : {0u, 100u}) {
          Frame frame(*module, 3 + (40 + 100) / 8);
          ResultArea area{capacity != 0 ? frame.context.stack.frame_slot_address(3) : 0, capacity};
          CallIeeeWords direct = run_call_ieee(frame.context, mir::to_bytes(mir::IeeeBuiltin::of(builtin)),
                                               words, 6, true, area);
          NativeResult general = call_ieee(frame.context, mir::IeeeBuiltin::of(builtin), words, 6);
          ASSERT_FALSE(direct.failed);
          auto [elements, general_layout] = store_ieee_result(frame.context, general, 0, 0).value();
          std::string range;
          std::string expected_range;
          std::string case_name = std::to_string(width) + " to " + std::to_string(length);
          EXPECT_EQ(frame.vector_text(direct.first, direct.second, &range),
                    frame.vector_text(elements, general_layout, &expected_range))
              << case_name;
          EXPECT_EQ(range, expected_range) << case_name;
          if (capacity == 0 || width == 0 || length == 0) continue;
          // The argument moved into the area first, then resized there.
          CallIeeeWords moved = run_call_ieee(
              frame.context,
              mir::to_bytes(mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Resize},
                                                                     sign,
                                                                     mir::NumericOperandKind::Vector,
                                                                     mir::NumericOperandKind::Natural})),
              std::vector<std::uint64_t>{base, layout, width}, 6, true, area);
          if (memory::segment_tag(moved.second) != layouts::REGION_CALL_STACK) continue;
          std::vector<std::uint64_t> over = {moved.first, moved.second, length};
          CallIeeeWords again =
              run_call_ieee(frame.context, mir::to_bytes(mir::IeeeBuiltin::of(builtin)), over, 6, true, area);
          EXPECT_EQ(frame.vector_text(again.first, again.second, &range),
                    frame.vector_text(elements, general_layout, &expected_range))
              << case_name << " in the area";
        }
      }
    }
  }
}

// TO_UNSIGNED and TO_SIGNED against the general path: lengths of one word, which take the direct path, with
// values at the edges of what they hold and past them (which warn of the truncation), and the null and long
// results, which do not; to a NATURAL length and to the length of a vector.
TEST(CallIeee, ToVectorEqualsTheGeneralPath) {
  auto module = module::Module::create({}).value();
  api::Function0Record record;
  api::ElaborationContext elaboration(*module, record);
  using Kind = mir::NumericOperandKind;
  const std::int64_t integers[] = {0, 1, -1, 5, 127, 128, -128, -129, 255, 256, 2147483647, -2147483648};
  for (std::uint64_t length : {0, 1, 7, 8, 9, 31, 32, 63, 64, 65, 100}) {
    auto [size_base, size_layout] = put_vector(*module, std::string(length, '0'), false);
    for (std::int64_t integer : integers) {
      for (mir::NumericSign sign : {mir::NumericSign::Unsigned, mir::NumericSign::Signed}) {
        if (sign == mir::NumericSign::Unsigned && integer < 0) continue;
        Kind value = sign == mir::NumericSign::Unsigned ? Kind::Natural : Kind::Integer;
        for (bool size_of : {false, true}) {
          if (size_of && length == 0) continue;
          mir::NumericBuiltin builtin{
              {mir::NumericOpTag::ToVector}, sign, value, size_of ? Kind::SizeOf : Kind::Natural};
          auto word = static_cast<std::uint64_t>(integer);
          std::vector<std::uint64_t> words = size_of
                                                 ? std::vector<std::uint64_t>{word, size_base, size_layout}
                                                 : std::vector<std::uint64_t>{word, length};
          for (std::uint32_t capacity : {0u, 64u}) {
            Frame frame(*module, 3 + (40 + 64) / 8);
            ResultArea area{capacity != 0 ? frame.context.stack.frame_slot_address(3) : 0, capacity};
            CallIeeeWords direct = run_call_ieee(frame.context, mir::to_bytes(mir::IeeeBuiltin::of(builtin)),
                                                 words, 6, true, area);
            NativeResult general = call_ieee(frame.context, mir::IeeeBuiltin::of(builtin), words, 6);
            ASSERT_FALSE(direct.failed);
            auto [elements, general_layout] = store_ieee_result(frame.context, general, 0, 0).value();
            std::string range;
            std::string expected_range;
            std::string case_name = std::to_string(integer) + " to " + std::to_string(length) +
                                    (size_of ? " of a vector" : "") + " in " + std::to_string(capacity);
            EXPECT_EQ(frame.vector_text(direct.first, direct.second, &range),
                      frame.vector_text(elements, general_layout, &expected_range))
                << case_name;
            EXPECT_EQ(range, expected_range) << case_name;
            // A result in place lies in the area when the area holds it.
            bool fits =
                length != 0 &&
                (length >= 64 || (sign == mir::NumericSign::Unsigned
                                      ? static_cast<std::uint64_t>(integer) >> length == 0
                                      : (integer >> (length - 1)) == 0 || (integer >> (length - 1)) == -1));
            if (length <= 64 && fits) {
              EXPECT_EQ(memory::segment_tag(direct.second),
                        capacity != 0 ? layouts::REGION_CALL_STACK : layouts::REGION_TEMP_STACK)
                  << case_name;
            }
          }
        }
      }
    }
  }
}

// "+" and "-" of a vector and a NATURAL or INTEGER, in either order, against the general path: one-word
// widths, which take the direct path, and the null and wide vectors, which do not.
TEST(CallIeee, IntegerSumsEqualTheGeneralPath) {
  auto module = module::Module::create({}).value();
  api::Function0Record record;
  api::ElaborationContext elaboration(*module, record);
  using Kind = mir::NumericOperandKind;
  std::mt19937 random(19);
  const std::int64_t integers[] = {0, 1, -1, 6, 255, 2147483647, -2147483648};
  for (std::size_t width : {0, 1, 2, 8, 31, 63, 64, 65}) {
    for (bool metavalue : {false, true}) {
      auto [base, layout] =
          put_vector(*module, width == 0 ? "" : random_text(random, width, metavalue), false);
      for (std::int64_t integer : integers) {
        for (mir::NumericOpTag op : {mir::NumericOpTag::Add, mir::NumericOpTag::Sub}) {
          for (mir::NumericSign sign : {mir::NumericSign::Unsigned, mir::NumericSign::Signed}) {
            if (sign == mir::NumericSign::Unsigned && integer < 0) continue;
            Kind scalar = sign == mir::NumericSign::Unsigned ? Kind::Natural : Kind::Integer;
            for (bool vector_left : {true, false}) {
              mir::NumericBuiltin builtin{
                  {op}, sign, vector_left ? Kind::Vector : scalar, vector_left ? scalar : Kind::Vector};
              auto word = static_cast<std::uint64_t>(integer);
              std::vector<std::uint64_t> words = vector_left ? std::vector<std::uint64_t>{base, layout, word}
                                                             : std::vector<std::uint64_t>{word, base, layout};
              Frame frame(*module, 3 + (40 + 64) / 8);
              ResultArea area{frame.context.stack.frame_slot_address(3), 64};
              CallIeeeWords direct = run_call_ieee(
                  frame.context, mir::to_bytes(mir::IeeeBuiltin::of(builtin)), words, 6, true, area);
              NativeResult general = call_ieee(frame.context, mir::IeeeBuiltin::of(builtin), words, 6);
              ASSERT_FALSE(direct.failed);
              auto [elements, general_layout] = store_ieee_result(frame.context, general, 0, 0).value();
              std::string range;
              std::string expected_range;
              std::string case_name = std::string(mir::enum_name(op)) + " " + std::to_string(width) + " " +
                                      std::to_string(integer) +
                                      (vector_left ? " vector left" : " integer left");
              EXPECT_EQ(frame.vector_text(direct.first, direct.second, &range),
                        frame.vector_text(elements, general_layout, &expected_range))
                  << case_name;
              EXPECT_EQ(range, expected_range) << case_name;
            }
          }
        }
      }
    }
  }
}

// A logic operator whose operand already lies in the result area: in place when the result starts where the
// operand starts, and still right when the area is shifted against it.
TEST(CallIeee, LogicOverAnOperandInTheResultArea) {
  auto module = module::Module::create({}).value();
  std::string a_text = "01LH10HL0011XZ0110100110";
  std::string b_text = "110010101100110011HH0101";
  std::string c_text = "0101010101010101-1010101";
  auto [a_base, a_layout] = put_vector(*module, a_text, true);
  auto [b_base, b_layout] = put_vector(*module, b_text, true);
  auto [c_base, c_layout] = put_vector(*module, c_text, true);
  auto codes = [](const std::string& text) {
    std::vector<std::uint8_t> elements;
    for (char c : text) elements.push_back(static_cast<std::uint8_t>(CHARS.find(c)));
    return elements;
  };
  Elements conjunction = logic_vectors(mir::LogicOp::And, codes(a_text), codes(b_text));
  Elements expected = logic_vectors(mir::LogicOp::Or, conjunction, codes(c_text));
  std::string expected_text;
  for (std::uint8_t e : expected) expected_text += CHARS[e];
  auto binary = [](mir::LogicOp op) {
    return mir::to_bytes(mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(op)));
  };
  for (std::uint32_t second_slot : {3u, 4u, 5u}) {
    Frame frame(*module, 3 + (40 + 64) / 8 + 2);
    ResultArea first_area{frame.context.stack.frame_slot_address(3), 64};
    std::vector<std::uint64_t> first_words = {a_base, a_layout, b_base, b_layout};
    CallIeeeWords first =
        run_call_ieee(frame.context, binary(mir::LogicOp::And), first_words, 6, true, first_area);
    ASSERT_FALSE(first.failed);
    ResultArea second_area{frame.context.stack.frame_slot_address(second_slot), 64};
    std::vector<std::uint64_t> second_words = {first.first, first.second, c_base, c_layout};
    CallIeeeWords second =
        run_call_ieee(frame.context, binary(mir::LogicOp::Or), second_words, 6, true, second_area);
    ASSERT_FALSE(second.failed);
    std::string range;
    EXPECT_EQ(frame.vector_text(second.first, second.second, &range), expected_text) << second_slot;
    EXPECT_EQ(range, "1 to 24");
  }
}

}  // namespace
}  // namespace runtime::interpreter::ieee
