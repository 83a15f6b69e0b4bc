#include "builtin/prepare.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "archive/archive_file.h"
#include "util/sha256.h"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string digest_of(const fs::path& path) {
  std::string text = read_text(path);
  return util::to_hex(
      util::sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

struct FakeRead {
  session::LibraryKey library;
  std::vector<std::string> source_findings;
};

// A stand-in for the library archive: a text file naming the library and, per source file, its path and
// the digest it had when the archive was written.
struct FakeArchives {
  std::atomic<int>* writes;
  std::atomic<int>* empties;
  std::size_t sv_errors = 0;
  bool leave_out = false;

  util::Result<FakeRead, archive::ArchiveError> read(session::LibrarySession& session, const fs::path& path,
                                                     names::Identifier name) {
    std::ifstream in(path);
    std::string header;
    if (!in || !std::getline(in, header) || header != "FAKE " + std::string(name.text()))
      return util::Err(archive::ArchiveError::not_an_archive(path));
    FakeRead read;
    std::string line;
    while (std::getline(in, line)) {
      std::size_t tab = line.find('\t');
      fs::path source = line.substr(0, tab);
      if (!fs::exists(source))
        read.source_findings.push_back("source file " + source.string() + " no longer exists");
      else if (digest_of(source) != line.substr(tab + 1))
        read.source_findings.push_back("source file " + source.string() +
                                       " changed since the archive was saved");
    }
    read.library = session.add_library(name);
    return read;
  }
  session::LibraryKey library(const FakeRead& read) { return read.library; }
  std::vector<std::string> take_source_findings(FakeRead& read) { return std::move(read.source_findings); }
  util::Result<bool, archive::ArchiveError> write(session::LibrarySession& session, session::LibraryKey key,
                                                  const fs::path& path) {
    ++*writes;
    std::string text = "FAKE " + std::string(session.library(key).name.view().text()) + "\n";
    for (std::size_t i = 0; i < session.file_count(); ++i) {
      const session::SourceFileRecord& file = session.file(session::FileKey::from_index(i));
      if (file.library == key && file.path) text += file.path->string() + "\t" + digest_of(*file.path) + "\n";
    }
    auto written = archive::write_file_atomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written.ok()) return util::Err(written.error());
    return leave_out;
  }
  void empty_library(session::LibrarySession&, session::LibraryKey) { ++*empties; }
  std::size_t systemverilog_errors(const session::LibrarySession&) { return sv_errors; }
  void configure(session::LibrarySession& session) {
    session.set_vhdl_analyzer([](vhdl_ast::DesignUnit&, vhdl_analyzer::VhdlUnitLoader&) {});
  }
};

class PrepareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_ = fs::temp_directory_path() / ("builtin-prepare-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cache_);
  }
  void TearDown() override { fs::remove_all(cache_); }

  FakeArchives archives() { return FakeArchives{&writes_, &empties_}; }
  fs::path archive(const builtin::BuiltinLibrary& library) { return builtin::archive_path(library, cache_); }
  static std::int64_t modification_nanoseconds(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim.tv_sec * 1000000000 + info.st_mtim.tv_nsec;
  }

  fs::path cache_;
  std::atomic<int> writes_{0};
  std::atomic<int> empties_{0};
};

TEST_F(PrepareTest, EmptyCacheBuildsStdThenIeee) {
  FakeArchives fake = archives();
  session::LibrarySession session;
  auto prepared = builtin::prepare_library(fake, session, cache_, builtin::ieee_library());
  ASSERT_TRUE(prepared.ok()) << prepared.error().display();
  EXPECT_FALSE(prepared.value().warning.has_value());
  EXPECT_EQ(session.library(prepared.value().library).name.view().text(), "IEEE");
  EXPECT_EQ(writes_, 2);
  EXPECT_TRUE(fs::exists(archive(builtin::std_library())));
  EXPECT_TRUE(fs::exists(archive(builtin::ieee_library())));
  for (const builtin::BuiltinSource& source : builtin::ieee_library().sources)
    EXPECT_TRUE(builtin::is_materialised(builtin::source_path(builtin::ieee_library(), cache_, source.name),
                                         source.text));
}

