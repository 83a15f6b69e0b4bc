#include "session/query/design_units.h"

#include <algorithm>

#include "session/query/unit_collections.h"

namespace session {

std::shared_ptr<const DesignUnits> DesignUnits::build(const LibrarySession& session,
                                                      std::span<const OwnedIdentifier> builtin_names) {
  auto index = std::make_shared<DesignUnits>();
  for (std::size_t i = 0; i < session.library_count(); ++i) {
    const OwnedIdentifier& name = session.library(LibraryKey::from_index(i)).name;
    index->library_names_.push_back(name);
  }
  index->units_.resize(session.unit_count());
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    UnitKey key = UnitKey::from_index(i);
    const SharedAnalyzedUnit& analyzed = session.analyzed(key);
    if (!analyzed || !analyzed->unit) continue;
    const UnitRecord& record = session.unit(key);
    index->sequence_of_[key] = record.sequence;
    index->units_[i] = Slot{SlotKind::Vhdl, analyzed->unit};
    if (record.name.is_erroneous()) continue;
    if (session.library(record.library).index.find(record.name) != key) continue;
    LibraryUnits& entry = index->unit_index_[record.library];
    entry.by_name.emplace(record.name, key);
    if (record.name.form == DesignUnitName::Form::Architecture)
      entry.architectures[record.name.first].push_back(key);
  }
  for (auto& [library, entry] : index->unit_index_)
    for (auto& [entity, list] : entry.architectures)
      std::ranges::sort(list, [&](UnitKey a, UnitKey b) {
        std::uint64_t sa = index->sequence_of_[a], sb = index->sequence_of_[b];
        return sa != sb ? sa < sb : a.index() < b.index();
      });
  for (std::size_t i = 0; i < index->library_names_.size(); ++i)
    index->libraries_by_name_.emplace(index->library_names_[i], LibraryKey::from_index(i));
  for (const OwnedIdentifier& name : builtin_names)
    if (LibraryKey key = index->library_by_name(name.view())) index->builtin_libraries_.insert(key);
  index->caches_ = std::make_unique<UnitCache[]>(index->units_.size());
  return index;
}

LibraryKey DesignUnits::library_by_name(names::Identifier name) const {
  auto it = libraries_by_name_.find(name);
  return it == libraries_by_name_.end() ? LibraryKey::none() : it->second;
}

UnitKey DesignUnits::unit_by_name(LibraryKey library, const DesignUnitName& name) const {
  auto entry = unit_index_.find(library);
  if (entry == unit_index_.end()) return UnitKey::none();
  auto it = entry->second.by_name.find(name);
  return it == entry->second.by_name.end() ? UnitKey::none() : it->second;
}

std::span<const UnitKey> DesignUnits::architectures_of(LibraryKey library, names::Identifier entity) const {
  auto entry = unit_index_.find(library);
  if (entry == unit_index_.end()) return {};
  auto it = entry->second.architectures.find(entity);
  if (it == entry->second.architectures.end()) return {};
  return it->second;
}

UnitKey DesignUnits::architecture_named(UnitKey unit, NodeId entity, names::Identifier architecture) const {
  const vhdl_ast::Node* node = node_of(unit, entity);
  const auto* declaration = node ? node->get_if<vhdl_ast::EntityDeclaration>() : nullptr;
  if (!declaration || declaration->name.kind != vhdl_ast::Designator::Kind::Identifier)
    return UnitKey::none();
  DesignUnitName name =
      DesignUnitName::of(vhdl_ast::UnitName::architecture(declaration->name.identifier, architecture));
  UnitKey found = unit_by_name(unit_slot(unit)->library(), name);
  return unit_slot(found) ? found : UnitKey::none();
}

DeclarationRef DesignUnits::instantiated_architecture(UnitKey unit, NodeId node) const {
  DeclarationRef none{UnitKey::none(), NodeId::from_index(0)};
  const vhdl_ast::Node* found = node_of(unit, node);
  if (!found) return none;
  NodeId entity_name;
  names::Identifier architecture;
  if (const auto* instance = found->get_if<vhdl_ast::ComponentInstantiationStatement>()) {
    if (instance->unit.kind != vhdl_ast::InstantiatedUnit::Kind::Entity) return none;
    entity_name = instance->unit.name;
    architecture = instance->unit.architecture;
  } else if (const auto* aspect = found->get_if<vhdl_ast::EntityAspectEntity>()) {
    entity_name = aspect->entity_name;
    architecture = aspect->architecture;
  } else {
    return none;
  }
  if (architecture.empty() || !node_of(unit, entity_name)) return none;
  std::optional<DeclarationRef> entity = resolved_declaration(*unit_slot(unit), entity_name);
  if (!entity) return none;
  return {architecture_named(entity->unit, entity->node, architecture), NodeId::from_index(0)};
}

