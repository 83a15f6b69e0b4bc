#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "session/session_test_support.h"

namespace session {
namespace {

using testing::SessionFixture;

class SessionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("session_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path write(std::string_view name, std::string_view text) {
    std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(SessionFiles, AddingAFileTwiceReplacesItsUnits) {
  SessionFixture f;
  auto path = write("a.vhd", "package a is\nend;\n");
  auto first = f.session.add_file(f.work, path, SOURCE_UTF8);
  ASSERT_TRUE(first.ok());
  UnitKey before = f.unit("a");
  auto again = f.session.add_file(f.work, dir_ / "." / "a.vhd", SOURCE_UTF8);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, *first);
  EXPECT_EQ(f.session.file_count(), 1u);
  EXPECT_NE(f.unit("a"), before);
  EXPECT_EQ(f.session.unit(before).state, UnitState::Removed);

  LibraryKey other = f.session.add_library(names::Identifier::basic("other"));
  f.session.set_work_library(other);
  auto elsewhere = f.session.add_file(other, path, SOURCE_UTF8);
  ASSERT_TRUE(elsewhere.ok());
  EXPECT_NE(*elsewhere, *first);
}

TEST_F(SessionFiles, LanguageByExtension) {
  struct Case {
    std::string_view name;
    std::uint8_t language;
    std::size_t units;
  };
  for (const Case& c : {Case{"x.SV", LANGUAGE_NOT_PARSED, 0}, Case{"x.vh", LANGUAGE_NOT_PARSED, 0},
                        Case{"x.v", LANGUAGE_NOT_PARSED, 0}, Case{"x.vhd", LANGUAGE_VHDL, 1},
                        Case{"x.VHDL", LANGUAGE_VHDL, 1}, Case{"x.txt", LANGUAGE_VHDL, 1}}) {
    SessionFixture f;
    auto file = f.session.add_file(f.work, write(c.name, "package p is\nend;\n"), SOURCE_UTF8);
    ASSERT_TRUE(file.ok()) << c.name;
    EXPECT_EQ(f.session.file(*file).language, c.language) << c.name;
    EXPECT_EQ(f.session.units_of_file(*file).size(), c.units) << c.name;
    EXPECT_NE(f.session.file(*file).text, nullptr) << c.name;
  }
}

TEST_F(SessionFiles, Errors) {
  SessionFixture f;
  LibraryKey other = f.session.add_library(names::Identifier::basic("Other"));
  auto read_only = f.session.add_source_text(other, "x.vhd", "", LANGUAGE_VHDL);
  ASSERT_FALSE(read_only.ok());
  EXPECT_EQ(read_only.error().fmt(), "library Other is read-only");

  auto missing = f.session.add_file(f.work, dir_ / "missing.vhd", SOURCE_UTF8);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().fmt(),
            "cannot read " + (dir_ / "missing.vhd").string() + ": No such file or directory");

  auto latin = f.session.add_file(f.work, write("l.vhd", "\xE9"), SOURCE_UTF8);
  ASSERT_FALSE(latin.ok());
  EXPECT_EQ(latin.error().fmt().rfind("cannot load " + (dir_ / "l.vhd").string() + ": ", 0), 0u);
  EXPECT_TRUE(f.session.add_file(f.work, write("l.vhd", "\xE9"), SOURCE_LATIN1).ok());

  FileKey text = f.add("t.vhd", "package t is\nend;\n");
  auto not_from_disk = f.session.reload_source_file(text);
  ASSERT_FALSE(not_from_disk.ok());
  EXPECT_EQ(not_from_disk.error().fmt(), "source file t.vhd does not come from disk");
}

TEST_F(SessionFiles, PredefinedFilesWithUnitsCannotChange) {
  LibrarySession session;
  LibraryKey std_library = session.add_library(names::Identifier::basic("std"));
  auto path = write("standard.vhd", "package standard is\nend;\n");
  auto file = session.add_file(std_library, path, SOURCE_UTF8);
  ASSERT_TRUE(file.ok());
  session.set_predefined(std_library);
  auto changed = session.reload_source_file(*file);
  ASSERT_FALSE(changed.ok());
  EXPECT_EQ(changed.error().fmt(), "the predefined files of library std cannot be changed");
  auto added = session.add_file(std_library, path, SOURCE_UTF8);
  ASSERT_FALSE(added.ok());
  EXPECT_EQ(added.error().fmt(), "the predefined files of library std cannot be changed");
  session.unload_file(*file);
  EXPECT_EQ(session.units_of_file(*file).size(), 1u);
}

TEST_F(SessionFiles, UnloadingAFileRemovesItsUnitsAndRecreatesTheirUsers) {
  SessionFixture f;
  FileKey q = f.add("q.vhd", "package q is\nend;\n");
  f.add("p.vhd", "use work.q.all;\npackage p is\nend;\n");
  f.session.analyze_all();
  UnitKey old_p = f.unit("p");
  f.session.unload_file(q);
  EXPECT_EQ(f.session.file(q).text, nullptr);
  EXPECT_TRUE(f.session.units_of_file(q).empty());
  EXPECT_EQ(f.session.unit(old_p).state, UnitState::Removed);
  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(f.unit("p")), std::vector<std::string>{"design-unit-not-found"});
}

TEST_F(SessionFiles, SyntaxErrorsMarkTheFile) {
  SessionFixture f;
  FileKey bad = f.add("bad.vhd", "package p is\n  constant : integer;\nend;\n");
  EXPECT_TRUE(f.session.file(bad).has_syntax_errors);
  FileKey good = f.add("good.vhd", "package g is\nend;\n");
  EXPECT_FALSE(f.session.file(good).has_syntax_errors);
}

