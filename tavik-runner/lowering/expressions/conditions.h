// Conditions that steer control flow, lowered to branches whose target is patched later: `not` flips the
// sense without an instruction and the short-circuit operators become chains of branches.
#pragma once

#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// A placeholder instruction that becomes a branch on the condition, taken when the condition is true (or,
// negated, when it is false).
struct PendingBranch {
  ScalarValue condition;
  mir::InstructionId placeholder;
  bool negated = false;
};

// The branches to take exactly when the condition's value equals `sense`; at least one.
LoweringResult<std::vector<PendingBranch>> lower_condition(FunctionLowering& lowering, EntityRef condition,
                                                           bool sense);

// Replaces the placeholder: a branch that is always taken becomes a jump, any other a branch.
void patch_branch(FunctionLowering& lowering, const PendingBranch& branch, mir::InstructionId target);
void patch_branches(FunctionLowering& lowering, const std::vector<PendingBranch>& branches,
                    mir::InstructionId target);

}  // namespace lowering::expressions
