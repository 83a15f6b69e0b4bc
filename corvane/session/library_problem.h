// A library that loading met trouble with: the stale units its archive dropped, the error met, or the
// reason a built-in library was analysed in memory instead of coming from its cache.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "archive/error.h"
#include "archive/library_reader.h"
#include "session/unit_name.h"

namespace session {

struct BuiltinInMemory {
  std::string warning;
};

struct LibraryProblem {
  OwnedIdentifier library;
  std::variant<std::vector<archive::StaleReason>, archive::ArchiveError, BuiltinInMemory> problem;
};

}  // namespace session
