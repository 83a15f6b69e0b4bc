// The architectures that the library session records for an entity of a library.
#include "lowering/environment/entity_architectures.h"

#include "session/library_session.h"

namespace environment {

std::vector<UnitId> entity_architectures(const NodeStore& store, LibraryId library,
                                         names::Identifier entity) {
  const session::LibrarySession& session = store.session();
  std::vector<UnitId> found;
  if (!library.is_some() || library.index() >= session.library_count()) return found;
  const session::LibraryIndex& index = session.library(library).index;
  UnitId primary = index.find(session::DesignUnitName::primary(entity));
  // The session appends each secondary unit to its primary unit's list when the unit has been analysed.
  const std::vector<UnitId>* secondaries = primary ? index.secondaries(primary) : nullptr;
  if (secondaries == nullptr) return found;
  for (UnitId unit : *secondaries) {
    const session::UnitRecord& record = session.unit(unit);
    if (record.state != session::UnitState::Analysed) continue;
    if (record.name.form != session::DesignUnitName::Form::Architecture) continue;
    if (index.find(record.name) != unit) continue;
    found.push_back(unit);
  }
  return found;
}

}  // namespace environment