TEST_F(PrepareTest, WarmCacheWritesNothing) {
  FakeArchives fake = archives();
  {
    session::LibrarySession session;
    ASSERT_TRUE(builtin::prepare_library(fake, session, cache_, builtin::ieee_library()).ok());
  }
  std::int64_t archive_time = modification_nanoseconds(archive(builtin::ieee_library()));
  fs::path source = builtin::source_path(builtin::ieee_library(), cache_, "numeric_std.vhdl");
  std::int64_t source_time = modification_nanoseconds(source);
  writes_ = 0;
  session::LibrarySession session;
  auto again = builtin::prepare_library(fake, session, cache_, builtin::ieee_library());
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(writes_, 0);
  EXPECT_EQ(modification_nanoseconds(archive(builtin::ieee_library())), archive_time);
  EXPECT_EQ(modification_nanoseconds(source), source_time);
}

TEST_F(PrepareTest, EditedSourceIsRestoredAndTheArchiveRebuilt) {
  FakeArchives fake = archives();
  {
    session::LibrarySession session;
    ASSERT_TRUE(builtin::prepare_library(fake, session, cache_, builtin::std_library()).ok());
  }
  fs::path textio = builtin::source_path(builtin::std_library(), cache_, "textio.vhdl");
  std::ofstream(textio, std::ios::app) << "-- edited\n";
  writes_ = 0;
  session::LibrarySession session;
  auto prepared = builtin::prepare_library(fake, session, cache_, builtin::std_library());
  ASSERT_TRUE(prepared.ok()) << prepared.error().display();
  EXPECT_EQ(writes_, 1);
  EXPECT_TRUE(builtin::is_materialised(textio, builtin::std_library().sources[1].text));
  // The rebuilt archive reads back clean.
  FakeArchives check = archives();
  session::LibrarySession other;
  auto read = check.read(other, archive(builtin::std_library()), names::Identifier::basic("STD"));
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read.value().source_findings.empty());
}

TEST_F(PrepareTest, CorruptArchiveIsRebuiltWithoutReport) {
  FakeArchives fake = archives();
  fs::create_directories(archive(builtin::std_library()).parent_path());
  std::ofstream(archive(builtin::std_library())) << "garbage";
  session::LibrarySession session;
  auto prepared = builtin::prepare_library(fake, session, cache_, builtin::std_library());
  ASSERT_TRUE(prepared.ok());
  EXPECT_FALSE(prepared.value().warning.has_value());
  EXPECT_EQ(writes_, 1);
  EXPECT_EQ(empties_, 0);
}

TEST_F(PrepareTest, AgreeingCacheIsUsedEvenWhenTheEmbeddedTextsDiffer) {
  FakeArchives fake = archives();
  {
    session::LibrarySession session;
    ASSERT_TRUE(builtin::prepare_library(fake, session, cache_, builtin::std_library()).ok());
  }
  // Another program's texts: the source and the archive agree with each other, not with this program.
  fs::path env = builtin::source_path(builtin::std_library(), cache_, "env.vhdl");
  std::ofstream(env, std::ios::app) << "-- another build\n";
  {
    session::LibrarySession session;
    session::LibraryKey key = session.add_library(names::Identifier::basic("STD"));
    ASSERT_TRUE(session.add_file(key, env, session::SOURCE_UTF8).ok());
    ASSERT_TRUE(fake.write(session, key, archive(builtin::std_library())).ok());
  }
  writes_ = 0;
  session::LibrarySession session;
  ASSERT_TRUE(builtin::prepare_library(fake, session, cache_, builtin::std_library()).ok());
  EXPECT_EQ(writes_, 0);
  EXPECT_NE(read_text(env), builtin::std_library().sources[3].text);
}

