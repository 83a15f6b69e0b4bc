#include "archive/archive_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <tuple>

#include "vhdl/ast/traversal.h"
#include "vhdl/parser/driver.h"

namespace archive {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view DESIGN = R"(
library ieee;
use ieee.std_logic_1164.all;

entity counter is
  generic (WIDTH : positive := 8);
  port (clk, rst : in std_logic; count : out natural range 0 to 2**WIDTH - 1);
end entity counter;

architecture rtl of counter is
  signal value : natural := 0;
  function "+"(a, b : bit) return bit is begin return a xor b; end function;
begin
  process (clk) is
    variable v : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then value <= 0; else value <= value + 1 after 1 ns; end if;
    end if;
    case value is when 0 => v := 1; when others => null; end case;
  end process;
  count <= value when rst = '0' else 0;
  g : for i in 0 to 3 generate
    signal s : bit_vector(3 downto 0) := x"A";
  begin
    s(i) <= '1';
  end generate;
end architecture rtl;

package p is
  type state is (idle, \busy\\x\, 'c');
  constant c : real := 1.5e3;
  attribute a : string;
  attribute a of c : constant is "x";
end package;

package body p is
end package body;
)";

// A parsed library of the design above: the record and one payload per unit.
struct Library {
  std::vector<vhdl_parser::ParsedUnit> units;
  ArchivedLibrary record;
  std::vector<Bytes> payloads;
};

names::Identifier identity(const vhdl_parser::UnitName& name) {
  return name.extended ? names::Identifier::extended(name.text) : names::Identifier::basic(name.text);
}

// Warnings and notes whose records carry names, references, related items and span notes, so that
// diagnostic records go through the archive with the rest of the unit.
void add_diagnostics(vhdl_ast::DesignUnit& unit) {
  using namespace vhdl_diagnostic;
  ASSERT_GE(unit.size(), 3u);
  ast_core::EntityRef first{unit.id(), vhdl_ast::NodeId::from_index(1)};
  ast_core::EntityRef second{unit.id(), vhdl_ast::NodeId::from_index(2)};
  Diagnostic hidden =
      Diagnostic::error(VhdlDiagnosticKind::HiddenByOwnDeclaration, {30, 37},
                        Name{names::OwnedDesignator::of(names::Identifier::basic("counter"))});
  hidden.related = {{first, NoteLabel::HiddenBy}, {second, NoteLabel::TakenToDenote}};
  mark_relaxable(hidden, true);
  unit.push_diagnostic(hidden);
  Diagnostic mismatch =
      Diagnostic::error(VhdlDiagnosticKind::TypeMismatch, {1, 8}, TypeMismatch{first, second});
  mismatch.severity = Severity::Note;
  unit.push_diagnostic(mismatch);
  Diagnostic unexpected = Diagnostic::error(
      VhdlDiagnosticKind::UnexpectedToken, {9, 12},
      UnexpectedToken{TokenDescription::of_text(";"), {TokenDescription::of_construct(7)}, 23});
  unexpected.severity = Severity::Warning;
  unexpected.notes = {{{1, 8}, 23}, {{9, 9}, vhdl_ast::NO_CONSTRUCT}};
  unexpected.marker = 1;
  unit.push_diagnostic(unexpected);
  Diagnostic missing =
      Diagnostic::error(VhdlDiagnosticKind::DesignUnitNotFound, {1, 8},
                        DesignUnitNotFound{ast_core::LibraryId::from_index(1),
                                           UnitNameText::primary(names::Identifier::basic("x"))});
  missing.severity = Severity::Warning;
  unit.push_diagnostic(missing);
}

