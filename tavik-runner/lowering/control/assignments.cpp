// Conditional and selected signal, variable and force assignments.
#include "lowering/control/assignments.h"

#include "lowering/control/branches.h"
#include "lowering/signals/signal_access.h"

namespace lowering::control {

namespace {

using Done = LoweringResult<util::Unit>;

// The payloads of the alternatives, each of kind T; an alternative of another kind is an error.
template <class T>
LoweringResult<std::vector<const T*>> alternatives_of(FunctionLowering& lowering, EntityRef at,
                                                      const vhdl_ast::NodeList& nodes, const char* what) {
  std::vector<const T*> found;
  for (ast_core::NodeId id : nodes) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(EntityRef{at.unit, id});
    const T* payload = node != nullptr ? node->get_if<T>() : nullptr;
    if (payload == nullptr)
      return util::Err{lowering.error_at(at, std::string("an alternative is no ") + what)};
    found.push_back(payload);
  }
  return found;
}

}  // namespace

Done lower_conditional_waveforms(FunctionLowering& lowering, EntityRef at, ast_core::NodeId target,
                                 const vhdl_ast::DelayMechanism& delay, const vhdl_ast::NodeList& waveforms) {
  auto branches =
      alternatives_of<vhdl_ast::ConditionalWaveform>(lowering, at, waveforms, "conditional waveform");
  if (!branches) return util::Err{std::move(branches).error()};
  std::vector<ast_core::NodeId> conditions;
  for (const auto* branch : *branches) conditions.push_back(branch->condition);
  return lower_conditions(lowering, at, conditions, [&](std::uint32_t k) {
    return signals::lower_signal_assignment(lowering, at, target, delay, (*branches)[k]->waveform);
  });
}

Done lower_selected_waveforms(FunctionLowering& lowering, EntityRef at, ast_core::NodeId selector,
                              bool matching, ast_core::NodeId target, const vhdl_ast::DelayMechanism& delay,
                              const vhdl_ast::NodeList& alternatives) {
  auto found =
      alternatives_of<vhdl_ast::SelectedWaveformAlternative>(lowering, at, alternatives, "selected waveform");
  if (!found) return util::Err{std::move(found).error()};
  std::vector<vhdl_ast::NodeList> choices;
  for (const auto* alternative : *found) choices.push_back(alternative->choices);
  return lower_choices(lowering, at, selector, matching, choices, [&](std::uint32_t k) {
    return signals::lower_signal_assignment(lowering, at, target, delay, (*found)[k]->waveform);
  });
}

Done lower_conditional_expressions(FunctionLowering& lowering, EntityRef at,
                                   const vhdl_ast::NodeList& expressions,
                                   const ExpressionAssignment& assign) {
  auto branches =
      alternatives_of<vhdl_ast::ConditionalExpression>(lowering, at, expressions, "conditional expression");
  if (!branches) return util::Err{std::move(branches).error()};
  std::vector<ast_core::NodeId> conditions;
  for (const auto* branch : *branches) conditions.push_back(branch->condition);
  return lower_conditions(lowering, at, conditions,
                          [&](std::uint32_t k) { return assign((*branches)[k]->expression); });
}

Done lower_selected_expressions(FunctionLowering& lowering, EntityRef at, ast_core::NodeId selector,
                                bool matching, const vhdl_ast::NodeList& alternatives,
                                const ExpressionAssignment& assign) {
  auto found = alternatives_of<vhdl_ast::SelectedExpressionAlternative>(lowering, at, alternatives,
                                                                        "selected expression");
  if (!found) return util::Err{std::move(found).error()};
  std::vector<vhdl_ast::NodeList> choices;
  for (const auto* alternative : *found) choices.push_back(alternative->choices);
  return lower_choices(lowering, at, selector, matching, choices,
                       [&](std::uint32_t k) { return assign((*found)[k]->expression); });
}

}  // namespace lowering::control
