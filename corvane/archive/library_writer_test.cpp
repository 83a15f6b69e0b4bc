#include "archive/library_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "archive/archive_file.h"
#include "builtin/embedded_session.h"
#include "session/session_test_support.h"

namespace archive {
namespace {

struct Folder {
  std::filesystem::path path;
  explicit Folder(std::string_view name) {
    path = std::filesystem::temp_directory_path() / (std::string(name) + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "src");
    std::filesystem::create_directories(path / "lib");
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path write(std::string_view name, std::string_view text) const {
    std::filesystem::path file = path / "src" / name;
    std::ofstream(file) << text;
    return file;
  }
};

struct Saved {
  session::testing::SessionFixture f;
  Folder folder{"library_writer_test"};

  session::FileKey add(std::string_view name, std::string_view text) {
    auto file = f.session.add_source_path(f.work, folder.write(name, text), session::SOURCE_UTF8,
                                          session::LANGUAGE_VHDL);
    EXPECT_TRUE(file);
    return *file;
  }
};

TEST(LibraryWriterTest, ArchivesSoundUnitsWithRelativeFiles) {
  Saved s;
  s.add("p.vhd",
        "package p is\n  constant c : integer := 1;\nend package;\npackage body p is\nend package body;\n");
  s.add("e.vhd",
        "use work.p.all;\nentity e is\nend entity;\narchitecture rtl of e is\nbegin\nend architecture;\n");
  s.add("bad.vhd", "use work.missing.all;\npackage bad is\nend package;\n");
  s.add("user.vhd", "use work.bad.all;\npackage user is\nend package;\n");
  s.f.session.analyze_all();
  std::filesystem::path target = s.folder.path / "lib" / "work.clib";
  auto saved = write_library_archive(s.f.session, s.f.work, target);
  ASSERT_TRUE(saved) << saved.error().display();
  EXPECT_EQ(saved->with_errors, std::vector<session::UnitKey>{s.f.unit("bad")});
  EXPECT_EQ(saved->depending_on_left_out, std::vector<session::UnitKey>{s.f.unit("user")});
  EXPECT_EQ(saved->library_units.size(), 6u);

  auto image = read_archive_file(target, names::Identifier::basic("work"));
  ASSERT_TRUE(image) << image.error().display();
  const ArchivedLibrary& record = image->library;
  ASSERT_EQ(record.units.size(), 4u);
  ASSERT_EQ(record.files.size(), 4u);
  EXPECT_EQ(record.files[0].location.kind, FileLocation::Kind::Relative);
  EXPECT_EQ(record.files[0].location.components, (std::vector<std::string>{"..", "src", "p.vhd"}));
  EXPECT_EQ(record.revision, saved->revision);
  for (std::size_t i = 0; i < record.units.size(); ++i) {
    auto unit = decode_unit_payload(target, *image, i);
    ASSERT_TRUE(unit) << unit.error().display();
    // The unit's own key is its archive position.
    EXPECT_EQ(unit->unit->id().index(), i);
    for (ast_core::UnitId dependency : unit->unit->dependencies())
      EXPECT_LT(dependency.index(), record.units.size());
  }
  // Saving again gives the same revision and the same file.
  std::ifstream first(target, std::ios::binary);
  std::vector<char> before((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
  auto again = write_library_archive(s.f.session, s.f.work, target);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->revision, saved->revision);
  std::ifstream second(target, std::ios::binary);
  std::vector<char> after((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
  EXPECT_EQ(before, after);
}

// Errors outside every unit are left out of the archive, which reads back with the file's sound units and
// its warnings.
TEST(LibraryWriterTest, ErrorsOutsideEveryUnitAreNotArchived) {
  Saved s;
  s.add("tail.vhd", "package p is\nend package;\n`corvane odd\n/* never closed\n");
  s.f.session.analyze_all();
  std::filesystem::path target = s.folder.path / "lib" / "work.clib";
  auto saved = write_library_archive(s.f.session, s.f.work, target);
  ASSERT_TRUE(saved) << saved.error().display();
  auto image = read_archive_file(target, names::Identifier::basic("work"));
  ASSERT_TRUE(image) << image.error().display();
  ASSERT_EQ(image->library.units.size(), 1u);
  ASSERT_EQ(image->library.files.size(), 1u);
  const auto& kept = image->library.files[0].diagnostics;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].kind, vhdl_diagnostic::VhdlDiagnosticKind::UnknownDirective);
}

TEST(LibraryWriterTest, InMemorySourcesCannotBeRecorded) {
  session::testing::SessionFixture f;
  f.add("mem.vhd", "package m is\nend package;\n");
  f.session.analyze_all();
  Folder folder("library_writer_memory");
  auto saved = write_library_archive(f.session, f.work, folder.path / "work.clib");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().display(), "source file <memory:mem.vhd> cannot be recorded in an archive");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "work.clib"));
  auto missing = write_library_archive(f.session, f.work, folder.path / "none" / "work.clib");
  EXPECT_EQ(missing.error().kind, ArchiveErrorKind::Io);
}

// IEEE analysed and saved with its units encoded on the given number of threads: the archive's bytes. The
// body kept beside it is the archive's expanded body.
std::vector<std::uint8_t> saved_ieee(std::size_t threads) {
  session::LibrarySession session;
  session.set_analysis_threads(threads);
  session::LibraryKey ieee = builtin::analyse_in_memory(session, builtin::ieee_library());
  Folder folder("library_writer_threads");
  std::filesystem::path target = folder.path / "lib" / "ieee.clib";
  auto saved = write_library_archive(session, ieee, target, KeptBody::Yes);
  EXPECT_TRUE(saved) << saved.error().display();
  std::shared_ptr<const MappedBody> kept = map_expanded_body(target);
  auto expanded = expand_archive_file(target);
  EXPECT_TRUE(kept && expanded && std::ranges::equal(kept->bytes(), *expanded));
  std::ifstream in(target, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LibraryWriterTest, ArchivesTheSameOnAnyNumberOfThreadsAndKeepsTheirBodies) {
  std::vector<std::uint8_t> alone = saved_ieee(1);
  ASSERT_GT(alone.size(), 100000u);
  EXPECT_EQ(saved_ieee(8), alone);
}

TEST(LibraryWriterTest, RevisionIgnoresOrderButNotArchitectureRanks) {
  ArchivedUnitName a{ArchivedUnitName::Form::Architecture,
                     names::OwnedIdentifier(names::Identifier::basic("e")),
                     names::OwnedIdentifier(names::Identifier::basic("a"))};
  ArchivedUnitName b{ArchivedUnitName::Form::Architecture,
                     names::OwnedIdentifier(names::Identifier::basic("E")),
                     names::OwnedIdentifier(names::Identifier::basic("b"))};
  util::Sha256Digest d1{}, d2{};
  d2[0] = 1;
  std::vector<RevisionItem> forward = {{&a, d1, 1}, {&b, d2, 2}};
  std::vector<RevisionItem> backward = {{&b, d2, 2}, {&a, d1, 1}};
  EXPECT_EQ(library_revision(forward), library_revision(backward));
  std::vector<RevisionItem> swapped = {{&a, d1, 2}, {&b, d2, 1}};
  EXPECT_NE(library_revision(forward), library_revision(swapped));
}

}  // namespace
}  // namespace archive
