// Source files entering, changing and leaving a library.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>

#include "session/library_session.h"
#include "session/parallel_analysis.h"
#include "util/fatal.h"

namespace session {
namespace {

bool is_sv_extension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (extension.empty()) return false;
  extension.erase(0, 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "v" || extension == "vh" || extension == "sv" || extension == "svh";
}

source::file::SourceEncoding encoding_of(std::uint8_t source_kind) {
  return source_kind == SOURCE_LATIN1 ? source::file::SourceEncoding::Latin1
                                      : source::file::SourceEncoding::Utf8;
}

SourceError read_error(const LoadFailure& failure) {
  if (const auto* read = std::get_if<ReadFailure>(&failure))
    return SourceError{SourceError::CannotRead{read->path, read->error}};
  const auto& text = std::get<TextFailure>(failure);
  return SourceError{
      SourceError::CannotLoad{std::get<source::file::PathName>(text.name).path.string(), text.error}};
}

bool is_invalid_utf8(const util::Result<LoadedFile, LoadFailure>& loaded) {
  if (loaded) return false;
  const auto* text = std::get_if<TextFailure>(&loaded.error());
  return text != nullptr && text->error == source::file::SourceError::InvalidUtf8;
}

// The indexes of the paths, the largest files (or known texts) first when several threads read them, so
// that the longest parses start early; in their order otherwise.
std::vector<std::size_t> largest_first(std::span<const std::filesystem::path> paths, std::size_t threads,
                                       std::span<const KnownFileText> known) {
  std::vector<std::size_t> order(paths.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (threads <= 1) return order;
  std::vector<std::uintmax_t> sizes(paths.size(), 0);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!known.empty()) {
      sizes[i] = known[i].text.size();
      continue;
    }
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(paths[i], error);
    if (!error) sizes[i] = size;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
  return order;
}

}  // namespace

util::Result<FileKey, SourceError> LibrarySession::add_file(LibraryKey library,
                                                            const std::filesystem::path& path,
                                                            std::uint8_t source_kind) {
  std::uint8_t language = is_sv_extension(path) ? LANGUAGE_NOT_PARSED : LANGUAGE_VHDL;
  return add_source_path(library, path, source_kind, language);
}

util::Result<FileKey, SourceError> LibrarySession::add_source_path(LibraryKey library,
                                                                   const std::filesystem::path& path,
                                                                   std::uint8_t source_kind,
                                                                   std::uint8_t language) {
  const Library& record = libraries_[library];
  if (record.read_only) return util::Err{SourceError{SourceError::ReadOnlyLibrary{record.name}}};
  auto loaded = load_source_file(path, source_kind != SOURCE_LATIN1);
  if (!loaded) return util::Err{read_error(loaded.error())};
  if (auto checked = check_predefined_path(library, path); !checked) return util::Err{checked.error()};
  return add_source(library, std::move(loaded->file), loaded->stamp, language, source_kind);
}

util::Result<FileKey, SourceError> LibrarySession::add_source_text(LibraryKey library, std::string name,
                                                                   std::string_view text,
                                                                   std::uint8_t language) {
  const Library& record = libraries_[library];
  if (record.read_only) return util::Err{SourceError{SourceError::ReadOnlyLibrary{record.name}}};
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  auto file = source::file::SourceFile::create_named(source::file::MemoryName{name}, bytes,
                                                     source::file::SourceEncoding::Utf8);
  if (!file) return util::Err{SourceError{SourceError::CannotLoad{std::move(name), file.error()}}};
  return add_source(library, std::move(file).value(), std::nullopt, language);
}

SourcesRead read_sources(std::span<const std::filesystem::path> paths, const AddFilesOptions& options,
                         bool parse, bool strict) {
  TAVIK_ASSERT(options.known.empty() || options.known.size() == paths.size(),
               "a known text is given for every file or for none");
  SourcesRead read{std::vector<ReadSource>(paths.size()), strict};
  std::vector<std::size_t> order = largest_first(paths, options.threads, options.known);
  run_in_parallel(paths.size(), options.threads, [&](std::size_t job) {
    const std::size_t i = order[job];
    ReadSource& file = read.files[i];
    file.language = is_sv_extension(paths[i]) ? LANGUAGE_NOT_PARSED : LANGUAGE_VHDL;
    file.source_kind = options.source_kind;
    file.loaded = options.known.empty() ? load_source_file(paths[i], file.source_kind != SOURCE_LATIN1)
                                        : known_source_file(paths[i], options.known[i]);
    if (options.latin1_fallback && file.source_kind != SOURCE_LATIN1 && is_invalid_utf8(*file.loaded)) {
      file.source_kind = SOURCE_LATIN1;
      file.loaded = load_source_file(paths[i], false);
    }
    if (parse && *file.loaded && file.language == LANGUAGE_VHDL)
      file.parsed = vhdl_parser::parse_file(*(*file.loaded)->file, strict);
  });
  return read;
}

std::vector<util::Result<FileKey, SourceError>> LibrarySession::add_files(
    LibraryKey library, std::span<const std::filesystem::path> paths, const AddFilesOptions& options) {
  const bool parse = !libraries_[library].read_only;
  return add_read_files(library, paths, read_sources(paths, options, parse, parses_strictly(library)));
}

std::vector<util::Result<FileKey, SourceError>> LibrarySession::add_read_files(
    LibraryKey library, std::span<const std::filesystem::path> paths, SourcesRead read) {
  TAVIK_ASSERT(read.files.size() == paths.size(), "one file read for each path");
  TAVIK_ASSERT(read.strict == parses_strictly(library), "the files were parsed for the kind of library");
  std::vector<util::Result<FileKey, SourceError>> added;
  added.reserve(paths.size());
  CanonicalFolders folders;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    ReadSource& file = read.files[i];
    const Library& record = libraries_[library];
    if (record.read_only) {
      added.push_back(util::Err{SourceError{SourceError::ReadOnlyLibrary{record.name}}});
    } else if (!*file.loaded) {
      added.push_back(util::Err{read_error(file.loaded->error())});
    } else if (auto checked = check_predefined_path(library, paths[i]); !checked) {
      added.push_back(util::Err{checked.error()});
    } else {
      LoadedFile& loaded = file.loaded->value();
      added.push_back(add_source_resolved(library, std::move(loaded.file), &folders, loaded.stamp,
                                          file.language, file.source_kind, std::move(file.parsed)));
    }
  }
  return added;
}

