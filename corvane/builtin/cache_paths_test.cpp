#include "builtin/cache_paths.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

std::optional<std::filesystem::path> directory_for(const Variables& variables) {
  return builtin::cache_directory_from([&](std::string_view name) -> std::optional<std::string> {
    auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  });
}

TEST(CacheDirectory, FirstAbsoluteVariableWins) {
  struct Case {
    Variables variables;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{{"XDG_CACHE_HOME", "/x"}, {"HOME", "/h"}, {"LOCALAPPDATA", "/l"}}, "/x/corvane"},
      {{{"XDG_CACHE_HOME", "rel/x"}, {"HOME", "/h"}}, "/h/.cache/corvane"},
      {{{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/corvane"},
      {{{"HOME", "h"}, {"LOCALAPPDATA", "/l"}}, "/l/corvane"},
      {{{"XDG_CACHE_HOME", "x"}, {"HOME", ""}, {"LOCALAPPDATA", "./l"}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<std::filesystem::path> found = directory_for(c.variables);
    if (c.expected) {
      ASSERT_TRUE(found.has_value()) << *c.expected;
      EXPECT_EQ(found->string(), *c.expected);
    } else {
      EXPECT_FALSE(found.has_value()) << found->string();
    }
  }
}

TEST(CachePaths, LibraryFoldersAndArchivesUnderTheKeyedFolder) {
  std::filesystem::path cache = "/c";
  std::string folder(builtin::cache_folder());
  EXPECT_EQ(builtin::library_directory(builtin::std_library(), cache).string(), "/c/" + folder + "/std");
  EXPECT_EQ(builtin::archive_path(builtin::std_library(), cache).string(), "/c/" + folder + "/std/std.clib");
  EXPECT_EQ(builtin::archive_path(builtin::ieee_library(), cache).string(),
            "/c/" + folder + "/ieee/ieee.clib");
}

TEST(CachePaths, SourceNamesAppendTheirComponents) {
  std::filesystem::path path =
      builtin::source_path(builtin::ieee_library(), "/c", "synopsys/std_logic_arith.vhdl");
  EXPECT_EQ(path.string(),
            "/c/" + std::string(builtin::cache_folder()) + "/ieee/synopsys/std_logic_arith.vhdl");
  EXPECT_EQ(path.filename(), "std_logic_arith.vhdl");
  EXPECT_EQ(path.parent_path().filename(), "synopsys");
}

}  // namespace
