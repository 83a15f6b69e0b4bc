#include "archive/library_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "archive/library_store.h"
#include "archive/library_writer.h"
#include "session/session_test_support.h"

namespace archive {
namespace {

struct Project {
  std::filesystem::path root;
  session::testing::SessionFixture f;

  Project() {
    root = std::filesystem::temp_directory_path() / ("library_reader_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "src");
    std::filesystem::create_directories(root / "lib");
  }
  ~Project() { std::filesystem::remove_all(root); }

  std::filesystem::path write(std::string_view name, std::string_view text) {
    std::filesystem::path file = root / "src" / name;
    std::ofstream(file) << text;
    return file;
  }
  void add(std::string_view name, std::string_view text) {
    ASSERT_TRUE(
        f.session.add_source_path(f.work, write(name, text), session::SOURCE_UTF8, session::LANGUAGE_VHDL));
  }
  std::filesystem::path save() {
    std::filesystem::path target = root / "lib" / "work.clib";
    auto saved = write_library_archive(f.session, f.work, target);
    EXPECT_TRUE(saved) << saved.error().display();
    return target;
  }
};

constexpr std::string_view PACKAGE = "package p is\n  constant c : integer := 1;\nend package;\n";
constexpr std::string_view ENTITY =
    "use work.p.all;\nentity e is\nend entity;\narchitecture rtl of e is\nbegin\nend architecture;\n";

TEST(LibraryReaderTest, InstallsEveryUnitOfAnUnchangedArchive) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.add("e.vhd", ENTITY);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();

  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, archive, names::Identifier::basic("work"), {});
  ASSERT_TRUE(installed) << installed.error().display();
  EXPECT_TRUE(installed->stale.empty());
  EXPECT_EQ(installed->library, reader.work);
  session::UnitKey p = reader.unit("p");
  session::UnitKey e = reader.unit("e");
  ASSERT_TRUE(p);
  ASSERT_TRUE(e);
  EXPECT_EQ(reader.session.unit(p).state, session::UnitState::Analysed);
  ASSERT_TRUE(reader.session.analyzed(e));
  // The entity's dependency is the installed package, under its key in this session.
  auto dependencies = session::testing::dependencies(reader.session, e);
  EXPECT_NE(std::find(dependencies.begin(), dependencies.end(), p), dependencies.end());
  EXPECT_EQ(reader.session.analyzed(e)->unit->id(), e);
  EXPECT_FALSE(reader.session.loading());
  // A complete installation knows the archive's revision.
  auto image = read_archive_file(archive, std::nullopt);
  ASSERT_TRUE(image);
  EXPECT_EQ(reader.session.library(reader.work).archive_stamp, image->library.revision);

  // Units of the test analyzer leave their slots unfilled, which the slot check refuses when the unit is
  // first asked for.
  session::testing::SessionFixture strict;
  InstallOptions check;
  check.check_unresolved_slots = true;
  ASSERT_TRUE(read_library_archive(strict.session, archive, std::nullopt, check));
  EXPECT_FALSE(strict.session.analyzed_unit(strict.unit("p")));
  ASSERT_EQ(archive::library_problems(strict.session).size(), 1u);
  EXPECT_EQ(std::get<ArchiveError>(archive::library_problems(strict.session)[0].problem).message,
            "design unit 0 (p) has unresolved slots");

  // Reading an archive under another expected name fails before anything is entered.
  session::testing::SessionFixture other;
  auto mismatch = read_library_archive(other.session, archive, names::Identifier::basic("lib"), {});
  EXPECT_EQ(mismatch.error().kind, ArchiveErrorKind::LibraryMismatch);
}

TEST(LibraryReaderTest, SavingAnInstalledLibraryAgainGivesTheSameFile) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.add("e.vhd", ENTITY);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();
  session::testing::SessionFixture reader;
  ASSERT_TRUE(read_library_archive(reader.session, archive, std::nullopt, {}));
  std::filesystem::path again = project.root / "lib" / "again.clib";
  auto saved = write_library_archive(reader.session, reader.work, again);
  ASSERT_TRUE(saved) << saved.error().display();
  auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(bytes(again), bytes(archive));
}

