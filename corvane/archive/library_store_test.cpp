#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "archive/library_reader.h"
#include "archive/library_store.h"
#include "archive/library_writer.h"
#include "session/session_test_support.h"
#include "vhdl/analyzer/analyze_unit.h"

namespace archive {
namespace {

using session::LibraryKey;
using session::LibrarySession;
using session::SOURCE_UTF8;
using session::UnitKey;
using session::UnitState;

using names::Identifier;

class ArchiveLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("session_archives_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path write(std::string_view name, std::string_view text) {
    std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Saves a library "lib_a" holding package pkg into dir/lib_a.clib.
  std::filesystem::path save_lib_a() {
    LibrarySession writer;
    writer.set_vhdl_analyzer(session::testing::use_clause_loads);
    LibraryKey lib_a = writer.add_library(Identifier::basic("lib_a"));
    writer.set_work_library(lib_a);
    EXPECT_TRUE(writer.add_file(lib_a, write("pkg.vhd", "package pkg is\nend;\n"), SOURCE_UTF8).ok());
    std::filesystem::path archive = dir_ / "lib_a.clib";
    auto saved = save_library(writer, lib_a, archive);
    EXPECT_TRUE(saved.ok()) << (saved.ok() ? "" : saved.error().display());
    EXPECT_TRUE(writer.library(lib_a).archive_stamp.has_value());
    return archive;
  }

  // Saves a library "lib_a" of one file of the text, analysed in full, into dir/lib_a.clib; gives a locator
  // that finds it.
  LibrarySession::LibraryLocator save_analysed_lib_a(std::string_view text) {
    std::filesystem::path lib_a = dir_ / "lib_a.clib";
    LibrarySession writer;
    writer.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    LibraryKey key = writer.add_library(Identifier::basic("lib_a"));
    writer.set_work_library(key);
    EXPECT_TRUE(writer.add_file(key, write("pkg.vhd", text), SOURCE_UTF8).ok());
    EXPECT_TRUE(save_library(writer, key, lib_a).ok());
    return [lib_a](Identifier name) -> std::optional<std::filesystem::path> {
      if (name == Identifier::basic("lib_a")) return lib_a;
      return std::nullopt;
    };
  }
  // Saves the work library of the files, analysed in full with the locator, into dir/work.clib.
  std::filesystem::path save_analysed_work(const LibrarySession::LibraryLocator& locate,
                                           std::initializer_list<std::filesystem::path> files) {
    std::filesystem::path archive = dir_ / "work.clib";
    LibrarySession writer;
    writer.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    archive_store(writer);
    writer.set_library_locator(locate);
    LibraryKey work = writer.add_library(Identifier::basic("work"));
    writer.set_work_library(work);
    for (const auto& file : files) EXPECT_TRUE(writer.add_file(work, file, SOURCE_UTF8).ok());
    auto saved = save_library(writer, work, archive);
    EXPECT_TRUE(saved.ok()) << (saved.ok() ? "" : saved.error().display());
    EXPECT_TRUE(saved.ok() && saved->with_errors.empty());
    return archive;
  }

  std::filesystem::path dir_;
};

TEST_F(ArchiveLoading, LibraryClausesFindArchivesThroughTheLocator) {
  std::filesystem::path archive = save_lib_a();
  session::testing::SessionFixture f;
  int asked = 0;
  archive_store(f.session);
  f.session.set_library_locator([&](Identifier name) -> std::optional<std::filesystem::path> {
    ++asked;
    if (name == Identifier::basic("lib_a")) return archive;
    return std::nullopt;
  });
  auto loaded = load_library(f.session, Identifier::basic("LIB_A"));
  ASSERT_TRUE(loaded.ok()) << loaded.error().display();
  LibraryKey lib_a = *loaded;
  ASSERT_TRUE(lib_a);
  EXPECT_TRUE(f.session.library(lib_a).read_only);
  UnitKey pkg = f.unit("pkg", lib_a);
  ASSERT_TRUE(pkg);
  EXPECT_EQ(f.session.unit(pkg).state, UnitState::Analysed);
  EXPECT_EQ(*load_library(f.session, Identifier::basic("lib_a")), lib_a);

  // An unknown name is asked once, until the locator changes.
  EXPECT_EQ(*load_library(f.session, Identifier::basic("other")), LibraryKey::none());
  EXPECT_EQ(*load_library(f.session, Identifier::basic("other")), LibraryKey::none());
  EXPECT_EQ(asked, 2);
  archive_store(f.session);
  f.session.set_library_locator([](Identifier) { return std::optional<std::filesystem::path>(); });
  EXPECT_FALSE(f.session.has_failed_library(Identifier::basic("other")));

  // A unit of the work library uses the archived package.
  f.add("user.vhd", "use lib_a.pkg.all;\npackage user is\nend;\n");
  f.session.analyze_all();
  EXPECT_EQ(session::testing::dependencies(f.session, f.unit("user")), std::vector<UnitKey>{pkg});
}

TEST_F(ArchiveLoading, ReadOnlyLibrariesAreNotSaved) {
  session::testing::SessionFixture f;
  LibraryKey other = f.session.add_library(Identifier::basic("Other"));
  auto saved = save_library(f.session, other, dir_ / "other.clib");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error().display(), "library Other is read-only and cannot be saved");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "other.clib"));
}

