// The state of one elaboration.
#include "elaboration/environment.h"

namespace elaboration {

Environment::Environment(const session::LibrarySession& session,
                         std::shared_ptr<runtime::module::Module> module_, const ElaborationOptions& options_)
    : store(session), module(std::move(module_)), lowering(store, *module), options(options_) {
  lowering.ieee_builtins = options.ieee_builtins_on;
  lowering.switches = options.pass_switches;
}

std::uint32_t Environment::add_scope(std::string path) {
  std::uint32_t scope_id = module->add_instance(runtime::module::ScopeTables{});
  std::uint32_t index = static_cast<std::uint32_t>(lowering.scopes.size());
  lowering.scopes.push_back({std::move(path), scope_id});
  return ~index;
}

}  // namespace elaboration
