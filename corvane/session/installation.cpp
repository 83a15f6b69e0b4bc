// Entering design units read from a library archive into the session.
#include <algorithm>

#include "session/library_session.h"

namespace session {

FileKey LibrarySession::install_source_file(SourceFileRecord record) {
  LibraryKey library = record.library;
  std::optional<std::filesystem::path> path = record.path;
  FileKey key = files_.push(std::move(record));
  // Adding the same path again later replaces this file.
  if (path) file_paths_.insert_later(library, std::move(*path), key);
  return key;
}

UnitKey LibrarySession::install_analyzed_unit(UnitRecord record, SharedAnalyzedUnit analyzed) {
  TAVIK_ASSERT(analyzed && analyzed->unit, "an installed design unit is frozen");
  return push_installed_unit(std::move(record), std::move(analyzed));
}

UnitKey LibrarySession::push_installed_unit(UnitRecord record, SharedAnalyzedUnit analyzed) {
  if (record.sequence != NEVER_REPLACED && record.sequence >= next_sequence_)
    next_sequence_ = record.sequence + 1;
  if (record.sequence == NEVER_REPLACED) next_sequence_ = NEVER_REPLACED;
  // Another generation than the current one: always visible under textual visibility.
  record.generation = analysis_generation_ - 1;
  record.state = UnitState::Analysed;
  record.replaced_at = NEVER_REPLACED;
  record.superseded = false;
  UnitKey key = units_.push(std::move(record));
  TAVIK_ASSERT(analyzed_.push(std::move(analyzed)) == key, "a unit's key is its place in the unit table");
  dependents_.push({});
  return key;
}

void LibrarySession::enter_installed_units(std::span<const UnitKey> units, WorkList& work) {
  for (UnitKey unit : units) {
    const UnitRecord& record = units_[unit];
    Library& library = libraries_[record.library];
    library.archive_stamp.reset();
    if (UnitKey replaced = library.index.insert(record.name, unit)) work.push_back({replaced, false});
    take_missed_lookups(record.library, record.name, work);
    auto encoded = encoded_.find(unit);
    std::span<const UnitKey> dependencies =
        encoded != encoded_.end() ? encoded->second.dependencies : analyzed_[unit]->unit->dependencies();
    for (UnitKey dependency : dependencies)
      if (unit_exists(dependency)) dependents_[dependency].push_back(unit);
    std::vector<UnitKey>& file_units = files_[record.file].units;
    if (std::find(file_units.begin(), file_units.end(), unit) == file_units.end()) insert_unit_in_file(unit);
  }
  // An entity's architectures are listed in the order they were analysed, which the archive's order of
  // units does not keep (a file analysed again keeps its place among the files).
  std::vector<UnitKey> by_sequence(units.begin(), units.end());
  std::stable_sort(by_sequence.begin(), by_sequence.end(),
                   [&](UnitKey a, UnitKey b) { return units_[a].sequence < units_[b].sequence; });
  for (UnitKey unit : by_sequence) record_secondary_unit(unit);
}

WorkList LibrarySession::library_unit_pairs(LibraryKey library) const {
  WorkList work;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    const UnitRecord& record = units_[unit];
    if (record.library == library && record.state != UnitState::Removed) work.push_back({unit, false});
  }
  return work;
}

}  // namespace session
