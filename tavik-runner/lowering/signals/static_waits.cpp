// Static waits of processes.
#include "lowering/signals/static_waits.h"

#include "lowering/environment/names.h"
#include "lowering/expressions/name_analyses.h"
#include "lowering/signals/signal_access.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace lowering::signals {

namespace {

using vhdl_ast::NodeKind;

// Whether the subtree holds a call, which elaboration cannot evaluate before the run.
bool holds_call(environment::NodeStore& store, EntityRef node) {
  std::vector<ast_core::NodeId> pending{node.node};
  while (!pending.empty()) {
    const vhdl_ast::Node* at = store.vhdl_node(EntityRef{node.unit, pending.back()});
    pending.pop_back();
    if (at == nullptr) return true;
    if (at->kind() == NodeKind::FunctionCall || at->kind() == NodeKind::CallFunction) return true;
    vhdl_ast::visit_children(*at, [&](ast_core::NodeId child) { pending.push_back(child); });
  }
  return false;
}

enum class NameRoot : std::uint8_t { Signal, OtherObject, Unknown };

// What the name, followed through its prefixes, reaches: a signal that elaboration created, another object
// (a constant, generic or loop or generate parameter, which a wait leaves out), or something else (an
// implicit signal, an alias of an external name), which only the code can find.
NameRoot name_root(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr || node->kind() == NodeKind::AttributeName) return NameRoot::Unknown;
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
    if (lowering.context.signals.contains(target)) return NameRoot::Signal;
    if (const vhdl_ast::Node* declaration = target.is_set() ? store.vhdl_node(target) : nullptr) {
      NodeKind kind = declaration->kind();
      if (kind == NodeKind::ConstantDeclaration || kind == NodeKind::VariableDeclaration ||
          kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::FileDeclaration ||
          kind == NodeKind::ParameterSpecification)
        return NameRoot::OtherObject;
    }
    std::optional<ast_core::NodeId> prefix = environment::part_prefix(*node);
    if (!prefix) return NameRoot::Unknown;
    name = EntityRef{name.unit, *prefix};
  }
  return NameRoot::Unknown;
}

// The names of the signals a static wait waits on, or none when the wait must compute them.
std::optional<std::vector<EntityRef>> static_names(FunctionLowering& lowering,
                                                   const std::vector<EntityRef>& names) {
  if (lowering.kind != FunctionLowering::Kind::Process || lowering.elaboration_mode) return std::nullopt;
  std::vector<EntityRef> signals;
  for (EntityRef name : names) {
    if (holds_call(lowering.context.store, name)) return std::nullopt;
    NameRoot root = name_root(lowering, name);
    if (root == NameRoot::Unknown) return std::nullopt;
    if (root == NameRoot::Signal) signals.push_back(name);
  }
  return signals;
}

}  // namespace

LoweringResult<std::optional<mir::Signals>> wait_triggers(FunctionLowering& lowering, mir::WaitSiteId site,
                                                          const std::vector<EntityRef>& names) {
  // A name read with an index that is not static stands for its longest static prefix, so the wait does
  // not evaluate that index: the branch that reads the name may never run.
  std::vector<EntityRef> prefixes;
  for (EntityRef name : names)
    prefixes.push_back(expressions::longest_static_prefix(lowering.context.store, name));
  std::optional<std::vector<EntityRef>> signals = static_names(lowering, prefixes);
  if (!signals) return wait_signals(lowering, names);
  lowering.static_waits.push_back({site, std::move(*signals)});
  return std::optional<mir::Signals>{};
}

}  // namespace lowering::signals
