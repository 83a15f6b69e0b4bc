// Composite constants computed once per call, subtype and actual words.
#include "elaboration/function0/repeated_calls.h"

#include <vector>

#include "lowering/composites/layouts.h"
#include "lowering/composites/objects.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/ast/node.h"

namespace elaboration::function0 {

namespace {

// Jumps and taken branches a trial may spend, as for a folded scalar call.
constexpr std::uint64_t TRIAL_STEPS = 100'000;

// The key of the call's value: the declaration, the subtype's layout, then a presence flag and a word for
// each parameter; none when an actual does not fold.
std::optional<std::vector<std::uint64_t>> call_key(Environment& environment, const Site& site,
                                                   EntityRef declaration, EntityRef subtype,
                                                   EntityRef value) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(value);
  if (node == nullptr || (node->kind() != vhdl_ast::NodeKind::ApplyArguments &&
                          node->kind() != vhdl_ast::NodeKind::FunctionCall))
    return std::nullopt;
  EntityRef callee = vhdl_analyzer::callee_of(store.context(), value);
  if (!callee.is_set()) return std::nullopt;
  std::optional<std::vector<EntityRef>> actuals = environment::actuals_by_parameter(store, value, callee);
  if (!actuals) return std::nullopt;
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, site.scope, 0, 0);
  auto layout = lowering::composites::static_subtype_address(scratch, subtype, declaration);
  if (!layout || !*layout) return std::nullopt;
  std::vector<std::uint64_t> key{(std::uint64_t{declaration.unit.value} << 32) | declaration.node.value,
                                 **layout};
  SiteFold fold(environment, site);
  for (EntityRef actual : *actuals) {
    if (!actual.is_set()) {
      key.insert(key.end(), {0, 0});
      continue;
    }
    std::optional<std::uint64_t> word = lowering::values::static_scalar(store, actual);
    if (!word) word = fold.fold(scratch, actual);
    if (!word) return std::nullopt;
    key.insert(key.end(), {1, *word});
  }
  return key;
}

}  // namespace

std::optional<CompositeWord> repeated_call_value(Environment& environment, const Site& site,
                                                 EntityRef declaration, EntityRef subtype, EntityRef value) {
  if (environment::substitutes_any() || !site.known.empty()) return std::nullopt;
  std::optional<std::vector<std::uint64_t>> key = call_key(environment, site, declaration, subtype, value);
  if (!key) return std::nullopt;
  if (auto found = environment.repeated_calls.find(*key); found != environment.repeated_calls.end()) {
    if (!found->second) return std::nullopt;
    return CompositeWord{found->second->first, found->second->second};
  }
  std::optional<CompositeWord> computed;
  Function0 trial(environment, site);
  if (lowering::composites::declare_composite_object(trial.lowering(), declaration, subtype, value, true)) {
    const auto& bindings = trial.lowering().bindings;
    auto bound = bindings.find(declaration);
    const auto* composite =
        bound == bindings.end() ? nullptr : std::get_if<lowering::lowered::Composite>(&bound->second);
    if (composite != nullptr)
      computed =
          trial.run_trial_composite(mir::CompositeSource{composite->base, composite->layout}, TRIAL_STEPS);
  }
  std::optional<std::pair<std::uint64_t, std::uint64_t>> remembered;
  if (computed) remembered.emplace(computed->data, computed->layout);
  environment.repeated_calls.emplace(std::move(*key), remembered);
  return computed;
}

}  // namespace elaboration::function0
