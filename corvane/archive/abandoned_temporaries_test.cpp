#include "archive/abandoned_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace archive {
namespace {

// The id of a process that has ended and been reaped.
pid_t ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AbandonedTemporariesTest, OnlyFilesOfEndedWritersOfTheTargetGo) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("abandoned_temporaries_test." + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string dead = std::to_string(ended_process());
  const std::string alive = std::to_string(::getppid());
  const std::string hex = "0123456789abcdef";
  const std::vector<std::string> kept = {
      "work.clib",
      "work.clib." + alive + ".0." + hex + ".tmp",                       // a writer that still runs
      "work.clib." + std::to_string(::getpid()) + ".3." + hex + ".tmp",  // this process's own
      "other.clib." + dead + ".0." + hex + ".tmp",                       // another library's
      "work.clib." + dead + ".0.0123456789ABCDEF.tmp",                   // not a name the writer makes
      "work.clib." + dead + ".0." + hex + ".tmp.txt",
      "work.clib." + dead + "." + hex + ".tmp",
      "work.clib.notes",
  };
  for (const std::string& name : kept) std::ofstream(folder / name) << "x";
  std::ofstream(folder / ("work.clib." + dead + ".12." + hex + ".tmp")) << "x";
  remove_abandoned_temporaries(folder / "work.clib");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename());
  std::vector<std::string> expected = kept;
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace archive
