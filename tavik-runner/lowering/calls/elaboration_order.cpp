// Requests of subprogram bodies that elaboration has not reached.
#include "lowering/calls/elaboration_order.h"

#include "vhdl/ast/node.h"

namespace lowering::calls {

namespace {

// Packages declared in declarative parts are searched this deep for bodies.
constexpr int NESTED_DEPTH = 16;

template <class F>
void for_each_body(environment::NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                   int depth, F&& f) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(item);
    if (node == nullptr) continue;
    if (node->kind() == vhdl_ast::NodeKind::SubprogramBody) f(item);
    if (const auto* nested = node->get_if<vhdl_ast::PackageBody>(); nested != nullptr && depth > 0)
      for_each_body(store, unit, nested->declarations, depth - 1, f);
  }
}

}  // namespace

void enter_unelaborated(LoweringContext& context, ast_core::UnitId unit, const vhdl_ast::NodeList& items) {
  for_each_body(context.store, unit, items, NESTED_DEPTH, [&](EntityRef body) {
    if (!context.subprograms.contains(body)) context.unelaborated_bodies.insert(body);
  });
}

void body_elaborated(LoweringContext& context, EntityRef body) { context.unelaborated_bodies.erase(body); }

void leave_unelaborated(LoweringContext& context, ast_core::UnitId unit, const vhdl_ast::NodeList& items) {
  if (context.unelaborated_bodies.empty()) return;
  for_each_body(context.store, unit, items, NESTED_DEPTH,
                [&](EntityRef body) { context.unelaborated_bodies.erase(body); });
}

WaitingBodies::~WaitingBodies() {
  std::vector<EntityRef>& pending = context_.pending_subprograms;
  pending.insert(pending.begin(), kept_.rbegin(), kept_.rend());
}

bool WaitingBodies::keeps(EntityRef body) {
  if (context_.unelaborated_bodies.empty() || !context_.unelaborated_bodies.contains(body)) return false;
  kept_.push_back(body);
  return true;
}

}  // namespace lowering::calls
