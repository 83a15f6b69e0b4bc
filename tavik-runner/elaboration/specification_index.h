// The component specifications of one list of items (the items of a block configuration, the declarations
// of a region), indexed once so that each instance finds the item that binds it without a scan of the list:
// a design of thousands of configured instances looks each up in constant time.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast-core/names.h"
#include "lowering/environment/node_store.h"
#include "vhdl/ast/node.h"

namespace elaboration {

using ast_core::EntityRef;

class SpecificationIndex {
 public:
  // The node of an item's component specification; none for an item without one.
  using SpecificationOf = std::optional<ast_core::NodeId> (*)(const vhdl_ast::Node& item);

  // Indexes the items of `unit` whose component specifications `specification_of` gives.
  SpecificationIndex(environment::NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NodeList& items,
                     SpecificationOf specification_of);

  // The first item that names the instance `label` of `component`: by its label or `all`, or `others` when
  // no item names the label; none without one.
  EntityRef find(EntityRef component, names::Identifier label) const;

 private:
  static constexpr std::uint32_t NONE = UINT32_MAX;
  // The first item of the component naming `all` and the first naming `others`, by position.
  struct Kinds {
    std::uint32_t all = NONE;
    std::uint32_t others = NONE;
  };
  struct LabelHash {
    std::size_t operator()(const std::pair<EntityRef, names::Identifier>& key) const {
      return environment::EntityRefHash{}(key.first) * 31 + names::hash_value(key.second);
    }
  };

  ast_core::UnitId unit_;
  std::vector<ast_core::NodeId> items_;
  boost::unordered_flat_map<EntityRef, Kinds, environment::EntityRefHash> kinds_;
  // The first item that lists the label, by component and label.
  boost::unordered_flat_map<std::pair<EntityRef, names::Identifier>, std::uint32_t, LabelHash> labels_;
};

// The index of each list of items looked up so far, by the node that holds the list.
using SpecificationIndexes =
    boost::unordered_flat_map<EntityRef, SpecificationIndex, environment::EntityRefHash>;

}  // namespace elaboration