FileKey LibrarySession::add_source(LibraryKey library, std::shared_ptr<const source::file::SourceFile> text,
                                   std::optional<FileStamp> stamp, std::uint8_t language,
                                   std::uint8_t source_kind, std::optional<vhdl_parser::ParsedFile> parsed) {
  return add_source_resolved(library, std::move(text), nullptr, stamp, language, source_kind,
                             std::move(parsed));
}

FileKey LibrarySession::add_source_resolved(LibraryKey library,
                                            std::shared_ptr<const source::file::SourceFile> text,
                                            CanonicalFolders* folders, std::optional<FileStamp> stamp,
                                            std::uint8_t language, std::uint8_t source_kind,
                                            std::optional<vhdl_parser::ParsedFile> parsed) {
  std::optional<std::filesystem::path> path;
  if (const auto* named = std::get_if<source::file::PathName>(&text->name())) path = named->path;
  std::string name = text->fmt_name();
  if (const auto* memory = std::get_if<source::file::MemoryName>(&text->name())) name = memory->name;
  std::optional<std::filesystem::path> key;
  if (path) {
    key = folders ? canonical_path(*path, *folders) : canonical_path(*path);
    if (FileKey found = file_paths_.find(library, *key)) {
      files_[found].name = std::move(name);
      files_[found].source_kind = source_kind;
      replace_file_contents(found, std::move(text), stamp, language, std::move(parsed));
      return found;
    }
  }
  SourceFileRecord record;
  record.stamp = stamp;
  record.name = std::move(name);
  record.path = path;
  record.library = library;
  record.source_kind = source_kind;
  record.language = language;
  FileKey file = files_.push(std::move(record));
  if (key) file_paths_.insert(library, std::move(*key), file);
  parse_file(file, std::move(text), std::move(parsed));
  return file;
}

