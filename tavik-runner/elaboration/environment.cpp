// The state of one elaboration.
#include "elaboration/environment.h"

#include <string>
#include <utility>

#include "elaboration/external_names.h"
#include "elaboration/function0/pure_calls.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"

namespace elaboration {

Environment::Environment(const session::LibrarySession& session,
                         std::unique_ptr<runtime::module::Module> module_, const ElaborationOptions& options_)
    : store(session),
      design(std::move(module_)),
      module(*design.module),
      lowering(store, module),
      options(options_) {
  lowering.ieee_builtins = options.ieee_builtins_on;
  lowering.switches = options.pass_switches;
  lowering.region_heads = options.jit_enabled;
  design.switches = options.pass_switches;
  lowering.call_folder = {this, function0::fold_pure_call};
  external_names.recording = elaboration::external_names::may_be_written(session);
}

runtime::module::ScopeTables Environment::fresh_tables() {
  // Entry 0 of each table stays pending: its scoped ID would be the all-ones word that names no entry. The
  // variable table holds it only once the scope has a variable of its own (`append_variable`): most never do.
  return runtime::module::ScopeTables::with_counts({1, 1, 1, 0, 1});
}

std::uint32_t Environment::add_root_scope(std::string_view path, std::string_view instance_name,
                                          EntityRef region) {
  std::uint32_t scope_id = module.add_instance(fresh_tables());
  module.set_instance_names(scope_id, path, instance_name, lowering::region_word(region), 0);
  return scope_id;
}

std::uint32_t Environment::add_inner_scope(std::string_view path_text, std::string_view instance_text,
                                           EntityRef region, std::uint32_t parent,
                                           runtime::module::ScopeTables tables) {
  std::uint32_t scope_id = module.add_instance(std::move(tables));
  module.set_inner_instance_names(scope_id, path_text, instance_text, lowering::region_word(region), parent);
  return scope_id;
}

design::InstanceId Environment::add_instance_entry(design::InstanceId parent,
                                                   design::InstanceId lexical_parent, std::uint32_t scope) {
  return design.instances.create_entry(parent, lexical_parent, scope);
}

std::uint32_t Environment::declaration_key(EntityRef declaration) {
  auto [found, inserted] =
      declaration_keys.try_emplace(declaration, static_cast<std::uint32_t>(declarations.size()));
  if (inserted) declarations.push_back(declaration);
  return found->second;
}

Environment::NameTargets Environment::name_targets(EntityRef name) {
  bool kept = !environment::substitutes_any();
  if (kept)
    if (auto found = kept_name_targets.find(name); found != kept_name_targets.end()) return found->second;
  EntityRef target = environment::try_name_target(store, name);
  NameTargets targets{target, environment::follow_aliases(store, target)};
  if (kept && target.is_set()) kept_name_targets.emplace(name, targets);
  return targets;
}

EntityRef Environment::conversion_operand(EntityRef actual) {
  bool kept = !environment::substitutes_any() && store.vhdl_node(actual) != nullptr;
  if (kept)
    if (auto found = kept_conversion_operands.find(actual); found != kept_conversion_operands.end())
      return found->second;
  EntityRef operand = environment::conversion_operand(store, actual);
  if (kept) kept_conversion_operands.emplace(actual, operand);
  return operand;
}

}  // namespace elaboration
