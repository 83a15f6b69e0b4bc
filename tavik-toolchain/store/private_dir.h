// Directories that only the current user may use, such as the one that holds the runners' server markers
// and their secrets.
#pragma once

#include <filesystem>

#include "store/store.h"
#include "util/result.h"

namespace store {

// Creates the directory (mode 0700) with its missing parents, or checks the one that exists: a real
// directory (not a symbolic link), owned by the effective user, with no access for group or others.
util::Status<StoreError> ensure_private_dir(const std::filesystem::path& directory);

// Where runners put their markers when no store is known: `$XDG_RUNTIME_DIR/tavik/hdl-sim` when that
// variable holds an absolute path, else `<temporary directory>/hdl-sim-<uid>`.
std::filesystem::path fallback_simulators_dir();

}  // namespace store