Library build_library(std::string_view text) {
  Library library;
  auto file = source::file::SourceFile::create_named(
      source::file::MemoryName{"design.vhd"},
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
      source::file::SourceEncoding::Utf8);
  EXPECT_TRUE(file);
  library.units = std::move(vhdl_parser::parse_file(**file, true).units);
  library.record.name = names::OwnedIdentifier(names::Identifier::basic("work"));
  library.record.libraries.push_back({library.record.name, false});
  library.record.libraries.push_back({names::OwnedIdentifier(names::Identifier::basic("ieee")), true});
  FileEntry entry;
  entry.location.kind = FileLocation::Kind::Relative;
  entry.location.components = {"src", "design.vhd"};
  entry.stamp = FileStamp{text.size(), -5, 7};
  library.record.files.push_back(entry);
  for (std::size_t i = 0; i < library.units.size(); ++i) {
    vhdl_parser::ParsedUnit& parsed = library.units[i];
    vhdl_ast::DesignUnit& unit = parsed.unit;
    unit.set_id(ast_core::UnitId::from_index(i));
    unit.set_library(ast_core::LibraryId::from_index(0));
    if (i == 0) add_diagnostics(unit);
    DesignUnitEntry unit_entry;
    if (parsed.kind == vhdl_parser::UnitKind::Architecture) {
      unit.set_name(
          vhdl_ast::UnitName::architecture(identity(parsed.identity[0]), identity(parsed.identity[1])));
      unit.set_dependencies({ast_core::UnitId::from_index(0)});
      // Node links into the entity and into the architecture itself.
      unit.set_origin(vhdl_ast::NodeId::from_index(2),
                      ast_core::EntityRef{ast_core::UnitId::from_index(0), vhdl_ast::NodeId::from_index(0)});
      unit.set_origin(vhdl_ast::NodeId::from_index(1),
                      ast_core::EntityRef{unit.id(), vhdl_ast::NodeId::from_index(0)});
      unit_entry.dependencies = {0};
      unit_entry.key = {ArchivedUnitName::Form::Architecture,
                        names::OwnedIdentifier(identity(parsed.identity[0])),
                        names::OwnedIdentifier(identity(parsed.identity[1]))};
    } else if (parsed.kind == vhdl_parser::UnitKind::PackageBody) {
      unit.set_name(vhdl_ast::UnitName::package_body(identity(parsed.identity[0])));
      unit_entry.dependencies = {static_cast<std::uint32_t>(i - 1)};
      unit_entry.key = {
          ArchivedUnitName::Form::PackageBody, names::OwnedIdentifier(identity(parsed.identity[0])), {}};
    } else {
      unit.set_name(vhdl_ast::UnitName::primary(identity(parsed.identity[0])));
      unit_entry.key = {
          ArchivedUnitName::Form::Primary, names::OwnedIdentifier(identity(parsed.identity[0])), {}};
    }
    unit_entry.sequence = i;
    library.record.units.push_back(unit_entry);
    Bytes payload;
    codec::Writer w(payload);
    util::Sha256Digest digest{};
    digest[0] = static_cast<std::uint8_t>(i + 1);
    auto encoded = codec::encode_design_unit(w, unit, digest);
    EXPECT_TRUE(encoded) << (encoded ? "" : codec::message(encoded.error()));
    library.payloads.push_back(std::move(payload));
  }
  return library;
}

// The size of the body that the frames after the header of an archive file expand to.
std::size_t body_size(const Bytes& file) {
  std::size_t size = 0;
  for (std::size_t at = 12; at < file.size();) {
    const std::size_t length = ZSTD_findFrameCompressedSize(file.data() + at, file.size() - at);
    EXPECT_FALSE(ZSTD_isError(length));
    if (ZSTD_isError(length)) return 0;
    size += ZSTD_getFrameContentSize(file.data() + at, file.size() - at);
    at += length;
  }
  return size;
}

Bytes archive_bytes(const Library& library) {
  auto bytes = encode_archive(library.record, library.payloads);
  EXPECT_TRUE(bytes) << (bytes ? "" : bytes.error().display());
  return *bytes;
}

