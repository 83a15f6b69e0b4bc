// Materialised sources: the embedded texts written out as files of the cache, with a fixed modification
// time, each replaced whole through a temporary file and a rename.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "builtin/builtin_library.h"
#include "util/result.h"

namespace builtin {

// 2000-01-01 00:00:00 UTC, the modification time of every materialised source.
inline constexpr std::int64_t SOURCE_MODIFICATION_TIME = 946684800;

// A failed file-system operation on the cache.
struct CacheIoError {
  std::filesystem::path path;
  std::error_code error;
};

// Whether the file holds exactly `text` and carries the fixed modification time. The content is read only
// when the time and the length already match.
bool is_materialised(const std::filesystem::path& path, std::string_view text);

// Writes `text` to a new temporary file beside `path`, sets the fixed modification time, flushes it and
// renames it over `path`. The temporary file is removed on failure.
util::Status<CacheIoError> write_materialised(const std::filesystem::path& path, std::string_view text);

// Writes every source of the library that is not materialised already, creating missing folders; returns
// how many were written.
util::Result<std::size_t, CacheIoError> materialise_sources(const BuiltinLibrary& library,
                                                            const std::filesystem::path& cache);

}  // namespace builtin
