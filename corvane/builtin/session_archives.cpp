#include "builtin/session_archives.h"

#include <system_error>
#include <thread>
#include <utility>

#include "builtin/prepare.h"

namespace builtin {
namespace {

// The built-in libraries STD and IEEE, by their basic names, from the cache directory.
class CachedBuiltins final : public archive::BuiltinLibraries {
 public:
  explicit CachedBuiltins(std::filesystem::path cache) : cache_(std::move(cache)) {}

  bool has(names::Identifier name) const override { return descriptor(name) != nullptr; }
  util::Result<archive::LoadedLibrary, archive::ArchiveError> prepare(session::LibrarySession& session,
                                                                      names::Identifier name) override {
    const BuiltinLibrary& library = *descriptor(name);
    std::optional<session::SourcesRead> read;
    if (&library == &ieee_library()) read = std::exchange(ieee_read_, std::nullopt);
    return prepare_builtin_library(session, cache_, library, std::move(read));
  }
  // IEEE's sources read ahead, for its first preparation.
  void keep_ieee_read(session::SourcesRead read) { ieee_read_ = std::move(read); }
  std::optional<archive::BuiltinSource> source(std::string_view name) const override {
    return embedded_std_source(name);
  }

 private:
  static const BuiltinLibrary* descriptor(names::Identifier name) {
    return find_builtin_library(name.text(), name.is_extended());
  }

  std::filesystem::path cache_;
  std::optional<session::SourcesRead> ieee_read_;
};

// Whether the cache holds neither STD's archive nor IEEE's: a first analysis, which prepares both.
bool fresh_cache(const std::filesystem::path& cache) {
  std::error_code error;
  return !std::filesystem::exists(archive_path(std_library(), cache), error) &&
         !std::filesystem::exists(archive_path(ieee_library(), cache), error);
}

}  // namespace

std::optional<archive::BuiltinSource> embedded_std_source(std::string_view name) {
  for (const BuiltinSource& source : std_library().sources)
    if (source.name == name) return archive::BuiltinSource{source.name, source.text, source.digest};
  return std::nullopt;
}

std::optional<std::string_view> embedded_text(const util::Sha256Digest& digest) {
  for (const BuiltinLibrary* library : {&std_library(), &ieee_library()})
    for (const BuiltinSource& source : library->sources)
      if (source.digest == digest) return source.text;
  return std::nullopt;
}

util::Result<archive::Installed, archive::ArchiveError> SessionArchives::read(
    session::LibrarySession& session, const std::filesystem::path& path, names::Identifier name) {
  archive::InstallOptions options;
  options.builtin_source = embedded_std_source;
  options.carried_text = embedded_text;
  return archive::read_library_archive(session, path, name, options);
}

std::vector<std::string> SessionArchives::take_source_findings(archive::Installed& read) {
  std::vector<std::string> findings;
  std::erase_if(read.stale, [&](const archive::StaleReason& reason) {
    bool about_source = reason.kind == archive::StaleReason::Kind::SourceChanged ||
                        reason.kind == archive::StaleReason::Kind::SourceMissing;
    if (about_source) findings.push_back(reason.display());
    return about_source;
  });
  return findings;
}

util::Result<bool, archive::ArchiveError> SessionArchives::write(session::LibrarySession& session,
                                                                 session::LibraryKey library,
                                                                 const std::filesystem::path& path) {
  // Every later session reads this archive: it is flushed, and its body is kept expanded beside it.
  auto saved = archive::save_library(session, library, path, archive::KeptBody::Yes, archive::Flushed::Yes);
  if (!saved) return util::Err{std::move(saved).error()};
  return !saved->with_errors.empty() || !saved->depending_on_left_out.empty();
}

void SessionArchives::empty_library(session::LibrarySession& session, session::LibraryKey library) {
  for (std::size_t i = 0; i < session.file_count(); ++i) {
    session::FileKey file = session::FileKey::from_index(i);
    if (session.file(file).library == library) session.detach_file_units(file);
  }
  session.invalidate_units(session.library_unit_pairs(library));
}

util::Result<archive::LoadedLibrary, archive::ArchiveError> prepare_builtin_library(
    session::LibrarySession& session, const std::filesystem::path& cache, const BuiltinLibrary& library,
    std::optional<session::SourcesRead> read_ahead) {
  SessionArchives archives;
  auto prepared = prepare_library(archives, session, cache, library, std::move(read_ahead));
  if (!prepared) return util::Err{std::move(prepared).error()};
  archive::LoadedLibrary out{prepared->library, {}, std::move(prepared->warning)};
  if (prepared->read) out.stale = std::move(prepared->read->stale);
  return out;
}

util::Result<std::unique_ptr<session::LibrarySession>, archive::ArchiveError> session_with_builtin_cache(
    const std::filesystem::path& cache) {
  auto session = std::make_unique<session::LibrarySession>();
  archive::ArchiveStore& store = archive::archive_store(*session);
  auto owned = std::make_unique<CachedBuiltins>(cache);
  CachedBuiltins& builtins = *owned;
  store.set_builtins(std::move(owned));
  // On a fresh cache IEEE's sources are parsed while STD is prepared, so that its preparation, which most
  // designs ask for next, starts with them.
  std::optional<session::SourcesRead> ieee_read;
  std::optional<std::jthread> reader;
  if (fresh_cache(cache)) {
    try {
      reader.emplace([&] { ieee_read = read_library_sources(ieee_library(), cache); });
    } catch (const std::system_error&) {
      // IEEE's preparation reads them itself.
    }
  }
  const BuiltinLibrary& std_builtin = std_library();
  auto prepared = prepare_builtin_library(*session, cache, std_builtin);
  if (reader) reader->join();
  if (!prepared) return util::Err{std::move(prepared).error()};
  if (ieee_read) builtins.keep_ieee_read(std::move(*ieee_read));
  session->set_predefined(prepared->library);
  session::OwnedIdentifier name = session::OwnedIdentifier::basic(std_builtin.name);
  if (!prepared->stale.empty()) store.add_problem({name, std::move(prepared->stale)});
  if (prepared->warning) store.add_problem({name, archive::BuiltinInMemory{std::move(*prepared->warning)}});
  return session;
}

}  // namespace builtin
