#include "session/analyze/open_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace analyze {
namespace {

namespace fs = std::filesystem;

class OpenSession : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("session_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "work");
    fs::create_directories(dir_ / "lib");
  }
  void TearDown() override { fs::remove_all(dir_); }
  SessionOptions options() const {
    SessionOptions o;
    o.workdir = dir_ / "work";
    return o;
  }

  fs::path dir_;
};

TEST_F(OpenSession, WorkLibraryNamesAndArchivePaths) {
  EXPECT_EQ(library_archive_path("d", names::Identifier::basic("Lib_A")), fs::path("d/lib_a.clib"));
  std::ofstream(dir_ / "lib" / "x.clib") << "";
  std::ofstream(dir_ / "work" / "x.clib") << "";
  std::vector<fs::path> directories = {dir_ / "work", dir_ / "lib"};
  EXPECT_EQ(find_library_archive(directories, names::Identifier::basic("X")), dir_ / "work" / "x.clib");
  EXPECT_EQ(find_library_archive(directories, names::Identifier::extended("x")), std::nullopt);
  EXPECT_EQ(find_library_archive(directories, names::Identifier::basic("y")), std::nullopt);
}

TEST_F(OpenSession, FailuresBeforeTheSession) {
  SessionOptions bad = options();
  bad.work = "\\ext\\";
  auto refused = open_session_with_cache(bad, false, dir_ / "cache");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, "invalid-library-name");
  auto no_cache = open_session_with_cache(options(), false, std::nullopt);
  ASSERT_FALSE(no_cache.ok());
  EXPECT_EQ(no_cache.error().code, "no-cache-directory");
  EXPECT_EQ(no_cache.error().message,
            "no cache directory for the built-in libraries: set XDG_CACHE_HOME, HOME or LOCALAPPDATA to an "
            "absolute path");
}

}  // namespace
}  // namespace analyze
