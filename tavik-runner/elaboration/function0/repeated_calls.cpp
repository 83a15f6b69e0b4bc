// Composite constants computed once per call, subtype and actual words.
#include "elaboration/function0/repeated_calls.h"

#include <optional>
#include <vector>

#include "elaboration/function0/composite_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/ast/node.h"

namespace elaboration::function0 {

bool append_call_words(Environment& environment, const Site& site, lowering::FunctionLowering& scratch,
                       EntityRef call, std::vector<std::uint64_t>& key) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(call);
  if (node == nullptr || (node->kind() != vhdl_ast::NodeKind::ApplyArguments &&
                          node->kind() != vhdl_ast::NodeKind::FunctionCall))
    return false;
  EntityRef callee = vhdl_analyzer::callee_of(store.context(), call);
  if (!callee.is_set()) return false;
  std::optional<std::vector<EntityRef>> actuals = environment::actuals_by_parameter(store, call, callee);
  if (!actuals) return false;
  SiteFold fold(environment, site);
  for (EntityRef actual : *actuals) {
    if (!actual.is_set()) {
      key.insert(key.end(), {0, 0});
      continue;
    }
    std::optional<std::uint64_t> word = lowering::values::static_scalar(store, actual);
    if (!word) word = fold.fold(scratch, actual);
    if (!word) return false;
    key.insert(key.end(), {1, *word});
  }
  return true;
}

namespace {

// The key of the call's value: the declaration, the subtype's layout, then a presence flag and a word for
// each parameter; none when an actual does not fold.
std::optional<std::vector<std::uint64_t>> call_key(Environment& environment, const Site& site,
                                                   EntityRef declaration, EntityRef subtype,
                                                   EntityRef value) {
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, site.scope, 0, 0);
  std::vector<std::uint64_t> key{(std::uint64_t{declaration.unit.value} << 32) | declaration.node.value, 0};
  if (!append_call_words(environment, site, scratch, value, key)) return std::nullopt;
  auto layout = lowering::composites::static_subtype_address(scratch, subtype, declaration);
  if (!layout || !*layout) return std::nullopt;
  key[1] = **layout;
  return key;
}

}  // namespace

util::Result<CompositeWord, ElaborationError> constant_of_call(Environment& environment, const Site& site,
                                                               EntityRef declaration, EntityRef subtype,
                                                               EntityRef value) {
  std::optional<std::vector<std::uint64_t>> key;
  if (!environment::substitutes_any() && site.known.empty())
    key = call_key(environment, site, declaration, subtype, value);
  if (key) {
    if (auto found = environment.repeated_calls.find(*key); found != environment.repeated_calls.end()) {
      if (found->second) return CompositeWord{found->second->first, found->second->second};
      key.reset();
    }
  }
  bool repeatable = false;
  auto computed =
      composite_of_declaration(environment, site, declaration, subtype, value, key ? &repeatable : nullptr);
  if (computed && key) {
    std::optional<std::pair<std::uint64_t, std::uint64_t>> remembered;
    if (repeatable) remembered.emplace(computed->data, computed->layout);
    environment.repeated_calls.emplace(std::move(*key), remembered);
  }
  return computed;
}

}  // namespace elaboration::function0
