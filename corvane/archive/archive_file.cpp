#include "archive/archive_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
// For ZSTD_d_stableOutBuffer, which lets a frame of known size expand without a window buffer.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>

#include "archive/archive_prefetch.h"

namespace archive {

using codec::Reader;
using codec::Writer;

namespace {

std::uint32_t read_u32_le(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// How much larger than its compressed form a body is taken to be before it is streamed.
constexpr std::size_t PLAUSIBLE_RATIO = 64;
// The piece in which an archive file is read and handed to the decompressor.
constexpr std::size_t READ_PIECE = std::size_t{128} << 10;

// Expands a zstd stream that arrives in pieces. A first frame that declares a plausible size is expanded
// straight into a body of that size (zstd checks the size); anything else goes through a chunk, so that
// memory follows the real output.
class BodyExpander {
 public:
  // The size of the whole compressed stream, as far as it is known, to judge the size a frame declares.
  explicit BodyExpander(std::size_t compressed_size) : compressed_size_(compressed_size) {}

  // Nothing, or why the stream cannot be expanded.
  std::optional<std::string> feed(std::span<const std::uint8_t> input) {
    if (input.empty()) return std::nullopt;
    if (!context_) return std::string("cannot start the decompressor");
    if (!started_) start(input);
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    while (in.pos < in.size) {
      const std::size_t before = in.pos;
      std::size_t made = 0;
      if (auto problem = step(in, made)) return problem;
      if (in.pos == before && made == 0) return std::string("the decompressor makes no progress");
    }
    return std::nullopt;
  }

  util::Result<std::vector<std::uint8_t>, std::string> finish() {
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
  void start(std::span<const std::uint8_t> input) {
    started_ = true;
    const unsigned long long declared = ZSTD_getFrameContentSize(input.data(), input.size());
    if (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == ZSTD_CONTENTSIZE_ERROR ||
        declared > MAX_BODY_BYTES || declared > compressed_size_ * PLAUSIBLE_RATIO)
      return;
    if (ZSTD_isError(ZSTD_DCtx_setParameter(context_.get(), ZSTD_d_stableOutBuffer, 1))) return;
    body_.resize(static_cast<std::size_t>(declared));
    direct_ = true;
  }

  // One call of the decompressor; `made` is the output it produced.
  std::optional<std::string> step(ZSTD_inBuffer& in, std::size_t& made) {
    if (direct_) {
      ZSTD_outBuffer out{body_.data(), body_.size(), filled_};
      pending_ = ZSTD_decompressStream(context_.get(), &out, &in);
      if (ZSTD_isError(pending_)) return std::string(ZSTD_getErrorName(pending_));
      made = out.pos - filled_;
      filled_ = out.pos;
      // The first frame is complete: any further frame grows the body through the chunk.
      if (pending_ == 0) {
        if (filled_ != body_.size()) return std::string("the body is shorter than its frame declares");
        ZSTD_DCtx_reset(context_.get(), ZSTD_reset_session_only);
        ZSTD_DCtx_setParameter(context_.get(), ZSTD_d_stableOutBuffer, 0);
        direct_ = false;
      }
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
    return std::nullopt;
  }

  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context_{ZSTD_createDCtx(), ZSTD_freeDCtx};
  std::size_t compressed_size_;
  bool started_ = false;
  bool direct_ = false;      // the first frame goes straight into body_, which has its declared size
  std::size_t filled_ = 0;   // the bytes of body_ written, while direct
  std::size_t pending_ = 0;  // the decompressor's hint: 0 at the end of a frame
  std::vector<std::uint8_t> body_;
  std::vector<std::uint8_t> chunk_;
};

// Checks the 12 header bytes.
std::optional<ArchiveError> header_problem(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> header) {
  if (header.size() < HEADER_SIZE || !std::equal(MAGIC, MAGIC + sizeof MAGIC, header.begin()))
    return ArchiveError::not_an_archive(path);
  std::uint32_t version = read_u32_le(header.data() + 8);
  if (version != FORMAT_VERSION) return ArchiveError::format_mismatch(path, version);
  return std::nullopt;
}

// The file image: the header, then the body compressed in one frame straight after it; its size beside it.
util::Status<std::string> file_image(std::span<const std::uint8_t> body, EncodedArchive& encoded) {
  std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!context) return util::Err{std::string("cannot start the compressor")};
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, COMPRESSION_LEVEL);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  const std::size_t bound = ZSTD_compressBound(body.size());
  encoded.file = std::make_unique_for_overwrite<std::uint8_t[]>(HEADER_SIZE + bound);
  std::uint8_t* file = encoded.file.get();
  std::copy(MAGIC, MAGIC + sizeof MAGIC, file);
  for (std::size_t i = 0; i < 4; ++i)
    file[sizeof MAGIC + i] = static_cast<std::uint8_t>(FORMAT_VERSION >> (8 * i));
  std::size_t size = ZSTD_compress2(context.get(), file + HEADER_SIZE, bound, body.data(), body.size());
  if (ZSTD_isError(size)) return util::Err{std::string(ZSTD_getErrorName(size))};
  encoded.file_size = HEADER_SIZE + size;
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

std::atomic<std::uint64_t> temporary_counter{0};

// The per-process key: from the system's random source, which costs one system call (a std::random_device
// costs more to set up), or from the process id and the time when it gives nothing.
std::uint64_t process_key() {
  std::uint64_t key = 0;
  if (::getrandom(&key, sizeof key, 0) == static_cast<ssize_t>(sizeof key)) return key;
  return static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t temporary_random() {
  static const std::uint64_t key = process_key();
  std::uint64_t x =
      key ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // splitmix64 finaliser
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

}  // namespace

util::Result<EncodedArchive, ArchiveError> encode_archive_body(
    ArchivedLibrary library, std::span<const std::vector<std::uint8_t>> payloads) {
  if (payloads.size() != library.units.size())
    return util::Err{ArchiveError::encode("the design units and their payloads differ in number")};
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    if (payloads[i].size() > 0xFFFFFFFFu)
      return util::Err{
          ArchiveError::encode("design unit " + display(library.units[i].key) + " is too large")};
    library.units[i].payload_length = static_cast<std::uint32_t>(payloads[i].size());
  }
  std::vector<std::uint8_t> body;
  Writer w(body);
  if (auto e = encode_library_record(w, library); !e)
    return util::Err{ArchiveError::encode(codec::message(e.error()))};
  // The body is made at its full size once: growing it payload by payload copies it and touches fresh
  // pages at each step.
  std::size_t size = body.size();
  for (const auto& payload : payloads) size += payload.size();
  body.reserve(size);
  for (const auto& payload : payloads) w.bytes(payload);
  EncodedArchive encoded;
  if (auto made = file_image(body, encoded); !made) return util::Err{ArchiveError::encode(made.error())};
  encoded.body = std::move(body);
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
  BodyExpander expander(file.size() - HEADER_SIZE);
  if (auto problem = expander.feed(file.subspan(HEADER_SIZE)))
    return util::Err{ArchiveError::corrupt(path, std::move(*problem))};
  auto body = expander.finish();
  if (!body) return util::Err{ArchiveError::corrupt(path, body.error())};
  return read_archive_body(path, std::move(*body), expected_name);
}

util::Result<ArchiveImage, ArchiveError> read_archive_body(const std::filesystem::path& path,
                                                           std::vector<std::uint8_t> body,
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
  auto body = expand_archive_file(path);
  if (!body) return util::Err{std::move(body).error()};
  return read_archive_body(path, std::move(*body), expected_name);
}

util::Result<std::vector<std::uint8_t>, ArchiveError> expand_archive_file(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return util::Err{ArchiveError::io_error(path, last_error())};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    std::error_code error =
        S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory) : last_error();
    ::close(fd);
    return util::Err{ArchiveError::io_error(path, error)};
  }
  // The file is read to its end in pieces that go to the decompressor as they come, also when it grew or
  // shrank since fstat. A failure to read wins over what the bytes read so far showed.
  const auto size = static_cast<std::size_t>(info.st_size);
  BodyExpander expander(size > HEADER_SIZE ? size - HEADER_SIZE : 0);
  std::uint8_t header[HEADER_SIZE];
  std::size_t header_filled = 0;
  std::optional<ArchiveError> problem;
  auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(READ_PIECE);
  for (;;) {
    ssize_t n = ::read(fd, piece.get(), READ_PIECE);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::error_code error = last_error();
      ::close(fd);
      return util::Err{ArchiveError::io_error(path, error)};
    }
    if (n == 0) break;
    std::span<const std::uint8_t> bytes(piece.get(), static_cast<std::size_t>(n));
    if (problem) continue;
    if (header_filled < HEADER_SIZE) {
      std::size_t taken = std::min(bytes.size(), HEADER_SIZE - header_filled);
      std::copy_n(bytes.begin(), taken, header + header_filled);
      header_filled += taken;
      bytes = bytes.subspan(taken);
      if (header_filled == HEADER_SIZE) problem = header_problem(path, header);
    }
    if (!problem)
      if (auto failure = expander.feed(bytes)) problem = ArchiveError::corrupt(path, std::move(*failure));
  }
  ::close(fd);
  if (header_filled < HEADER_SIZE) problem = header_problem(path, std::span(header, header_filled));
  if (problem) return util::Err{std::move(*problem)};
  auto body = expander.finish();
  if (!body) return util::Err{ArchiveError::corrupt(path, body.error())};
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
  auto encoded = encode_archive_body(std::move(library), payloads);
  if (!encoded) return util::Err{std::move(encoded).error()};
  if (auto written = write_file_atomically(path, encoded->file_bytes(), flushed); !written) return written;
  if (kept == KeptBody::Yes) keep_written_body(path, encoded->file_size, encoded->body);
  return util::Unit{};
}

util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::uint8_t> bytes, Flushed flushed) {
  return write_file_atomically(path, std::span(&bytes, 1), flushed);
}