// Files added together, read and parsed on several threads, enter the library as one by one: the same keys,
// units, diagnostics and errors, in the order of the paths.
TEST_F(SessionFiles, FilesAddedTogetherEnterAsOneByOne) {
  std::vector<std::filesystem::path> paths = {
      write("p.vhd", "package p is\n  constant c : natural := 1;\nend;\npackage body p is\nend;\n"),
      dir_ / "missing.vhd",
      write("s.sv", "module m; endmodule\n"),
      write("bad.vhd", "entity e is\n  port (a : in bit\nend;\narchitecture a of e is begin end;\n"),
      write("l.vhd", "\xE9"),
      write("q.vhd", "use work.p.all;\npackage q is\nend;\n")};
  auto describe = [&](LibrarySession& session, std::span<const util::Result<FileKey, SourceError>> added) {
    std::vector<std::string> lines;
    for (const auto& file : added) {
      if (!file.ok()) {
        lines.push_back("error " + file.error().fmt());
        continue;
      }
      const SourceFileRecord& record = session.file(*file);
      std::string line = std::to_string(file->index()) + " language " + std::to_string(record.language) +
                         " syntax errors " + std::to_string(record.has_syntax_errors) + " diagnostics";
      for (const std::string& code : testing::codes(record.diagnostics)) line += " " + code;
      for (UnitKey unit : session.units_of_file(*file)) {
        line += " unit " + std::to_string(unit.index()) + " " + session.unit(unit).name.canonical_text();
        for (const std::string& code : testing::codes(session.unit_syntax(unit)->diagnostics()))
          line += " " + code;
      }
      lines.push_back(line);
    }
    return lines;
  };
  SessionFixture alone;
  std::vector<util::Result<FileKey, SourceError>> one_by_one;
  for (const std::filesystem::path& path : paths)
    one_by_one.push_back(alone.session.add_file(alone.work, path, SOURCE_UTF8));
  SessionFixture together;
  std::vector<util::Result<FileKey, SourceError>> added =
      together.session.add_files(together.work, paths, {SOURCE_UTF8, false, 4});
  ASSERT_EQ(added.size(), paths.size());
  std::vector<std::string> expected = describe(alone.session, one_by_one);
  EXPECT_EQ(describe(together.session, added), expected);
  EXPECT_EQ(expected[1].rfind("error cannot read ", 0), 0u);
  EXPECT_NE(expected[3].find("syntax errors 1"), std::string::npos);
  together.session.analyze_all();
  alone.session.analyze_all();
  EXPECT_EQ(together.unit_codes(together.unit("q")), alone.unit_codes(alone.unit("q")));

  // A file that is not UTF-8 may be read as ISO 8859-1 instead, in its place among the others.
  SessionFixture retried;
  std::vector<util::Result<FileKey, SourceError>> retries;
  for (const std::filesystem::path& path : paths) {
    auto file = retried.session.add_file(retried.work, path, SOURCE_UTF8);
    if (!file && file.error().fmt().rfind("cannot load ", 0) == 0)
      file = retried.session.add_file(retried.work, path, SOURCE_LATIN1);
    retries.push_back(std::move(file));
  }
  SessionFixture fallback;
  std::vector<util::Result<FileKey, SourceError>> latin1 =
      fallback.session.add_files(fallback.work, paths, {SOURCE_UTF8, true, 4});
  EXPECT_EQ(describe(fallback.session, latin1), describe(retried.session, retries));
  ASSERT_TRUE(latin1[4].ok());
  EXPECT_EQ(fallback.session.file(*latin1[4]).source_kind, SOURCE_LATIN1);

  LibraryKey other = together.session.add_library(names::Identifier::basic("Other"));
  std::vector<util::Result<FileKey, SourceError>> refused =
      together.session.add_files(other, paths, {SOURCE_UTF8, false, 4});
  ASSERT_EQ(refused.size(), paths.size());
  for (const auto& file : refused) EXPECT_EQ(file.error().fmt(), "library Other is read-only");
}

// Texts known before their files are written are taken as they are, with the stamps given, and parsed and
// analysed as the files would be; the files need not exist yet.
TEST_F(SessionFiles, KnownTextsStandForFilesNotWrittenYet) {
  const std::string package = "package p is\n  constant c : natural := 1;\nend;\n";
  const std::string user = "use work.p.all;\npackage q is\n  constant d : natural := c + 1;\nend;\n";
  std::vector<std::filesystem::path> paths = {dir_ / "p.vhd", dir_ / "q.vhd"};
  const std::vector<KnownFileText> known = {{package, {package.size(), 946684800, 0}},
                                            {user, {user.size(), 946684800, 7}}};
  SessionFixture f;
  std::vector<util::Result<FileKey, SourceError>> added =
      f.session.add_files(f.work, paths, {SOURCE_UTF8, false, 2, known});
  ASSERT_EQ(added.size(), 2u);
  for (std::size_t i = 0; i < added.size(); ++i) {
    ASSERT_TRUE(added[i].ok()) << added[i].error().fmt();
    const SourceFileRecord& record = f.session.file(*added[i]);
    EXPECT_EQ(record.stamp, known[i].stamp);
    EXPECT_EQ(record.path, paths[i]);
    EXPECT_EQ(record.text->contents()->text(), known[i].text);
    EXPECT_FALSE(std::filesystem::exists(paths[i]));
  }
  f.session.analyze_all();
  EXPECT_TRUE(f.unit_codes(f.unit("q")).empty());
}

}  // namespace
}  // namespace session
