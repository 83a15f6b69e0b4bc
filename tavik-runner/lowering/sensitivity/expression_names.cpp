#include "lowering/sensitivity/expression_names.h"

#include <algorithm>
#include <unordered_set>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/sensitivity/signal_attributes.h"
#include "lowering/sensitivity/target_reads.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/traversal.h"

namespace lowering::sensitivity {

namespace {

using vhdl_ast::NodeKind;

// A chain of prefixes visits each node of its unit at most once.
std::size_t chain_limit(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::DesignUnit* unit = store.unit(name.unit);
  return unit != nullptr ? unit->size() : 0;
}

bool denotes_object(environment::NodeStore& store, EntityRef at, const vhdl_ast::Node& node) {
  switch (node.kind()) {
    case NodeKind::SimpleName:
    case NodeKind::OperatorSymbol:
    case NodeKind::CharacterLiteral:
    case NodeKind::SelectedName:
    case NodeKind::ApplyArguments:
    case NodeKind::IndexedName:
    case NodeKind::Slicing:
    case NodeKind::SliceName:
      return environment::is_object(store, environment::try_name_target(store, at));
    case NodeKind::ExternalName:
      return true;
    case NodeKind::AttributeName: {
      // The prefix of a signal-valued attribute may be such an attribute again.
      const vhdl_ast::Node* name = &node;
      std::size_t limit = chain_limit(store, at);
      for (std::size_t step = 0; step < limit; ++step) {
        const auto& attribute = name->get<vhdl_ast::AttributeName>();
        if (!is_signal_attribute(attribute.attribute)) return false;
        at.node = attribute.prefix;
        name = store.vhdl_node(at);
        if (name == nullptr) return false;
        if (name->kind() != NodeKind::AttributeName)
          return environment::is_object(store, environment::try_name_target(store, at));
      }
      return false;
    }
    default:
      return false;
  }
}

// What an object name reads inside it: the parameters of signal-valued attributes, then the reads of the
// name below them.
void inner_reads(environment::NodeStore& store, EntityRef name, std::vector<EntityRef>& reads) {
  std::size_t limit = chain_limit(store, name);
  for (std::size_t step = 0; step < limit; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
    if (attribute == nullptr) break;
    if (attribute->expression.is_some()) reads.push_back(EntityRef{name.unit, attribute->expression});
    name.node = attribute->prefix;
  }
  target_reads(store, name, reads);
}

}  // namespace

void expression_names(environment::NodeStore& store, EntityRef node, std::vector<EntityRef>& list) {
  std::unordered_set<EntityRef, environment::EntityRefHash> listed(list.begin(), list.end());
  std::vector<EntityRef> stack{node};
  std::vector<EntityRef> reads;
  while (!stack.empty()) {
    EntityRef at = stack.back();
    stack.pop_back();
    const vhdl_ast::Node* record = store.vhdl_node(at);
    if (record == nullptr) continue;
    std::size_t first = stack.size();
    if (denotes_object(store, at, *record)) {
      if (!listed.insert(at).second) continue;
      list.push_back(at);
      reads.clear();
      inner_reads(store, at, reads);
      stack.insert(stack.end(), reads.begin(), reads.end());
    } else {
      vhdl_ast::visit_children(*record, [&](vhdl_ast::NodeId child) {
        stack.push_back(EntityRef{at.unit, child});
      });
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
}

}  // namespace lowering::sensitivity
