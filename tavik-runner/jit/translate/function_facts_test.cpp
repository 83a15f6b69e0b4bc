// What a function's code tells every unit of it: its block-local variables and where its regions start.
#include <gtest/gtest.h>

#include "jit/jit_test_support.h"
#include "jit/region.h"
#include "jit/translate/translator.h"
#include "runtime/module/function_table.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

mir::InstructionId at(std::uint32_t index) { return mir::InstructionId::from_index(index); }

// Decoded code with its blocks starting at `starts` (0 first), and a function entry of `locals` registers
// none of which the frame holds.
struct Facts {
  blocks::DecodedFunction decoded;
  runtime::module::FunctionEntry entry;
  Facts(std::uint32_t locals, std::uint32_t parameters, std::uint32_t results, std::vector<Instruction> body,
        std::vector<std::uint32_t> starts) {
    entry.locals = locals;
    entry.parameters = parameters;
    entry.results = results;
    for (std::uint32_t i = 0; i < body.size(); ++i)
      decoded.instructions.emplace_back(i * 4, std::move(body[i]));
    decoded.block_of.assign(body.size() + 1, blocks::NO_BLOCK);
    starts.push_back(static_cast<std::uint32_t>(body.size()));
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
      decoded.block_of[starts[b]] = static_cast<std::uint32_t>(b);
      decoded.blocks.emplace_back(starts[b], starts[b + 1]);
    }
  }
  translate::FunctionFacts facts() const { return translate::function_facts(entry, decoded); }
};

std::vector<std::uint32_t> locals_of_block(const translate::FunctionFacts& facts, std::uint32_t block) {
  return {facts.block_locals.begin() + facts.block_locals_first.at(block),
          facts.block_locals.begin() + facts.block_locals_first.at(block + 1)};
}

TEST(FunctionFacts, ABlockLocalIsWrittenBeforeItIsReadInEveryBlockThatNamesIt) {
  // 0 is the parameter and 1 the result; 2 is written first in both blocks; 3 crosses from block 0 to
  // block 1; 4 is read by the instruction that first writes it; 5 is written first round a loop.
  Facts code(6, 1, 1,
             {ins::CopyScalar{imm(1), LocalIndex{2}},
              ins::CallPredefined2sTo1s{P::IntegerPlus, loc(2), loc(0), LocalIndex{3}},
              ins::CallPredefined2sTo1s{P::IntegerPlus, loc(4), imm(1), LocalIndex{4}},
              ins::CopyScalar{loc(3), LocalIndex{2}},
              ins::CallPredefined2sTo1s{P::IntegerPlus, loc(2), loc(4), LocalIndex{1}},
              ins::CopyScalar{imm(3), LocalIndex{5}},
              ins::BranchOn2s{P::IntegerLess, false, loc(5), loc(1), LocalIndex{5}, at(5)}, ins::Return{}},
             {0, 3, 5, 7});
  translate::FunctionFacts facts = code.facts();
  EXPECT_EQ(facts.block_local, (std::vector<std::uint8_t>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(locals_of_block(facts, 0), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(locals_of_block(facts, 1), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(locals_of_block(facts, 2), (std::vector<std::uint32_t>{5}));
  EXPECT_EQ(locals_of_block(facts, 3), (std::vector<std::uint32_t>{}));
}

TEST(FunctionFacts, TheFrameHoldsNoBlockLocal) {
  Facts code(2, 0, 0, {ins::CopyScalar{imm(1), LocalIndex{0}}, ins::CopyScalar{loc(0), LocalIndex{1}}}, {0});
  code.entry.memory_ranges = std::vector<mir::MemoryRange>{{0, 1}};
  EXPECT_EQ(code.facts().block_local, (std::vector<std::uint8_t>{0, 1}));
  code.entry.memory_ranges.reset();
  EXPECT_EQ(code.facts().block_local, (std::vector<std::uint8_t>{0, 0}));
}

TEST(FunctionFacts, ARegionStartsAtItsFirstEnterNative) {
  Facts code(1, 0, 0,
             {ins::EnterNative{2}, ins::CopyScalar{imm(1), LocalIndex{0}}, ins::EnterNative{0},
              ins::EnterNative{2}, ins::EnterNative{7}, ins::Return{}},
             {0});
  code.entry.regions = 4;
  EXPECT_EQ(code.facts().region_starts,
            (std::vector<std::uint32_t>{2, region::NO_START, 0, region::NO_START}));
}

Instruction create_array(ScalarSource size, ScalarSource left, ScalarSource right, ScalarSource ascending,
                         std::uint32_t result) {
  return ins::CreateArrayLayout{size,
                                left,
                                right,
                                ascending,
                                imm(0x0200000000000040),
                                mir::Storage::temp_stack(true),
                                site(1),
                                LocalIndex{result}};
}

TEST(FunctionFacts, AnArrayLayoutThatItsOnlyWriterMakesFromConstantsIsFixed) {
  // 1 ascending and 2 descending are fixed; 3 is written again, 4 has a bound from a register, 5 is a null
  // range and 6 lies in the memory ranges; 0 is the parameter.
  Facts code(
      7, 1, 0,
      {create_array(imm(4), imm(0), imm(9), imm(1), 1),
       create_array(imm(8), imm(7), imm(static_cast<std::uint64_t>(-2)), imm(0), 2),
       create_array(imm(4), imm(0), imm(9), imm(1), 3), ins::CopyScalar{loc(1), LocalIndex{3}},
       create_array(imm(4), imm(0), loc(0), imm(1), 4), create_array(imm(4), imm(1), imm(0), imm(1), 5),
       create_array(imm(4), imm(0), imm(9), imm(1), 6), ins::Return{}},
      {0});
  code.entry.memory_ranges = std::vector<mir::MemoryRange>{{6, 1}};
  std::vector<std::optional<translate::FixedArray>> fixed = code.facts().fixed_arrays;
  ASSERT_EQ(fixed.size(), 7u);
  ASSERT_TRUE(fixed[1].has_value());
  EXPECT_EQ(fixed[1]->left, 0);
  EXPECT_EQ(fixed[1]->right, 9);
  EXPECT_TRUE(fixed[1]->ascending);
  EXPECT_EQ(fixed[1]->stride, 4u);
  EXPECT_EQ(fixed[1]->inner_layout, 0x0200000000000040u);
  ASSERT_TRUE(fixed[2].has_value());
  EXPECT_EQ(fixed[2]->left, 7);
  EXPECT_EQ(fixed[2]->right, -2);
  EXPECT_FALSE(fixed[2]->ascending);
  EXPECT_EQ(fixed[2]->stride, 8u);
  for (std::size_t r : {0u, 3u, 4u, 5u, 6u}) EXPECT_FALSE(fixed[r].has_value()) << "register " << r;
  // Without a list of memory ranges any register may be addressed: none is fixed.
  code.entry.memory_ranges.reset();
  for (const auto& array : code.facts().fixed_arrays) EXPECT_FALSE(array.has_value());
}

}  // namespace
}  // namespace jit::test
