// The temporary files that writers of an archive left beside it when they were killed before their rename.
#pragma once

#include <filesystem>

namespace archive {

// Removes the files named <file name>.<process id>.<counter>.<16 hex digits>.tmp beside `target` whose
// process no longer exists. Only a holder of the lock that every writer of the target takes calls it, so
// that no file of a writer at work is among them.
void remove_abandoned_temporaries(const std::filesystem::path& target);

}  // namespace archive
