// Tests of function specialisation.
#include "mir/specialize.h"

#include <gtest/gtest.h>

#include "mir/optimize/test_support.h"

namespace mir {
namespace {

using namespace optimize::testing;

FunctionDefinition retained_process() {
  FunctionBuilder b = FunctionBuilder::take_storage(FunctionId::from_index(5), 0, 0);
  b.locals = 3;
  b.simulation_only = true;
  b.push(ins::ConstantLookupScalar{imm(~2u), LocalIndex{1}});
  b.push(branch(3, loc(1)));
  b.push(ins::ScheduleTransactionsScalar{imm(1), {{imm(0), imm(0)}}, DelayMechanism::inertial(), {}});
  b.push(ret());
  return b.finish_retaining();
}

TEST(Specialize, BindingsGiveIndependentCopies) {
  FunctionDefinition source = retained_process();
  optimize::OptimizedFunction before = *source.retained;
  optimize::Binding zero;
  zero.constants[2] = 0;
  optimize::Binding one;
  one.constants[2] = 1;
  FunctionDefinition a = specialize_function(source, FunctionId::from_index(6), zero, all_on());
  FunctionDefinition b = specialize_function(source, FunctionId::from_index(7), one, all_on());
  EXPECT_EQ(a.function, FunctionId::from_index(6));
  EXPECT_EQ(b.function, FunctionId::from_index(7));
  // With the constant 1 the branch skips the schedule, which disappears from the code.
  EXPECT_LT(b.code.word_count(), a.code.word_count());
  EXPECT_LT(a.code.word_count(), source.code.word_count());
  const auto& blocks_before = std::get<optimize::Blocks>(before.body).cfg.blocks;
  const auto& blocks_after = std::get<optimize::Blocks>(source.retained->body).cfg.blocks;
  ASSERT_EQ(blocks_before.size(), blocks_after.size());
  for (std::size_t i = 0; i < blocks_before.size(); ++i)
    EXPECT_EQ(blocks_before[i].instructions, blocks_after[i].instructions);
}

TEST(SpecializeDeath, NeedsARetainedBody) {
  FunctionDefinition plain;
  plain.function = FunctionId::from_index(9);
  EXPECT_DEATH(specialize_function(plain, FunctionId::from_index(10), {}, all_on()),
               "fn9 keeps no body to specialize");
}

}  // namespace
}  // namespace mir
