#include "archive/archive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// For ZSTD_d_stableOutBuffer, which lets a frame of known size expand without a window buffer.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "archive/archive_prefetch.h"
#include "archive/temporary_file.h"
#include "session/parallel_analysis.h"

namespace archive {

using codec::Reader;
using codec::Writer;

namespace {

std::uint32_t read_u32_le(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The payloads of a body are compressed in frames of at least this size (a frame is cut at a payload's end):
// large enough to lose little of the ratio of one frame, small enough that a write which adds or replaces a
// few units compresses little beside them.
constexpr std::size_t FRAME_BYTES = std::size_t{256} << 10;
// How much larger than its compressed form a body is taken to be before it is streamed.
constexpr std::size_t PLAUSIBLE_RATIO = 64;
// The piece in which an archive file is read and handed to the decompressor.
constexpr std::size_t READ_PIECE = std::size_t{128} << 10;

// Expands a zstd stream that arrives in pieces. Each frame that declares a plausible size is expanded
// straight into the body grown by that size (zstd checks the size); any other goes through a chunk, so that
// memory follows the real output.
class BodyExpander {
 public:
  // The size of the whole compressed stream, as far as it is known, to judge the size a frame declares.
  explicit BodyExpander(std::size_t compressed_size) : compressed_size_(compressed_size) {}

  // Nothing, or why the stream cannot be expanded.
  std::optional<std::string> feed(std::span<const std::uint8_t> input) {
    if (input.empty()) return std::nullopt;
    if (!context_) return std::string("cannot start the decompressor");
    started_ = true;
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    while (in.pos < in.size) {
      if (pending_ == 0) begin_frame(input.subspan(in.pos));
      const std::size_t before = in.pos;
      std::size_t made = 0;
      if (auto problem = step(in, made)) return problem;
      if (in.pos == before && made == 0) return std::string("the decompressor makes no progress");
    }
    return std::nullopt;
  }

  util::Result<BodyBytes, std::string> finish() {
    if (!started_) return util::Err{std::string("the compressed body is empty")};
    // Output the decompressor still holds; none made while a frame is open means the stream ends inside it.
    while (pending_ != 0) {
      ZSTD_inBuffer in{nullptr, 0, 0};
      std::size_t made = 0;
      if (auto problem = step(in, made)) return util::Err{std::move(*problem)};
      if (made == 0 && pending_ != 0)
        return util::Err{std::string("the compressed body ends inside a frame")};
    }
    return std::move(body_);
  }

 private:
  // At the start of a frame whose header is whole in the input and declares a plausible size, makes room for
  // it at the end of the body and expands it there directly.
  void begin_frame(std::span<const std::uint8_t> input) {
    ZSTD_DCtx_reset(context_.get(), ZSTD_reset_session_only);
    ZSTD_DCtx_setParameter(context_.get(), ZSTD_d_stableOutBuffer, 0);
    direct_ = false;
    const unsigned long long declared = ZSTD_getFrameContentSize(input.data(), input.size());
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == ZSTD_CONTENTSIZE_ERROR ||
        declared > MAX_BODY_BYTES - body_.size() || declared > compressed_size_ * PLAUSIBLE_RATIO)
      return;
    if (ZSTD_isError(ZSTD_DCtx_setParameter(context_.get(), ZSTD_d_stableOutBuffer, 1))) return;
    frame_end_ = body_.size() + static_cast<std::size_t>(declared);
    body_.resize(frame_end_);
    direct_ = true;
  }

  // One call of the decompressor; `made` is the output it produced.
  std::optional<std::string> step(ZSTD_inBuffer& in, std::size_t& made) {
    if (direct_) {
      ZSTD_outBuffer out{body_.data(), frame_end_, filled_};
      pending_ = ZSTD_decompressStream(context_.get(), &out, &in);
      if (ZSTD_isError(pending_)) return std::string(ZSTD_getErrorName(pending_));
      made = out.pos - filled_;
      filled_ = out.pos;
      if (pending_ == 0 && filled_ != frame_end_)
        return std::string("the body is shorter than its frame declares");
      return std::nullopt;
    }
    if (chunk_.empty()) chunk_.resize(ZSTD_DStreamOutSize());
    ZSTD_outBuffer out{chunk_.data(), chunk_.size(), 0};
    pending_ = ZSTD_decompressStream(context_.get(), &out, &in);
    if (ZSTD_isError(pending_)) return std::string(ZSTD_getErrorName(pending_));
    made = out.pos;
    if (body_.size() + out.pos > MAX_BODY_BYTES)
      return "the body expands beyond " + std::to_string(MAX_BODY_BYTES) + " bytes";
    body_.insert(body_.end(), chunk_.data(), chunk_.data() + out.pos);
    filled_ = body_.size();
    return std::nullopt;
  }

  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context_{ZSTD_createDCtx(), ZSTD_freeDCtx};
  std::size_t compressed_size_;
  bool started_ = false;
  bool direct_ = false;        // the current frame goes straight into body_, grown by its declared size
  std::size_t frame_end_ = 0;  // where the current frame ends in body_, while direct
  std::size_t filled_ = 0;     // the bytes of body_ written
  std::size_t pending_ = 0;    // the decompressor's hint: 0 between frames
  BodyBytes body_;
  std::vector<std::uint8_t> chunk_;
};

// The body of a stream whose frames all declare plausible sizes, each expanded in one call into its stretch
// of a buffer of their total size, made once and left unset; none when a frame declares no such size or
// does not expand to it, and the streaming expander then takes the stream and tells why.
std::optional<BodyBytes> expand_declared(std::span<const std::uint8_t> stream) {
  struct Declared {
    std::size_t at, length, content;
  };
  std::vector<Declared> frames;
  std::size_t total = 0;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t length = ZSTD_findFrameCompressedSize(stream.data() + at, stream.size() - at);
    const unsigned long long content = ZSTD_getFrameContentSize(stream.data() + at, stream.size() - at);
    if (ZSTD_isError(length) || content == ZSTD_CONTENTSIZE_UNKNOWN || content == ZSTD_CONTENTSIZE_ERROR ||
        content > MAX_BODY_BYTES - total || content > stream.size() * PLAUSIBLE_RATIO)
      return std::nullopt;
    frames.push_back({at, length, static_cast<std::size_t>(content)});
    total += static_cast<std::size_t>(content);
    at += length;
  }
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (frames.empty() || !context) return std::nullopt;
  BodyBytes body(total);
  std::size_t filled = 0;
  for (const Declared& frame : frames) {
    const std::size_t made = ZSTD_decompressDCtx(context.get(), body.data() + filled, frame.content,
                                                 stream.data() + frame.at, frame.length);
    if (ZSTD_isError(made) || made != frame.content) return std::nullopt;
    filled += made;
  }
  return body;
}

// The body of the compressed stream. A stream that cannot be expanded in one go is streamed in pieces, the
// first of `first_piece` bytes and the others of READ_PIECE, as a file read in pieces hands them over.
util::Result<BodyBytes, std::string> expand_stream(std::span<const std::uint8_t> stream,
                                                   std::size_t first_piece) {
  if (std::optional<BodyBytes> body = expand_declared(stream)) return std::move(*body);
  BodyExpander expander(stream.size());
  for (std::size_t at = 0, piece = first_piece; at < stream.size(); at += piece, piece = READ_PIECE)
    if (auto problem = expander.feed(stream.subspan(at, std::min(piece, stream.size() - at))))
      return util::Err{std::move(*problem)};
  return expander.finish();
}

// Checks the 12 header bytes.
std::optional<ArchiveError> header_problem(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> header) {
  if (header.size() < HEADER_SIZE || !std::equal(MAGIC, MAGIC + sizeof MAGIC, header.begin()))
    return ArchiveError::not_an_archive(path);
  std::uint32_t version = read_u32_le(header.data() + 8);
  if (version != FORMAT_VERSION) return ArchiveError::format_mismatch(path, version);
  return std::nullopt;
}

// The frames of the compressed bytes, each with the stretch of the body it expanded to; none when a frame
// does not declare its size or the sizes do not add up to the body's.
void list_frames(CompressedBody& compressed, std::size_t body_size) {
  const std::span<const std::uint8_t> bytes = compressed.bytes;
  std::size_t at = 0;
  std::size_t body_offset = 0;
  while (at < bytes.size()) {
    const std::size_t length = ZSTD_findFrameCompressedSize(bytes.data() + at, bytes.size() - at);
    const unsigned long long content = ZSTD_getFrameContentSize(bytes.data() + at, bytes.size() - at);
    if (ZSTD_isError(length) || content == ZSTD_CONTENTSIZE_UNKNOWN || content == ZSTD_CONTENTSIZE_ERROR ||
        content > body_size - body_offset) {
      compressed.frames.clear();
      return;
    }
    compressed.frames.push_back({body_offset, static_cast<std::size_t>(content), at, length});
    at += length;
    body_offset += static_cast<std::size_t>(content);
  }
  if (body_offset != body_size) compressed.frames.clear();
}

// A frame of the body: where it ends, and its compressed bytes when they are copied from the base.
struct FramePlan {
  std::size_t end = 0;
  std::span<const std::uint8_t> copied;
};

// The file image: the header, then the body's frames one after the other, those not copied compressed each
// on a thread of its own; its size beside it.
util::Status<std::string> file_image(std::span<const std::uint8_t> body, std::span<const FramePlan> plan,
                                     EncodedArchive& encoded) {
  const std::size_t frames = plan.size();
  std::vector<std::span<const std::uint8_t>> sources(frames);
  // Each frame is compressed into its own stretch of the buffer, of the compressor's bound for it.
  std::vector<std::size_t> stretch(frames + 1, HEADER_SIZE);
  for (std::size_t i = 0, from = 0; i < frames; from = plan[i].end, ++i) {
    sources[i] = body.subspan(from, plan[i].end - from);
    stretch[i + 1] = stretch[i] + ZSTD_compressBound(sources[i].size());
  }
  encoded.file = std::make_unique_for_overwrite<std::uint8_t[]>(stretch[frames]);
  std::uint8_t* file = encoded.file.get();
  std::copy(MAGIC, MAGIC + sizeof MAGIC, file);
  for (std::size_t i = 0; i < 4; ++i)
    file[sizeof MAGIC + i] = static_cast<std::uint8_t>(FORMAT_VERSION >> (8 * i));
  std::vector<std::size_t> sizes(frames, 0);
  std::vector<char> started(frames, 0);
  std::vector<std::size_t> compressed;
  for (std::size_t i = 0; i < frames; ++i) {
    const std::span<const std::uint8_t> copied = plan[i].copied;
    if (copied.empty() || copied.size() > stretch[i + 1] - stretch[i]) {
      compressed.push_back(i);
      continue;
    }
    std::copy(copied.begin(), copied.end(), file + stretch[i]);
    sizes[i] = copied.size();
    started[i] = 1;
  }
  const auto compress = [&](std::size_t k) {
    const std::size_t i = compressed[k];
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context) return;
    started[i] = 1;
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, COMPRESSION_LEVEL);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    sizes[i] = ZSTD_compress2(context.get(), file + stretch[i], stretch[i + 1] - stretch[i],
                              sources[i].data(), sources[i].size());
  };
  // One frame is compressed on this thread without asking how many processors there are.
  session::run_in_parallel(compressed.size(),
                           compressed.size() > 1 ? std::max(1u, std::thread::hardware_concurrency()) : 1,
                           compress);
  // The frames moved down to follow each other.
  std::size_t size = HEADER_SIZE;
  for (std::size_t i = 0; i < frames; ++i) {
    if (!started[i]) return util::Err{std::string("cannot start the compressor")};
    if (ZSTD_isError(sizes[i])) return util::Err{std::string(ZSTD_getErrorName(sizes[i]))};
    std::memmove(file + size, file + stretch[i], sizes[i]);
    size += sizes[i];
  }
  encoded.file_size = size;
  return util::Unit{};
}

