// The implicit signal GUARD of a guarded block.
#include "elaboration/guards.h"

#include "elaboration/external_names.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/ports.h"
#include "elaboration/signals.h"
#include "util/fatal.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

// The GUARD that analysis declared in the block's region.
EntityRef guard_signal(Environment& environment, EntityRef block) {
  const vhdl_ast::DesignUnit* unit = environment.store.unit(block.unit);
  const vhdl_ast::ScopeTable* names = unit != nullptr ? unit->declared_names(block.node) : nullptr;
  if (names == nullptr) return {};
  for (const vhdl_ast::ScopeEntry& entry : names->entries) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(entry.declaration);
    const auto* signal = node != nullptr ? node->get_if<vhdl_ast::ImplicitSignal>() : nullptr;
    if (signal != nullptr && signal->origin.ref == block) return entry.declaration;
  }
  return {};
}

}  // namespace

util::Result<util::Unit, ElaborationError> elaborate_guard(Environment& environment, std::uint32_t scope,
                                                           EntityRef block, ast_core::NodeId guard) {
  EntityRef declaration = guard_signal(environment, block);
  if (!declaration.is_set())
    return util::Err{environment.lowering.error_at(block, scope, "a guarded block has no GUARD signal")};
  EntityRef expression{block.unit, guard};
  if (auto implicit = elaborate_implicit_signals(environment, scope, expression); !implicit) return implicit;
  auto object = elaborate_signal(environment, declaration, scope);
  if (!object) return util::Err{std::move(object).error()};
  // An external name reaches GUARD as it reaches the block's declared signals.
  external_names::record_object(environment, scope, declaration);
  std::size_t process = environment.module.processes.size();
  if (auto driven = drive_from_expression(environment, scope, declaration, *object, expression); !driven)
    return driven;
  TAVIK_ASSERT(environment.module.processes.size() == process + 1, "a GUARD signal is driven by one process");
  // GUARD changes in the cycle in which a signal of its guard expression does.
  environment.module.processes[process].in_update = true;
  return util::Unit{};
}

}  // namespace elaboration
