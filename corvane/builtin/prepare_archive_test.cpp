// Preparing STD with the library archive itself: the cache is built once, read after that, and rebuilt
// when a materialised source or the archive is damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <variant>

#include "builtin/cache_paths.h"
#include "builtin/materialise.h"
#include "builtin/session_archives.h"

namespace {

namespace fs = std::filesystem;

class PrepareArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_ = fs::temp_directory_path() / ("builtin-archive-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cache_);
  }
  void TearDown() override { fs::remove_all(cache_); }

  fs::path std_archive() const { return builtin::archive_path(builtin::std_library(), cache_); }
  static std::int64_t modification_nanoseconds(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim.tv_sec * 1000000000 + info.st_mtim.tv_nsec;
  }
  // Prepares STD into a new session and checks that it arrived whole, without a warning.
  void prepare_std() {
    session::LibrarySession session;
    auto prepared = builtin::prepare_builtin_library(session, cache_, builtin::std_library());
    ASSERT_TRUE(prepared.ok()) << prepared.error().display();
    EXPECT_FALSE(prepared.value().warning.has_value()) << *prepared.value().warning;
    EXPECT_TRUE(prepared.value().stale.empty());
    const session::Library& library = session.library(prepared.value().library);
    EXPECT_EQ(library.name.view().text(), "STD");
    EXPECT_EQ(library.index.named_count(), 4u);  // STANDARD, TEXTIO and its body, ENV
  }

  fs::path cache_;
};

TEST_F(PrepareArchiveTest, BuiltOnceThenReadWithoutWriting) {
  prepare_std();
  ASSERT_TRUE(fs::exists(std_archive()));
  std::int64_t written = modification_nanoseconds(std_archive());
  prepare_std();
  EXPECT_EQ(modification_nanoseconds(std_archive()), written);
}

TEST_F(PrepareArchiveTest, IeeeOnAnEmptyCacheBuildsStdFirstThenReadsBoth) {
  // Sessions are set up as the analyze command does: STD first, IEEE when a clause names it.
  fs::path ieee_archive = builtin::archive_path(builtin::ieee_library(), cache_);
  auto prepare_ieee = [&] {
    auto session = builtin::session_with_builtin_cache(cache_);
    EXPECT_TRUE(session.ok()) << session.error().display();
    if (!session.ok()) return;
    auto prepared = builtin::prepare_builtin_library(*session.value(), cache_, builtin::ieee_library());
    ASSERT_TRUE(prepared.ok()) << prepared.error().display();
    EXPECT_FALSE(prepared.value().warning.has_value());
    EXPECT_TRUE(prepared.value().stale.empty()) << archive::display_stale_reasons(prepared.value().stale);
  };
  prepare_ieee();
  ASSERT_TRUE(fs::exists(std_archive()));
  ASSERT_TRUE(fs::exists(ieee_archive));
  std::int64_t std_written = modification_nanoseconds(std_archive());
  std::int64_t ieee_written = modification_nanoseconds(ieee_archive);
  prepare_ieee();
  EXPECT_EQ(modification_nanoseconds(std_archive()), std_written);
  EXPECT_EQ(modification_nanoseconds(ieee_archive), ieee_written);
}

TEST_F(PrepareArchiveTest, IeeeSourcesReadAheadOnAFreshCacheGiveTheSameArchive) {
  // On a fresh cache IEEE's sources are parsed while STD is prepared; IEEE is then built from them when a
  // library clause names it.
  auto session = builtin::session_with_builtin_cache(cache_);
  ASSERT_TRUE(session.ok()) << session.error().display();
  auto loaded = archive::archive_store(*session.value())
                    .load_library(*session.value(), names::Identifier::basic("IEEE"));
  ASSERT_TRUE(loaded.ok()) << loaded.error().display();
  // A second cache in which IEEE's preparation reads its sources itself.
  const fs::path other = cache_.string() + "-other";
  fs::remove_all(other);
  {
    session::LibrarySession alone;
    auto prepared = builtin::prepare_builtin_library(alone, other, builtin::ieee_library());
    ASSERT_TRUE(prepared.ok()) << prepared.error().display();
  }
  auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const fs::path ieee_archive = builtin::archive_path(builtin::ieee_library(), cache_);
  const std::string written = bytes(ieee_archive);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, bytes(builtin::archive_path(builtin::ieee_library(), other)));
  fs::remove_all(other);
}

