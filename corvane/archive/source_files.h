// Where an archive records its source files: paths relative to the archive's folder where possible,
// absolute paths otherwise, built-in sources by name.
#pragma once

#include <filesystem>
#include <optional>

#include "archive/library_record.h"
#include "source/file.h"

namespace archive {

// The path as components below `base` (".." to climb), or as an absolute text when the two share no
// leading component or a remaining component is no plain name; none when the path is not valid text.
std::optional<FileLocation> relative_location(const std::filesystem::path& base,
                                              const std::filesystem::path& path);

// The path a location names from the archive's folder; for a built-in source, its name.
std::filesystem::path resolve_file_location(const std::filesystem::path& archive_folder,
                                            const FileLocation& location);

// Whether two source-file names name the same source: the same form, and for paths the same components
// (so that doubled separators do not matter); built-in and in-memory names compare their texts.
bool same_source_name(const source::file::SourceName& a, const source::file::SourceName& b);

}  // namespace archive
