// The unit records of an installed archive, kept as the archive's bytes and decoded one unit at a time when
// the session first asks for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive_file.h"
#include "archive/codec/wire.h"
#include "archive/error.h"
#include "archive/record_positions.h"
#include "session/library_session.h"
#include "util/result.h"

namespace archive {

struct ArchivedUnits final : session::EncodedRecords {
  // A node count of a position whose unit is not there.
  static constexpr std::size_t ABSENT = ~std::size_t{0};

  std::filesystem::path path;
  // The expanded body, whose content checksum the reader verified; the payloads point into it. It is owned,
  // or mapped from the body kept beside the archive when `mapped` is set.
  BodyBytes body;
  std::shared_ptr<const MappedBody> mapped;
  // The frames the owned body was expanded from, which a write of the library copies where it can.
  std::shared_ptr<const CompressedBody> compressed;
  std::vector<ArchiveImage::Slice> payloads;  // one per archived unit
  std::vector<std::uint32_t> unit_files;      // one per archived unit: its position in `files`
  // The archive's source files as installation found them, null for unusable ones, and their names.
  std::vector<std::shared_ptr<const source::file::SourceFile>> files;
  std::vector<std::string> file_names;
  // Per archive position (the archived units, then the external units): the session's unit, none for a
  // dropped or unresolved one, and the node count, ABSENT when the unit is not there.
  std::vector<session::UnitKey> unit_keys;
  std::vector<std::size_t> node_counts;
  // Per entry of the archive's library table: the session's library, none for a failed one.
  std::vector<session::LibraryKey> library_keys;
  bool check_unresolved_slots = false;

  // The archive position (archived units, then external units) of a position as unit records hold it.
  std::optional<std::uint32_t> listed(std::uint32_t position) const {
    return listed_position(position, payloads.size(), unit_keys.size());
  }

  std::span<const std::uint8_t> body_bytes() const {
    return mapped ? mapped->bytes() : std::span<const std::uint8_t>(body);
  }
  std::span<const std::uint8_t> payload(std::size_t unit) const {
    return body_bytes().subspan(payloads[unit].offset, payloads[unit].length);
  }
};

// The units of a read archive as installation would keep them, for tools that decode them without a session:
// every unit keeps its archive position as its key, node counts come from the unit headers, and the files
// are taken on trust.
ArchivedUnits archived_units_by_position(const std::filesystem::path& path, const ArchiveImage& image);

// Writes the record of the unit at the position again through the writer's translation, as decoding the unit
// and encoding it would, without building the unit; the record is not checked as decoding checks it. Gives
// the message of the first failure.
util::Status<std::string> transcode_archived_unit(const ArchivedUnits& units, std::uint32_t position,
                                                  codec::Writer& w);

// The session's key of a unit key as unit records store it, 0 when it has none.
std::uint32_t session_unit_key(const ArchivedUnits& units, std::uint32_t stored);

// Maps a stored key to the session's, 0 when it has none.
using KeyLookup = std::function<std::uint32_t(std::uint32_t)>;

// Gives the unit and library keys held by a diagnostic the session's numbering; a dependency cycle keeps
// only the units that the translation knows.
void translate_diagnostic_keys(vhdl_diagnostic::Diagnostic& diagnostic, const KeyLookup& units,
                               const KeyLookup& libraries);

// Decodes the record of the archived unit at the position with the bounds-checked decoder, checks it in
// itself (the whole record used, no error diagnostic, children, spans, error nodes, map keys), its
// references against its dependencies and its spans against its source text unless the file was taken on
// trust, rebuilds its parent table, and gives it the session's keys and its source file. Failures are
// `Corrupt` errors of the archive's path.
util::Result<session::SharedAnalyzedUnit, ArchiveError> decode_archived_unit(const ArchivedUnits& units,
                                                                             std::uint32_t position);

// The archive's units that a unit entered still encoded came from: installation gives each encoded unit its
// archive's, and nothing else enters encoded units.
inline const ArchivedUnits& archived_units_of(const session::EncodedUnit& unit) {
  return static_cast<const ArchivedUnits&>(*unit.archive);
}

}  // namespace archive
