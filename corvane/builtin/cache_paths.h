// Where the built-in libraries are cached: the per-user cache directory and the paths inside it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/builtin_library.h"

namespace builtin {

// Reads an environment variable: its value, or none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;

// The cache directory C: XDG_CACHE_HOME/corvane, else HOME/.cache/corvane, else LOCALAPPDATA/corvane, each
// variable counting only when set to an absolute path; none when no variable qualifies.
std::optional<std::filesystem::path> cache_directory();
std::optional<std::filesystem::path> cache_directory_from(const EnvironmentLookup& environment);

// C/<cache folder>/<directory>, the folder of one library's sources and archive.
std::filesystem::path library_directory(const BuiltinLibrary& library, const std::filesystem::path& cache);
// C/<cache folder>/<directory>/<directory>.clib
std::filesystem::path archive_path(const BuiltinLibrary& library, const std::filesystem::path& cache);
// The library directory with the "/"-separated components of the source name appended one by one.
std::filesystem::path source_path(const BuiltinLibrary& library, const std::filesystem::path& cache,
                                  std::string_view source_name);

}  // namespace builtin
