#include "vhdl/ast/traversal.h"

namespace vhdl_ast {

namespace traversal_detail {

ScopeTable* empty_scope_table() {
  // Shared and never written: analysis replaces the pointer when it adds entries.
  static ScopeTable table{ArenaArray<ScopeEntry>{nullptr, 0, true}};
  return &table;
}

}  // namespace traversal_detail

void fill_unset_references(Node& node, EntityRef r) {
  auto ignore = [] {};
  node.visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) { traversal_detail::unset(field, r, true, ignore); });
  });
}

}  // namespace vhdl_ast
