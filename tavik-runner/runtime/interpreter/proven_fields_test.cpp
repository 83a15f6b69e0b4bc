#include "runtime/interpreter/proven_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mir/code/reader.h"
#include "mir/code/sample_instructions.h"
#include "mir/code/writer.h"
#include "mir/text.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;

std::vector<std::uint32_t> header(Opcode opcode, std::initializer_list<std::uint32_t> fields) {
  std::vector<std::uint32_t> words{static_cast<std::uint32_t>(fields.size() + 1) << 16 |
                                   mir::opcode_number(opcode)};
  words.insert(words.end(), fields);
  return words;
}

bool proven(const std::vector<std::uint32_t>& words, std::uint32_t locals) {
  return fields_proven(mir::opcode_from_number(words[0] & 0xFFFF).value(), words, 1, locals);
}

// The writer's layout of every kind that processes run in their loops is the one the walk reads: each
// sample of those kinds is proven with room for its locals and constants, and none is with one word more.
// Kinds whose handlers reach locals past their fields or switch frames are never proven.
TEST(ProvenFields, AgreeWithTheWriterLayout) {
  const std::vector<mir::Instruction> list = mir::testing::sample_instructions();
  mir::Code code = mir::CodeWriter::for_thread().write(mir::FunctionId::from_index(0), list, 64);
  mir::CodeReader reader = mir::code::instruction_offsets(code);
  ASSERT_EQ(reader.offsets.size(), list.size());
  const Opcode loop_kinds[] = {Opcode::CopyScalar,
                               Opcode::Load,
                               Opcode::Store,
                               Opcode::OffsetPointer,
                               Opcode::CallPredefined1sTo1s,
                               Opcode::CallPredefined2sTo1s,
                               Opcode::BranchOn1s,
                               Opcode::BranchOn2s,
                               Opcode::Branch,
                               Opcode::Jump,
                               Opcode::SignalIdLookup,
                               Opcode::SignalPropertyScalar,
                               Opcode::SignalPropertyScoped,
                               Opcode::DriverIdLookup,
                               Opcode::DriverReadScalar,
                               Opcode::ScheduleTransactionsScalar,
                               Opcode::ScheduleTransactionsScalarScoped,
                               Opcode::ScheduleSignalValues,
                               Opcode::Wait,
                               Opcode::CallIeee,
                               Opcode::SignalProperty,
                               Opcode::ScheduleTransactions,
                               Opcode::ScheduleTransactionsScoped,
                               Opcode::IndexLookup,
                               Opcode::IndexLookupScalar,
                               Opcode::CheckSubtype,
                               Opcode::CheckBounds,
                               Opcode::ConstantLookupScalar,
                               Opcode::VariableLookup,
                               Opcode::LoadProcessData};
  const Opcode never[] = {Opcode::Call, Opcode::Return, Opcode::Copy, Opcode::SliceLookup,
                          Opcode::Concatenate};
  std::size_t loop_samples = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Opcode opcode = list[i].opcode();
    std::uint32_t at = reader.offsets[i];
    std::uint32_t length = code.word(at) >> 16;
    std::span<const std::uint32_t> words = code.words().subspan(at, length);
    bool is_proven = fields_proven(opcode, words, code.pool_count(), 64);
    if (std::find(std::begin(loop_kinds), std::end(loop_kinds), opcode) != std::end(loop_kinds)) {
      ++loop_samples;
      EXPECT_TRUE(is_proven) << i << ": " << mir::to_text(list[i]);
    }
    if (std::find(std::begin(never), std::end(never), opcode) != std::end(never)) {
      EXPECT_FALSE(is_proven) << i << ": " << mir::to_text(list[i]);
    }
    std::vector<std::uint32_t> longer(words.begin(), words.end());
    longer[0] += 1u << 16;
    longer.push_back(0);
    EXPECT_FALSE(fields_proven(opcode, longer, code.pool_count(), 64)) << i << ": " << mir::to_text(list[i]);
  }
  EXPECT_GE(loop_samples, std::size(loop_kinds));
}