TEST(ArchiveFileTest, HeaderAndChecksummedFrame) {
  Library library = build_library(DESIGN);
  ASSERT_EQ(library.units.size(), 4u);
  Bytes file = archive_bytes(library);
  ASSERT_GE(file.size(), 16u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 12),
            (Bytes{'C', 'O', 'R', 'V', 'L', 'I', 'B', 0, 0x7C, 0, 0, 0}));
  // zstd frame magic, then a frame header descriptor with the content-checksum bit.
  EXPECT_EQ(Bytes(file.begin() + 12, file.begin() + 16), (Bytes{0x28, 0xB5, 0x2F, 0xFD}));
  EXPECT_TRUE(file[16] & 0x04);
}

TEST(ArchiveFileTest, ReadDecodeAndWriteAgainIsByteIdentical) {
  Library library = build_library(DESIGN);
  Bytes file = archive_bytes(library);
  auto image = read_archive_bytes("lib.clib", file, names::Identifier::basic("WORK"));
  ASSERT_TRUE(image) << image.error().display();
  ASSERT_EQ(image->library.units.size(), library.units.size());
  std::vector<Bytes> payloads;
  for (std::size_t i = 0; i < image->library.units.size(); ++i) {
    auto unit = decode_unit_payload("lib.clib", *image, i);
    ASSERT_TRUE(unit) << unit.error().display();
    EXPECT_EQ(unit->unit->size(), library.units[i].unit.size());
    EXPECT_EQ(unit->unit->diagnostics().size(), library.units[i].unit.diagnostics().size());
    EXPECT_EQ(unit->unit->origins(), library.units[i].unit.origins());
    EXPECT_EQ(unit->digest[0], i + 1);
    Bytes payload;
    codec::Writer w(payload);
    ASSERT_TRUE(codec::encode_design_unit(w, *unit->unit, unit->digest));
    EXPECT_EQ(payload, library.payloads[i]) << "unit " << i;
    payloads.push_back(std::move(payload));
  }
  auto again = encode_archive(image->library, payloads);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, file);
}

TEST(ArchiveFileTest, HeaderFailures) {
  Bytes file = archive_bytes(build_library(DESIGN));
  auto kind_of = [](const Bytes& bytes) {
    return read_archive_bytes("a.clib", bytes, std::nullopt).error().kind;
  };
  EXPECT_EQ(kind_of(Bytes(file.begin(), file.begin() + 11)), ArchiveErrorKind::NotAnArchive);
  Bytes wrong_magic = file;
  wrong_magic[0] = 'X';
  EXPECT_EQ(kind_of(wrong_magic), ArchiveErrorKind::NotAnArchive);
  for (std::uint8_t version : {123, 125}) {
    Bytes other = file;
    other[8] = version;
    auto error = read_archive_bytes("a.clib", other, std::nullopt).error();
    EXPECT_EQ(error.kind, ArchiveErrorKind::FormatMismatch);
    EXPECT_EQ(error.found, version);
  }
  EXPECT_EQ(kind_of(Bytes(file.begin(), file.begin() + 12)), ArchiveErrorKind::Corrupt);
  auto mismatch = read_archive_bytes("a.clib", file, names::Identifier::extended("work")).error();
  EXPECT_EQ(mismatch.display(), "library archive a.clib contains library work, expected \\work\\");
}

TEST(ArchiveFileTest, DamagedArchivesGiveOneError) {
  Bytes file = archive_bytes(build_library(DESIGN));
  auto read_all = [](const Bytes& bytes) {
    auto image = read_archive_bytes("a.clib", bytes, std::nullopt);
    if (!image) return false;
    for (std::size_t i = 0; i < image->library.units.size(); ++i)
      if (!decode_unit_payload("a.clib", *image, i)) return false;
    return true;
  };
  for (std::size_t n = 0; n < file.size(); n += 7)
    EXPECT_FALSE(read_all(Bytes(file.begin(), file.begin() + n))) << n;
  // A flipped bit either gives an error or, where zstd ignores the bit, the same body.
  auto original = read_archive_bytes("a.clib", file, std::nullopt);
  ASSERT_TRUE(original);
  std::size_t caught = 0;
  for (std::size_t i = 12; i < file.size(); ++i) {
    Bytes flipped = file;
    flipped[i] ^= static_cast<std::uint8_t>(1u << (i % 8));
    auto image = read_archive_bytes("a.clib", flipped, std::nullopt);
    if (!image || !read_all(flipped)) {
      ++caught;
      continue;
    }
    EXPECT_EQ(image->body, original->body) << i;
  }
  EXPECT_GT(caught, (file.size() - 12) * 9 / 10);
  Bytes zeros = file;
  std::fill(zeros.begin() + 12, zeros.end(), 0);
  EXPECT_EQ(read_archive_bytes("a.clib", zeros, std::nullopt).error().kind, ArchiveErrorKind::Corrupt);
}