TEST(LibraryReaderTest, ArchitecturesKeepTheOrderOfTheirAnalysis) {
  // A later session analyses the file of `first` again: `first` is then the latest architecture of `e` also
  // in a session that reads the archive, though its file keeps its place before `second`'s among the files.
  constexpr std::string_view FIRST = "architecture first of e is\nbegin\nend architecture;\n";
  Project project;
  project.add("e.vhd", "entity e is\nend entity;\n");
  project.add("first.vhd", FIRST);
  project.add("second.vhd", "architecture second of e is\nbegin\nend architecture;\n");
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();

  session::testing::SessionFixture again;
  ASSERT_TRUE(read_library_archive(again.session, archive, std::nullopt, {}));
  ASSERT_TRUE(again.session.add_source_path(again.work, project.write("first.vhd", FIRST),
                                            session::SOURCE_UTF8, session::LANGUAGE_VHDL));
  again.session.analyze_all();
  auto saved = write_library_archive(again.session, again.work, archive);
  ASSERT_TRUE(saved) << saved.error().display();

  session::testing::SessionFixture reader;
  ASSERT_TRUE(read_library_archive(reader.session, archive, std::nullopt, {}));
  const std::vector<session::UnitKey>* secondaries =
      reader.session.library(reader.work).index.secondaries(reader.unit("e"));
  ASSERT_NE(secondaries, nullptr);
  std::vector<std::string> names;
  for (session::UnitKey unit : *secondaries) names.push_back(reader.session.unit(unit).name.canonical_text());
  EXPECT_EQ(names, (std::vector<std::string>{"e(second)", "e(first)"}));
}

TEST(LibraryReaderTest, ChangedSourcesDropTheirUnitsAndDependents) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.add("e.vhd", ENTITY);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();
  project.write("p.vhd", "package p is\n  constant c : integer := 2;\nend package;\n");

  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, archive, std::nullopt, {});
  ASSERT_TRUE(installed) << installed.error().display();
  ASSERT_EQ(installed->stale.size(), 1u);
  const StaleReason& reason = installed->stale[0];
  EXPECT_EQ(reason.kind, StaleReason::Kind::SourceChanged);
  EXPECT_EQ(reason.dropped, (std::vector<std::string>{"p", "e", "e(rtl)"}));
  EXPECT_EQ(reason.display(), "source file " + (project.root / "src" / "p.vhd").string() +
                                  " changed since the archive was saved");
  EXPECT_FALSE(reader.unit("p"));
  EXPECT_FALSE(reader.session.library(reader.work).archive_stamp);

  // With trusted sources, nothing is read and nothing is dropped.
  session::testing::SessionFixture trusting;
  InstallOptions trust;
  trust.trust_sources = true;
  auto trusted = read_library_archive(trusting.session, archive, std::nullopt, trust);
  ASSERT_TRUE(trusted) << trusted.error().display();
  EXPECT_TRUE(trusted->stale.empty());
  EXPECT_TRUE(trusting.unit("p"));
}

TEST(LibraryReaderTest, MissingSourcesAreStale) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();
  std::filesystem::remove(project.root / "src" / "p.vhd");
  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, archive, std::nullopt, {});
  ASSERT_TRUE(installed) << installed.error().display();
  ASSERT_EQ(installed->stale.size(), 1u);
  EXPECT_EQ(installed->stale[0].kind, StaleReason::Kind::SourceMissing);
  EXPECT_EQ(display_stale_reasons(installed->stale), "stale design units were dropped: source file " +
                                                         (project.root / "src" / "p.vhd").string() +
                                                         " no longer exists;");
}

