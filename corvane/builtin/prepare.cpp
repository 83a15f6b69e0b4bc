// The non-generic parts of preparing a built-in library.
#include "builtin/prepare.h"

#include <algorithm>
#include <thread>

namespace builtin {

std::size_t preparation_threads() {
  constexpr std::size_t MOST = 8;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MOST);
}

CachedSources cached_sources(const BuiltinLibrary& library, const std::filesystem::path& cache) {
  CachedSources sources;
  for (const BuiltinSource& source : library.sources) {
    sources.paths.push_back(source_path(library, cache, source.name));
    sources.texts.push_back({source.text, {source.text.size(), SOURCE_MODIFICATION_TIME, 0}, source.digest});
  }
  return sources;
}

session::SourcesRead read_library_sources(const BuiltinLibrary& library, const std::filesystem::path& cache) {
  CachedSources sources = cached_sources(library, cache);
  session::AddFilesOptions options{session::SOURCE_UTF8, false, preparation_threads(), sources.texts};
  return session::read_sources(sources.paths, options, true, !is_std(library));
}

archive::ArchiveError builtin_error(const BuiltinLibrary& library, std::string message) {
  return archive::ArchiveError::builtin(names::Identifier::basic(library.name), std::move(message));
}

std::string join_findings(const std::vector<std::string>& displays) {
  std::string joined;
  for (const std::string& display : displays) {
    if (!joined.empty()) joined += "; ";
    joined += display;
  }
  return joined;
}

util::Result<platform::FileLock, CacheIoError> lock_library_cache(const BuiltinLibrary& library,
                                                                  const std::filesystem::path& cache) {
  std::filesystem::path directory = library_directory(library, cache);
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return util::Err(CacheIoError{directory, error});
  std::filesystem::path lock_path = directory / (std::string(library.directory) + ".lock");
  util::Result<platform::FileLock, std::error_code> lock = platform::FileLock::acquire(lock_path);
  if (!lock.ok()) return util::Err(CacheIoError{lock_path, lock.error()});
  return std::move(lock).value();
}

}  // namespace builtin
