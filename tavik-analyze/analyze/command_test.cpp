#include "analyze/command.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace analyze {
namespace {

namespace fs = std::filesystem;

// A fresh folder with its own cache, removed at the end.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavik-analyze-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "work");
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr) saved_cache_ = cache;
    setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
  }
  void TearDown() override {
    if (saved_cache_)
      setenv("XDG_CACHE_HOME", saved_cache_->c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  std::string write(const std::string& name, const std::string& text) {
    const fs::path path = root_ / name;
    std::ofstream(path) << text;
    return path.string();
  }

  // The JSON lines of an analysis of the files, and its exit status.
  std::pair<int, std::vector<std::string>> analyse_json(const std::vector<std::string>& files) {
    return analyse_json_into(files, "work", "work", {});
  }

  // The same into a library kept in a folder of the root, with folders of the root searched for libraries.
  std::pair<int, std::vector<std::string>> analyse_json_into(const std::vector<std::string>& files,
                                                             const std::string& library,
                                                             const std::string& folder,
                                                             const std::vector<std::string>& search) {
    AnalyzeOptions options;
    options.common.work = library;
    options.common.workdir = (root_ / folder).string();
    for (const std::string& each : search) options.common.library_paths.push_back((root_ / each).string());
    options.message_format = MessageFormat::Json;
    options.files = files;
    std::FILE* out = std::tmpfile();
    std::FILE* text = std::tmpfile();
    auto status = analyze_and_report(options, out, text, false);
    EXPECT_TRUE(status.ok());
    std::rewind(out);
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(c));
      }
    }
    EXPECT_TRUE(line.empty()) << "the last line is not terminated";
    EXPECT_EQ(std::ftell(text), 0) << "text output written in JSON mode";
    std::fclose(out);
    std::fclose(text);
    return {status ? *status : -1, lines};
  }

  fs::path root_;
  std::optional<std::string> saved_cache_;
};

// The position of each key of a report among the keys that a report may have, in their fixed order.
int key_rank(const std::string& key) {
  static const std::vector<std::string> order = {"type",      "severity", "code",     "message",
                                                 "relaxable", "unit",     "location", "notes"};
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == key) return static_cast<int>(i);
  return -1;
}

TEST_F(CommandTest, JsonReportsParseInKeyOrderSortedByFileAndOffset) {
  const std::string second = write("second.vhd",
                                   "package p is\n"
                                   "  type t;\n"
                                   "end package;\n"
                                   "architecture a of nope is begin end;\n");
  const std::string first = write("first.vhd",
                                  "entity e is end;\n"
                                  "architecture a of other.e is begin end;\n"
                                  "architecture b of nothing is begin end;\n");
  auto [status, lines] = analyse_json({first, second});
  EXPECT_EQ(status, 1);
  ASSERT_GE(lines.size(), 4u);

  std::vector<std::string> files;
  std::vector<std::int64_t> offsets;
  for (const std::string& line : lines) {
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(line, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << line;
    int previous = -1;
    for (const auto& [key, value] : report.items()) {
      const int rank = key_rank(key);
      EXPECT_GT(rank, previous) << "key " << key << " out of order in " << line;
      previous = rank;
      EXPECT_FALSE(value.is_null()) << line;
    }
    ASSERT_TRUE(report.contains("location")) << line;
    files.push_back(report["location"]["file"].get<std::string>());
    offsets.push_back(report["location"]["start"]["offset"].get<std::int64_t>());
  }
  // The files in the order given, offsets ascending within each.
  std::size_t switch_at = 0;
  while (switch_at < files.size() && files[switch_at] == first) ++switch_at;
  ASSERT_GT(switch_at, 0u);
  for (std::size_t i = switch_at; i < files.size(); ++i) {
    EXPECT_EQ(files[i], second);
  }
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (files[i] == files[i - 1]) {
      EXPECT_LT(offsets[i - 1], offsets[i]);
    }
  }
}

