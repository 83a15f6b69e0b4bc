#include "runtime/interpreter/ieee/call_ieee.h"

#include <gtest/gtest.h>

#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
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
  layout.inner_layout = module.builtin_layout(module::BuiltinLayout::StdUlogic);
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

}  // namespace
}  // namespace runtime::interpreter::ieee
