// Saving a library of the session as an archive: which units go in, their renumbering into archive
// positions, the file and unit tables, the revision, and the atomic write.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "archive/error.h"
#include "archive/expanded_body.h"
#include "archive/flushed.h"
#include "archive/library_record.h"
#include "session/library_session.h"
#include "util/result.h"
#include "util/sha256.h"

namespace archive {

// The units that the caller reports after a save: those of the library's files, those left out for their
// own errors, and those left out because they depend on a left-out unit; each sorted, without repeats.
struct SaveOutcome {
  std::vector<session::UnitKey> library_units;
  std::vector<session::UnitKey> with_errors;
  std::vector<session::UnitKey> depending_on_left_out;
  util::Sha256Digest revision{};
};

// Archives the analysed, error-free units of the library (and whose dependencies are equally sound) with the
// library's source files, and replaces the file at the path atomically, flushed as asked. Source files that
// exist only in memory cannot be recorded (unsupported-source). The expanded body is kept as asked only when
// no unit was left out.
util::Result<SaveOutcome, ArchiveError> write_library_archive(const session::LibrarySession& session,
                                                              session::LibraryKey library,
                                                              const std::filesystem::path& path,
                                                              KeptBody kept = KeptBody::No,
                                                              Flushed flushed = Flushed::No);

// The units whose records a save now writes again as they were read, without decoding them: units still
// encoded from the archive that the library was read from, whose dependencies keep their positions.
std::vector<session::UnitKey> kept_payload_units(const session::LibrarySession& session,
                                                 session::LibraryKey library);

// One archived unit as the revision sees it.
struct RevisionItem {
  const ArchivedUnitName* key = nullptr;
  util::Sha256Digest digest{};
  std::uint64_t sequence = 0;
};

// SHA-256 over the units' keys and digests (architectures also with their rank among the architectures of
// their entity), sorted, so that it does not depend on numbering or file places.
util::Sha256Digest library_revision(std::span<const RevisionItem> units);

}  // namespace archive
