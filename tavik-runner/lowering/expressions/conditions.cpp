#include "lowering/expressions/conditions.h"

#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/values/static_values.h"
#include "platform/stack.h"

namespace lowering::expressions {

namespace {

using operations::OperationClass;
using vhdl_ast::NodeKind;
using Branches = std::vector<PendingBranch>;

LoweringResult<Branches> general(FunctionLowering& lowering, EntityRef condition, bool sense) {
  auto value = lower_scalar_expression(lowering, condition);
  if (!value) return util::Err{std::move(value).error()};
  mir::InstructionId placeholder = lowering.push(mir::ins::Invalid{});
  return Branches{PendingBranch{*value, placeholder, !sense}};
}

// and (0), or (1), nand (2), nor (3) as branches.
LoweringResult<Branches> short_circuit(FunctionLowering& lowering, std::uint8_t operation, EntityRef left,
                                       EntityRef right, bool sense) {
  bool jump_on = operation >= 2 ? !sense : sense;  // the sense on the plain `and` or `or` value
  bool is_or = operation == 1 || operation == 3;
  if (is_or == jump_on) {
    // Either operand alone decides that the branch is taken.
    auto first = lower_condition(lowering, left, jump_on);
    if (!first) return first;
    auto second = lower_condition(lowering, right, jump_on);
    if (!second) return second;
    first->insert(first->end(), second->begin(), second->end());
    return first;
  }
  // The left operand alone can only rule the branch out: it skips the test of the right one.
  auto skip = lower_condition(lowering, left, !jump_on);
  if (!skip) return skip;
  auto taken = lower_condition(lowering, right, jump_on);
  if (!taken) return taken;
  patch_branches(lowering, *skip, lowering.next_id());
  return taken;
}

LoweringResult<Branches> lower(FunctionLowering& lowering, EntityRef condition, bool sense) {
  if (values::static_scalar(lowering, condition)) return general(lowering, condition, sense);
  auto read = lowering.node(condition);
  if (!read) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& node = **read;
  if (const auto* inner = node.get_if<vhdl_ast::ParenthesizedExpression>())
    return lower_condition(lowering, EntityRef{condition.unit, inner->expression}, sense);
  if (node.kind() != NodeKind::UnaryOperation && node.kind() != NodeKind::BinaryOperation &&
      node.kind() != NodeKind::ImplicitCondition)
    return general(lowering, condition, sense);
  EntityRef callee = resolved_subprogram(lowering, condition);
  if (!callee.is_set()) return general(lowering, condition, sense);
  auto descriptor = scalar_descriptor(lowering, callee);
  if (!descriptor) return util::Err{std::move(descriptor).error()};
  if (!*descriptor) return general(lowering, condition, sense);
  auto operands = call_operands(lowering, condition, callee);
  if (!operands) return util::Err{std::move(operands).error()};
  switch ((*descriptor)->operation_class) {
    case OperationClass::Identity:
      if (operands->empty()) break;
      return lower_condition(lowering, (*operands)[0], sense);
    case OperationClass::Not:
      if (operands->empty()) break;
      return lower_condition(lowering, (*operands)[0], !sense);
    case OperationClass::ShortCircuit:
      if (operands->size() < 2) break;
      return short_circuit(lowering, (*descriptor)->operation, (*operands)[0], (*operands)[1], sense);
    default:
      break;
  }
  return general(lowering, condition, sense);
}

}  // namespace

LoweringResult<Branches> lower_condition(FunctionLowering& lowering, EntityRef condition, bool sense) {
  return platform::stack::guarded([&] { return lower(lowering, condition, sense); });
}

void patch_branch(FunctionLowering& lowering, const PendingBranch& branch, mir::InstructionId target) {
  if (branch.condition.is_immediate() && (branch.condition.immediate_word() != 0) != branch.negated) {
    lowering.builder.replace(branch.placeholder, mir::ins::Jump{target});
    return;
  }
  lowering.builder.replace(branch.placeholder, mir::ins::Branch{target, branch.condition, branch.negated});
}

void patch_branches(FunctionLowering& lowering, const std::vector<PendingBranch>& branches,
                    mir::InstructionId target) {
  for (const PendingBranch& branch : branches) patch_branch(lowering, branch, target);
}

}  // namespace lowering::expressions