TEST_F(PrepareTest, UnwritableCacheAnalysesInMemoryWithOneWarning) {
  fs::create_directories(cache_);
  std::ofstream(cache_ / builtin::cache_folder()) << "a file where the cache folder belongs";
  FakeArchives fake = archives();
  session::LibrarySession session;
  session.set_vhdl_analyzer([](vhdl_ast::DesignUnit&, vhdl_analyzer::VhdlUnitLoader&) {});
  auto prepared = builtin::prepare_library(fake, session, cache_, builtin::ieee_library());
  ASSERT_TRUE(prepared.ok());
  ASSERT_TRUE(prepared.value().warning.has_value());
  ASSERT_TRUE(prepared.value().cache_problem.has_value());
  EXPECT_EQ(*prepared.value().warning,
            builtin::in_memory_warning(builtin::ieee_library(), *prepared.value().cache_problem));
  EXPECT_NE(prepared.value().cache_problem->find(builtin::cache_folder()), std::string::npos);
  EXPECT_FALSE(prepared.value().read.has_value());
  EXPECT_EQ(writes_, 0);
  EXPECT_TRUE(session.find_library(names::Identifier::basic("STD")).is_some());
  EXPECT_EQ(session.file_count(),
            builtin::std_library().sources.size() + builtin::ieee_library().sources.size());
}

TEST_F(PrepareTest, FailuresNameTheLibrary) {
  struct Case {
    std::size_t sv_errors;
    bool leave_out;
    std::string message;
  };
  const Case cases[] = {
      {1, false, "cannot prepare builtin library STD: the embedded sources have 1 errors"},
      {0, true, "cannot prepare builtin library STD: saving left out design units because of errors"},
  };
  for (const Case& c : cases) {
    fs::remove_all(cache_);
    FakeArchives fake = archives();
    fake.sv_errors = c.sv_errors;
    fake.leave_out = c.leave_out;
    session::LibrarySession session;
    auto prepared = builtin::prepare_library(fake, session, cache_, builtin::std_library());
    ASSERT_FALSE(prepared.ok());
    EXPECT_EQ(prepared.error().kind, archive::ArchiveErrorKind::Builtin);
    EXPECT_EQ(prepared.error().display(), c.message);
    EXPECT_FALSE(fs::exists(archive(builtin::std_library())));
  }
}

TEST_F(PrepareTest, IeeeReportsTheErrorOfStd) {
  FakeArchives fake = archives();
  fake.sv_errors = 2;
  session::LibrarySession session;
  auto prepared = builtin::prepare_library(fake, session, cache_, builtin::ieee_library());
  ASSERT_FALSE(prepared.ok());
  EXPECT_EQ(prepared.error().display(),
            "cannot prepare builtin library STD: the embedded sources have 2 errors");
}

TEST_F(PrepareTest, StaleArchiveLeftEmptyWhenTheRebuildFails) {
  FakeArchives fake = archives();
  {
    session::LibrarySession session;
    ASSERT_TRUE(builtin::prepare_library(fake, session, cache_, builtin::std_library()).ok());
  }
  std::ofstream(builtin::source_path(builtin::std_library(), cache_, "env.vhdl"), std::ios::app) << "-- x\n";
  fake.sv_errors = 1;
  session::LibrarySession session;
  ASSERT_FALSE(builtin::prepare_library(fake, session, cache_, builtin::std_library()).ok());
  EXPECT_EQ(empties_, 1);
}

TEST_F(PrepareTest, EightParallelPreparationsOnAnEmptyCache) {
  std::vector<std::thread> threads;
  std::vector<std::string> failures(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      FakeArchives fake = archives();
      session::LibrarySession session;
      auto prepared = builtin::prepare_library(fake, session, cache_, builtin::ieee_library());
      if (!prepared.ok())
        failures[t] = prepared.error().display();
      else if (prepared.value().warning)
        failures[t] = *prepared.value().warning;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  // The lock lets one preparation build each library; the others read its archive.
  EXPECT_EQ(writes_, 2);
}

TEST(PrepareHelpers, FindingsJoinWithSemicolons) {
  EXPECT_EQ(builtin::join_findings({}), "");
  EXPECT_EQ(builtin::join_findings({"a", "b", "c"}), "a; b; c");
}

}  // namespace
