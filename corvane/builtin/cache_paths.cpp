// The cache directory from the environment, and the layout of the cache.
#include "builtin/cache_paths.h"

#include <cstdlib>

namespace builtin {

namespace {

std::optional<std::filesystem::path> absolute_variable(const EnvironmentLookup& environment,
                                                       std::string_view name) {
  std::optional<std::string> value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> cache_directory_from(const EnvironmentLookup& environment) {
  if (auto xdg = absolute_variable(environment, "XDG_CACHE_HOME")) return *xdg / "corvane";
  if (auto home = absolute_variable(environment, "HOME")) return *home / ".cache" / "corvane";
  if (auto local = absolute_variable(environment, "LOCALAPPDATA")) return *local / "corvane";
  return std::nullopt;
}

std::optional<std::filesystem::path> cache_directory() {
  return cache_directory_from([](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

std::filesystem::path library_directory(const BuiltinLibrary& library, const std::filesystem::path& cache) {
  return cache / cache_folder() / library.directory;
}

std::filesystem::path archive_path(const BuiltinLibrary& library, const std::filesystem::path& cache) {
  return library_directory(library, cache) / (std::string(library.directory) + ".clib");
}

std::filesystem::path source_path(const BuiltinLibrary& library, const std::filesystem::path& cache,
                                  std::string_view source_name) {
  std::filesystem::path path = library_directory(library, cache);
  std::size_t start = 0;
  while (start <= source_name.size()) {
    std::size_t slash = source_name.find('/', start);
    if (slash == std::string_view::npos) slash = source_name.size();
    path /= source_name.substr(start, slash - start);
    start = slash + 1;
  }
  return path;
}

}  // namespace builtin
