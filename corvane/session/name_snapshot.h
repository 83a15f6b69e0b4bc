// A snapshot of the names of every library's analysed units, for the language server's index.
#pragma once

#include <unordered_map>
#include <vector>

#include "session/library_session.h"

namespace session {

struct LibraryNames {
  std::unordered_map<DesignUnitName, UnitKey, UnitNameHash> units;
  // The architectures of each entity, by analysis sequence number.
  std::unordered_map<OwnedIdentifier, std::vector<UnitKey>, IdentifierHash, IdentifierEqual> architectures;
};

// Per library, in library table order: the analysed units that hold their name in their library's index;
// units without a usable name are left out.
std::vector<LibraryNames> name_snapshot(const LibrarySession& session);

}  // namespace session
