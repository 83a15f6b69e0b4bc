// The declarative part of a region.
#include "elaboration/declarations.h"

#include "elaboration/implicit_signals.h"
#include "elaboration/objects.h"
#include "elaboration/signals.h"
#include "lowering/calls/elaboration_order.h"
#include "vhdl/ast/node.h"

namespace elaboration {

using vhdl_ast::NodeKind;

namespace {

util::Result<util::Unit, ElaborationError> elaborate_items(Environment& environment, ast_core::UnitId unit,
                                                           const vhdl_ast::NodeList& items,
                                                           std::uint32_t scope, EntityRef owner) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(item);
    if (node == nullptr) continue;
    if (node->kind() == NodeKind::SignalDeclaration) {
      if (auto done = elaborate_signal(environment, item, scope); !done)
        return util::Err{std::move(done).error()};
      continue;
    }
    // A package declared in the region declares its signals in the region's scope.
    if (const auto* package = node->get_if<vhdl_ast::PackageDeclaration>();
        package != nullptr && package->generics.empty()) {
      if (auto done = elaborate_items(environment, unit, package->declarations, scope, owner); !done)
        return done;
      continue;
    }
    // A subprogram of the region may read implicit signals of the region's signals.
    if (node->kind() == NodeKind::SubprogramBody)
      if (auto done = elaborate_implicit_signals(environment, scope, item); !done) return done;
    if (auto done = elaborate_declaration(environment, item, scope, owner); !done) return done;
  }
  return util::Unit{};
}

}  // namespace

util::Result<util::Unit, ElaborationError> elaborate_declarations(Environment& environment,
                                                                  ast_core::UnitId unit,
                                                                  const vhdl_ast::NodeList& items,
                                                                  std::uint32_t scope, EntityRef owner) {
  lowering::calls::enter_unelaborated(environment.lowering, unit, items);
  util::Result<util::Unit, ElaborationError> done = elaborate_items(environment, unit, items, scope, owner);
  lowering::calls::leave_unelaborated(environment.lowering, unit, items);
  return done;
}

}  // namespace elaboration