void LibrarySession::replace_file_contents(FileKey file, std::shared_ptr<const source::file::SourceFile> text,
                                           std::optional<FileStamp> stamp, std::uint8_t language,
                                           std::optional<vhdl_parser::ParsedFile> parsed) {
  // Files of other languages than VHDL keep their new text and are not parsed.
  detach_file_units(file);
  files_[file].stamp = stamp;
  files_[file].language = language;
  parse_file(file, std::move(text), std::move(parsed));
}

std::vector<CompilationUnitKey> LibrarySession::detach_file_units(FileKey file) {
  SourceFileRecord& record = files_[file];
  record.text.reset();
  record.stamp.reset();
  record.diagnostics.clear();
  record.has_syntax_errors = false;
  WorkList work;
  for (UnitKey unit : std::exchange(record.units, {})) work.push_back({unit, false});
  std::vector<CompilationUnitKey> rebuild = std::exchange(record.compilation_units, {});
  std::erase(libraries_[record.library].sv_files, file);
  invalidate_units(std::move(work));
  return rebuild;
}

util::Status<SourceError> LibrarySession::reload_source_file(FileKey file,
                                                             std::optional<std::string_view> text) {
  const SourceFileRecord& record = files_[file];
  const Library& library = libraries_[record.library];
  if (library.read_only) return util::Err{SourceError{SourceError::ReadOnlyLibrary{library.name}}};
  if (auto checked = check_file_changeable(file); !checked) return checked;
  std::shared_ptr<const source::file::SourceFile> source;
  std::optional<FileStamp> stamp;
  if (text) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    source::file::SourceName name = record.path
                                        ? source::file::SourceName{source::file::PathName{*record.path}}
                                        : source::file::SourceName{source::file::MemoryName{record.name}};
    auto created = source::file::SourceFile::create_named(name, bytes, encoding_of(record.source_kind));
    if (!created) return util::Err{SourceError{SourceError::CannotLoad{record.name, created.error()}}};
    source = std::move(created).value();
  } else {
    if (!record.path) return util::Err{SourceError{SourceError::NotFromDisk{record.name}}};
    auto loaded = load_source_file(*record.path, record.source_kind != SOURCE_LATIN1);
    if (!loaded) return util::Err{read_error(loaded.error())};
    source = std::move(loaded->file);
    stamp = loaded->stamp;
  }
  replace_file_contents(file, std::move(source), stamp, record.language);
  return util::Unit{};
}

void LibrarySession::unload_file(FileKey file) {
  const SourceFileRecord& record = files_[file];
  const Library& library = libraries_[record.library];
  if (library.read_only || (library.predefined && !record.units.empty())) return;
  detach_file_units(file);
}

util::Status<SourceError> LibrarySession::check_predefined_path(LibraryKey library,
                                                                const std::filesystem::path& path) const {
  const Library& record = libraries_[library];
  if (!record.predefined) return util::Unit{};
  FileKey found = file_paths_.find(library, canonical_path(path));
  if (found && !files_[found].units.empty())
    return util::Err{SourceError{SourceError::PredefinedFiles{record.name}}};
  return util::Unit{};
}

util::Status<SourceError> LibrarySession::check_file_changeable(FileKey file) const {
  const SourceFileRecord& record = files_[file];
  const Library& library = libraries_[record.library];
  if (library.predefined && !record.units.empty())
    return util::Err{SourceError{SourceError::PredefinedFiles{library.name}}};
  return util::Unit{};
}

}  // namespace session