// Each field kind out of bounds by one: a local at the frame size, a constant at the pool size, a tail word
// missing; beside the same instruction in bounds. Two locals, one pool constant.
TEST(ProvenFields, OneFieldOutOfBoundsRefusesTheInstruction) {
  constexpr std::uint32_t K0 = mir::POOL_BIT;
  constexpr std::uint32_t K1 = mir::POOL_BIT | 1;
  constexpr std::uint32_t ABSENT = mir::ABSENT_WORD;
  constexpr std::uint32_t TRANSPORT = mir::TRANSPORT_WORD;
  struct Case {
    const char* name;
    std::vector<std::uint32_t> words;
    bool proven;
  };
  const Case cases[] = {
      {"copy", header(Opcode::CopyScalar, {K0, 1}), true},
      {"copy to a local past the frame", header(Opcode::CopyScalar, {K0, 2}), false},
      {"copy of a constant past the pool", header(Opcode::CopyScalar, {K1, 1}), false},
      {"copy one word short", header(Opcode::CopyScalar, {K0}), false},
      {"scoped property", header(Opcode::SignalPropertyScoped, {K0, 0, 0, 1}), true},
      {"scoped property to an ID past the frame", header(Opcode::SignalPropertyScoped, {K0, 2, 0, 1}), false},
      {"driver lookup without value layout", header(Opcode::DriverIdLookup, {K0, 0, 1, ABSENT}), true},
      {"driver lookup with its value layout", header(Opcode::DriverIdLookup, {K0, 0, 1, 1}), true},
      {"driver lookup with a value layout past the frame", header(Opcode::DriverIdLookup, {K0, 0, 1, 2}),
       false},
      {"scalar transaction", header(Opcode::ScheduleTransactionsScalar, {0, 1, ABSENT, 0, 1, K0}), true},
      {"transported scalar transaction",
       header(Opcode::ScheduleTransactionsScalar, {0, 1, TRANSPORT, 0, 1, K0}), true},
      {"scalar transaction with a rejection past the pool",
       header(Opcode::ScheduleTransactionsScalar, {0, 1, K1, 0, 1, K0}), false},
      {"second delay past the pool",
       header(Opcode::ScheduleTransactionsScalar, {0, 2, ABSENT, 0, 1, K0, 1, K1}), false},
      {"waveform short of its second element",
       header(Opcode::ScheduleTransactionsScalar, {0, 2, ABSENT, 0, 1, K0}), false},
      {"scoped scalar transaction",
       header(Opcode::ScheduleTransactionsScalarScoped, {K0, 0, 1, ABSENT, 0, 1, K0}), true},
      {"static wait", header(Opcode::Wait, {0, 0, 0, 0, 0, 0}), true},
      {"wait with a timeout past the pool", header(Opcode::Wait, {1, K1, 0, 0, 0, 0}), false},
      {"wait on a signal and a composite", header(Opcode::Wait, {0, 0, 1u | 1u << 16, 0, 0, 0, 1, 0, K0}),
       true},
      {"wait on a signal past the frame", header(Opcode::Wait, {0, 0, 1, 0, 0, 0, 2}), false},
      {"signal values", header(Opcode::ScheduleSignalValues, {0, K0, 1, K0, K0, ABSENT, 0}), true},
      {"signal values from a layout past the pool",
       header(Opcode::ScheduleSignalValues, {0, K0, 1, K1, K0, ABSENT, 0}), false},
      {"composite transaction",
       header(Opcode::ScheduleTransactions, {0, K0, 1, ABSENT, ABSENT, 0, 1, K0, K0}), true},
      {"scoped composite transaction into an ID past the frame",
       header(Opcode::ScheduleTransactionsScoped, {K0, 0, 2, 1, ABSENT, ABSENT, 0, 1, K0, K0}), false},
      {"composite transaction short of its delay",
       header(Opcode::ScheduleTransactions, {0, K0, 1, ABSENT, ABSENT, 0, 1, K0}), false},
      {"IEEE call to a scalar", header(Opcode::CallIeee, {0, 2u << 16, 0, 0, 1, 7, 7, 7, 0, K0}), true},
      {"IEEE call to an array without area", header(Opcode::CallIeee, {0, 2u << 16, 0, 1, 0, 1, 0, 0, 0, K0}),
       true},
      {"IEEE call to a second local past the frame",
       header(Opcode::CallIeee, {0, 2u << 16, 0, 1, 0, 2, 0, 0, 0, K0}), false},
      {"IEEE call with an area past the frame",
       header(Opcode::CallIeee, {0, 2u << 16, 0, 1, 0, 1, 8, 0, 0, K0}), false},
      {"IEEE call short of its second argument", header(Opcode::CallIeee, {0, 2u << 16, 0, 0, 1, 0, 0, 0, 0}),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(proven(c.words, 2), c.proven) << c.name;
}

}  // namespace
}  // namespace runtime::interpreter