TEST_F(PrepareArchiveTest, IeeeSourcesReadAheadGiveWayToAnArchiveWrittenMeanwhile) {
  // The session reads IEEE's sources ahead on a fresh cache; another process then builds IEEE's archive.
  auto session = builtin::session_with_builtin_cache(cache_);
  ASSERT_TRUE(session.ok()) << session.error().display();
  {
    session::LibrarySession other;
    auto prepared = builtin::prepare_builtin_library(other, cache_, builtin::ieee_library());
    ASSERT_TRUE(prepared.ok()) << prepared.error().display();
  }
  const fs::path ieee_archive = builtin::archive_path(builtin::ieee_library(), cache_);
  std::int64_t written = modification_nanoseconds(ieee_archive);
  auto loaded = archive::archive_store(*session.value())
                    .load_library(*session.value(), names::Identifier::basic("IEEE"));
  ASSERT_TRUE(loaded.ok()) << loaded.error().display();
  EXPECT_TRUE(archive::library_problems(*session.value()).empty());
  EXPECT_EQ(modification_nanoseconds(ieee_archive), written);
}

TEST_F(PrepareArchiveTest, FreshCacheWithoutRoomForStdWarnsOncePerLibrary) {
  // A file where STD's folder belongs: STD is analysed in memory, and IEEE, which cannot be archived against
  // it, too; the sources read ahead for IEEE are not used.
  const fs::path std_folder = builtin::library_directory(builtin::std_library(), cache_);
  fs::create_directories(std_folder.parent_path());
  std::ofstream(std_folder) << "not a folder";
  auto session = builtin::session_with_builtin_cache(cache_);
  ASSERT_TRUE(session.ok()) << session.error().display();
  auto loaded = archive::archive_store(*session.value())
                    .load_library(*session.value(), names::Identifier::basic("IEEE"));
  ASSERT_TRUE(loaded.ok()) << loaded.error().display();
  std::span<const archive::LibraryProblem> problems = archive::library_problems(*session.value());
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].library.view().text(), "STD");
  EXPECT_EQ(problems[1].library.view().text(), "IEEE");
  for (const archive::LibraryProblem& problem : problems)
    EXPECT_TRUE(std::holds_alternative<archive::BuiltinInMemory>(problem.problem));
  EXPECT_FALSE(fs::exists(builtin::archive_path(builtin::ieee_library(), cache_)));
  EXPECT_TRUE(session.value()->find_unit(
      loaded.value(), vhdl_ast::UnitName::primary(names::Identifier::basic("NUMERIC_STD"))));
}

TEST_F(PrepareArchiveTest, EditedSourceIsRestoredAndTheArchiveRebuilt) {
  prepare_std();
  fs::path textio = builtin::source_path(builtin::std_library(), cache_, "textio.vhdl");
  std::ofstream(textio, std::ios::app) << "-- edited\n";
  prepare_std();
  EXPECT_TRUE(builtin::is_materialised(textio, builtin::std_library().sources[1].text));
}

TEST_F(PrepareArchiveTest, IeeeSourcesTakeTheEmbeddedTextsWithoutReadingThemBack) {
  {
    session::LibrarySession first;
    ASSERT_TRUE(builtin::prepare_builtin_library(first, cache_, builtin::ieee_library()).ok());
  }
  // The same length and time, other bytes: the file is taken as archived, and its text is never read.
  const builtin::BuiltinSource& source = builtin::ieee_library().sources.front();
  const fs::path path = builtin::source_path(builtin::ieee_library(), cache_, source.name);
  ASSERT_TRUE(builtin::write_materialised(path, std::string(source.text.size(), ' ')).ok());
  auto opened = builtin::session_with_builtin_cache(cache_);
  ASSERT_TRUE(opened.ok()) << opened.error().display();
  session::LibrarySession& session = *opened.value();
  auto prepared = builtin::prepare_builtin_library(session, cache_, builtin::ieee_library());
  ASSERT_TRUE(prepared.ok()) << prepared.error().display();
  EXPECT_TRUE(prepared.value().stale.empty()) << archive::display_stale_reasons(prepared.value().stale);
  std::size_t found = 0;
  for (std::size_t i = 0; i < session.file_count(); ++i) {
    const session::SourceFileRecord& file = session.file(session::FileKey::from_index(i));
    if (file.path != path) continue;
    ++found;
    ASSERT_NE(file.text->contents(), nullptr);
    EXPECT_EQ(file.text->contents()->text(), source.text);
  }
  EXPECT_EQ(found, 1u);
}

TEST_F(PrepareArchiveTest, CorruptArchiveIsRebuiltSilently) {
  prepare_std();
  std::ofstream(std_archive(), std::ios::binary | std::ios::trunc) << "CORVLIB\0 not an archive";
  prepare_std();
  session::LibrarySession session;
  builtin::SessionArchives archives;
  auto read = archives.read(session, std_archive(), names::Identifier::basic("STD"));
  ASSERT_TRUE(read.ok()) << read.error().display();
  EXPECT_TRUE(read.value().stale.empty());
}

}  // namespace
