#include "lowering/expressions/conditions.h"

#include <gtest/gtest.h>

#include <memory>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* CONDITIONS =
    "entity c is end;\n"
    "architecture a of c is begin\n"
    "  p: process\n"
    "    variable a, b : boolean;\n"
    "    variable x : bit;\n"
    "  begin\n"
    "    if not (a and b) then end if;\n"
    "    if a and b then end if;\n"
    "    if a nor b then end if;\n"
    "    if ?? x then end if;\n"
    "    if 1 < 2 then end if;\n"
    "    wait;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(CONDITIONS);
  return analysed;
}

// One function lowering with the variables a, b and x bound to locals 0, 1 and 2.
class ConditionLowering {
 public:
  ConditionLowering()
      : module_(std::move(runtime::module::Module::create({})).value()),
        context_(design().store(), *module_),
        lowering_(context_, mir::FunctionId::from_index(1), 0, 0, 0) {
    for (std::uint32_t i = 0; const char* name : {"a", "b", "x"}) {
      EntityRef variable = design().find(NodeKind::VariableDeclaration, name);
      lowering_.bindings.emplace(
          variable, lowered::Scalar{ScalarValue::local(mir::LocalIndex{i++}), ScalarValue::immediate(0)});
    }
    lowering_.builder.locals = 3;
  }
  FunctionLowering& lowering() { return lowering_; }
  const std::vector<mir::Instruction>& instructions() { return lowering_.builder.instructions; }

 private:
  std::unique_ptr<runtime::module::Module> module_;
  LoweringContext context_;
  FunctionLowering lowering_;
};

EntityRef condition(std::size_t statement) {
  EntityRef at = design().process_statements("p")[statement];
  const auto& branch = design().store().vhdl_node(at)->get<vhdl_ast::IfStatement>().branches.items()[0];
  return EntityRef{at.unit, branch.condition};
}

ScalarValue local(std::uint32_t i) { return ScalarValue::local(mir::LocalIndex{i}); }

TEST(Conditions, NotOfAndTakesABranchOnEachFalseOperand) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  ConditionLowering c;
  auto branches = lower_condition(c.lowering(), condition(0), true);
  ASSERT_TRUE(branches.ok());
  ASSERT_EQ(branches->size(), 2u);
  EXPECT_EQ((*branches)[0].condition, local(0));
  EXPECT_TRUE((*branches)[0].negated);
  EXPECT_EQ((*branches)[1].condition, local(1));
  EXPECT_TRUE((*branches)[1].negated);
  EXPECT_EQ(c.instructions().size(), 2u);  // two placeholders, no logical instruction
}

TEST(Conditions, AndWithSenseTrueSkipsTheRightTestWhenTheLeftIsFalse) {
  ConditionLowering c;
  auto branches = lower_condition(c.lowering(), condition(1), true);
  ASSERT_TRUE(branches.ok());
  ASSERT_EQ(branches->size(), 1u);
  EXPECT_EQ((*branches)[0].condition, local(1));
  EXPECT_FALSE((*branches)[0].negated);
  ASSERT_EQ(c.instructions().size(), 2u);
  const auto* skip = c.instructions()[0].get_if<mir::ins::Branch>();
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->condition, local(0));
  EXPECT_TRUE(skip->negated);
  EXPECT_EQ(skip->target, mir::InstructionId::from_index(2));
}

TEST(Conditions, NorWithSenseFalseIsOrWithSenseTrue) {
  ConditionLowering c;
  auto branches = lower_condition(c.lowering(), condition(2), false);
  ASSERT_TRUE(branches.ok());
  ASSERT_EQ(branches->size(), 2u);
  EXPECT_FALSE((*branches)[0].negated);
  EXPECT_FALSE((*branches)[1].negated);
}

TEST(Conditions, TheConditionOperatorOfBitIsItsOperand) {
  ConditionLowering c;
  auto branches = lower_condition(c.lowering(), condition(3), true);
  ASSERT_TRUE(branches.ok());
  ASSERT_EQ(branches->size(), 1u);
  EXPECT_EQ((*branches)[0].condition, local(2));
  EXPECT_EQ(c.instructions().size(), 1u);
}

TEST(Conditions, AStaticConditionThatAlwaysHoldsBecomesAJump) {
  ConditionLowering c;
  auto branches = lower_condition(c.lowering(), condition(4), true);
  ASSERT_TRUE(branches.ok());
  ASSERT_EQ(branches->size(), 1u);
  patch_branches(c.lowering(), *branches, mir::InstructionId::from_index(7));
  EXPECT_NE(c.instructions()[0].get_if<mir::ins::Jump>(), nullptr);
  auto never = lower_condition(c.lowering(), condition(4), false);
  ASSERT_TRUE(never.ok());
  patch_branches(c.lowering(), *never, mir::InstructionId::from_index(7));
  EXPECT_NE(c.instructions()[1].get_if<mir::ins::Branch>(), nullptr);
}

}  // namespace
}  // namespace lowering::expressions
