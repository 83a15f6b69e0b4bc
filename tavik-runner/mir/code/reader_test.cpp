#include "mir/code/reader.h"

#include <gtest/gtest.h>

#include "mir/code/writer.h"

namespace mir {
namespace {

ScalarSource l(std::uint32_t n) { return ScalarSource::local(LocalIndex{n}); }
ScalarSource k(std::uint64_t w) { return ScalarSource::immediate(w); }

Code encode(std::span<const Instruction> list, std::uint32_t locals = 16) {
  return CodeWriter::for_thread().write(FunctionId::from_index(0), list, locals);
}

Instruction decode_only(const Code& code) {
  CodeReader reader = code::instruction_offsets(code);
  return code::check_header(reader, 0);
}

TEST(CodeReader, OffsetsListEveryInstructionStart) {
  std::vector<Instruction> list = {ins::Call{k(1), {l(0), l(1)}, {LocalIndex{2}}, std::nullopt},
                                   ins::Return{}, ins::Jump{InstructionId::from_index(0)}};
  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  EXPECT_EQ(reader.offsets, (std::vector<std::uint32_t>{0, 8, 9}));
  EXPECT_EQ(code::instruction_at(reader, 8), InstructionId::from_index(1));
  EXPECT_EQ(code::instruction_at(reader, 11), InstructionId::from_index(3));  // the end of the code

  Instruction call = code::check_header(reader, 0);
  EXPECT_EQ(reader.cursor, 8u);
  EXPECT_EQ(reader.end, 8u);
  EXPECT_EQ(call, list[0]);
  auto head = code::read_head<Opcode::Call>(reader, 0);
  EXPECT_EQ(head[2], 0x00010002u);
  EXPECT_EQ(reader.cursor, 5u);
}

TEST(CodeReader, EmptyCodeHasNoInstructions) {
  Code code;
  CodeReader reader = code::instruction_offsets(code);
  EXPECT_TRUE(reader.offsets.empty());
  EXPECT_EQ(code::instruction_at(reader, 0), InstructionId::from_index(0));
  EXPECT_TRUE(code::decode_instructions(reader, 0)->empty());
}

TEST(CodeReader, ImmediatesCarryTheirPoolEntry) {
  std::vector<Instruction> list = {ins::CopyScalar{k(~0ull), LocalIndex{0}},
                                   ins::OffsetPointer{k(~0ull), k(~0ull), LocalIndex{1}}};
  Code code = encode(list);
  ASSERT_EQ(code.pool_count(), 1u);
  CodeReader reader = code::instruction_offsets(code);
  SharedInstructions decoded = code::decode_instructions(reader, reader.offsets.size());
  const auto& offset = (*decoded)[1].as<ins::OffsetPointer>();
  EXPECT_EQ(offset.base, offset.offset);
  EXPECT_EQ(offset.base.immediate_word(), ~0ull);
  EXPECT_EQ(offset.base.operand_word(), 0x80000000u);
}

TEST(CodeReader, ListsStayInlineWhenShort) {
  std::vector<Instruction> list = {
      ins::Call{k(1), {l(0), l(1), l(2), l(3), l(4)}, {LocalIndex{5}}, std::nullopt}};
  Instruction call = decode_only(encode(list));
  EXPECT_FALSE(call.as<ins::Call>().arguments.is_inline());
  EXPECT_TRUE(call.as<ins::Call>().results.is_inline());
  EXPECT_EQ(call, list[0]);
}

TEST(CodeReader, WaitWithScalarsOnlyHasEmptyComposites) {
  std::vector<Instruction> list = {ins::Wait{
      {std::nullopt, Signals{{l(0), l(1)}, {}}}, WaitSiteId::from_index(0), SiteId::from_index(0), {}}};
  Instruction wait = decode_only(encode(list));
  const auto& triggers = wait.as<ins::Wait>().triggers;
  ASSERT_TRUE(triggers.dynamic.has_value());
  EXPECT_EQ(triggers.dynamic->scalars.size(), 2u);
  EXPECT_TRUE(triggers.dynamic->composites.empty());

  // A dynamic part with two empty lists encodes as none.
  std::vector<Instruction> empty = {
      ins::Wait{{std::nullopt, Signals{}}, WaitSiteId::from_index(0), SiteId::from_index(0), {}}};
  EXPECT_FALSE(decode_only(encode(empty)).as<ins::Wait>().triggers.dynamic.has_value());
}

TEST(CodeReader, LenientFormWords) {
  // Storage kind 3, timeout form 3 and concatenation form 5 decode as TempStack, Absolute and Scalar.
  Code storage = Code::from_parts({}, std::vector<std::uint32_t>{0x000A0008, 1, 2, 3, 4, 5, 3, 1, 0, 6});
  auto layout = decode_only(storage).as<ins::CreateArrayLayout>();
  EXPECT_EQ(layout.storage, Storage::temp_stack(true));

  Code wait = Code::from_parts(std::vector<std::uint64_t>{42},
                               std::vector<std::uint32_t>{0x0007005E, 3, 0x80000000, 0, 0, 0, 0xFFFFFFFF});
  auto triggers = decode_only(wait).as<ins::Wait>().triggers;
  ASSERT_TRUE(triggers.timeout.has_value());
  EXPECT_EQ(triggers.timeout->kind, WaitTimeout::Kind::Absolute);
  EXPECT_EQ(triggers.timeout->time, k(42));

  Code concat =
      Code::from_parts({}, std::vector<std::uint32_t>{0x000E0051, 5, 7, 0, 0, 1, 2, 3, 4, 0, 5, 6, 0, 0});
  auto concatenate = decode_only(concat).as<ins::Concatenate>();
  EXPECT_EQ(concatenate.lhs, ConcatOperand::of_scalar(l(7)));
  EXPECT_EQ(concatenate.rhs, ConcatOperand::array({l(1), l(2)}));
}

TEST(CodeReader, DelayWordsAreNeverPoolReferences) {
  Code code = Code::from_parts(
      {}, std::vector<std::uint32_t>{0x00050029, 0, 0, 0xFFFFFFFE, 0, 0x00050029, 0, 0, 0xFFFFFFFF, 0});
  CodeReader reader = code::instruction_offsets(code);
  SharedInstructions decoded = code::decode_instructions(reader, 2);
  EXPECT_EQ((*decoded)[0].as<ins::ScheduleTransactionsScalar>().delay_mechanism, DelayMechanism::transport());
  EXPECT_EQ((*decoded)[1].as<ins::ScheduleTransactionsScalar>().delay_mechanism, DelayMechanism::inertial());
}

TEST(CodeReader, ElementAccessWords) {
  Code code = Code::from_parts(
      {}, std::vector<std::uint32_t>{0x0007001D, 0, 1, 0, 2, 0xFFFFFFFF, 3, 0x0007001D, 0, 1, 0, 2, 6, 3});
  CodeReader reader = code::instruction_offsets(code);
  SharedInstructions decoded = code::decode_instructions(reader, 2);
  EXPECT_EQ((*decoded)[0].as<ins::SignalProperty>().element_access, std::nullopt);
  EXPECT_EQ((*decoded)[1].as<ins::SignalProperty>().element_access, AccessType::U64);
}

TEST(CodeReader, DecodesARangeWithOffsets) {
  std::vector<Instruction> list = {ins::Return{}, ins::Jump{InstructionId::from_index(3)}, ins::ResetTsp{},
                                   ins::YieldPoint{}};
  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  std::vector<std::pair<std::uint32_t, Instruction>> out;
  code::decode_range(reader, 1, 3, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].first, 1u);
  EXPECT_EQ(out[0].second, list[1]);
  EXPECT_EQ(out[1].first, 3u);
  EXPECT_EQ(out[1].second, list[2]);
}

TEST(CodeReader, BranchToTheEndNamesThePositionAfterTheLast) {
  std::vector<Instruction> list = {ins::Branch{InstructionId::from_index(2), l(0), false}, ins::Return{}};
  Instruction branch = decode_only(encode(list));
  EXPECT_EQ(branch.as<ins::Branch>().target, InstructionId::from_index(2));
}

using CodeReaderDeathTest = ::testing::Test;

TEST_F(CodeReaderDeathTest, RefusesBrokenHeaders) {
  Code bad_opcode = Code::from_parts({}, std::vector<std::uint32_t>{0x00010063});
  EXPECT_DEATH(code::instruction_offsets(bad_opcode), "a header should hold a valid opcode");
  Code empty = Code::from_parts({}, std::vector<std::uint32_t>{0x00000041});
  EXPECT_DEATH(code::instruction_offsets(empty), "an instruction should not be empty");
  Code overlong = Code::from_parts({}, std::vector<std::uint32_t>{0x00020041});
  EXPECT_DEATH(code::instruction_offsets(overlong), "the last instruction should end at the end of the code");
}

TEST_F(CodeReaderDeathTest, RefusesOffsetsThatStartNoInstruction) {
  std::vector<Instruction> list = {ins::Jump{InstructionId::from_index(1)}, ins::Return{}};
  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  EXPECT_DEATH(code::check_header(reader, 1), "no instruction starts at 1");
  EXPECT_DEATH(code::check_header(reader, 3), "no instruction starts at 3");
  EXPECT_DEATH(code::instruction_at(reader, 1), "no instruction starts at 1");
  Code none;
  CodeReader empty = code::instruction_offsets(none);
  EXPECT_DEATH(code::check_header(empty, 0), "no instruction starts at 0");
}

TEST_F(CodeReaderDeathTest, HeadReadsCheckTheOpcode) {
  std::vector<Instruction> list = {ins::Jump{InstructionId::from_index(0)}};
  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  EXPECT_DEATH(code::read_head<Opcode::Call>(reader, 0), "left: 58\n right: 64");
}

TEST_F(CodeReaderDeathTest, RefusesMissingPoolEntries) {
  Code one =
      Code::from_parts(std::vector<std::uint64_t>{7}, std::vector<std::uint32_t>{0x00030002, 0x80000000, 0});
  EXPECT_EQ(decode_only(one).as<ins::CopyScalar>().source, k(7));
  Code missing =
      Code::from_parts(std::vector<std::uint64_t>{7}, std::vector<std::uint32_t>{0x00030002, 0x80000001, 0});
  EXPECT_DEATH(decode_only(missing), "the pool entry should exist");
}

TEST_F(CodeReaderDeathTest, RefusesTargetsInsideAnInstruction) {
  Code code = Code::from_parts({}, std::vector<std::uint32_t>{0x0002003A, 1});
  EXPECT_DEATH(decode_only(code), "no instruction starts at 1");
}

TEST_F(CodeReaderDeathTest, RangesStayInsideTheOffsets) {
  std::vector<Instruction> list = {ins::Return{}};
  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  std::vector<std::pair<std::uint32_t, Instruction>> out;
  EXPECT_DEATH(code::decode_range(reader, 0, 2, out), "index out of bounds");
}

TEST_F(CodeReaderDeathTest, RefusesUnknownAccessTypes) {
  Code code = Code::from_parts({}, std::vector<std::uint32_t>{0x0007001D, 0, 1, 0, 2, 7, 3});
  EXPECT_DEATH(decode_only(code), "raw value of no access type");
}

TEST_F(CodeReaderDeathTest, RefusesTailsPastTheInstruction) {
  // A Call that claims two arguments but holds one.
  Code code = Code::from_parts(std::vector<std::uint64_t>{1},
                               std::vector<std::uint32_t>{0x00050040, 0x80000000, 0x00000002, 0xFFFFFFFF, 0});
  EXPECT_DEATH(decode_only(code), "a tail should lie in its instruction");
}

}  // namespace
}  // namespace mir
