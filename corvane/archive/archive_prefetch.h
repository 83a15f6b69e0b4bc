// Reading archive files ahead of the reads that will want them: expanding an archive takes milliseconds
// (IEEE), so a caller that knows which archives a session reads next has them read on another thread
// meanwhile.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "archive/archive_file.h"
#include "archive/error.h"
#include "util/result.h"

namespace archive {

// Called on the reading thread with each archive it read; names the archives to read after it.
using PrefetchFollowUp = std::function<std::vector<std::filesystem::path>(const ArchiveImage&)>;

// Starts a thread that reads the archive files one after the other, then those that `follow_up` names for
// each archive read, until none is left. A later read_archive_file of one of these paths takes the reading,
// waiting for it while it is under way, when the file is still the one that was read; a path whose reading
// has not begun is read by the caller itself. Readings that no read takes are kept until the process ends.
// Nothing happens when the thread cannot be started.
void prefetch_archive_files(std::vector<std::filesystem::path> paths, PrefetchFollowUp follow_up);

// The prefetched reading of the path (without the check of the expected library name), when there is one of
// the file as it is now. It is handed out once.
std::optional<util::Result<ArchiveImage, ArchiveError>> take_prefetched_archive(
    const std::filesystem::path& path);

}  // namespace archive
