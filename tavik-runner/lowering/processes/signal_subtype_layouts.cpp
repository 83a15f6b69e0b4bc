// Layouts of a process's subtypes taken from the signals of its instance.
#include "lowering/processes/signal_subtype_layouts.h"

#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/shape.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

namespace {

// The subtype that the node stands for without adding a constraint or a resolution: a bare type mark and
// a subtype declaration of one lead to the subtype they name, so that `signal r : t` and `variable v : t`
// meet at `t`.
EntityRef named_subtype(environment::NodeStore& store, EntityRef subtype) {
  constexpr int MAX_STEPS = 16;
  for (int step = 0; step < MAX_STEPS && subtype.is_set(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(subtype);
    if (node == nullptr) return subtype;
    EntityRef next;
    if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
        indication != nullptr && !indication->constraint.is_some() &&
        !indication->resolution_indication.is_some()) {
      next = vhdl_analyzer::name_target(store.context(), EntityRef{subtype.unit, indication->type_mark});
    } else if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      next = EntityRef{subtype.unit, declaration->subtype};
    }
    if (!next.is_set()) return subtype;
    subtype = next;
  }
  return subtype;
}

}  // namespace

void collect_signal_subtype_layouts(FunctionLowering& lowering, EntityRef process) {
  LoweringContext& context = lowering.context;
  if (environment::substitutes_any()) return;
  // Listed by the process's shape, which the search for a shared function makes before lowering it.
  auto names = context.process_names.find(process);
  if (names == context.process_names.end() || !names->second) return;
  environment::NodeStore& store = context.store;
  for (EntityRef name : *names->second) {
    auto signal = context.signals.find(name);
    if (signal == context.signals.end()) continue;
    std::uint64_t layout = signal->second.value_layout;
    if (layout == 0 || layout == SignalSlot::LAYOUT_IN_ENTRY ||
        mir::layouts::region_of(layout) != mir::layouts::REGION_READ_ONLY)
      continue;
    // A port's layout may come from its actual; a signal declaration's is its own subtype's.
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr || node->kind() != vhdl_ast::NodeKind::SignalDeclaration) continue;
    EntityRef subtype = values::object_subtype(store, name);
    if (!subtype.is_set()) continue;
    auto open = layouts::is_unconstrained(store, subtype);
    if (!open.ok() || *open) continue;
    lowering.signal_subtype_layouts.try_emplace(named_subtype(store, subtype), layout);
  }
}

std::optional<std::uint64_t> signal_subtype_layout(FunctionLowering& lowering, EntityRef subtype) {
  if (lowering.signal_subtype_layouts.empty()) return std::nullopt;
  auto found = lowering.signal_subtype_layouts.find(named_subtype(lowering.context.store, subtype));
  if (found == lowering.signal_subtype_layouts.end()) return std::nullopt;
  return found->second;
}

}  // namespace lowering::processes
