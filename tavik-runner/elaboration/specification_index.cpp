// The index of the component specifications of a list of items.
#include "elaboration/specification_index.h"

#include <algorithm>

#include "lowering/environment/names.h"

namespace elaboration {

SpecificationIndex::SpecificationIndex(environment::NodeStore& store, ast_core::UnitId unit,
                                       const vhdl_ast::NodeList& items, SpecificationOf specification_of)
    : unit_(unit), items_(items.begin(), items.end()) {
  for (std::uint32_t position = 0; position < items_.size(); ++position) {
    const vhdl_ast::Node* item = store.vhdl_node(EntityRef{unit, items_[position]});
    std::optional<ast_core::NodeId> spec_id = item != nullptr ? specification_of(*item) : std::nullopt;
    if (!spec_id) continue;
    const vhdl_ast::Node* spec_node = store.vhdl_node(EntityRef{unit, *spec_id});
    const auto* spec = spec_node != nullptr ? spec_node->get_if<vhdl_ast::ComponentSpecification>() : nullptr;
    if (spec == nullptr) continue;
    EntityRef component = environment::try_name_target(store, EntityRef{unit, spec->component_name});
    switch (spec->labels.kind) {
      case vhdl_ast::NameListOrAll::Kind::All: {
        std::uint32_t& all = kinds_[component].all;
        all = std::min(all, position);
        break;
      }
      case vhdl_ast::NameListOrAll::Kind::Others: {
        std::uint32_t& others = kinds_[component].others;
        others = std::min(others, position);
        break;
      }
      case vhdl_ast::NameListOrAll::Kind::List:
        for (ast_core::NodeId id : spec->labels.names) {
          const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, id});
          const auto* name = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
          if (name != nullptr) labels_.try_emplace({component, name->identifier}, position);
        }
        break;
    }
  }
}

EntityRef SpecificationIndex::find(EntityRef component, names::Identifier label) const {
  auto kinds = kinds_.find(component);
  auto listed = labels_.find({component, label});
  std::uint32_t first = NONE;
  if (kinds != kinds_.end())
    first = listed != labels_.end() ? kinds->second.all : std::min(kinds->second.all, kinds->second.others);
  if (listed != labels_.end()) first = std::min(first, listed->second);
  return first == NONE ? EntityRef{} : EntityRef{unit_, items_[first]};
}

}  // namespace elaboration
