// The state of one elaboration.
#include "elaboration/environment.h"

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
}

std::uint32_t Environment::add_scope(std::string path, std::string instance_name, EntityRef region,
                                     std::optional<std::uint32_t> parent) {
  // Entry 0 of each table stays pending: its scoped ID would be the all-ones word that names no entry.
  std::uint32_t scope_id = module.add_instance(runtime::module::ScopeTables::with_counts({1, 1, 1, 1, 1}));
  std::uint32_t index = static_cast<std::uint32_t>(lowering.scopes.size());
  module.set_instance_names(scope_id, {std::make_shared<const std::string>(path), instance_name,
                                       lowering::region_word(region), parent.value_or(0)});
  lowering.scopes.push_back({std::move(path), scope_id, std::move(instance_name), region, parent});
  return ~index;
}

std::uint32_t Environment::declaration_key(EntityRef declaration) {
  auto [found, inserted] =
      declaration_keys.try_emplace(declaration, static_cast<std::uint32_t>(declarations.size()));
  if (inserted) declarations.push_back(declaration);
  return found->second;
}

}  // namespace elaboration