bool same_name(const names::OwnedIdentifier& a, const names::OwnedIdentifier& b) {
  return a.view() == b.view();
}

// The record's checks in itself, in the order the reader applies them; the first failure's message.
std::optional<std::string> check_record(const ArchivedLibrary& library, std::size_t payload_area,
                                        std::vector<ArchiveImage::Slice>& slices, std::size_t payload_start) {
  const auto& table = library.libraries;
  if (table.empty() || !same_name(table[0].name, library.name) || table[0].dependency)
    return "the archived library does not come first in the library table";
  std::unordered_set<names::Identifier, names::IdentifierHash> library_names;
  for (const LibraryEntry& entry : table)
    if (!library_names.insert(entry.name.view()).second) return "a library is listed twice";
  for (const ExternalUnitEntry& external : library.external_units)
    if (external.library == 0 || external.library >= table.size() || !table[external.library].dependency)
      return "external design unit " + display(external.key) + " is not in a dependency library";
  const std::size_t units = library.units.size();
  const std::size_t combined = units + library.external_units.size();
  std::unordered_set<ArchivedUnitName, ArchivedUnitNameHash> unit_names;
  for (std::size_t i = 0; i < units; ++i) {
    const DesignUnitEntry& unit = library.units[i];
    if (unit.compilation_unit)
      return "design unit " + std::to_string(i) + " has an invalid key or compilation unit";
    if (unit.key.form == ArchivedUnitName::Form::Erroneous) continue;
    if (!unit_names.insert(unit.key).second) return "design unit " + display(unit.key) + " is archived twice";
  }
  std::size_t offset = payload_start;
  std::size_t remaining = payload_area;
  slices.clear();
  slices.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const DesignUnitEntry& unit = library.units[i];
    if (unit.file >= library.files.size())
      return "design unit " + std::to_string(i) + " refers to missing file " + std::to_string(unit.file);
    for (std::size_t k = 0; k < unit.dependencies.size(); ++k) {
      std::uint32_t dependency = unit.dependencies[k];
      if ((k > 0 && dependency <= unit.dependencies[k - 1]) || dependency >= combined || dependency == i)
        return "design unit " + std::to_string(i) + " has invalid dependencies";
    }
    if (unit.payload_length > remaining) return "design unit " + std::to_string(i) + " is truncated";
    slices.push_back({offset, unit.payload_length});
    offset += unit.payload_length;
    remaining -= unit.payload_length;
  }
  if (remaining != 0) return std::to_string(remaining) + " trailing bytes";

  // Units taken in dependency order; any left over lie on a cycle.
  std::vector<std::uint32_t> waiting(units, 0);
  std::vector<std::vector<std::uint32_t>> dependents(units);
  for (std::size_t i = 0; i < units; ++i)
    for (std::uint32_t dependency : library.units[i].dependencies)
      if (dependency < units) {
        ++waiting[i];
        dependents[dependency].push_back(static_cast<std::uint32_t>(i));
      }
  std::vector<std::uint32_t> ready;
  for (std::size_t i = 0; i < units; ++i)
    if (waiting[i] == 0) ready.push_back(static_cast<std::uint32_t>(i));
  std::size_t taken = 0;
  while (!ready.empty()) {
    std::uint32_t unit = ready.back();
    ready.pop_back();
    ++taken;
    for (std::uint32_t dependent : dependents[unit])
      if (--waiting[dependent] == 0) ready.push_back(dependent);
  }
  if (taken != units) return "the design units depend on each other in a cycle";

  for (const FileEntry& file : library.files)
    for (const vhdl_diagnostic::Diagnostic& diagnostic : file.diagnostics) {
      if (diagnostic.severity == vhdl_diagnostic::Severity::Error) return "a file diagnostic is an error";
      bool missing = false;
      vhdl_diagnostic::visit_entity_refs(diagnostic, [&](ast_core::EntityRef ref) {
        if (ref.unit && ref.unit.index() >= combined) missing = true;
      });
      if (const auto* cycle = std::get_if<vhdl_diagnostic::CircularDependency>(&diagnostic.payload))
        for (ast_core::UnitId unit : cycle->units)
          if (unit.index() >= combined) missing = true;
      if (const auto* not_found = std::get_if<vhdl_diagnostic::DesignUnitNotFound>(&diagnostic.payload))
        if (not_found->library && not_found->library.index() >= table.size()) missing = true;
      if (missing) return "a file diagnostic refers to a missing design unit or library";
    }
  for (const LookupEntry& lookup : library.lookups) {
    bool bad = lookup.library >= table.size() || (lookup.library != 0 && !table[lookup.library].dependency);
    for (std::uint32_t unit : lookup.units) bad = bad || unit >= units;
    if (bad) return "a lookup refers to a missing design unit or library";
  }
  return std::nullopt;
}