TEST(LibraryReaderTest, SourcesWithTheArchivedStampAreReadWhenFirstNeeded) {
  Project project;
  std::filesystem::path source = project.write("p.vhd", PACKAGE);
  std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) - std::chrono::hours(1));
  ASSERT_TRUE(project.f.session.add_source_path(project.f.work, source, session::SOURCE_UTF8,
                                                session::LANGUAGE_VHDL));
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();

  session::testing::SessionFixture reader;
  ASSERT_TRUE(read_library_archive(reader.session, archive, std::nullopt, {}));
  session::UnitKey p = reader.unit("p");
  ASSERT_TRUE(p);
  const session::SourceFileRecord& file = reader.session.file(reader.session.unit(p).file);
  ASSERT_TRUE(file.stamp);
  EXPECT_TRUE(file.text->is_restored());
  EXPECT_TRUE(reader.session.analyzed_unit(p));
  ASSERT_NE(file.text->contents(), nullptr);
  EXPECT_EQ(file.text->contents()->text(), PACKAGE);
}

// Rewrites an archive with a changed record and the same payloads.
std::filesystem::path rewritten(const std::filesystem::path& archive, const std::filesystem::path& target,
                                void (*change)(ArchivedLibrary&)) {
  auto image = read_archive_file(archive, std::nullopt);
  EXPECT_TRUE(image);
  ArchivedLibrary record = image->library;
  change(record);
  std::vector<std::vector<std::uint8_t>> payloads;
  for (std::size_t i = 0; i < record.units.size(); ++i) {
    auto payload = image->payload(i);
    payloads.emplace_back(payload.begin(), payload.end());
  }
  EXPECT_TRUE(write_archive_file(target, record, payloads));
  return target;
}

TEST(LibraryReaderTest, WorkLibraryCycle) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.f.session.analyze_all();
  // An archive of library lib that depends on the reader's work library.
  std::filesystem::path cyclic =
      rewritten(project.save(), project.root / "lib" / "lib.clib", [](ArchivedLibrary& r) {
        r.name = names::OwnedIdentifier(names::Identifier::basic("lib"));
        r.libraries[0].name = r.name;
        r.libraries.push_back({names::OwnedIdentifier(names::Identifier::basic("WORK")), true});
      });
  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, cyclic, std::nullopt, {});
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().display(), "libraries depend on each other in a cycle: lib -> work -> lib");
}

TEST(LibraryReaderTest, LookupsMadeInVainFollowTheInstalledUnits) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.f.session.analyze_all();
  std::filesystem::path archive =
      rewritten(project.save(), project.root / "lib" / "lookups.clib", [](ArchivedLibrary& r) {
        r.lookups.push_back(
            {0,
             {ArchivedUnitName::Form::Primary, names::OwnedIdentifier(names::Identifier::basic("q")), {}},
             {0}});
      });
  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, archive, std::nullopt, {});
  ASSERT_TRUE(installed) << installed.error().display();
  session::UnitKey p = reader.unit("p");
  ASSERT_TRUE(p);
  // A unit named q now makes p, which had looked q up in vain, obsolete.
  reader.add("q.vhd", "package q is\nend package;\n");
  reader.session.analyze_all();
  EXPECT_EQ(reader.session.unit(p).state, session::UnitState::Removed);
}

TEST(LibraryReaderTest, CorruptUnitsAreRefusedBeforeAnythingIsEntered) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.f.session.analyze_all();
  std::filesystem::path archive =
      rewritten(project.save(), project.root / "lib" / "sequence.clib",
                [](ArchivedLibrary& r) { r.units[0].sequence = ~std::uint64_t{0}; });
  session::testing::SessionFixture reader;
  std::size_t units_before = reader.session.unit_count();
  auto installed = read_library_archive(reader.session, archive, std::nullopt, {});
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().message, "the analysis sequence number 18446744073709551615 is too large");
  EXPECT_EQ(reader.session.unit_count(), units_before);
}

// Rewrites an archive with unit 0's payload changed.
std::filesystem::path damaged(const std::filesystem::path& archive, const std::filesystem::path& target,
                              void (*change)(std::vector<std::uint8_t>&)) {
  auto image = read_archive_file(archive, std::nullopt);
  EXPECT_TRUE(image);
  std::vector<std::vector<std::uint8_t>> payloads;
  for (std::size_t i = 0; i < image->library.units.size(); ++i) {
    auto payload = image->payload(i);
    payloads.emplace_back(payload.begin(), payload.end());
  }
  change(payloads[0]);
  EXPECT_TRUE(write_archive_file(target, image->library, payloads));
  return target;
}