util::Status<ArchiveError> write_file_atomically(const std::filesystem::path& path,
                                                 std::span<const std::span<const std::uint8_t>> pieces,
                                                 Flushed flushed) {
  std::filesystem::path name = path.filename();
  if (name.empty() || name == "." || name == "..")
    return util::Err{ArchiveError::io_text(path, "the path has no file name")};
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code status;
  if (!std::filesystem::is_directory(folder, status))
    return util::Err{
        ArchiveError::io_error(folder, status ? status : std::make_error_code(std::errc::not_a_directory))};

  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 9 && fd < 0; ++attempt) {
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(temporary_random()));
    temporary = folder / (name.native() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(temporary_counter.fetch_add(1)) + "." + random + ".tmp");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return util::Err{ArchiveError::io_error(temporary, last_error())};
  }
  if (fd < 0)
    return util::Err{ArchiveError::io_error(temporary, std::make_error_code(std::errc::file_exists))};

  auto abandon = [&](std::error_code error, const std::filesystem::path& reported) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return util::Err{ArchiveError::io_error(reported, error)};
  };
  for (std::span<const std::uint8_t> bytes : pieces) {
    std::size_t written = 0;
    while (written < bytes.size()) {
      ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return abandon(last_error(), temporary);
      if (n == 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return util::Err{ArchiveError::io_text(temporary, "failed to write whole buffer")};
      }
      written += static_cast<std::size_t>(n);
    }
  }
  if (flushed == Flushed::Yes && ::fsync(fd) != 0) return abandon(last_error(), temporary);
  if (::close(fd) != 0) {
    std::error_code error = last_error();
    ::unlink(temporary.c_str());
    return util::Err{ArchiveError::io_error(temporary, error)};
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    std::error_code error = last_error();
    ::unlink(temporary.c_str());
    return util::Err{ArchiveError::io_error(path, error)};
  }
  return util::Unit{};
}

}  // namespace archive
