// Library archive files: the header, the zstd-compressed body, reading with the archive's own checks,
// decoding the unit payloads, and atomic writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "archive/body_bytes.h"
#include "archive/codec/design_unit_codec.h"
#include "archive/error.h"
#include "archive/expanded_body.h"
#include "archive/flushed.h"
#include "archive/library_record.h"
#include "util/result.h"

namespace archive {

inline constexpr std::uint8_t MAGIC[8] = {'C', 'O', 'R', 'V', 'L', 'I', 'B', 0};
inline constexpr std::size_t HEADER_SIZE = 12;
// Archives are written once and read often, mostly through their kept bodies: the first of zstd's fast
// levels, which compresses a third faster than level 1 and expands faster too, for a file a tenth larger.
inline constexpr int COMPRESSION_LEVEL = -1;
// The largest body a reader expands; a stream that expands further is corrupt.
inline constexpr std::size_t MAX_BODY_BYTES = std::size_t{1} << 30;

// The zstd frames of an archive file as read: the file image after the header, and for each frame where it
// lies there and the stretch of the body it expands to. A write that puts the same bytes in the same
// stretch of a frame copies the frame instead of compressing them again.
struct CompressedBody {
  struct Frame {
    std::size_t body_offset = 0;
    std::size_t body_length = 0;
    std::size_t file_offset = 0;  // in `bytes`
    std::size_t file_length = 0;
  };
  std::vector<std::uint8_t> bytes;
  std::vector<Frame> frames;  // in body order

  // The compressed frame that expands to exactly the stretch, when there is one.
  std::span<const std::uint8_t> frame_of(std::size_t body_offset, std::size_t body_length) const;
};

// The body of a read archive and its frames, which a write may copy from.
struct BaseFrames {
  std::span<const std::uint8_t> body;
  const CompressedBody* compressed = nullptr;
};

// A read archive: its record and the body that the unit payloads point into, owned or mapped.
struct ArchiveImage {
  ArchivedLibrary library;
  BodyBytes body;                            // empty when the body is mapped
  std::shared_ptr<const MappedBody> mapped;  // the kept body (expanded_body.h)
  struct Slice {
    std::size_t offset = 0;
    std::size_t length = 0;
  };
  std::vector<Slice> payloads;  // one per entry of library.units
  // The frames the body was expanded from; none when it was mapped or given expanded.
  std::shared_ptr<const CompressedBody> compressed;

  std::span<const std::uint8_t> body_bytes() const {
    return mapped ? mapped->bytes() : std::span<const std::uint8_t>(body);
  }
  std::span<const std::uint8_t> payload(std::size_t unit) const {
    return body_bytes().subspan(payloads[unit].offset, payloads[unit].length);
  }
};

// The body of an archive (the record followed by the payloads) and its file image: header, then the body
// in one zstd frame.
struct EncodedArchive {
  std::vector<std::uint8_t> body;
  // The file image in a buffer of the compressor's bound, left unfilled: compression writes a fraction of
  // the bound, and only the pages it writes are touched.
  std::unique_ptr<std::uint8_t[]> file;
  std::size_t file_size = 0;
  std::span<const std::uint8_t> file_bytes() const { return {file.get(), file_size}; }
};

// The archive of the record and payloads; the record's payload lengths are taken from the payloads.
util::Result<EncodedArchive, ArchiveError> encode_archive_body(
    ArchivedLibrary library, std::span<const std::vector<std::uint8_t>> payloads);
// The file image alone.
util::Result<std::vector<std::uint8_t>, ArchiveError> encode_archive(
    ArchivedLibrary library, std::span<const std::vector<std::uint8_t>> payloads);

// Checks the header, expands the body, decodes the record and checks it in itself: the library table, the
// external units, unit files and dependencies, payload lengths, dependency cycles, file diagnostics and
// lookups; then the expected library name when one is given.
util::Result<ArchiveImage, ArchiveError> read_archive_bytes(const std::filesystem::path& path,
                                                            std::span<const std::uint8_t> file,
                                                            std::optional<names::Identifier> expected_name);
// The same checks on an expanded body.
util::Result<ArchiveImage, ArchiveError> read_archive_body(const std::filesystem::path& path, BodyBytes body,
                                                           std::optional<names::Identifier> expected_name);
// The same checks on a kept body.
util::Result<ArchiveImage, ArchiveError> read_archive_mapping(const std::filesystem::path& path,
                                                              std::shared_ptr<const MappedBody> mapped,
                                                              std::optional<names::Identifier> expected_name);
// The archive at the path: its prefetched reading when there is one of the file as it is
// (archive_prefetch.h), else read_archive_file_now.
util::Result<ArchiveImage, ArchiveError> read_archive_file(const std::filesystem::path& path,
                                                           std::optional<names::Identifier> expected_name);
// Reads the file whole and expands it; takes the expanded body kept beside the file instead when there is one
// of the file as it is (expanded_body.h).
util::Result<ArchiveImage, ArchiveError> read_archive_file_now(
    const std::filesystem::path& path, std::optional<names::Identifier> expected_name);
// The header checks and the expanded body of the file at the path, read whole; with `compressed`, the file
// image after the header and its frames are kept there.
util::Result<BodyBytes, ArchiveError> expand_archive_file(const std::filesystem::path& path,
                                                          CompressedBody* compressed = nullptr);

// Decodes one unit payload, which must be used up exactly, and checks the unit in itself.
util::Result<codec::DecodedUnit, ArchiveError> decode_unit_payload(const std::filesystem::path& path,
                                                                   const ArchiveImage& image,
                                                                   std::size_t unit);

// Encodes the record and payloads and replaces the file at the path atomically, flushed as asked; with
// KeptBody::Yes the body is then kept beside it, when it can be (failing to costs only the speed-up).
util::Status<ArchiveError> write_archive_file(const std::filesystem::path& path, ArchivedLibrary library,
                                              std::span<const std::vector<std::uint8_t>> payloads,
                                              KeptBody kept = KeptBody::No, Flushed flushed = Flushed::No);
// The same with payloads that lie where they were made or kept, copied once, into the body. The body is
// cut into frames at payload ends alone, so a frame made of payloads kept in place from the base, as the
// base's frame of that stretch holds them, is copied from it: the file is the same as when compressed anew.
using PayloadViews = std::span<const std::span<const std::uint8_t>>;
util::Status<ArchiveError> write_archive_views(const std::filesystem::path& path, ArchivedLibrary library,
                                               PayloadViews payloads, KeptBody kept = KeptBody::No,
                                               Flushed flushed = Flushed::No, BaseFrames base = {});

// Writes the bytes to a fresh temporary file in the target's folder, flushes it to the device when asked,
// and renames it over the target: a crash of the program leaves the old file or the new one, never a part
// (flushed, so does a power failure).
util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::uint8_t> bytes,
                                                 Flushed flushed = Flushed::Yes);
// The same for a file made of the pieces one after the other.
util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::span<const std::uint8_t>> pieces,
                                                 Flushed flushed = Flushed::Yes);

}  // namespace archive