TEST(ArchiveFileTest, RecordChecks) {
  struct Case {
    std::string_view name;
    void (*damage)(Library&);
    std::string message;
  };
  const Case cases[] = {
      {"library twice",
       [](Library& l) {
         l.record.libraries.push_back({names::OwnedIdentifier(names::Identifier::basic("IEEE")), true});
       },
       "a library is listed twice"},
      {"not first", [](Library& l) { l.record.libraries[0].dependency = true; },
       "the archived library does not come first in the library table"},
      {"cycle", [](Library& l) { l.record.units[0].dependencies = {1}; },
       "the design units depend on each other in a cycle"},
      {"repeated dependency",
       [](Library& l) {
         l.record.units[1].dependencies = {0, 0};
       },
       "design unit 1 has invalid dependencies"},
      {"missing file", [](Library& l) { l.record.units[2].file = 4; },
       "design unit 2 refers to missing file 4"},
      {"twice", [](Library& l) { l.record.units[2].key = l.record.units[0].key; },
       "design unit counter is archived twice"},
      {"external",
       [](Library& l) {
         l.record.external_units.push_back({0, {}, {}});
       },
       "external design unit <erroneous> is not in a dependency library"},
      {"lookup",
       [](Library& l) {
         l.record.lookups.push_back({1, {}, {9}});
       },
       "a lookup refers to a missing design unit or library"},
  };
  for (const Case& c : cases) {
    Library library = build_library(DESIGN);
    c.damage(library);
    auto image = read_archive_bytes("a.clib", archive_bytes(library), std::nullopt);
    ASSERT_FALSE(image) << c.name;
    EXPECT_EQ(image.error().kind, ArchiveErrorKind::Corrupt) << c.name;
    EXPECT_EQ(image.error().message, c.message) << c.name;
  }
  // Bytes after the last payload.
  {
    Library extra = build_library(DESIGN);
    Bytes file = archive_bytes(extra);
    std::vector<std::uint8_t> body(body_size(file));
    ASSERT_EQ(ZSTD_decompress(body.data(), body.size(), file.data() + 12, file.size() - 12), body.size());
    body.push_back(0);
    body.push_back(0);
    Bytes rewrapped(file.begin(), file.begin() + 12);
    std::vector<std::uint8_t> frame(ZSTD_compressBound(body.size()));
    frame.resize(ZSTD_compress(frame.data(), frame.size(), body.data(), body.size(), 3));
    rewrapped.insert(rewrapped.end(), frame.begin(), frame.end());
    auto trailing = read_archive_bytes("a.clib", rewrapped, std::nullopt);
    ASSERT_FALSE(trailing);
    EXPECT_EQ(trailing.error().message, "2 trailing bytes");
  }
  // A payload shorter than its recorded length.
  Library library = build_library(DESIGN);
  auto image = read_archive_bytes("a.clib", archive_bytes(library), std::nullopt);
  ASSERT_TRUE(image);
  image->payloads[1].length -= 1;
  auto unit = decode_unit_payload("a.clib", *image, 1);
  EXPECT_EQ(unit.error().kind, ArchiveErrorKind::Corrupt);
}

