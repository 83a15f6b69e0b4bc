#include "session/order/analysis_order.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "session/order/unit_order.h"

namespace order {
namespace {

using session::LibraryKey;
using session::LibrarySession;
using session::UnitKey;
using vhdl_ast::NodeId;

// The context items of a design unit's root, or none for an erroneous unit.
void for_each_context_item(const vhdl_ast::DesignUnit& unit, auto&& f) {
  if (!unit.root()) return;
  const vhdl_ast::Node& root = unit.node(unit.root());
  auto each = [&](const vhdl_ast::NodeList& list) {
    for (NodeId id : list) f(id);
  };
  if (const auto* p = root.get_if<vhdl_ast::EntityDeclaration>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::ArchitectureBody>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::ConfigurationDeclaration>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::PackageDeclaration>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::PackageBody>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::PackageInstantiationDeclaration>()) each(p->context_items);
  if (const auto* p = root.get_if<vhdl_ast::ContextDeclaration>()) {
    each(p->context_clause);
    each(p->items);
  }
}

// The dependency that one name of a use clause or context reference adds: library.unit[.more].
void add_named_dependency(const LibrarySession& session, const vhdl_ast::DesignUnit& unit, NodeId name,
                          LibraryKey own_library, std::vector<UnitKey>& dependencies) {
  const auto* selected = unit.node(name).get_if<vhdl_ast::SelectedName>();
  while (selected) {
    const vhdl_ast::Node& prefix = unit.node(selected->prefix);
    if (const auto* library_name = prefix.get_if<vhdl_ast::SimpleName>()) {
      if (selected->suffix_all || selected->suffix.kind != vhdl_ast::Designator::Kind::Identifier) return;
      names::Identifier library_id = library_name->identifier;
      LibraryKey library =
          library_id == names::Identifier::basic("WORK") ? own_library : session.find_library(library_id);
      add_primary_dependency(session, library, selected->suffix.identifier, dependencies);
      return;
    }
    selected = prefix.get_if<vhdl_ast::SelectedName>();
  }
}

}  // namespace

void add_primary_dependency(const LibrarySession& session, LibraryKey library, names::Identifier name,
                            std::vector<UnitKey>& dependencies) {
  if (!library) return;
  if (UnitKey found = session.library(library).index.find(vhdl_ast::UnitName::primary(name)))
    dependencies.push_back(found);
}

std::vector<UnitKey> unit_dependencies(const LibrarySession& session, UnitKey unit) {
  std::vector<UnitKey> dependencies;
  const session::UnitRecord& record = session.unit(unit);
  add_primary_dependency(session, session.find_library(names::Identifier::basic("STD")),
                         names::Identifier::basic("STANDARD"), dependencies);
  if (record.name.is_secondary())
    add_primary_dependency(session, record.library, record.name.first.view(), dependencies);
  const vhdl_parser::ParsedUnit* parsed = session.pending_unit(unit);
  if (!parsed) return dependencies;
  const vhdl_ast::DesignUnit& syntax = parsed->unit;
  for_each_context_item(syntax, [&](NodeId item) {
    const vhdl_ast::Node& node = syntax.node(item);
    const vhdl_ast::NodeList* list = nullptr;
    if (const auto* use = node.get_if<vhdl_ast::UseClause>()) list = &use->names;
    if (const auto* reference = node.get_if<vhdl_ast::ContextReference>()) list = &reference->names;
    if (!list) return;
    for (NodeId name : *list) add_named_dependency(session, syntax, name, record.library, dependencies);
  });
  return dependencies;
}

std::vector<UnitKey> analysis_order(const LibrarySession& session) {
  std::vector<UnitKey> units;
  units.reserve(session.pending().size());
  for (const auto& entry : session.pending()) units.push_back(entry.first);
  if (session.textual_order()) {
    sort_by_sequence(session, units);
    return units;
  }
  sort_by_position(session, units);

  std::unordered_map<UnitKey, std::uint32_t> in_degree;
  std::unordered_map<UnitKey, std::vector<UnitKey>> dependents;
  std::unordered_map<UnitKey, std::vector<UnitKey>> dependencies;
  in_degree.reserve(units.size());
  for (UnitKey unit : units) in_degree[unit] = 0;
  for (UnitKey unit : units) {
    std::vector<UnitKey> gathered = unit_dependencies(session, unit);
    sort_by_position(session, gathered);
    gathered.erase(std::unique(gathered.begin(), gathered.end()), gathered.end());
    for (UnitKey dependency : gathered) {
      if (dependency == unit || !in_degree.contains(dependency)) continue;
      dependents[dependency].push_back(unit);
      dependencies[unit].push_back(dependency);
      ++in_degree[unit];
    }
  }

  std::vector<UnitPosition> ready;
  for (UnitKey unit : units)
    if (in_degree[unit] == 0) ready.push_back(position_of(session, unit));
  ReadyQueue queue(std::move(ready));
  std::unordered_set<UnitKey> placed;
  std::vector<UnitKey> output;
  output.reserve(units.size());
  std::size_t cursor = 0;
  while (output.size() < units.size()) {
    while (auto first = queue.pop()) {
      UnitKey unit = first->unit;
      if (!placed.insert(unit).second) continue;
      output.push_back(unit);
      if (auto it = dependents.find(unit); it != dependents.end())
        for (UnitKey dependent : it->second) {
          std::uint32_t& count = in_degree[dependent];
          if (count > 0 && --count == 0) queue.push(session, dependent);
        }
    }
    if (output.size() == units.size()) break;
    // A cycle, or units waiting on one: walk from the first unplaced unit along unplaced dependencies.
    while (placed.contains(units[cursor])) ++cursor;
    std::vector<UnitKey> path{units[cursor]};
    std::unordered_map<UnitKey, std::size_t> on_path{{units[cursor], 0}};
    UnitKey chosen;
    for (;;) {
      UnitKey current = path.back();
      UnitKey next;
      if (auto it = dependencies.find(current); it != dependencies.end())
        for (UnitKey dependency : it->second)
          if (!placed.contains(dependency)) {
            next = dependency;
            break;
          }
      if (!next) {
        chosen = current;
        break;
      }
      if (auto seen = on_path.find(next); seen != on_path.end()) {
        chosen = *std::min_element(path.begin() + static_cast<std::ptrdiff_t>(seen->second), path.end(),
                                   [&](UnitKey a, UnitKey b) { return position_before(session, a, b); });
        break;
      }
      on_path.emplace(next, path.size());
      path.push_back(next);
    }
    in_degree[chosen] = 0;
    queue.push(session, chosen);
  }
  return output;
}

}  // namespace order