TEST_F(ArchiveLoading, ACorruptArchiveIsALibraryProblem) {
  session::testing::SessionFixture f;
  std::filesystem::path bad = write("bad.clib", "not an archive at all");
  archive_store(f.session);
  f.session.set_library_locator([&](Identifier) { return std::optional<std::filesystem::path>(bad); });
  EXPECT_EQ(f.session.load_library_or_record(Identifier::basic("bad")), LibraryKey::none());
  ASSERT_EQ(library_problems(f.session).size(), 1u);
  EXPECT_TRUE(std::holds_alternative<ArchiveError>(library_problems(f.session)[0].problem));
  EXPECT_FALSE(read_archive(f.session, bad).ok());
}

TEST_F(ArchiveLoading, ReadingTheWorkArchiveBack) {
  std::filesystem::path archive = save_lib_a();
  LibrarySession session;
  auto read = read_archive(session, archive);
  ASSERT_TRUE(read.ok()) << read.error().display();
  EXPECT_EQ(session.library(read->library).name.text, "lib_a");
  EXPECT_TRUE(read->stale.empty());
}

// A file analysed again: the other units' records are written again as they were read, without decoding
// them, and the archive reads back whole.
TEST_F(ArchiveLoading, SavingAgainKeepsTheRecordsOfUnchangedUnits) {
  std::filesystem::path archive = dir_ / "work.clib";
  std::filesystem::path p = write("p.vhd", "package p is\n  constant c : integer := 1;\nend;\n");
  std::filesystem::path e = write("e.vhd",
                                  "use work.p.all;\nentity e is\nend;\narchitecture a of e is\n  constant d "
                                  ": integer := c;\nbegin\nend;\n");
  std::filesystem::path q = write("q.vhd", "package q is\nend;\n");
  {
    LibrarySession writer;
    writer.set_vhdl_analyzer(session::testing::use_clause_loads);
    LibraryKey work = writer.add_library(Identifier::basic("work"));
    writer.set_work_library(work);
    for (const auto& file : {p, e, q}) EXPECT_TRUE(writer.add_file(work, file, SOURCE_UTF8).ok());
    ASSERT_TRUE(save_library(writer, work, archive).ok());
  }
  LibrarySession session;
  session.set_vhdl_analyzer(session::testing::use_clause_loads);
  auto read = read_archive(session, archive);
  ASSERT_TRUE(read.ok()) << read.error().display();
  LibraryKey work = read->library;
  session.set_work_library(work);
  write("q.vhd", "package q is\n  constant k : integer := 2;\nend;\n");
  EXPECT_TRUE(session.add_file(work, q, SOURCE_UTF8).ok());
  session.analyze_all();
  std::vector<UnitKey> kept = kept_payload_units(session, work);
  EXPECT_EQ(kept.size(), 3u);
  auto saved = save_library(session, work, archive);
  ASSERT_TRUE(saved.ok()) << saved.error().display();
  for (UnitKey unit : kept) EXPECT_NE(session.encoded_unit(unit), nullptr);

  LibrarySession reader;
  reader.set_vhdl_analyzer(session::testing::use_clause_loads);
  auto again = read_archive(reader, archive);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_TRUE(again->stale.empty());
  std::size_t units = 0;
  for (std::size_t i = 0; i < reader.unit_count(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    if (reader.unit(unit).library != again->library) continue;
    ASSERT_TRUE(reader.analyzed(unit)) << i;
    ++units;
  }
  EXPECT_EQ(units, 4u);
  EXPECT_TRUE(library_problems(reader).empty());
  UnitKey architecture =
      reader.library(again->library)
          .index.find(vhdl_ast::UnitName::architecture(Identifier::basic("e"), Identifier::basic("a")));
  ASSERT_TRUE(architecture);
  EXPECT_FALSE(session::testing::dependencies(reader, architecture).empty());
}

// A unit of the archive decoded for a new file that uses it, and not changed: its record is written again
// as it was read; the archive reads back whole, with the new unit's dependency on it.
TEST_F(ArchiveLoading, SavingAgainKeepsTheRecordsOfDecodedUnits) {
  std::filesystem::path archive = dir_ / "work.clib";
  std::filesystem::path p = write("p.vhd", "package p is\n  constant c : integer := 1;\nend;\n");
  std::filesystem::path q = write("q.vhd", "package q is\nend;\n");
  {
    LibrarySession writer;
    writer.set_vhdl_analyzer(session::testing::use_clause_loads);
    LibraryKey work = writer.add_library(Identifier::basic("work"));
    writer.set_work_library(work);
    for (const auto& file : {p, q}) EXPECT_TRUE(writer.add_file(work, file, SOURCE_UTF8).ok());
    ASSERT_TRUE(save_library(writer, work, archive).ok());
  }
  LibrarySession session;
  session.set_vhdl_analyzer(session::testing::use_clause_loads);
  auto read = read_archive(session, archive);
  ASSERT_TRUE(read.ok()) << read.error().display();
  LibraryKey work = read->library;
  session.set_work_library(work);
  UnitKey package = session.library(work).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
  ASSERT_TRUE(package);
  std::filesystem::path r =
      write("r.vhd", "use work.p.all;\npackage r is\n  constant k : integer := c + 1;\nend;\n");
  EXPECT_TRUE(session.add_file(work, r, SOURCE_UTF8).ok());
  session.analyze_all();
  ASSERT_TRUE(session.analyzed(package));
  EXPECT_EQ(session.encoded_unit(package), nullptr);
  ASSERT_NE(session.archived_record(package), nullptr);
  std::vector<UnitKey> kept = kept_payload_units(session, work);
  EXPECT_EQ(kept.size(), 2u);
  EXPECT_NE(std::find(kept.begin(), kept.end(), package), kept.end());
  auto saved = save_library(session, work, archive);
  ASSERT_TRUE(saved.ok()) << saved.error().display();

  LibrarySession reader;
  reader.set_vhdl_analyzer(session::testing::use_clause_loads);
  auto again = read_archive(reader, archive);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_TRUE(again->stale.empty());
  std::size_t units = 0;
  for (std::size_t i = 0; i < reader.unit_count(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    if (reader.unit(unit).library != again->library) continue;
    ASSERT_TRUE(reader.analyzed(unit)) << i;
    ++units;
  }
  EXPECT_EQ(units, 3u);
  EXPECT_TRUE(library_problems(reader).empty());
  UnitKey added =
      reader.library(again->library).index.find(vhdl_ast::UnitName::primary(Identifier::basic("r")));
  ASSERT_TRUE(added);
  EXPECT_FALSE(session::testing::dependencies(reader, added).empty());
}

// Units added to a library that depends on another: the units of the other library keep their numbers in
// the records, so the records of the units already there are written again as they were read.
TEST_F(ArchiveLoading, SavingAgainKeepsTheRecordsOfUnitsWhenUnitsAreAdded) {
  auto locate = save_analysed_lib_a("package pkg is\n  type t is (a, b);\nend;\n");
  std::filesystem::path archive = save_analysed_work(
      locate, {write("p.vhd",
                     "library lib_a;\nuse lib_a.pkg.all;\npackage p is\n  constant k : t := b;\nend;\n"
                     "library lib_a;\nuse lib_a.pkg.all;\npackage r is\n  constant m : t := a;\nend;\n")});
  {
    LibrarySession session;
    session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    archive_store(session);
    session.set_library_locator(locate);
    auto read = read_archive(session, archive);
    ASSERT_TRUE(read.ok()) << read.error().display();
    LibraryKey work = read->library;
    session.set_work_library(work);
    EXPECT_TRUE(
        session.add_file(work, write("q.vhd", "package q is\nend;\npackage s is\nend;\n"), SOURCE_UTF8).ok());
    session.analyze_all();
    EXPECT_EQ(kept_payload_units(session, work).size(), 2u);
    ASSERT_TRUE(save_library(session, work, archive).ok());
  }
  LibrarySession reader;
  reader.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
  archive_store(reader);
  reader.set_library_locator(locate);
  auto again = read_archive(reader, archive);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_TRUE(again->stale.empty());
  for (const char* name : {"p", "r"}) {
    UnitKey package =
        reader.library(again->library).index.find(vhdl_ast::UnitName::primary(Identifier::basic(name)));
    ASSERT_TRUE(package) << name;
    ASSERT_TRUE(reader.analyzed(package)) << name;
    std::vector<UnitKey> dependencies = session::testing::dependencies(reader, package);
    ASSERT_EQ(dependencies.size(), 1u) << name;
    EXPECT_EQ(reader.unit(dependencies[0]).name.first.view(), Identifier::basic("pkg"));
  }
  EXPECT_TRUE(library_problems(reader).empty());
}

// A unit still encoded whose references move to other positions (a unit of another library that it uses
// takes the place of one that is no longer used) is written again from its record, without decoding it,
// with the bytes that decoding and encoding it give, on one thread or several.
TEST_F(ArchiveLoading, SavingAgainRewritesTheRecordsOfUnitsWhosePositionsMove) {
  auto locate = save_analysed_lib_a(
      "package pkg is\n  type t is (a, b);\nend;\npackage pkg2 is\n  type u is (c, d);\nend;\n");
  std::filesystem::path r =
      write("r.vhd", "library lib_a;\nuse lib_a.pkg.all;\npackage r is\n  constant m : t := a;\nend;\n");
  std::filesystem::path archive = save_analysed_work(
      locate,
      {write("p.vhd", "library lib_a;\nuse lib_a.pkg2.all;\npackage p is\n  constant k : u := d;\nend;\n"),
       r});
  write("r.vhd", "package r is\n  constant m : integer := 1;\nend;\n");
  // Saves the archive with r analysed again, into `target`, encoding on `threads`; `decode` decodes p first.
  auto save_with_new_r = [&](const std::filesystem::path& target, bool decode, std::size_t threads) {
    LibrarySession session;
    session.set_encoding_threads(threads);
    session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    archive_store(session);
    session.set_library_locator(locate);
    auto read = read_archive(session, archive);
    ASSERT_TRUE(read.ok()) << read.error().display();
    LibraryKey work = read->library;
    session.set_work_library(work);
    UnitKey package = session.library(work).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
    ASSERT_TRUE(package);
    if (decode) {
      ASSERT_TRUE(session.analyzed(package));
    }
    EXPECT_TRUE(session.add_file(work, r, SOURCE_UTF8).ok());
    session.analyze_all();
    EXPECT_TRUE(kept_payload_units(session, work).empty());
    auto saved = save_library(session, work, target);
    ASSERT_TRUE(saved.ok()) << saved.error().display();
    EXPECT_EQ(session.encoded_unit(package) != nullptr, !decode);
    EXPECT_TRUE(library_problems(session).empty());
  };
  std::filesystem::path rewritten = dir_ / "rewritten.clib";
  std::filesystem::path encoded = dir_ / "encoded.clib";
  std::filesystem::path threaded = dir_ / "threaded.clib";
  save_with_new_r(rewritten, false, 1);
  save_with_new_r(encoded, true, 1);
  save_with_new_r(threaded, false, 4);
  auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(bytes(rewritten) == bytes(encoded)) << "the rewritten record differs from the encoded unit";
  EXPECT_TRUE(bytes(threaded) == bytes(rewritten)) << "records rewritten on threads differ";

  LibrarySession reader;
  reader.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
  archive_store(reader);
  reader.set_library_locator(locate);
  auto again = read_archive(reader, rewritten);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_TRUE(again->stale.empty());
  UnitKey package =
      reader.library(again->library).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
  ASSERT_TRUE(package);
  ASSERT_TRUE(reader.analyzed(package));
  EXPECT_TRUE(library_problems(reader).empty());
  std::vector<UnitKey> dependencies = session::testing::dependencies(reader, package);
  ASSERT_EQ(dependencies.size(), 1u);
  EXPECT_EQ(reader.unit(dependencies[0]).name.first.view(), Identifier::basic("pkg2"));
}

// A decoded unit analysed again from a changed file is encoded anew: its old record is not kept.
TEST_F(ArchiveLoading, AUnitAnalysedAgainDropsTheRecordItWasDecodedFrom) {
  std::filesystem::path archive = dir_ / "work.clib";
  std::filesystem::path p = write("p.vhd", "package p is\n  constant c : integer := 1;\nend;\n");
  {
    LibrarySession writer;
    writer.set_vhdl_analyzer(session::testing::use_clause_loads);
    LibraryKey work = writer.add_library(Identifier::basic("work"));
    writer.set_work_library(work);
    EXPECT_TRUE(writer.add_file(work, p, SOURCE_UTF8).ok());
    ASSERT_TRUE(save_library(writer, work, archive).ok());
  }
  LibrarySession session;
  session.set_vhdl_analyzer(session::testing::use_clause_loads);
  auto read = read_archive(session, archive);
  ASSERT_TRUE(read.ok()) << read.error().display();
  LibraryKey work = read->library;
  session.set_work_library(work);
  UnitKey package = session.library(work).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
  ASSERT_TRUE(package);
  ASSERT_TRUE(session.analyzed(package));
  ASSERT_NE(session.archived_record(package), nullptr);
  write("p.vhd", "package p is\n  constant c : integer := 2;\nend;\n");
  EXPECT_TRUE(session.add_file(work, p, SOURCE_UTF8).ok());
  session.analyze_all();
  EXPECT_EQ(session.archived_record(package), nullptr);
  UnitKey again = session.library(work).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
  ASSERT_TRUE(again);
  EXPECT_EQ(session.archived_record(again), nullptr);
  EXPECT_TRUE(kept_payload_units(session, work).empty());
}

// A package of an archive that only the declarations of another one name stays encoded while no analysis
// reads those declarations; one that reads them decodes it and checks against what it holds.
TEST_F(ArchiveLoading, UnitsReachedThroughDependenciesAreDecodedWhenRead) {
  auto locate = save_analysed_lib_a(
      "package p is\n  type t is (a, b);\nend;\n"
      "use work.p.all;\npackage q is\n  subtype st is t;\n  constant d : st := a;\n"
      "  type other is (c, e);\n  constant o : other := c;\nend;\n");
  LibrarySession session;
  session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
  archive_store(session);
  session.set_library_locator(locate);
  LibraryKey work = session.add_library(Identifier::basic("work"));
  session.set_work_library(work);
  // Analyses a package of that name and text in the work library; whether it holds an error.
  auto has_error = [&](std::string_view name, std::string_view text) {
    EXPECT_TRUE(session.add_file(work, write(std::string(name) + ".vhd", text), SOURCE_UTF8).ok());
    session.analyze_all();
    UnitKey unit = session.library(work).index.find(vhdl_ast::UnitName::primary(Identifier::basic(name)));
    auto facts = session.frozen_facts(unit);
    EXPECT_TRUE(facts.has_value()) << name;
    return facts && facts->has_error;
  };
  EXPECT_FALSE(has_error("r", "library lib_a;\nuse lib_a.q.all;\npackage r is\nend;\n"));
  LibraryKey lib_a = session.find_library(Identifier::basic("lib_a"));
  ASSERT_TRUE(lib_a);
  UnitKey p = session.library(lib_a).index.find(vhdl_ast::UnitName::primary(Identifier::basic("p")));
  UnitKey q = session.library(lib_a).index.find(vhdl_ast::UnitName::primary(Identifier::basic("q")));
  ASSERT_TRUE(p && q);
  EXPECT_EQ(session.encoded_unit(q), nullptr);
  EXPECT_NE(session.encoded_unit(p), nullptr);

  EXPECT_TRUE(has_error(
      "wrong", "library lib_a;\nuse lib_a.q.all;\npackage wrong is\n  constant k : st := o;\nend;\n"));
  EXPECT_EQ(session.encoded_unit(p), nullptr);
  EXPECT_FALSE(has_error(
      "right", "library lib_a;\nuse lib_a.q.all;\npackage right is\n  constant k : st := d;\nend;\n"));
  EXPECT_TRUE(library_problems(session).empty());
}

// Package bodies analysed on several threads start from their packages and what these depend on, decoded
// ahead on those threads; a package of the archive that neither names stays encoded. The bodies come out
// as they do on one thread.
TEST_F(ArchiveLoading, BodiesAnalysedInParallelDecodeTheirPackagesAhead) {
  std::filesystem::path archive =
      save_analysed_work([](Identifier) { return std::optional<std::filesystem::path>{}; },
                         {write("p.vhd",
                                "package p is\n  type t is (a, b);\nend;\n"
                                "use work.p.all;\npackage q is\n  function f return t;\nend;\n"
                                "package r is\n  procedure g;\nend;\npackage s is\nend;\n")});
  std::filesystem::path bodies =
      write("bodies.vhd",
            "package body q is\n  function f return t is\n  begin\n    return b;\n"
            "  end;\nend;\npackage body r is\n  procedure g is\n  begin\n  end;\nend;\n");
  std::vector<util::Sha256Digest> digests;
  for (std::size_t threads : {1, 2}) {
    LibrarySession session;
    session.set_leaf_analysis_threads(threads);
    session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    archive_store(session);
    auto read = read_archive(session, archive);
    ASSERT_TRUE(read.ok()) << read.error().display();
    LibraryKey work = read->library;
    session.set_work_library(work);
    EXPECT_TRUE(session.add_file(work, bodies, SOURCE_UTF8).ok());
    session.analyze_all();
    const session::LibraryIndex& index = session.library(work).index;
    UnitKey body = index.find(vhdl_ast::UnitName::package_body(Identifier::basic("q")));
    auto facts = session.frozen_facts(body);
    ASSERT_TRUE(facts.has_value()) << threads;
    EXPECT_FALSE(facts->has_error) << threads;
    digests.push_back(facts->digest);
    UnitKey unused = index.find(vhdl_ast::UnitName::primary(Identifier::basic("s")));
    EXPECT_NE(session.encoded_unit(unused), nullptr) << threads;
    EXPECT_TRUE(library_problems(session).empty()) << threads;
  }
  EXPECT_EQ(digests[0], digests[1]);
}

}  // namespace
}  // namespace archive
