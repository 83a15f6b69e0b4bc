#include "session/name_snapshot.h"

#include <algorithm>

namespace session {

std::vector<LibraryNames> name_snapshot(const LibrarySession& session) {
  std::vector<LibraryNames> libraries(session.library_count());
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    const UnitRecord& record = session.unit(unit);
    if (record.state != UnitState::Analysed || record.name.is_erroneous()) continue;
    if (session.library(record.library).index.find(record.name) != unit) continue;
    LibraryNames& names = libraries[record.library.index()];
    names.units.emplace(record.name, unit);
    if (record.name.form == DesignUnitName::Form::Architecture)
      names.architectures[record.name.first].push_back(unit);
  }
  for (LibraryNames& names : libraries)
    for (auto& [entity, units] : names.architectures)
      if (units.size() > 1)
        std::sort(units.begin(), units.end(),
                  [&](UnitKey a, UnitKey b) { return session.unit(a).sequence < session.unit(b).sequence; });
  return libraries;
}

}  // namespace session
