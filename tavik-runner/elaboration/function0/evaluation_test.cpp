#include "elaboration/function0/evaluation.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"
#include "memory/segmented_address.h"
#include "runtime/module/constants.h"

namespace elaboration::function0 {
namespace {

using lowering::ScalarValue;

class Function0Test : public ::testing::Test {
 protected:
  Function0Test()
      : environment_(environment::testing::builtin_session(), runtime::module::Module::create({}).value(),
                     options_) {
    scope_ = environment_.add_root_scope(":t:", ":t:", {});
    auto node = runtime::module::push_layout_node(
        environment_.module.read_only_heap, mir::layouts::DiscreteLayout{0, 7, true, mir::AccessType::U64});
    layout_ = memory::make_address(memory::Segment::ReadOnlyHeap, *node);
  }

  // Function 0 checking `value` against 0 to 7 and returning it.
  util::Result<ScalarWord, ElaborationError> checked(std::uint64_t value) {
    Function0 function(environment_, {{}, scope_});
    function.lowering().push(mir::ins::CheckSubtype{
        ScalarValue::immediate(value), ScalarValue::immediate(layout_), function.lowering().site()});
    return function.run_scalar(ScalarValue::immediate(value), ScalarValue::immediate(layout_));
  }

  bool entry_0_defined() { return environment_.module.functions.entry(mir::FUNCTION_0.value).is_defined(); }

  ElaborationOptions options_;
  Environment environment_;
  std::uint32_t scope_ = 0;
  std::uint64_t layout_ = 0;
};

TEST_F(Function0Test, EntryZeroIsEmptyAfterAFailedRunAndServesTheNext) {
  auto failed = checked(9);
  ASSERT_FALSE(failed.ok());
  const auto* located = std::get_if<runtime::module::LocatedError>(&failed.error());
  ASSERT_NE(located, nullptr);
  EXPECT_EQ(located->message, "value does not belong to subtype");
  EXPECT_EQ(located->path, ":t:");
  EXPECT_FALSE(entry_0_defined());

  auto value = checked(5);
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value->word, 5u);
  EXPECT_EQ(memory::segment_tag(value->layout), 2u);
  EXPECT_FALSE(entry_0_defined());
  EXPECT_EQ(environment_.evaluations, 2u);
}

TEST_F(Function0Test, ABuilderDroppedBeforeItRunsCountsNothing) {
  {
    Function0 function(environment_, {{}, scope_});
    function.lowering().push(
        mir::ins::CopyScalar{ScalarValue::immediate(1), function.lowering().new_local()});
  }
  EXPECT_FALSE(entry_0_defined());
  EXPECT_EQ(environment_.evaluations, 0u);
  EXPECT_TRUE(checked(7).ok());
}

TEST_F(Function0Test, ATrialGivesUpAtAFailureOrALoopAndOtherwiseKeepsItsValue) {
  {
    Function0 function(environment_, {{}, scope_});
    function.lowering().push(mir::ins::CheckSubtype{
        ScalarValue::immediate(9), ScalarValue::immediate(layout_), function.lowering().site()});
    EXPECT_FALSE(function.run_trial(ScalarValue::immediate(9), 100).has_value());
  }
  {
    Function0 function(environment_, {{}, scope_});
    mir::InstructionId loop = function.lowering().next_id();
    function.lowering().push(mir::ins::Jump{loop});
    EXPECT_FALSE(function.run_trial(ScalarValue::immediate(1), 100).has_value());
  }
  Function0 function(environment_, {{}, scope_});
  EXPECT_EQ(function.run_trial(ScalarValue::immediate(6), 100).value_or(0), 6u);
  EXPECT_FALSE(entry_0_defined());
  EXPECT_EQ(environment_.evaluations, 0u);
}

}  // namespace
}  // namespace elaboration::function0