TEST(ArchiveFileTest, UnitChecksFindMissingChildrenAndCycles) {
  Library library = build_library(DESIGN);
  vhdl_ast::DesignUnit& unit = library.units[1].unit;
  EXPECT_FALSE(codec::check_unit(unit));
  // Make the root a child of a node below it.
  vhdl_ast::NodeId root = unit.root();
  vhdl_ast::NodeId inner;
  for (std::size_t i = 0; i < unit.size() && !inner; ++i) {
    vhdl_ast::NodeId id = vhdl_ast::NodeId::from_index(i);
    if (id == root) continue;
    vhdl_ast::visit_children(unit.node(id), [&](vhdl_ast::NodeId) { inner = id; });
  }
  ASSERT_TRUE(inner);
  vhdl_ast::rewrite_children(unit.node_mut(inner), [&](vhdl_ast::NodeId& id) { id = root; });
  auto problem = codec::check_unit(unit);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("lies on or below a cycle of children"), std::string::npos) << *problem;
}

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() / ("archive_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::size_t entries() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
  }
};

// Whether the write is flushed to the device or not, the archive is the same file and no temporary stays.
TEST(ArchiveFileTest, FlushedAndUnflushedWritesAreTheSameFile) {
  TempFolder folder;
  Library library = build_library(DESIGN);
  std::filesystem::path flushed = folder.path / "flushed.clib";
  std::filesystem::path unflushed = folder.path / "unflushed.clib";
  ASSERT_TRUE(write_archive_file(flushed, library.record, library.payloads, KeptBody::No, Flushed::Yes));
  ASSERT_TRUE(write_archive_file(unflushed, library.record, library.payloads, KeptBody::No, Flushed::No));
  // Replacing an archive without the flush leaves the new file alone.
  ASSERT_TRUE(write_archive_file(unflushed, library.record, library.payloads, KeptBody::No, Flushed::No));
  EXPECT_EQ(folder.entries(), 2u);
  auto bytes_of = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(bytes_of(flushed), bytes_of(unflushed));
  EXPECT_FALSE(bytes_of(unflushed).empty());
  auto read = read_archive_file(unflushed, std::nullopt);
  ASSERT_TRUE(read) << read.error().display();
}

TEST(ArchiveFileTest, AtomicWrites) {
  TempFolder folder;
  std::filesystem::path target = folder.path / "work.clib";
  Library library = build_library(DESIGN);
  ASSERT_TRUE(write_archive_file(target, library.record, library.payloads));
  auto read = read_archive_file(target, std::nullopt);
  ASSERT_TRUE(read) << read.error().display();
  // Replacing leaves one file and no temporary file behind.
  Bytes small = {1, 2, 3};
  ASSERT_TRUE(write_file_atomically(target, small));
  EXPECT_EQ(folder.entries(), 1u);
  EXPECT_EQ(std::filesystem::file_size(target), 3u);

  auto missing = write_file_atomically(folder.path / "none" / "a.clib", small);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, ArchiveErrorKind::Io);
  EXPECT_EQ(missing.error().path, folder.path / "none");
  auto no_name = write_file_atomically(folder.path / "..", small);
  EXPECT_EQ(no_name.error().display(),
            "cannot access " + (folder.path / "..").string() + ": the path has no file name");
  // A failed encoding writes nothing.
  library.record.name = names::OwnedIdentifier(names::Identifier::basic("a__b"));
  auto refused = write_archive_file(target, library.record, library.payloads);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, ArchiveErrorKind::Encode);
  EXPECT_EQ(std::filesystem::file_size(target), 3u);
  EXPECT_EQ(folder.entries(), 1u);

  auto absent = read_archive_file(folder.path / "absent.clib", std::nullopt);
  EXPECT_EQ(absent.error().kind, ArchiveErrorKind::Io);
}

// Appends `count` pseudo-random bytes (which do not compress) to the library's last payload.
void append_noise(Library& library, std::size_t count) {
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  Bytes& payload = library.payloads.back();
  payload.reserve(payload.size() + count);
  for (std::size_t k = 0; k < count; ++k) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    payload.push_back(static_cast<std::uint8_t>(x));
  }
}

