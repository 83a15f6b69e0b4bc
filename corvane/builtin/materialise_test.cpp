#include "builtin/materialise.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "builtin/cache_paths.h"
#include "platform/file_lock.h"

namespace {

namespace fs = std::filesystem;

class MaterialiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_ = fs::temp_directory_path() / ("builtin-cache-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cache_);
  }
  void TearDown() override { fs::remove_all(cache_); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::int64_t modification_time(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim.tv_sec;
  }
  static ino_t inode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
  }
  static std::size_t files_under(const fs::path& root) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) ++count;
    return count;
  }

  fs::path cache_;
};

TEST_F(MaterialiseTest, EmptyCacheGetsEverySourceWithTheFixedTime) {
  const builtin::BuiltinLibrary& ieee = builtin::ieee_library();
  util::Result<std::size_t, builtin::CacheIoError> written = builtin::materialise_sources(ieee, cache_);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(*written, ieee.sources.size());
  for (const builtin::BuiltinSource& source : ieee.sources) {
    fs::path path = builtin::source_path(ieee, cache_, source.name);
    EXPECT_EQ(read(path), source.text) << path;
    EXPECT_EQ(modification_time(path), builtin::SOURCE_MODIFICATION_TIME) << path;
  }
  // No temporary files stay behind.
  EXPECT_EQ(files_under(cache_), ieee.sources.size());
}

TEST_F(MaterialiseTest, WarmRunRewritesNothing) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  ASSERT_TRUE(builtin::materialise_sources(std_library, cache_).ok());
  fs::path standard = builtin::source_path(std_library, cache_, "standard.vhdl");
  ino_t before = inode(standard);
  util::Result<std::size_t, builtin::CacheIoError> again = builtin::materialise_sources(std_library, cache_);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, 0u);
  EXPECT_EQ(inode(standard), before);
  EXPECT_EQ(modification_time(standard), builtin::SOURCE_MODIFICATION_TIME);
}

TEST_F(MaterialiseTest, ChangedFilesAreRestored) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  ASSERT_TRUE(builtin::materialise_sources(std_library, cache_).ok());
  fs::path edited = builtin::source_path(std_library, cache_, "textio.vhdl");
  fs::path touched = builtin::source_path(std_library, cache_, "env.vhdl");
  fs::path removed = builtin::source_path(std_library, cache_, "std.sv");
  std::string text = read(edited);
  text[text.size() / 2] = text[text.size() / 2] == 'x' ? 'y' : 'x';  // same length, other content
  std::ofstream(edited, std::ios::binary) << text;
  const struct timespec same_time[2] = {{builtin::SOURCE_MODIFICATION_TIME, 0},
                                        {builtin::SOURCE_MODIFICATION_TIME, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, edited.c_str(), same_time, 0), 0);
  const struct timespec other_time[2] = {{1000, 0}, {1000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, touched.c_str(), other_time, 0), 0);
  fs::remove(removed);
  EXPECT_FALSE(builtin::is_materialised(edited, std_library.sources[1].text));
  EXPECT_FALSE(builtin::is_materialised(touched, std_library.sources[3].text));

  util::Result<std::size_t, builtin::CacheIoError> written =
      builtin::materialise_sources(std_library, cache_);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(*written, 3u);
  EXPECT_EQ(read(edited), std_library.sources[1].text);
  EXPECT_EQ(modification_time(touched), builtin::SOURCE_MODIFICATION_TIME);
  EXPECT_EQ(read(removed), std_library.sources[4].text);
}

TEST_F(MaterialiseTest, UnwritableFolderIsAnErrorNamingIt) {
  fs::create_directories(cache_);
  std::ofstream(cache_ / builtin::cache_folder()) << "a file where a folder belongs";
  util::Result<std::size_t, builtin::CacheIoError> written =
      builtin::materialise_sources(builtin::std_library(), cache_);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().path, builtin::library_directory(builtin::std_library(), cache_));
  EXPECT_TRUE(written.error().error);
}

TEST_F(MaterialiseTest, TheFirstFailedSourceInTheirOrderIsTheError) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  // Folders where two sources belong: neither can be renamed into place.
  const fs::path textio = builtin::source_path(std_library, cache_, "textio.vhdl");
  const fs::path sv = builtin::source_path(std_library, cache_, "std.sv");
  fs::create_directories(textio / "inside");
  fs::create_directories(sv / "inside");
  util::Result<std::size_t, builtin::CacheIoError> written =
      builtin::materialise_sources(std_library, cache_);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().path, textio);
  EXPECT_TRUE(written.error().error);
  EXPECT_EQ(read(builtin::source_path(std_library, cache_, "standard.vhdl")), std_library.sources[0].text);
  for (const auto& entry : fs::recursive_directory_iterator(cache_))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(MaterialiseTest, ParallelWritersAllSucceed) {
  const builtin::BuiltinLibrary& ieee = builtin::ieee_library();
  fs::create_directories(cache_);
  std::vector<std::thread> threads;
  std::vector<int> failures(8, 0);
  std::vector<std::size_t> built(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      // Unlocked writers replace whole files; the lock makes only one of them do the work.
      util::Result<platform::FileLock, std::error_code> lock =
          platform::FileLock::acquire(cache_ / "ieee.lock");
      if (!lock.ok()) {
        ++failures[t];
        return;
      }
      util::Result<std::size_t, builtin::CacheIoError> written = builtin::materialise_sources(ieee, cache_);
      if (!written.ok())
        ++failures[t];
      else
        built[t] = *written;
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::size_t total = 0;
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(failures[t], 0);
    total += built[t];
  }
  EXPECT_EQ(total, ieee.sources.size());
  for (const builtin::BuiltinSource& source : ieee.sources)
    EXPECT_TRUE(builtin::is_materialised(builtin::source_path(ieee, cache_, source.name), source.text));
  EXPECT_EQ(files_under(cache_), ieee.sources.size() + 1);
}

TEST_F(MaterialiseTest, ProcessesTakeTheLockInTurn) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  fs::create_directories(cache_);
  std::vector<pid_t> children;
  for (int p = 0; p < 4; ++p) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Exit status: 0 after materialising nothing, 1 after writing every source, 2 on failure.
      util::Result<platform::FileLock, std::error_code> lock =
          platform::FileLock::acquire(cache_ / "std.lock");
      if (!lock.ok()) ::_exit(2);
      util::Result<std::size_t, builtin::CacheIoError> written =
          builtin::materialise_sources(std_library, cache_);
      if (!written.ok()) ::_exit(2);
      ::_exit(*written == 0 ? 0 : *written == std_library.sources.size() ? 1 : 2);
    }
    children.push_back(child);
  }
  int writers = 0;
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2);
    writers += WEXITSTATUS(status);
  }
  EXPECT_EQ(writers, 1);
}

TEST_F(MaterialiseTest, UnlockedParallelWritersLeaveWholeFiles) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  fs::path path = builtin::source_path(std_library, cache_, "standard.vhdl");
  fs::create_directories(path.parent_path());
  std::vector<std::thread> threads;
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        if (!builtin::write_materialised(path, std_library.sources[0].text).ok()) ++failures[t];
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int f : failures) EXPECT_EQ(f, 0);
  EXPECT_TRUE(builtin::is_materialised(path, std_library.sources[0].text));
  EXPECT_EQ(files_under(cache_), 1u);
}

}  // namespace