// Decodes the record of the image's body and checks it in itself and against the expected name.
util::Result<ArchiveImage, ArchiveError> check_image(const std::filesystem::path& path, ArchiveImage image,
                                                     std::optional<names::Identifier> expected_name) {
  Reader r(image.body_bytes());
  auto record = decode_library_record(r);
  if (!record) return util::Err{ArchiveError::corrupt(path, std::string(codec::message(record.error())))};
  image.library = std::move(*record);
  std::size_t payload_start = image.body_bytes().size() - r.remaining();
  if (auto problem = check_record(image.library, r.remaining(), image.payloads, payload_start))
    return util::Err{ArchiveError::corrupt(path, std::move(*problem))};
  if (expected_name && !(*expected_name == image.library.name.view()))
    return util::Err{ArchiveError::library_mismatch(path, image.library.name.view(), *expected_name)};
  return image;
}

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

// Reads from the file at `filled` in the bytes until they are full or the file ends; the error of a read that
// fails.
std::optional<std::error_code> read_into(int fd, std::span<std::uint8_t> bytes, std::size_t& filled) {
  while (filled < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error();
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return std::nullopt;
}

// The body of an archive (the record, whose payload lengths are taken from the payloads, then the payloads)
// and its frames.
struct PlannedBody {
  std::vector<std::uint8_t> body;
  std::vector<FramePlan> frames;
};

// The stretch of the base's body that the payloads form one after the other, when they lie so in it.
std::optional<std::size_t> base_offset(std::span<const std::span<const std::uint8_t>> payloads,
                                       std::span<const std::uint8_t> base) {
  const std::uint8_t* at = nullptr;
  std::size_t offset = 0;
  for (std::span<const std::uint8_t> payload : payloads) {
    if (payload.empty()) continue;
    if (at == nullptr) {
      if (payload.data() < base.data() || payload.data() >= base.data() + base.size()) return std::nullopt;
      offset = static_cast<std::size_t>(payload.data() - base.data());
    } else if (payload.data() != at) {
      return std::nullopt;
    }
    if (payload.size() > static_cast<std::size_t>(base.data() + base.size() - payload.data()))
      return std::nullopt;
    at = payload.data() + payload.size();
  }
  if (at == nullptr) return std::nullopt;
  return offset;
}

// The record in a frame of its own, then the payloads in frames of FRAME_BYTES or more, cut at payload ends
// alone: a frame of payloads that the base holds in place is copied from the base's frame of that stretch.
std::vector<FramePlan> plan_frames(std::size_t record_size, PayloadViews payloads, BaseFrames base) {
  std::vector<FramePlan> frames{{record_size, {}}};
  std::size_t end = record_size;
  std::size_t first = 0;
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    end += payloads[i].size();
    if (end - frames.back().end < FRAME_BYTES && i + 1 < payloads.size()) continue;
    const std::size_t length = end - frames.back().end;
    if (length == 0) continue;
    FramePlan frame{end, {}};
    if (base.compressed != nullptr)
      if (auto offset = base_offset(payloads.subspan(first, i + 1 - first), base.body))
        frame.copied = base.compressed->frame_of(*offset, length);
    frames.push_back(frame);
    first = i + 1;
  }
  return frames;
}