TEST(ArchiveFileTest, FilesReadInPiecesGiveWhatTheirBytesGive) {
  TempFolder folder;
  Library library = build_library(DESIGN);
  // A payload of random bytes makes the compressed file span several pieces of the reader.
  append_noise(library, 300000);
  Bytes file = archive_bytes(library);
  ASSERT_GT(file.size(), 2u * 131072u);
  // The body again as two frames.
  Bytes body(body_size(file));
  ASSERT_EQ(ZSTD_decompress(body.data(), body.size(), file.data() + 12, file.size() - 12), body.size());
  Bytes two_frames(file.begin(), file.begin() + 12);
  for (auto [from, to] :
       {std::pair{std::size_t{0}, body.size() / 3}, std::pair{body.size() / 3, body.size()}}) {
    Bytes frame(ZSTD_compressBound(to - from));
    frame.resize(ZSTD_compress(frame.data(), frame.size(), body.data() + from, to - from, 3));
    two_frames.insert(two_frames.end(), frame.begin(), frame.end());
  }
  Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
  Bytes flipped = file;
  flipped[file.size() - 40] ^= 0x10;
  Bytes header_only(file.begin(), file.begin() + 12);
  Bytes short_file(file.begin(), file.begin() + 7);
  Bytes other_version = file;
  other_version[8] = 120;
  std::filesystem::path target = folder.path / "work.clib";
  for (const Bytes* bytes :
       {&file, &two_frames, &truncated, &flipped, &header_only, &short_file, &other_version}) {
    std::ofstream(target, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    auto from_file = read_archive_file(target, std::nullopt);
    auto from_bytes = read_archive_bytes(target, *bytes, std::nullopt);
    ASSERT_EQ(from_file.ok(), from_bytes.ok()) << bytes->size();
    if (from_file) {
      EXPECT_EQ(Bytes(from_file->body.begin(), from_file->body.end()), body);
      EXPECT_EQ(Bytes(from_bytes->body.begin(), from_bytes->body.end()), body);
      EXPECT_EQ(from_file->library.units.size(), library.record.units.size());
    } else {
      EXPECT_EQ(from_file.error().display(), from_bytes.error().display()) << bytes->size();
    }
  }
}

// The zstd frames after the header of an archive file, by their compressed sizes; empty when one is damaged.
std::vector<std::size_t> frame_sizes(const Bytes& file) {
  std::vector<std::size_t> sizes;
  for (std::size_t at = 12; at < file.size();) {
    std::size_t size = ZSTD_findFrameCompressedSize(file.data() + at, file.size() - at);
    if (ZSTD_isError(size)) return {};
    sizes.push_back(size);
    at += size;
  }
  return sizes;
}

TEST(ArchiveFileTest, AFrameThatDeclaresAnotherSizeIsCorruptReadWholeOrInPieces) {
  TempFolder folder;
  Library library = build_library(DESIGN);
  Bytes file = archive_bytes(library);
  std::vector<std::size_t> sizes = frame_sizes(file);
  ASSERT_EQ(sizes.size(), 2u);
  // The content size field of the payload frame: after the magic number, the descriptor byte, the window
  // byte of a frame that is not one segment and the dictionary id.
  const std::size_t at = 12 + sizes[0];
  const std::uint8_t descriptor = file[at + 4];
  const bool single_segment = (descriptor >> 5) & 1;
  ASSERT_TRUE((descriptor >> 6) != 0 || single_segment);
  constexpr std::size_t DICTIONARY_BYTES[] = {0, 1, 2, 4};
  const std::size_t field = at + 5 + (single_segment ? 0 : 1) + DICTIONARY_BYTES[descriptor & 3];
  // The frame is expanded again as a stream, which tells why.
  const std::filesystem::path target = folder.path / "work.clib";
  for (auto [change, why] : {std::pair{std::uint8_t{1}, "Data corruption detected"},
                             std::pair{std::uint8_t{0xFF}, "Destination buffer is too small"}}) {
    Bytes lying = file;
    lying[field] = static_cast<std::uint8_t>(lying[field] + change);
    auto from_bytes = read_archive_bytes(target, lying, std::nullopt);
    ASSERT_FALSE(from_bytes);
    EXPECT_EQ(from_bytes.error().kind, ArchiveErrorKind::Corrupt);
    EXPECT_NE(from_bytes.error().display().find(why), std::string::npos) << from_bytes.error().display();
    std::ofstream(target, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(lying.data()), static_cast<std::streamsize>(lying.size()));
    auto from_file = read_archive_file_now(target, std::nullopt);
    ASSERT_FALSE(from_file);
    EXPECT_EQ(from_file.error().display(), from_bytes.error().display());
  }
}

TEST(ArchiveFileTest, LargeBodiesAreCompressedInFramesThatReadBack) {
  TempFolder folder;
  Library library = build_library(DESIGN);
  constexpr std::size_t NOISE = 1700000;
  append_noise(library, NOISE);
  Bytes file = archive_bytes(library);
  // The record, then the payloads, cut only at the end of one.
  EXPECT_EQ(frame_sizes(file).size(), 2u);
  auto from_bytes = read_archive_bytes("lib.clib", file, std::nullopt);
  ASSERT_TRUE(from_bytes) << from_bytes.error().display();
  const Bytes body(from_bytes->body.begin(), from_bytes->body.end());
  EXPECT_GT(body.size(), NOISE);

  // Written with its body kept: the kept body, and the file read in pieces without it, are that body.
  std::filesystem::path target = folder.path / "work.clib";
  ASSERT_TRUE(write_archive_file(target, library.record, library.payloads, KeptBody::Yes, Flushed::Yes));
  std::ifstream written(target, std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()), file);
  auto kept = read_archive_file_now(target, std::nullopt);
  ASSERT_TRUE(kept) << kept.error().display();
  ASSERT_TRUE(kept->mapped);
  EXPECT_EQ(Bytes(kept->body_bytes().begin(), kept->body_bytes().end()), body);
  std::filesystem::remove(expanded_body_path(target));
  auto expanded = expand_archive_file(target);
  ASSERT_TRUE(expanded) << expanded.error().display();
  EXPECT_EQ(Bytes(expanded->begin(), expanded->end()), body);
  EXPECT_EQ(folder.entries(), 1u);

  // A first frame that declares no size goes through the chunk; the next, which does, straight in.
  Bytes mixed(file.begin(), file.begin() + 12);
  for (auto [from, to, declared] :
       {std::tuple{std::size_t{0}, body.size() / 2, 0}, std::tuple{body.size() / 2, body.size(), 1}}) {
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, declared);
    Bytes frame(ZSTD_compressBound(to - from) + 64);
    ZSTD_inBuffer in{body.data() + from, to - from, 0};
    ZSTD_outBuffer out{frame.data(), frame.size(), 0};
    // Streamed in two steps, so that the size is not known when the frame header is written.
    in.size = (to - from) / 2;
    ASSERT_FALSE(ZSTD_isError(ZSTD_compressStream2(context.get(), &out, &in, ZSTD_e_continue)));
    in.size = to - from;
    ASSERT_EQ(ZSTD_compressStream2(context.get(), &out, &in, ZSTD_e_end), 0u);
    frame.resize(out.pos);
    mixed.insert(mixed.end(), frame.begin(), frame.end());
  }
  auto mixed_read = read_archive_bytes("lib.clib", mixed, std::nullopt);
  ASSERT_TRUE(mixed_read) << mixed_read.error().display();
  EXPECT_EQ(Bytes(mixed_read->body.begin(), mixed_read->body.end()), body);
}

