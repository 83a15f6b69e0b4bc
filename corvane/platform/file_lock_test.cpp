#include "platform/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class DirectoryLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("corvane_dir_lock_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Whether another descriptor of the directory could take the lock now.
  bool free_now() const {
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return taken;
  }

  fs::path dir_;
};

TEST_F(DirectoryLockTest, HeldUntilReleasedAndCreatesNothing) {
  {
    auto lock = platform::FileLock::acquire_directory(dir_);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(free_now());
    EXPECT_TRUE(fs::is_empty(dir_));
  }
  EXPECT_TRUE(free_now());
}

TEST_F(DirectoryLockTest, MissingDirectoryOrFileFails) {
  auto missing = platform::FileLock::acquire_directory(dir_ / "missing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().value(), ENOENT);
  auto file = platform::FileLock::acquire(dir_ / "plain");
  ASSERT_TRUE(file);
  auto not_directory = platform::FileLock::acquire_directory(dir_ / "plain");
  ASSERT_FALSE(not_directory);
  EXPECT_EQ(not_directory.error().value(), ENOTDIR);
}

}  // namespace
