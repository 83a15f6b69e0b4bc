#include "lowering/sensitivity/target_reads.h"

#include "lowering/environment/generic_substitution.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::sensitivity {

namespace {

using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;

void append_argument(environment::NodeStore& store, EntityRef argument, std::vector<EntityRef>& reads) {
  const vhdl_ast::Node* node = store.vhdl_node(argument);
  if (node == nullptr) return;
  if (const auto* association = node->get_if<vhdl_ast::AssociationElement>())
    argument.node = association->actual;
  if (argument.node.is_some()) reads.push_back(argument);
}

bool selects_record_element(environment::NodeStore& store, EntityRef name) {
  EntityRef target = environment::substitute(vhdl_analyzer::name_target(store.context(), name));
  const vhdl_ast::Node* node = target.is_set() ? store.vhdl_node(target) : nullptr;
  return node != nullptr && node->kind() == NodeKind::ElementDeclaration;
}

}  // namespace

void target_reads(environment::NodeStore& store, EntityRef target, std::vector<EntityRef>& reads) {
  const vhdl_ast::DesignUnit* unit = store.unit(target.unit);
  if (unit == nullptr) return;
  // A prefix chain visits each node of the unit at most once.
  for (std::size_t step = 0; step <= unit->size(); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(target);
    if (node == nullptr) return;
    switch (node->kind()) {
      case NodeKind::ApplyArguments: {
        const auto& apply = node->get<vhdl_ast::ApplyArguments>();
        for (NodeId argument : apply.arguments)
          append_argument(store, EntityRef{target.unit, argument}, reads);
        target.node = apply.prefix;
        break;
      }
      case NodeKind::IndexedName: {
        const auto& indexed = node->get<vhdl_ast::IndexedName>();
        for (NodeId index : indexed.indexes) reads.push_back(EntityRef{target.unit, index});
        target.node = indexed.prefix;
        break;
      }
      case NodeKind::Slicing: {
        const auto& slicing = node->get<vhdl_ast::Slicing>();
        if (slicing.range.is_some()) reads.push_back(EntityRef{target.unit, slicing.range});
        target.node = slicing.prefix;
        break;
      }
      case NodeKind::SliceName: {
        const auto& slice = node->get<vhdl_ast::SliceName>();
        if (slice.range.is_some()) reads.push_back(EntityRef{target.unit, slice.range});
        target.node = slice.prefix;
        break;
      }
      case NodeKind::SelectedName:
        if (!selects_record_element(store, target)) return;
        target.node = node->get<vhdl_ast::SelectedName>().prefix;
        break;
      default:
        return;
    }
  }
}

}  // namespace lowering::sensitivity