Bytes file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ArchiveFileTest, FramesOfPayloadsKeptInPlaceAreCopiedFromTheBase) {
  TempFolder folder;
  Library library = build_library(DESIGN);
  ASSERT_GE(library.payloads.size(), 2u);
  // The first payload fills a frame of its own; the others share the last.
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (std::size_t k = 0; k < 1200000; ++k) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    library.payloads[0].push_back(static_cast<std::uint8_t>(x % 7));
  }
  const std::filesystem::path first = folder.path / "first.clib";
  ASSERT_TRUE(write_archive_file(first, library.record, library.payloads));
  const Bytes fresh = file_bytes(first);
  ASSERT_EQ(frame_sizes(fresh).size(), 3u);
  auto base = read_archive_file_now(first, std::nullopt);
  ASSERT_TRUE(base) << base.error().display();
  ASSERT_TRUE(base->compressed);
  ASSERT_EQ(base->compressed->frames.size(), 3u);
  std::vector<std::span<const std::uint8_t>> kept;
  for (std::size_t i = 0; i < library.payloads.size(); ++i) kept.push_back(base->payload(i));

  // The same payloads in place in the base: the same file.
  const std::filesystem::path again = folder.path / "again.clib";
  ASSERT_TRUE(write_archive_views(again, library.record, kept, KeptBody::No, Flushed::No,
                                  {base->body_bytes(), base->compressed.get()}));
  EXPECT_EQ(file_bytes(again), fresh);

  // A base whose frame of the first payload was compressed otherwise: that frame is copied as it is.
  CompressedBody other = *base->compressed;
  const CompressedBody::Frame payload_frame = other.frames[1];
  Bytes strong(ZSTD_compressBound(payload_frame.body_length));
  strong.resize(ZSTD_compress(strong.data(), strong.size(),
                              base->body_bytes().data() + payload_frame.body_offset,
                              payload_frame.body_length, 19));
  ASSERT_NE(strong.size(), payload_frame.file_length);
  other.bytes.erase(other.bytes.begin() + static_cast<std::ptrdiff_t>(payload_frame.file_offset),
                    other.bytes.begin() +
                        static_cast<std::ptrdiff_t>(payload_frame.file_offset + payload_frame.file_length));
  other.bytes.insert(other.bytes.begin() + static_cast<std::ptrdiff_t>(payload_frame.file_offset),
                     strong.begin(), strong.end());
  other.frames[1].file_length = strong.size();
  other.frames[2].file_offset = payload_frame.file_offset + strong.size();
  const std::filesystem::path copied = folder.path / "copied.clib";
  ASSERT_TRUE(write_archive_views(copied, library.record, kept, KeptBody::No, Flushed::No,
                                  {base->body_bytes(), &other}));
  const Bytes copied_bytes = file_bytes(copied);
  EXPECT_EQ(frame_sizes(copied_bytes)[1], strong.size());
  auto reread = read_archive_file_now(copied, std::nullopt);
  ASSERT_TRUE(reread) << reread.error().display();
  EXPECT_TRUE(std::ranges::equal(reread->body_bytes(), base->body_bytes()));

  // A payload that lies elsewhere, with the same bytes, is compressed anew.
  const Bytes moved(kept[0].begin(), kept[0].end());
  kept[0] = moved;
  ASSERT_TRUE(write_archive_views(copied, library.record, kept, KeptBody::No, Flushed::No,
                                  {base->body_bytes(), &other}));
  EXPECT_EQ(file_bytes(copied), fresh);
}

// Writes the fuzzer's seeds when TAVIK_ARCHIVE_SEEDS names a folder: archive files, and their expanded
// bodies, which the fuzz target decodes without the compression in front.
TEST(ArchiveFileTest, FuzzSeeds) {
  const char* folder = std::getenv("TAVIK_ARCHIVE_SEEDS");
  if (folder == nullptr) GTEST_SKIP() << "TAVIK_ARCHIVE_SEEDS is not set";
  std::filesystem::path seeds(folder);
  std::filesystem::create_directories(seeds);
  for (auto [name, text] : {std::pair{"design", DESIGN}, std::pair{"empty", std::string_view()}}) {
    Bytes file = archive_bytes(build_library(text));
    std::ofstream(seeds / (std::string(name) + ".clib"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    Bytes body(body_size(file));
    ASSERT_EQ(ZSTD_decompress(body.data(), body.size(), file.data() + 12, file.size() - 12), body.size());
    std::ofstream(seeds / (std::string(name) + ".body"), std::ios::binary)
        .write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
  }
}

}  // namespace
}  // namespace archive
