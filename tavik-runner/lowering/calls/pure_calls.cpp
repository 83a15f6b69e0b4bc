// Folding calls of pure functions with static scalar actuals: the candidates, their actual words and the
// elaboration's trial run.
#include "lowering/calls/pure_calls.h"

#include <vector>

#include "lowering/calls/subprograms.h"
#include "lowering/environment/names.h"
#include "lowering/values/static_values.h"

namespace lowering::calls {

namespace {

// The parameters of a pure function's declaration or body; none for anything else.
const vhdl_ast::NodeList* pure_function_parameters(const vhdl_ast::Node& node) {
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return declaration->is_function && declaration->purity != vhdl_ast::Purity::Impure
               ? &declaration->parameters
               : nullptr;
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>())
    return body->is_function && body->purity != vhdl_ast::Purity::Impure ? &body->parameters : nullptr;
  return nullptr;
}

// Whether the callee takes only scalar constants and returns a scalar, reaching no frame or object around it.
bool takes_scalars_only(const SubprogramEntry& entry) {
  if (!entry.is_function || entry.composite_result || entry.protected_type.is_set() || entry.owner.is_set())
    return false;
  for (std::size_t i = 0; i < entry.modes.size(); ++i)
    if (entry.modes[i] != FormalMode::In || entry.composite[i] || entry.signals[i] || entry.objects[i] ||
        entry.files[i])
      return false;
  return true;
}

}  // namespace

std::optional<ScalarValue> fold_pure_call(FunctionLowering& lowering, EntityRef call, EntityRef callee,
                                          const SubprogramEntry& entry) {
  LoweringContext& context = lowering.context;
  if (context.call_folder.function == nullptr || lowering.elaboration_mode || !takes_scalars_only(entry))
    return std::nullopt;
  EntityRef declaration = environment::follow_aliases(context.store, callee);
  const vhdl_ast::Node* node = context.store.vhdl_node(declaration);
  const vhdl_ast::NodeList* parameters = node != nullptr ? pure_function_parameters(*node) : nullptr;
  if (parameters == nullptr) return std::nullopt;
  // A call whose actuals need more than one expression each is left to the call's own lowering.
  auto actuals = actuals_of(lowering, call, callee, *parameters, declaration.unit);
  if (!actuals) return std::nullopt;
  std::vector<std::uint64_t> words;
  words.reserve(actuals->size());
  for (EntityRef actual : *actuals) {
    std::optional<std::uint64_t> word =
        actual.is_set() ? values::static_scalar(lowering, actual) : std::nullopt;
    if (!word) return std::nullopt;
    words.push_back(*word);
  }
  std::optional<std::uint64_t> folded =
      context.call_folder.function(context.call_folder.state, lowering, call, callee, entry.function, words);
  if (!folded) return std::nullopt;
  return ScalarValue::immediate(*folded);
}

}  // namespace lowering::calls
