#include "vhdl/analyzer/name_binding.h"

#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

void add_unique(Candidates& list, EntityRef entity) {
  for (EntityRef present : list)
    if (present == entity) return;
  list.push_back(entity);
}

void add_from_table(const vhdl_ast::ScopeTable* table, const Designator& designator, Candidates& out) {
  if (table == nullptr) return;
  for (const vhdl_ast::ScopeEntry& entry : table->entries)
    if (same_designator(entry.designator, designator)) add_unique(out, entry.declaration);
}

}  // namespace

Candidates select_in_construct(Context& context, EntityRef construct, const Designator& designator) {
  Candidates out;
  context.ensure_loaded(construct.unit);
  construct = unalias(context, construct);
  const Node& node = context.node(construct);
  if (const auto* library = node.get_if<vhdl_ast::LibraryReference>()) {
    if (designator.kind != Designator::Kind::Identifier) return out;
    UnitId unit =
        context.loader().unit_by_name(library->library, vhdl_ast::UnitName::primary(designator.identifier));
    if (!unit.is_some()) return out;
    auto loaded = context.load_unit(unit);
    if (loaded.ok()) out.push_back(loaded.value());
    return out;
  }
  // A construct whose region is still open is searched in its live table.
  if (DeclarativeRegion* open = context.regions().find_owned(construct)) {
    for (EntityRef entity : open->lookup(designator)) add_unique(out, entity);
    return out;
  }
  const vhdl_ast::DesignUnit* unit = context.unit(construct.unit);
  if (unit == nullptr || construct.node.index() >= unit->size()) return out;
  add_from_table(unit->declared_names(construct.node), designator, out);
  return out;
}

Candidates visible_declarations(Context& context, const Designator& designator) {
  Candidates out;
  std::span<DeclarativeRegion> regions = context.regions().regions();
  for (std::size_t i = regions.size(); i-- > 0;) {
    const DeclarativeRegion& region = regions[i];
    bool in_progress = false;
    for (const DeclarationInProgress& entry : region.in_progress)
      if (same_designator(entry.designator, designator)) in_progress = true;
    if (in_progress) return out;
    std::span<const EntityRef> entries = region.lookup(designator);
    bool hides = false;
    for (EntityRef entity : entries) {
      add_unique(out, entity);
      if (!is_overloadable(context, entity)) hides = true;
    }
    if (hides) return out;
  }
  if (!out.empty()) return out;
  for (std::size_t i = regions.size(); i-- > 0;) {
    // Copy the items: loading a unit may touch the region stack.
    std::vector<UseItem> items = context.regions().regions()[i].use_items;
    for (const UseItem& item : items) {
      switch (item.kind) {
        case UseItem::Kind::Named:
          for (const RegionDeclaration& entry : item.named)
            if (same_designator(entry.designator, designator)) add_unique(out, entry.entity);
          break;
        case UseItem::Kind::Members:
          for (EntityRef entity : select_in_construct(context, item.members, designator))
            add_unique(out, entity);
          break;
        case UseItem::Kind::Library: {
          if (designator.kind != Designator::Kind::Identifier) break;
          UnitId unit =
              context.loader().unit_by_name(item.library, vhdl_ast::UnitName::primary(designator.identifier));
          if (!unit.is_some()) break;
          auto loaded = context.load_unit(unit);
          if (loaded.ok()) add_unique(out, loaded.value());
          break;
        }
      }
    }
  }
  return out;
}

void set_name_target(Context& context, NodeId name, EntityRef target) {
  vhdl_ast::Node& node = context.current().node_mut(name);
  node.visit([&](auto& payload) {
    if constexpr (requires { payload.target; }) {
      if constexpr (std::is_same_v<decltype(payload.target), EntityRef>) payload.target = target;
    }
  });
}

namespace {

constexpr int MAX_PREFIX_DEPTH = 32;

EntityRef bind_at_depth(Context& context, NodeId name, int depth) {
  if (depth > MAX_PREFIX_DEPTH) return EntityRef{};
  const Node& node = context.node(name);
  Candidates candidates;
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) {
    candidates = visible_declarations(context, Designator::of(simple->identifier));
  } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (selected->suffix_all) return EntityRef{};
    Designator suffix = selected->suffix;
    NodeId prefix_id = selected->prefix;
    EntityRef prefix = bind_at_depth(context, prefix_id, depth + 1);
    if (!prefix.is_set()) return EntityRef{};
    candidates = select_in_construct(context, prefix, suffix);
  } else if (const auto* op = node.get_if<vhdl_ast::OperatorSymbol>()) {
    candidates = visible_declarations(context, Designator::of_operator(op->op));
  } else if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>()) {
    candidates = visible_declarations(context, Designator::of_character(character->character));
  } else {
    return EntityRef{};
  }
  if (candidates.size() != 1) return EntityRef{};
  set_name_target(context, name, candidates[0]);
  return candidates[0];
}

}  // namespace

EntityRef bind_name_by_lookup(Context& context, NodeId name) { return bind_at_depth(context, name, 0); }

}  // namespace vhdl_analyzer
