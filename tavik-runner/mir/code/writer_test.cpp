#include "mir/code/writer.h"

#include <gtest/gtest.h>

#include <set>

#include "mir/code/reader.h"
#include "mir/code/sample_instructions.h"
#include "mir/text.h"

namespace mir {
namespace {

ScalarSource l(std::uint32_t n) { return ScalarSource::local(LocalIndex{n}); }
ScalarSource k(std::uint64_t w) { return ScalarSource::immediate(w); }
const FunctionId FN3 = FunctionId::from_index(3);

Code encode(std::span<const Instruction> list, std::uint32_t locals = 64) {
  return CodeWriter::for_thread().write(FN3, list, locals);
}

std::vector<std::uint32_t> words_of(const Code& code) { return {code.words().begin(), code.words().end()}; }

TEST(CodeWriter, EveryKindRoundTrips) {
  std::vector<Instruction> list = testing::sample_instructions();
  std::set<Opcode> kinds;
  for (const Instruction& instruction : list) kinds.insert(instruction.opcode());
  ASSERT_EQ(kinds.size(), OPCODE_COUNT);

  Code code = encode(list);
  CodeReader reader = code::instruction_offsets(code);
  ASSERT_EQ(reader.offsets.size(), list.size());
  SharedInstructions decoded = code::decode_instructions(reader, reader.offsets.size());
  ASSERT_EQ(decoded->size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ((*decoded)[i], list[i]) << i << ": " << to_text(list[i]) << "\n   " << to_text((*decoded)[i]);
    std::uint32_t header = code.word(reader.offsets[i]);
    EXPECT_EQ(header & 0xFFFF, opcode_number(list[i].opcode()));
    std::uint32_t next = i + 1 < list.size() ? reader.offsets[i + 1] : code.word_count();
    EXPECT_EQ(header >> 16, next - reader.offsets[i]);
  }
}

TEST(CodeWriter, EncodingTwiceGivesTheSameCode) {
  std::vector<Instruction> list = testing::sample_instructions();
  Code first = encode(list);
  Code second = encode(list);
  ASSERT_EQ(first.pool_count(), second.pool_count());
  EXPECT_EQ(words_of(first), words_of(second));
  for (std::uint32_t i = 0; i < first.pool_count(); ++i) EXPECT_EQ(first.pool_entry(i), second.pool_entry(i));
}

TEST(CodeWriter, WordFixtures) {
  std::vector<Instruction> list = {ins::Call{k(100), {l(3), k(200)}, {LocalIndex{4}}, std::nullopt},
                                   ins::CopyScalar{k(1), LocalIndex{7}},
                                   ins::Jump{InstructionId::from_index(1)}, ins::Return{}};
  Code code = encode(list, 8);
  EXPECT_EQ(words_of(code),
            (std::vector<std::uint32_t>{0x00080040, 0x80000000, 0x00010002, 0xFFFFFFFF, 0x00000000,
                                        0x00000003, 0x80000001, 0x00000004, 0x00030002, 0x80000002,
                                        0x00000007, 0x0002003A, 0x00000008, 0x00010041}));
  ASSERT_EQ(code.pool_count(), 3u);
  EXPECT_EQ(code.pool_entry(0), 100u);
  EXPECT_EQ(code.pool_entry(1), 200u);
  EXPECT_EQ(code.pool_entry(2), 1u);
  // Pool entries lie in reverse order right before the code words.
  const auto* units = reinterpret_cast<const std::uint64_t*>(code.code_pointer());
  EXPECT_EQ(units[-1], 100u);
  EXPECT_EQ(units[-3], 1u);
  EXPECT_EQ(code.capacity_units(), 3u + 7u);
}

TEST(CodeWriter, OddWordCountEndsInAZeroHalf) {
  std::vector<Instruction> list = {ins::Jump{InstructionId::from_index(1)}, ins::Return{}};
  Code code = encode(list);
  EXPECT_EQ(code.word_count(), 3u);
  EXPECT_EQ(code.capacity_units(), 2u);
  EXPECT_EQ(code.code_pointer()[3], 0u);
}

TEST(CodeWriter, EmptyListGivesEmptyCode) {
  Code code = encode({});
  EXPECT_EQ(code.pool_count(), 0u);
  EXPECT_EQ(code.word_count(), 0u);
  EXPECT_EQ(code.capacity_units(), 0u);
  EXPECT_TRUE(code::instruction_offsets(code).offsets.empty());
}

TEST(CodeWriter, SubWordFieldsShareAWord) {
  std::vector<Instruction> list = {
      ins::BranchOnSignalProperty{l(0), SignalPropertyKind::HasEvent, true, LocalIndex{1},
                                  InstructionId::from_index(0)},
      ins::CallIeee{IeeeBuiltin::of(NumericBuiltin{{NumericOpTag::Logic, LogicOp::Xor},
                                                   NumericSign::Signed,
                                                   NumericOperandKind::Ulogic,
                                                   NumericOperandKind::Vector}),
                    {l(2), l(3), l(4)},
                    SiteId{7},
                    IeeeResult::of_scalar(LocalIndex{5})}};
  Code code = encode(list, 8);
  EXPECT_EQ(words_of(code), (std::vector<std::uint32_t>{
                                0x00050021, 0x00000000, 0x00000104, 0x00000001, 0x00000000, 0x000C0053,
                                0x21000301, 0x00030004, 0x00000007, 0x00000000, 0x00000005, 0x00000005,
                                0x00000000, 0x00000000, 0x00000002, 0x00000003, 0x00000004}));
}

TEST(CodeWriter, ConstantsAreNumberedByFirstUse) {
  // The argument constant is numbered before the scope constant, and a repeat shares its entry.
  std::vector<Instruction> list = {ins::Call{l(0), {k(5), k(6)}, {}, k(6)},
                                   ins::CopyScalar{k(5), LocalIndex{1}}};
  Code code = encode(list, 2);
  EXPECT_EQ(code.pool_count(), 2u);
  EXPECT_EQ(words_of(code),
            (std::vector<std::uint32_t>{0x00070040, 0x00000000, 0x00000002, 0x80000001, 0x00000000,
                                        0x80000000, 0x80000001, 0x00030002, 0x80000000, 0x00000001}));
  // +0.0 and -0.0 are two entries.
  std::vector<Instruction> zeros = {ins::CopyScalar{k(0), LocalIndex{0}},
                                    ins::CopyScalar{k(0x8000000000000000ull), LocalIndex{0}}};
  EXPECT_EQ(encode(zeros, 1).pool_count(), 2u);
}

TEST(CodeWriter, SeventeenthConstantStartsTheMap) {
  CodeWriter writer;
  Code empty = writer.write(FN3, {}, 0);
  for (std::uint64_t v = 0; v < 16; ++v) EXPECT_EQ(writer.intern_constant(v * 3), v);
  EXPECT_EQ(writer.intern_constant(1000), 16u);
  EXPECT_EQ(writer.intern_constant(1001), 17u);
  for (std::uint64_t v = 0; v < 16; ++v) EXPECT_EQ(writer.intern_constant(v * 3), v);
  EXPECT_EQ(writer.intern_constant(1000), 16u);

  // A later function starts with an empty pool again.
  std::vector<Instruction> list = {ins::CopyScalar{k(1001), LocalIndex{0}}};
  Code code = writer.write(FN3, list, 1);
  EXPECT_EQ(code.pool_count(), 1u);
  EXPECT_EQ(code.pool_entry(0), 1001u);
}

TEST(CodeWriter, ManyConstantsKeepTheirIndexes) {
  std::vector<Instruction> list;
  for (std::uint64_t v = 0; v < 100; ++v) list.push_back(ins::CopyScalar{k(v % 40), LocalIndex{0}});
  Code code = encode(list, 1);
  ASSERT_EQ(code.pool_count(), 40u);
  for (std::uint32_t i = 0; i < 40; ++i) EXPECT_EQ(code.pool_entry(i), i);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(code.word(3 * i + 1), 0x80000000u | (i % 40));
}

TEST(CodeWriter, TargetsResolveToWordOffsets) {
  std::vector<Instruction> list = {
      ins::Branch{InstructionId::from_index(2), l(0), false}, ins::Return{},
      ins::Wait{{}, WaitSiteId::from_index(0), SiteId::from_index(0), InstructionId::from_index(4)},
      ins::Jump{InstructionId::from_index(0)}};
  Code code = encode(list, 1);
  EXPECT_EQ(code.word(1), 5u);    // the Wait starts after Branch (4) and Return (1)
  EXPECT_EQ(code.word(11), 14u);  // resume at the end of the code
  EXPECT_EQ(code.word_count(), 14u);
  EXPECT_EQ(code.word(13), 0u);
}

TEST(CodeWriter, ProcessDataRangesMayReachTheFrameEnd) {
  std::vector<Instruction> fits = {ins::LoadProcessData{LocalIndex{4}, 4}};
  EXPECT_EQ(encode(fits, 8).word_count(), 3u);
  std::vector<Instruction> empty_at_end = {ins::StoreProcessData{LocalIndex{8}, 0}};
  EXPECT_EQ(encode(empty_at_end, 8).word_count(), 3u);
}

TEST(CodeWriter, ZeroSizedBufferIsNotChecked) {
  std::vector<Instruction> list = {ins::CallPredefined1c1sTo1c{
      Predefined1c1sTo1c::Sll,
      {l(0), l(1)},
      l(2),
      ArrayResult{{LocalIndex{3}, LocalIndex{4}}, FrameBuffer{LocalIndex{1000}, 0}}}};
  Code code = encode(list, 5);
  EXPECT_EQ(code.word(7), 0u);
  EXPECT_EQ(code.word(8), 1000u);
}

using CodeWriterDeathTest = ::testing::Test;

TEST_F(CodeWriterDeathTest, RefusesLocalsPastTheFrame) {
  std::vector<Instruction> list = {ins::Return{}, ins::CopyScalar{l(17), LocalIndex{0}}};
  EXPECT_DEATH(encode(list, 12), "instruction 1 of fn3 names local 17, past the 12 locals of the frame");
  std::vector<Instruction> result = {ins::CopyScalar{k(1), LocalIndex{12}}};
  EXPECT_DEATH(encode(result, 12), "instruction 0 of fn3 names local 12, past the 12 locals of the frame");
}

TEST_F(CodeWriterDeathTest, RefusesFramesThatSlotsCannotAddress) {
  EXPECT_DEATH(encode({}, 0x80000000u), "fn3 has 2147483648 locals, more than slots can address");
}

TEST_F(CodeWriterDeathTest, RefusesLocalRangesPastTheFrame) {
  std::vector<Instruction> load = {ins::LoadProcessData{LocalIndex{4}, 5}};
  EXPECT_DEATH(encode(load, 8),
               "instruction 0 of fn3 names the 5 locals from local 4 on, past the 8 locals of the frame");
  std::vector<Instruction> layout = {ins::CreateScalarLayout{
      k(0), k(1), k(1), ScalarLayoutKind::fp(), Storage::call_stack(LocalIndex{4}), LocalIndex{0}}};
  EXPECT_DEATH(encode(layout, 8),
               "instruction 0 of fn3 names the 5 locals from local 4 on, past the 8 locals of the frame");
  std::vector<Instruction> record = {
      ins::CreateRecordLayout{{{k(1), 0, k(2)}}, Storage::call_stack(LocalIndex{2}), LocalIndex{0}}};
  EXPECT_DEATH(encode(record, 8),
               "instruction 0 of fn3 names the 7 locals from local 2 on, past the 8 locals of the frame");
}

TEST_F(CodeWriterDeathTest, RefusesFrameBuffersPastTheFrame) {
  std::vector<Instruction> list = {
      ins::CallPredefined1cTo1c{{Predefined1cTo1cTag::ArrayNot, {}},
                                {l(0), l(1)},
                                ArrayResult{{LocalIndex{2}, LocalIndex{3}}, FrameBuffer{LocalIndex{4}, 9}}}};
  EXPECT_DEATH(
      encode(list, 10),
      "instruction 0 of fn3 has a frame buffer of 7 words at local 4, past the 10 locals of the frame");
  EXPECT_EQ(encode(list, 11).word_count(), 9u);
}

TEST_F(CodeWriterDeathTest, RefusesTargetsPastTheEnd) {
  std::vector<Instruction> list = {ins::Jump{InstructionId::from_index(2)}};
  EXPECT_DEATH(encode(list), "instruction 0 of fn3 targets instruction 2, past the end at 1");
}

TEST_F(CodeWriterDeathTest, RefusesLongListsAndLargeInstructions) {
  ins::Call call{k(1), {}, {}, std::nullopt};
  for (std::uint32_t i = 0; i < 65535; ++i) call.arguments.push_back(l(0));
  std::vector<Instruction> large = {call};
  EXPECT_DEATH(encode(large),
               "instruction 0 of fn3 takes 65540 words, more than the 65535 words of an encoded "
               "instruction");
  call.arguments.push_back(l(0));
  std::vector<Instruction> longer = {call};
  EXPECT_DEATH(encode(longer), "a list of 65536 elements exceeds the 65535 elements of an encoded list");
}

TEST_F(CodeWriterDeathTest, PoolHoldsAtMostTwoToThe31MinusTwoEntries) {
  CodeWriter::check_pool_room(MAX_POOL_ENTRIES - 1);  // room for index 2^31 - 3
  EXPECT_DEATH(CodeWriter::check_pool_room(MAX_POOL_ENTRIES),
               "the constant pool should have at most 2\\^31 - 2 entries");
  EXPECT_EQ(MAX_POOL_ENTRIES, 0x7FFFFFFEu);
}

TEST_F(CodeWriterDeathTest, IdsRefuseTheLargestIndex) {
  EXPECT_EQ(InstructionId::from_index(0).value, 0xFFFFFFFFu);
  EXPECT_EQ(FunctionId::from_index(0xFFFFFFFE).value, 1u);
  EXPECT_DEATH(InstructionId::from_index(0xFFFFFFFF), "index exceeds the maximum of an entity key");
  EXPECT_EQ(BlockId::from_index(0xFFFFFFFE).index(), 0xFFFFFFFEu);
  EXPECT_DEATH(BlockId::from_index(0xFFFFFFFF), "assertion failed: index < u32::MAX as usize");
}

TEST_F(CodeWriterDeathTest, RefusesOversizedParts) {
  std::uint64_t unit = 0;
  EXPECT_DEATH(Code::from_parts({&unit, std::size_t{MAX_POOL_ENTRIES} + 1}, {}), "the pool size is checked");
  std::uint32_t word = 0;
  EXPECT_DEATH(Code::from_parts({}, {&word, std::size_t{MAX_CODE_WORDS} + 1}), "the code size is checked");
}

}  // namespace
}  // namespace mir