TEST(LibraryReaderTest, ADamagedUnitRecordIsReportedWhenTheUnitIsFirstAskedFor) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.add("e.vhd", ENTITY);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();

  // The last byte is the diagnostic count, read only when the unit's nodes are decoded: the archive
  // installs, and the unit fails when it is first asked for. One report; the unit is removed with the
  // units that depend on it.
  std::filesystem::path truncated = damaged(archive, project.root / "lib" / "truncated.clib",
                                            [](std::vector<std::uint8_t>& payload) { payload.back() = 3; });
  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, truncated, std::nullopt, {});
  ASSERT_TRUE(installed) << installed.error().display();
  session::UnitKey p = reader.unit("p");
  session::UnitKey e = reader.unit("e");
  ASSERT_TRUE(p);
  ASSERT_TRUE(e);
  EXPECT_TRUE(archive::library_problems(reader.session).empty());
  ASSERT_TRUE(reader.session.frozen_facts(p));
  auto loaded = reader.session.analyzed_unit(p);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind, vhdl_analyzer::LoadError::Kind::Unavailable);
  ASSERT_EQ(archive::library_problems(reader.session).size(), 1u);
  const auto* error = std::get_if<ArchiveError>(&archive::library_problems(reader.session)[0].problem);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind, ArchiveErrorKind::Corrupt);
  EXPECT_EQ(error->message, "design unit 0: Hit the end of buffer, expected more data");
  EXPECT_EQ(reader.session.unit(p).state, session::UnitState::Removed);
  EXPECT_NE(reader.session.unit(e).state, session::UnitState::Analysed);
  EXPECT_FALSE(reader.session.analyzed_unit(p));
  EXPECT_EQ(archive::library_problems(reader.session).size(), 1u);

  // A record with a byte left over is refused the same way; saving the library decodes its units first and
  // leaves the damaged one out.
  std::filesystem::path longer = damaged(archive, project.root / "lib" / "longer.clib",
                                         [](std::vector<std::uint8_t>& payload) { payload.push_back(0); });
  session::testing::SessionFixture saver;
  ASSERT_TRUE(read_library_archive(saver.session, longer, std::nullopt, {}));
  session::UnitKey saved_p = saver.unit("p");
  // A look-up that only reads the session reports the failure once and leaves the unit to be removed.
  EXPECT_FALSE(saver.session.analyzed(saved_p));
  EXPECT_FALSE(saver.session.analyzed(saved_p));
  EXPECT_FALSE(saver.session.frozen_facts(saved_p));
  EXPECT_EQ(archive::library_problems(saver.session).size(), 1u);
  auto saved = archive::save_library(saver.session, saver.work, project.root / "lib" / "saved.clib");
  ASSERT_TRUE(saved) << saved.error().display();
  ASSERT_EQ(archive::library_problems(saver.session).size(), 1u);
  EXPECT_EQ(std::get<ArchiveError>(archive::library_problems(saver.session)[0].problem).message,
            "design unit 0 is followed by 1 bytes");
  EXPECT_EQ(saver.session.unit(saved_p).state, session::UnitState::Removed);
}

TEST(LibraryReaderTest, AUnitOfAnotherLibraryIsRefused) {
  Project project;
  project.add("p.vhd", PACKAGE);
  project.f.session.analyze_all();
  std::filesystem::path archive = project.save();
  // The unit's key, then its library's: the archive's own library is the first.
  std::filesystem::path moved = damaged(archive, project.root / "lib" / "moved.clib",
                                        [](std::vector<std::uint8_t>& payload) { payload[1] = 1; });
  session::testing::SessionFixture reader;
  auto installed = read_library_archive(reader.session, moved, std::nullopt, {});
  ASSERT_FALSE(installed);
  EXPECT_EQ(installed.error().kind, ArchiveErrorKind::Corrupt);
  EXPECT_EQ(installed.error().message, "design unit 0 belongs to library 1, not to the archive's");
}

}  // namespace
}  // namespace archive