util::Result<PlannedBody, ArchiveError> archive_body(ArchivedLibrary library, PayloadViews payloads,
                                                     BaseFrames base = {}) {
  if (payloads.size() != library.units.size())
    return util::Err{ArchiveError::encode("the design units and their payloads differ in number")};
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    if (payloads[i].size() > 0xFFFFFFFFu)
      return util::Err{
          ArchiveError::encode("design unit " + display(library.units[i].key) + " is too large")};
    library.units[i].payload_length = static_cast<std::uint32_t>(payloads[i].size());
  }
  PlannedBody planned;
  std::vector<std::uint8_t>& body = planned.body;
  Writer w(body);
  if (auto e = encode_library_record(w, library); !e)
    return util::Err{ArchiveError::encode(codec::message(e.error()))};
  planned.frames = plan_frames(body.size(), payloads, base);
  // The body is made at its full size once: growing it payload by payload copies it and touches fresh
  // pages at each step.
  std::size_t size = body.size();
  for (const auto& payload : payloads) size += payload.size();
  body.reserve(size);
  for (const auto& payload : payloads) w.bytes(payload);
  return planned;
}

std::vector<std::span<const std::uint8_t>> views_of(std::span<const std::vector<std::uint8_t>> payloads) {
  return {payloads.begin(), payloads.end()};
}

}  // namespace

