#include "archive/live_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/temporary_file.h"

namespace archive {
namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    path = std::filesystem::temp_directory_path() / ("live_temporaries_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path))
      found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }
};

const std::uint8_t BYTES[] = {1, 2, 3};

// A temporary file being written is removed; one renamed over its target is not listed any more, so the
// target stays.
TEST(LiveTemporariesTest, ListedFilesAreRemovedAndReplacedTargetsStay) {
  Folder folder;
  auto saved = TemporaryFile::create(folder.path / "kept.clib");
  ASSERT_TRUE(saved) << saved.error().display();
  ASSERT_TRUE(saved->append(BYTES));
  ASSERT_TRUE(saved->replace_target(Flushed::No));
  auto open = TemporaryFile::create(folder.path / "work.clib");
  ASSERT_TRUE(open) << open.error().display();
  ASSERT_TRUE(open->append(BYTES));
  ASSERT_EQ(folder.names().size(), 2u);
  remove_live_temporaries();
  EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.clib"});
  // The holder no longer finds its file, and fails without touching the target.
  EXPECT_FALSE(open->replace_target(Flushed::No));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.clib"});
}

// Runs `body` in a child process and gives how it ended.
int child_status(void (*body)(const std::filesystem::path&), const std::filesystem::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    body(folder);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

void interrupted_while_writing(const std::filesystem::path& folder) {
  remove_live_temporaries_on_signals();
  auto open = TemporaryFile::create(folder / "work.clib");
  if (!open || !open->append(BYTES)) ::_exit(3);
  ::raise(SIGINT);
  ::_exit(4);
}

// SIGINT while an archive is written removes the temporary file and ends the process by the signal.
TEST(LiveTemporariesTest, AnEndingSignalRemovesTheFileAndStillEndsTheProcess) {
  Folder folder;
  std::ofstream(folder.path / "work.clib") << "old";
  const int status = child_status(interrupted_while_writing, folder.path);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"work.clib"});
  std::ifstream old(folder.path / "work.clib");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

void ignoring_interrupts(const std::filesystem::path& folder) {
  std::signal(SIGINT, SIG_IGN);
  remove_live_temporaries_on_signals();
  auto open = TemporaryFile::create(folder / "work.clib");
  if (!open || !open->append(BYTES)) ::_exit(3);
  ::raise(SIGINT);
  ::_exit(open->replace_target(Flushed::No) ? 0 : 5);
}

// A process started with SIGINT ignored (a background job of a script) keeps ignoring it.
TEST(LiveTemporariesTest, AnIgnoredSignalStaysIgnored) {
  Folder folder;
  const int status = child_status(ignoring_interrupts, folder.path);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"work.clib"});
}

}  // namespace
}  // namespace archive
