#include "archive/source_files.h"

#include <gtest/gtest.h>

namespace archive {
namespace {

TEST(SourceFilesTest, RelativeAndAbsoluteLocations) {
  auto sibling = relative_location("/work/lib", "/work/src/a.vhd");
  ASSERT_TRUE(sibling);
  EXPECT_EQ(sibling->kind, FileLocation::Kind::Relative);
  EXPECT_EQ(sibling->components, (std::vector<std::string>{"..", "src", "a.vhd"}));
  EXPECT_EQ(resolve_file_location("/moved/lib", *sibling), std::filesystem::path("/moved/src/a.vhd"));
  auto relative_only = relative_location("lib", "/abs/a.vhd");
  ASSERT_TRUE(relative_only);
  EXPECT_EQ(relative_only->kind, FileLocation::Kind::Absolute);
  EXPECT_EQ(relative_only->text, "/abs/a.vhd");
  auto dotted = relative_location("/work/lib", "/work/src/../x.vhd");
  EXPECT_EQ(dotted->kind, FileLocation::Kind::Absolute);
  EXPECT_FALSE(relative_location("lib", "/a\xFF.vhd"));
}

TEST(SourceFilesTest, SourceNames) {
  using source::file::BuiltinName;
  using source::file::MemoryName;
  using source::file::PathName;
  EXPECT_TRUE(same_source_name(PathName{"/a//b/c.vhd"}, PathName{"/a/b/c.vhd"}));
  EXPECT_FALSE(same_source_name(PathName{"/a/b/c.vhd"}, PathName{"/a/b/C.vhd"}));
  EXPECT_FALSE(same_source_name(BuiltinName{"standard.vhdl"}, PathName{"standard.vhdl"}));
  EXPECT_TRUE(same_source_name(BuiltinName{"env.vhdl"}, BuiltinName{"env.vhdl"}));
  EXPECT_FALSE(same_source_name(MemoryName{"x"}, MemoryName{"y"}));
}

}  // namespace
}  // namespace archive