std::span<const std::uint8_t> CompressedBody::frame_of(std::size_t body_offset,
                                                       std::size_t body_length) const {
  auto found =
      std::lower_bound(frames.begin(), frames.end(), body_offset,
                       [](const Frame& frame, std::size_t offset) { return frame.body_offset < offset; });
  if (found == frames.end() || found->body_offset != body_offset || found->body_length != body_length)
    return {};
  return std::span<const std::uint8_t>(bytes).subspan(found->file_offset, found->file_length);
}

util::Result<EncodedArchive, ArchiveError> encode_archive_body(
    ArchivedLibrary library, std::span<const std::vector<std::uint8_t>> payloads) {
  auto planned = archive_body(std::move(library), views_of(payloads));
  if (!planned) return util::Err{std::move(planned).error()};
  EncodedArchive encoded;
  if (auto made = file_image(planned->body, planned->frames, encoded); !made)
    return util::Err{ArchiveError::encode(made.error())};
  encoded.body = std::move(planned->body);
  return encoded;
}

util::Result<std::vector<std::uint8_t>, ArchiveError> encode_archive(
    ArchivedLibrary library, std::span<const std::vector<std::uint8_t>> payloads) {
  auto encoded = encode_archive_body(std::move(library), payloads);
  if (!encoded) return util::Err{std::move(encoded).error()};
  const std::span<const std::uint8_t> file = encoded->file_bytes();
  return std::vector<std::uint8_t>(file.begin(), file.end());
}

