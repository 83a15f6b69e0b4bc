#include "session/builtin_archives.h"

#include "archive/library_writer.h"
#include "builtin/prepare.h"

namespace session {

std::optional<archive::BuiltinSource> embedded_std_source(std::string_view name) {
  for (const builtin::BuiltinSource& source : builtin::std_library().sources)
    if (source.name == name) return archive::BuiltinSource{source.name, source.text};
  return std::nullopt;
}

util::Result<archive::Installed, archive::ArchiveError> SessionArchives::read(
    LibrarySession& session, const std::filesystem::path& path, names::Identifier name) {
  archive::InstallOptions options;
  options.builtin_source = embedded_std_source;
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

util::Result<bool, archive::ArchiveError> SessionArchives::write(LibrarySession& session, LibraryKey library,
                                                                 const std::filesystem::path& path) {
  // Every later session reads this archive: its body is kept expanded beside it.
  auto saved = session.save_library(library, path, archive::KeptBody::Yes);
  if (!saved) return util::Err{std::move(saved).error()};
  return !saved->with_errors.empty() || !saved->depending_on_left_out.empty();
}

void SessionArchives::empty_library(LibrarySession& session, LibraryKey library) {
  for (std::size_t i = 0; i < session.file_count(); ++i) {
    FileKey file = FileKey::from_index(i);
    if (session.file(file).library == library) session.detach_file_units(file);
  }
  session.invalidate_units(session.library_unit_pairs(library));
}

util::Result<PreparedBuiltin, archive::ArchiveError> prepare_builtin_library(
    LibrarySession& session, const std::filesystem::path& cache, const builtin::BuiltinLibrary& library) {
  SessionArchives archives;
  auto prepared = builtin::prepare_library(archives, session, cache, library);
  if (!prepared) return util::Err{std::move(prepared).error()};
  PreparedBuiltin out{prepared->library, {}, std::move(prepared->warning)};
  if (prepared->read) out.stale = std::move(prepared->read->stale);
  return out;
}

}  // namespace session