TEST_F(CommandTest, CleanDesignGivesNoLineAndStatusZero) {
  const std::string file = write("ok.vhd", "entity ok is end;\narchitecture a of ok is begin end;\n");
  auto [status, lines] = analyse_json({file});
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(CommandTest, LatinOneSourceIsReadAsLatinOne) {
  // A comment and a character literal with bytes that are not UTF-8: 0xB0 (degree sign), 0xE9 (e acute).
  const std::string file = write("latin1.vhd",
                                 "-- 90\xB0 phase, caf\xE9\n"
                                 "entity latin is end;\n"
                                 "architecture a of latin is\n"
                                 "  constant c : character := '\xE9';\n"
                                 "begin end;\n");
  auto [status, lines] = analyse_json({file});
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// A chain of `count` terms joined by `op`.
std::string chain(const std::string& term, const std::string& op, int count) {
  std::string text = term;
  for (int i = 1; i < count; ++i) text += " " + op + " " + term;
  return text;
}

TEST_F(CommandTest, LongOperatorChainsAreStoredAndReadBack) {
  // Generated tables: chains deeper than trees used to be stored, in a package used by a unit analysed in a
  // later call, which reads the package back from the library.
  const std::string package =
      write("table.vhd", "package table is\n  constant one : integer := 1;\n  constant total : integer := " +
                             chain("one", "+", 5000) +
                             ";\n  constant bits : bit_vector := " + chain("'1'", "&", 1000) + ";\nend;\n");
  auto [status, lines] = analyse_json({package});
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines.empty()) << lines.front();
  const std::string user = write("user.vhd",
                                 "use work.table.all;\nentity user is end;\narchitecture a of user is\n"
                                 "  constant sum : integer := total + bits'length;\n"
                                 "  signal check : bit_vector(1 to 6000) := (others => '0');\n"
                                 "begin\n  check <= bits & (1 to sum - bits'length => '1');\nend;\n");
  std::tie(status, lines) = analyse_json({user});
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(CommandTest, ChainPastTheDepthLimitIsOneError) {
  const std::string file =
      write("deep.vhd", "package deep is constant c : integer := " + chain("1", "+", 70000) + "; end;\n");
  auto [status, lines] = analyse_json({file});
  EXPECT_EQ(status, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nesting-too-deep"), std::string::npos) << lines[0];
}

// A library mylib in its own folder and a work library whose units use it and a unit that does not.
class DependencyTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    fs::create_directory(root_ / "lib");
    package_ = write("pkg.vhd", "package pkg is\n  constant width : integer := 4;\nend;\n");
    ASSERT_EQ(analyse_json_into({package_}, "mylib", "lib", {}).first, 0);
    const std::string users = write("users.vhd",
                                    "library mylib;\nuse mylib.pkg.all;\nentity user is end;\n"
                                    "architecture a of user is\n  signal s : bit_vector(1 to width);\n"
                                    "begin end;\n"
                                    "entity solo is end;\narchitecture a of solo is begin end;\n");
    auto [status, lines] = analyse_json_into({users}, "work", "work", {"lib"});
    ASSERT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
    extra_ = write("extra.vhd", "entity extra is end;\narchitecture a of extra is begin end;\n");
    top_ = write("top.vhd",
                 "entity top is end;\narchitecture a of top is\nbegin\n"
                 "  u : entity work.user;\n  s : entity work.solo;\n  x : entity work.extra;\nend;\n");
    work_bytes_ = bytes(root_ / "work" / "work.clib");
  }

  static std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static bool has_code(const std::vector<std::string>& lines, const std::string& code) {
    for (const std::string& line : lines)
      if (nlohmann::json::parse(line).value("code", "") == code) return true;
    return false;
  }

  // Once mylib can be had again, the work library still holds its units and takes new ones.
  void expect_units_survive() {
    EXPECT_EQ(bytes(root_ / "work" / "work.clib"), work_bytes_) << "the work archive was rewritten";
    auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib"});
    EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
    std::tie(status, lines) = analyse_json_into({top_}, "work", "work", {"lib"});
    EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
  }

  std::string package_;
  std::string extra_;
  std::string top_;
  std::string work_bytes_;
};

TEST_F(DependencyTest, CorruptDependencyArchiveLeavesTheWorkArchiveAsItWas) {
  const std::string mylib_bytes = bytes(root_ / "lib" / "mylib.clib");
  std::ofstream(root_ / "lib" / "mylib.clib", std::ios::binary | std::ios::trunc) << "not an archive at all";
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "not-an-archive"));
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  // A second try with the archive still corrupt changes nothing either.
  std::tie(status, lines) = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  std::ofstream(root_ / "lib" / "mylib.clib", std::ios::binary | std::ios::trunc) << mylib_bytes;
  expect_units_survive();
}

TEST_F(DependencyTest, TruncatedDependencyArchiveLeavesTheWorkArchiveAsItWas) {
  const std::string mylib_bytes = bytes(root_ / "lib" / "mylib.clib");
  std::ofstream(root_ / "lib" / "mylib.clib", std::ios::binary | std::ios::trunc)
      << mylib_bytes.substr(0, mylib_bytes.size() / 2);
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  // Mended by analysing the package again: mylib's own archive is reported and replaced.
  std::tie(status, lines) = analyse_json_into({package_}, "mylib", "lib", {});
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(has_code(lines, "work-library-not-saved"));
  expect_units_survive();
}

TEST_F(DependencyTest, MissingLibraryPathLeavesTheWorkArchiveAsItWas) {
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "stale-design-units"));
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  expect_units_survive();
}