util::Result<ArchiveImage, ArchiveError> read_archive_bytes(const std::filesystem::path& path,
                                                            std::span<const std::uint8_t> file,
                                                            std::optional<names::Identifier> expected_name) {
  if (auto problem = header_problem(path, file.first(std::min(file.size(), HEADER_SIZE))))
    return util::Err{std::move(*problem)};
  const std::span<const std::uint8_t> stream = file.subspan(HEADER_SIZE);
  auto body = expand_stream(stream, stream.size());
  if (!body) return util::Err{ArchiveError::corrupt(path, body.error())};
  return read_archive_body(path, std::move(*body), expected_name);
}

util::Result<ArchiveImage, ArchiveError> read_archive_body(const std::filesystem::path& path, BodyBytes body,
                                                           std::optional<names::Identifier> expected_name) {
  ArchiveImage image;
  image.body = std::move(body);
  return check_image(path, std::move(image), expected_name);
}

util::Result<ArchiveImage, ArchiveError> read_archive_mapping(
    const std::filesystem::path& path, std::shared_ptr<const MappedBody> mapped,
    std::optional<names::Identifier> expected_name) {
  ArchiveImage image;
  image.mapped = std::move(mapped);
  return check_image(path, std::move(image), expected_name);
}

util::Result<ArchiveImage, ArchiveError> read_archive_file(const std::filesystem::path& path,
                                                           std::optional<names::Identifier> expected_name) {
  auto prefetched = take_prefetched_archive(path);
  if (!prefetched) return read_archive_file_now(path, expected_name);
  if (*prefetched && expected_name && !(*expected_name == (*prefetched)->library.name.view()))
    return util::Err{
        ArchiveError::library_mismatch(path, (*prefetched)->library.name.view(), *expected_name)};
  return std::move(*prefetched);
}

util::Result<ArchiveImage, ArchiveError> read_archive_file_now(
    const std::filesystem::path& path, std::optional<names::Identifier> expected_name) {
  if (std::shared_ptr<const MappedBody> kept = map_expanded_body(path))
    return read_archive_mapping(path, std::move(kept), expected_name);
  auto compressed = std::make_shared<CompressedBody>();
  auto body = expand_archive_file(path, compressed.get());
  if (!body) return util::Err{std::move(body).error()};
  auto image = read_archive_body(path, std::move(*body), expected_name);
  if (image && !compressed->frames.empty()) image->compressed = std::move(compressed);
  return image;
}

