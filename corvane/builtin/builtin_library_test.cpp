#include "builtin/builtin_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/embedded_table.h"
#include "util/sha256.h"
#include "util/utf8.h"

namespace {

std::vector<std::string> names_of(const builtin::BuiltinLibrary& library) {
  std::vector<std::string> names;
  for (const builtin::BuiltinSource& source : library.sources) names.emplace_back(source.name);
  return names;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BuiltinLibrary, StdSourcesInAnalysisOrder) {
  const builtin::BuiltinLibrary& std_library = builtin::std_library();
  EXPECT_EQ(std_library.name, "STD");
  EXPECT_EQ(std_library.directory, "std");
  EXPECT_EQ(names_of(std_library), (std::vector<std::string>{"standard.vhdl", "textio.vhdl",
                                                             "textio-body.vhdl", "env.vhdl", "std.sv"}));
  for (const builtin::BuiltinSource& source : std_library.sources)
    EXPECT_FALSE(source.text.empty()) << source.name;
}

// The digests the build takes are those the program would take of the texts it carries.
TEST(BuiltinLibrary, BuildTimeDigestsAreThoseOfTheEmbeddedTexts) {
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()}) {
    for (const builtin::BuiltinSource& source : library->sources) {
      std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(source.text.data()),
                                          source.text.size());
      EXPECT_EQ(util::to_hex(source.digest), util::to_hex(util::sha256(bytes))) << source.name;
    }
  }
}

TEST(BuiltinLibrary, IeeeSourcesWithoutVital) {
  const builtin::BuiltinLibrary& ieee = builtin::ieee_library();
  EXPECT_EQ(ieee.name, "IEEE");
  EXPECT_EQ(ieee.directory, "ieee");
  std::vector<std::string> names = names_of(ieee);
  ASSERT_EQ(names.size(), 27u);
  EXPECT_EQ(names.front(), "math_real.vhdl");
  EXPECT_EQ(names[4], "std_logic_1164.vhdl");
  EXPECT_EQ(names[23], "float_pkg.vhdl");
  EXPECT_EQ(names.back(), "synopsys/std_logic_unsigned.vhdl");
  for (const std::string& name : names) EXPECT_EQ(name.find("vital"), std::string::npos) << name;
}

TEST(BuiltinLibrary, EmbeddedTextsAreTheInstalledFilesByteForByte) {
  const builtin::BuiltinLibrary& ieee = builtin::ieee_library();
  EXPECT_EQ(ieee.sources[4].name, "std_logic_1164.vhdl");
  EXPECT_EQ(ieee.sources[4].text, read_file("/usr/lib/ghdl/src/ieee2008/std_logic_1164.vhdl"));
  EXPECT_EQ(ieee.sources.back().text, read_file("/usr/lib/ghdl/src/synopsys/std_logic_unsigned.vhdl"));
  const char* root = std::getenv("TAVIK_SOURCE_DIR");
  if (root != nullptr) {
    EXPECT_EQ(builtin::std_library().sources[2].text,
              read_file(std::string(root) + "/corvane/builtin/std/textio-body.vhdl"));
  }
}

TEST(BuiltinLibrary, Latin1TextsBecomeUtf8) {
  // numeric_std.vhdl comes with an ISO 8859-1 copyright sign (byte A9).
  const builtin::BuiltinSource& numeric_std = builtin::ieee_library().sources[9];
  ASSERT_EQ(numeric_std.name, "numeric_std.vhdl");
  std::string original = read_file("/usr/lib/ghdl/src/ieee2008/numeric_std.vhdl");
  std::size_t sign = original.find('\xA9');
  ASSERT_NE(sign, std::string::npos);
  EXPECT_EQ(numeric_std.text.size(), original.size() + 1);
  EXPECT_EQ(numeric_std.text.substr(0, sign), original.substr(0, sign));
  EXPECT_EQ(numeric_std.text.substr(sign, 2), "\xC2\xA9");
  EXPECT_EQ(numeric_std.text.substr(sign + 2), original.substr(sign + 1));
}

TEST(BuiltinLibrary, EveryEmbeddedTextIsUtf8) {
  for (std::size_t i = 0; i < builtin::embedded::FILE_COUNT; ++i) {
    const builtin::embedded::FileEntry& file = builtin::embedded::FILES[i];
    std::string_view text(file.begin, static_cast<std::size_t>(file.end - file.begin));
    while (!text.empty() && util::next_code_point(text)) {
    }
    EXPECT_TRUE(text.empty()) << file.name << ": malformed UTF-8 before " << text.substr(0, 16);
  }
}

TEST(BuiltinLibrary, Utf8TextsAreKeptAsTheyAre) {
  // standard.vhdl is written in UTF-8 with characters beyond ASCII: it must not be converted again.
  const char* root = std::getenv("TAVIK_SOURCE_DIR");
  if (root == nullptr) GTEST_SKIP() << "TAVIK_SOURCE_DIR is not set";
  std::string original = read_file(std::string(root) + "/corvane/builtin/std/standard.vhdl");
  ASSERT_TRUE(std::any_of(original.begin(), original.end(), [](char c) { return (c & 0x80) != 0; }));
  EXPECT_EQ(builtin::std_library().sources[0].text, original);
}

TEST(BuiltinLibrary, OnlyBasicIdentifiersStdAndIeeeAreBuiltIn) {
  EXPECT_EQ(builtin::find_builtin_library("std", false), &builtin::std_library());
  EXPECT_EQ(builtin::find_builtin_library("Std", false), &builtin::std_library());
  EXPECT_EQ(builtin::find_builtin_library("IEEE", false), &builtin::ieee_library());
  EXPECT_EQ(builtin::find_builtin_library("ieee", false), &builtin::ieee_library());
  EXPECT_EQ(builtin::find_builtin_library("std", true), nullptr);
  EXPECT_EQ(builtin::find_builtin_library("work", false), nullptr);
  EXPECT_EQ(builtin::find_builtin_library("stdx", false), nullptr);
  EXPECT_TRUE(builtin::is_std(builtin::std_library()));
  EXPECT_FALSE(builtin::is_std(builtin::ieee_library()));
}

TEST(BuiltinLibrary, CacheFolderIsKeyedByContent) {
  std::string_view folder = builtin::cache_folder();
  ASSERT_EQ(folder.size(), 5u + 16u);
  EXPECT_EQ(folder.substr(0, 5), "v124-");
  for (char c : folder.substr(5)) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << folder;
}

}  // namespace