TEST_F(DependencyTest, DependencyRemovedForGoodIsDroppedOnceItsUsersAreAnalysedAgain) {
  // The users analysed anew without the library: the archive loses nothing it held, and is saved.
  const std::string users = write("users.vhd",
                                  "entity user is end;\narchitecture a of user is begin end;\n"
                                  "entity solo is end;\narchitecture a of solo is begin end;\n");
  auto [status, lines] = analyse_json_into({users, extra_}, "work", "work", {});
  EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
  EXPECT_FALSE(has_code(lines, "work-library-not-saved"));
  std::tie(status, lines) = analyse_json_into({top_}, "work", "work", {});
  EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
}

TEST_F(DependencyTest, CorruptWorkArchiveItselfIsStillReplaced) {
  std::ofstream(root_ / "work" / "work.clib", std::ios::binary | std::ios::trunc) << "not an archive at all";
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "not-an-archive"));
  EXPECT_FALSE(has_code(lines, "work-library-not-saved"));
  std::tie(status, lines) = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
}

// A chain of three libraries: work uses mylib, whose package uses inner, kept in a folder of its own.
class ChainTest : public DependencyTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    fs::create_directory(root_ / "lib");
    fs::create_directory(root_ / "inner");
    const std::string base = write("base.vhd", "package base is\n  constant width : integer := 4;\nend;\n");
    ASSERT_EQ(analyse_json_into({base}, "inner", "inner", {}).first, 0);
    package_ = write("pkg.vhd",
                     "library inner;\nuse inner.base.all;\n"
                     "package pkg is\n  constant size : integer := width;\nend;\n"
                     "package other is\n  constant size : integer := 2;\nend;\n");
    ASSERT_EQ(analyse_json_into({package_}, "mylib", "lib", {"inner"}).first, 0);
    const std::string users = write("users.vhd",
                                    "library mylib;\nuse mylib.pkg.all;\nentity user is end;\n"
                                    "architecture a of user is\n  signal s : bit_vector(1 to size);\n"
                                    "begin end;\n"
                                    "entity solo is end;\narchitecture a of solo is begin end;\n");
    auto [status, lines] = analyse_json_into({users}, "work", "work", {"lib", "inner"});
    ASSERT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
    extra_ = write("extra.vhd", "entity extra is end;\narchitecture a of extra is begin end;\n");
    top_ = write("top.vhd",
                 "entity top is end;\narchitecture a of top is\nbegin\n"
                 "  u : entity work.user;\n  s : entity work.solo;\n  x : entity work.extra;\nend;\n");
    work_bytes_ = bytes(root_ / "work" / "work.clib");
  }

  // Once inner can be had again, the work library still holds its units and takes new ones.
  void expect_units_survive() {
    EXPECT_EQ(bytes(root_ / "work" / "work.clib"), work_bytes_) << "the work archive was rewritten";
    auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib", "inner"});
    EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
    std::tie(status, lines) = analyse_json_into({top_}, "work", "work", {"lib", "inner"});
    EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
  }
};

TEST_F(ChainTest, MissingInnermostLibraryLeavesTheWorkArchiveAsItWas) {
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "stale-design-units"));
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  // A second try with inner still missing changes nothing either.
  std::tie(status, lines) = analyse_json_into({extra_}, "work", "work", {"lib"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  expect_units_survive();
}

TEST_F(ChainTest, CorruptInnermostArchiveLeavesTheWorkArchiveAsItWas) {
  const std::string inner_bytes = bytes(root_ / "inner" / "inner.clib");
  std::ofstream(root_ / "inner" / "inner.clib", std::ios::binary | std::ios::trunc)
      << "not an archive at all";
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib", "inner"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(has_code(lines, "not-an-archive"));
  EXPECT_TRUE(has_code(lines, "work-library-not-saved"));
  std::ofstream(root_ / "inner" / "inner.clib", std::ios::binary | std::ios::trunc) << inner_bytes;
  expect_units_survive();
}

TEST_F(ChainTest, UnitRemovedFromTheMiddleLibraryDropsItsUsers) {
  const std::string package = write("pkg.vhd", "package other is\n  constant size : integer := 2;\nend;\n");
  ASSERT_EQ(analyse_json_into({package}, "mylib", "lib", {"inner"}).first, 0);
  auto [status, lines] = analyse_json_into({extra_}, "work", "work", {"lib", "inner"});
  EXPECT_TRUE(has_code(lines, "stale-design-units"));
  EXPECT_FALSE(has_code(lines, "work-library-not-saved"));
  EXPECT_NE(bytes(root_ / "work" / "work.clib"), work_bytes_) << "the work archive was not saved";
  // The users are gone from work; the rest is kept.
  const std::string rest = write("rest.vhd",
                                 "entity rest is end;\narchitecture a of rest is\nbegin\n"
                                 "  s : entity work.solo;\n  x : entity work.extra;\nend;\n");
  std::tie(status, lines) = analyse_json_into({rest}, "work", "work", {"lib", "inner"});
  EXPECT_EQ(status, 0) << (lines.empty() ? "" : lines.front());
  std::tie(status, lines) = analyse_json_into({top_}, "work", "work", {"lib", "inner"});
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace analyze
