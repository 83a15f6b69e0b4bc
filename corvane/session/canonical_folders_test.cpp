#include "session/canonical_folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace session {
namespace {

class CanonicalFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::canonical(std::filesystem::temp_directory_path()) /
            ("canonical_folders_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "real" / "sub");
    std::ofstream(root_ / "real" / "a.vhd") << "";
    std::ofstream(root_ / "real" / "sub" / "b.vhd") << "";
    std::filesystem::create_directory_symlink(root_ / "real", root_ / "linked");
    std::filesystem::create_symlink(root_ / "real" / "sub" / "b.vhd", root_ / "real" / "b_link.vhd");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // The answer of CanonicalFolders, which must be that of std::filesystem::canonical.
  static void expect_same(CanonicalFolders& folders, const std::filesystem::path& path) {
    std::error_code expected_error;
    std::filesystem::path expected = std::filesystem::canonical(path, expected_error);
    std::error_code error;
    std::filesystem::path found = folders.canonical(path, error);
    EXPECT_EQ(bool(error), bool(expected_error)) << path;
    if (!expected_error) {
      EXPECT_EQ(found, expected) << path;
    }
  }

  std::filesystem::path root_;
};

TEST_F(CanonicalFoldersTest, AnswersAsTheFileSystemDoes) {
  CanonicalFolders folders;
  for (const std::filesystem::path& path :
       {root_ / "real" / "a.vhd", root_ / "linked" / "a.vhd", root_ / "linked" / "sub" / "b.vhd",
        root_ / "real" / "b_link.vhd", root_ / "linked" / "b_link.vhd",
        root_ / "real" / "sub" / ".." / "a.vhd", root_ / "linked" / "sub" / ".." / "a.vhd",
        root_ / "real" / "." / "a.vhd", root_ / "real" / "sub" / ".", root_ / "real" / "sub" / "..",
        root_ / "real" / "missing.vhd", root_ / "missing" / "a.vhd", root_ / "real" / "a.vhd" / "b.vhd"})
    expect_same(folders, path);
}

TEST_F(CanonicalFoldersTest, ResolvesEachFolderAsItIsWhenFirstAsked) {
  CanonicalFolders folders;
  std::error_code error;
  EXPECT_EQ(folders.canonical(root_ / "linked" / "a.vhd", error), root_ / "real" / "a.vhd");
  EXPECT_FALSE(error);
  // A later file of the same folder joins the folder's form found first.
  std::ofstream(root_ / "real" / "c.vhd") << "";
  EXPECT_EQ(folders.canonical(root_ / "linked" / "c.vhd", error), root_ / "real" / "c.vhd");
  EXPECT_FALSE(error);
  // A file that is gone fails as it does without the folders.
  std::filesystem::remove(root_ / "real" / "c.vhd");
  folders.canonical(root_ / "linked" / "c.vhd", error);
  EXPECT_TRUE(error);
}

TEST_F(CanonicalFoldersTest, RelativePathsStartAtTheWorkingFolder) {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(root_ / "linked");
  CanonicalFolders folders;
  std::error_code error;
  EXPECT_EQ(folders.canonical("a.vhd", error), root_ / "real" / "a.vhd");
  EXPECT_EQ(folders.canonical("sub/b.vhd", error), root_ / "real" / "sub" / "b.vhd");
  EXPECT_FALSE(error);
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace session
