#include "session/library_index.h"

#include <algorithm>

namespace session {
namespace {

template <class Table, class Key>
UnitKey replace(Table& table, Key&& key, UnitKey unit) {
  auto [it, inserted] = table.try_emplace(std::forward<Key>(key), unit);
  if (inserted) return UnitKey::none();
  return std::exchange(it->second, unit);
}

template <class Table, class Key>
UnitKey lookup(const Table& table, const Key& key) {
  if (table.empty()) return UnitKey::none();
  auto it = table.find(key);
  return it == table.end() ? UnitKey::none() : it->second;
}

template <class Table, class Key>
void erase_if_holder(Table& table, const Key& key, UnitKey unit) {
  auto it = table.find(key);
  if (it != table.end() && it->second == unit) table.erase(it);
}

}  // namespace

UnitKey LibraryIndex::insert(const DesignUnitName& name, UnitKey unit) {
  switch (name.form) {
    case DesignUnitName::Form::Primary:
      return replace(primary_units_, name.first, unit);
    case DesignUnitName::Form::Architecture:
      return replace(architectures_, std::make_pair(name.first, name.second), unit);
    case DesignUnitName::Form::PackageBody:
      return replace(package_bodies_, name.first, unit);
    case DesignUnitName::Form::None:
      erroneous_units_.push_back(unit);
      return UnitKey::none();
  }
  util::fatal("a design-unit name has one of four forms");
}

void LibraryIndex::remove(const DesignUnitName& name, UnitKey unit) {
  switch (name.form) {
    case DesignUnitName::Form::Primary:
      erase_if_holder(primary_units_, name.first, unit);
      break;
    case DesignUnitName::Form::Architecture:
      erase_if_holder(architectures_, std::make_pair(name.first, name.second), unit);
      break;
    case DesignUnitName::Form::PackageBody:
      erase_if_holder(package_bodies_, name.first, unit);
      break;
    case DesignUnitName::Form::None:
      std::erase(erroneous_units_, unit);
      break;
  }
  secondary_units_.erase(unit);
}

UnitKey LibraryIndex::find(const vhdl_ast::UnitName& name) const {
  switch (name.form) {
    case DesignUnitName::Form::Primary:
      return lookup(primary_units_, name.first);
    case DesignUnitName::Form::Architecture:
      if (architectures_.empty()) return UnitKey::none();
      return lookup(architectures_,
                    std::make_pair(OwnedIdentifier::of(name.first), OwnedIdentifier::of(name.second)));
    case DesignUnitName::Form::PackageBody:
      return lookup(package_bodies_, name.first);
    case DesignUnitName::Form::None:
      return UnitKey::none();
  }
  util::fatal("a design-unit name has one of four forms");
}

std::vector<UnitKey> LibraryIndex::find_by_identifier(names::Identifier identifier) const {
  std::vector<UnitKey> found;
  if (UnitKey unit = lookup(primary_units_, identifier)) found.push_back(unit);
  if (UnitKey unit = lookup(package_bodies_, identifier)) found.push_back(unit);
  return found;
}

std::vector<UnitKey> LibraryIndex::take_secondaries(UnitKey primary) {
  auto it = secondary_units_.find(primary);
  if (it == secondary_units_.end()) return {};
  std::vector<UnitKey> units = std::move(it->second);
  secondary_units_.erase(it);
  return units;
}

const std::vector<UnitKey>* LibraryIndex::secondaries(UnitKey primary) const {
  auto it = secondary_units_.find(primary);
  return it == secondary_units_.end() ? nullptr : &it->second;
}

}  // namespace session