const vhdl_ast::DesignUnit* DesignUnits::unit_slot(UnitKey unit) const {
  if (!unit || unit.index() >= units_.size()) return nullptr;
  const Slot& slot = units_[unit.index()];
  return slot.kind == SlotKind::Vhdl ? slot.unit.get() : nullptr;
}

const vhdl_ast::Node* DesignUnits::node_of(UnitKey unit, NodeId node) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  if (!design_unit || !node || node.index() >= design_unit->size()) return nullptr;
  return &design_unit->node(node);
}

const source::file::SourceFile* DesignUnits::source_of(UnitKey unit) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  return design_unit ? design_unit->source_file() : nullptr;
}

std::uint64_t DesignUnits::sequence_of(UnitKey unit) const {
  auto it = sequence_of_.find(unit);
  return it == sequence_of_.end() ? 0 : it->second;
}

source::file::Span DesignUnits::root_span(UnitKey unit) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  if (!design_unit || design_unit->size() == 0) return {};
  return design_unit->span(NodeId::from_index(0));
}

UnitKey DesignUnits::unit_at(std::span<const UnitKey> units, std::uint32_t offset) const {
  for (UnitKey unit : units) {
    if (!unit_slot(unit)) continue;
    source::file::Span span = root_span(unit);
    if (span.start <= offset && offset < span.end) return unit;
  }
  for (UnitKey unit : units)
    if (unit_slot(unit) && root_span(unit).end == offset) return unit;
  return UnitKey::none();
}

DesignUnits::UnitCache* DesignUnits::cache(UnitKey unit) const {
  if (!unit_slot(unit)) return nullptr;
  return &caches_[unit.index()];
}

std::span<const Occurrence> DesignUnits::occurrences(UnitKey unit) const {
  UnitCache* entry = cache(unit);
  if (!entry) return {};
  std::call_once(entry->occurrences_once,
                 [&] { entry->occurrences = ide::unit_occurrences(*this, unit, *unit_slot(unit)); });
  return entry->occurrences;
}

std::vector<Occurrence> DesignUnits::occurrences_at(UnitKey unit, std::uint32_t offset) const {
  return ide::occurrences_at(occurrences(unit), offset);
}

std::span<const UnitSymbol> DesignUnits::symbols(UnitKey unit) const {
  UnitCache* entry = cache(unit);
  if (!entry) return {};
  std::call_once(entry->symbols_once,
                 [&] { entry->symbols = ide::unit_symbols(*this, unit, *unit_slot(unit)); });
  return entry->symbols;
}

std::span<const Target> DesignUnits::targets(UnitKey unit) const {
  UnitCache* entry = cache(unit);
  if (!entry) return {};
  std::span<const Occurrence> found = occurrences(unit);
  std::call_once(entry->targets_once, [&] {
    entry->targets.reserve(found.size());
    for (const Occurrence& occurrence : found) entry->targets.push_back(follow_occurrence(occurrence));
  });
  return entry->targets;
}

const CompletionMaps& DesignUnits::completion_maps(UnitKey unit) const {
  static const CompletionMaps EMPTY;
  UnitCache* entry = cache(unit);
  if (!entry) return EMPTY;
  std::call_once(entry->maps_once,
                 [&] { entry->maps = ide::completion_maps(*this, unit, *unit_slot(unit)); });
  return entry->maps;
}

const std::unordered_map<UnitKey, std::vector<UnitKey>>& DesignUnits::dependents() const {
  std::call_once(dependents_once_, [&] {
    for (std::size_t i = 0; i < units_.size(); ++i) {
      UnitKey key = UnitKey::from_index(i);
      const vhdl_ast::DesignUnit* design_unit = unit_slot(key);
      if (!design_unit) continue;
      for (UnitKey dependency : design_unit->dependencies()) dependents_[dependency].push_back(key);
    }
  });
  return dependents_;
}

}  // namespace session