util::Result<BodyBytes, ArchiveError> expand_archive_file(const std::filesystem::path& path,
                                                          CompressedBody* compressed) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return util::Err{ArchiveError::io_error(path, last_error())};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    std::error_code error =
        S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory) : last_error();
    ::close(fd);
    return util::Err{ArchiveError::io_error(path, error)};
  }
  // The file is read whole, to its end also when it grew or shrank since fstat, before anything is
  // expanded: a failure to read wins over what the bytes showed.
  std::uint8_t header[HEADER_SIZE];
  std::size_t header_filled = 0;
  std::optional<std::error_code> failure = read_into(fd, header, header_filled);
  std::vector<std::uint8_t> local;
  std::vector<std::uint8_t>& file = compressed ? compressed->bytes : local;
  if (!failure && header_filled == HEADER_SIZE) {
    const auto size = static_cast<std::size_t>(info.st_size);
    file.resize(size > HEADER_SIZE ? size - HEADER_SIZE + 1 : 1);
    std::size_t filled = 0;
    while (!(failure = read_into(fd, file, filled)) && filled == file.size())
      file.resize(filled + READ_PIECE);
    file.resize(filled);
  }
  ::close(fd);
  if (failure) return util::Err{ArchiveError::io_error(path, *failure)};
  if (auto problem = header_problem(path, std::span(header, header_filled)))
    return util::Err{std::move(*problem)};
  auto body = expand_stream(file, READ_PIECE - HEADER_SIZE);
  if (!body) return util::Err{ArchiveError::corrupt(path, body.error())};
  if (compressed) list_frames(*compressed, body->size());
  return std::move(*body);
}

util::Result<codec::DecodedUnit, ArchiveError> decode_unit_payload(const std::filesystem::path& path,
                                                                   const ArchiveImage& image,
                                                                   std::size_t unit) {
  Reader r(image.payload(unit));
  auto decoded = codec::decode_design_unit(r);
  if (!decoded)
    return util::Err{ArchiveError::corrupt(
        path, std::string(r.refusal() ? r.refusal() : codec::message(decoded.error())))};
  if (r.remaining() != 0)
    return util::Err{ArchiveError::corrupt(path, "design unit " + std::to_string(unit) + " leaves " +
                                                     std::to_string(r.remaining()) + " bytes unread")};
  std::vector<std::uint32_t> first_parents;
  if (auto problem = codec::check_unit(*decoded->unit, &first_parents))
    return util::Err{ArchiveError::corrupt(path, "design unit " + std::to_string(unit) + ": " + *problem)};
  codec::rebuild_parents(*decoded->unit, first_parents);
  return std::move(*decoded);
}

util::Status<ArchiveError> write_archive_file(const std::filesystem::path& path, ArchivedLibrary library,
                                              std::span<const std::vector<std::uint8_t>> payloads,
                                              KeptBody kept, Flushed flushed) {
  return write_archive_views(path, std::move(library), views_of(payloads), kept, flushed);
}

util::Status<ArchiveError> write_archive_views(const std::filesystem::path& path, ArchivedLibrary library,
                                               PayloadViews payloads, KeptBody kept, Flushed flushed,
                                               BaseFrames base) {
  auto made = archive_body(std::move(library), payloads, base);
  if (!made) return util::Err{std::move(made).error()};
  const std::span<const std::uint8_t> body = made->body;
  // The body to keep is written and flushed on a thread of its own while the archive is compressed and
  // written; only its header, which names the archive's file, waits for the archive.
  std::optional<TemporaryFile> draft;
  std::optional<std::jthread> keeper;
  if (kept == KeptBody::Yes) {
    try {
      keeper.emplace([&draft, &path, body] { draft = draft_kept_body(path, body); });
    } catch (const std::system_error&) {
      // Drafted below, once the archive is written.
    }
  }
  EncodedArchive encoded;
  util::Status<ArchiveError> written = util::Unit{};
  if (auto image = file_image(body, made->frames, encoded); !image)
    written = util::Err{ArchiveError::encode(image.error())};
  else
    written = write_file_atomically(path, encoded.file_bytes(), flushed);
  const bool drafted = keeper.has_value();
  keeper.reset();
  if (!written) return written;
  if (kept == KeptBody::Yes && !drafted) draft = draft_kept_body(path, body);
  if (draft) finish_kept_body(path, encoded.file_size, body.size(), std::move(*draft));
  return util::Unit{};
}

util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::uint8_t> bytes, Flushed flushed) {
  return write_file_atomically(path, std::span(&bytes, 1), flushed);
}

util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::span<const std::uint8_t>> pieces,
                                                 Flushed flushed) {
  auto file = TemporaryFile::create(path);
  if (!file) return util::Err{std::move(file).error()};
  for (std::span<const std::uint8_t> bytes : pieces)
    if (auto written = file->append(bytes); !written) return written;
  return file->replace_target(flushed);
}

}  // namespace archive
