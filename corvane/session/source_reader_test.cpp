#include "session/source_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace session {
namespace {

class SourceReader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("session_reader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(std::string_view name, std::string_view bytes) {
    std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static void set_mtime(const std::filesystem::path& path, std::int64_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  std::filesystem::path dir_;
};

TEST_F(SourceReader, AFreshFileHasNoStampAnOldOneHas) {
  auto path = write("a.vhd", "entity e is end;");
  auto fresh = read_source_file(path);
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh->bytes.size(), 16u);
  EXPECT_FALSE(fresh->stamp.has_value());
  set_mtime(path, 946684800);
  auto old = read_source_file(path);
  ASSERT_TRUE(old.ok());
  ASSERT_TRUE(old->stamp.has_value());
  EXPECT_EQ(*old->stamp, (FileStamp{16, 946684800, 0}));
}

TEST_F(SourceReader, StampsFromMetadataAlone) {
  auto path = write("a.vhd", "entity e is end;");
  auto fresh = read_file_stamp(path);
  ASSERT_TRUE(fresh.ok());
  EXPECT_FALSE(fresh->has_value());
  set_mtime(path, 946684800);
  auto old = read_file_stamp(path);
  ASSERT_TRUE(old.ok());
  EXPECT_EQ(*old, (FileStamp{16, 946684800, 0}));
  EXPECT_EQ(read_file_stamp(dir_ / "missing.vhd").error(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(read_file_stamp(dir_).error(), std::errc::is_a_directory);
}

TEST_F(SourceReader, StampRules) {
  using std::chrono::seconds;
  EXPECT_TRUE(stamp_allowed(seconds(100), seconds(102)));
  EXPECT_FALSE(stamp_allowed(seconds(100), seconds(101)));
  EXPECT_FALSE(stamp_allowed(seconds(100), seconds(99)));  // the clock lies before the file
  EXPECT_FALSE(stamp_allowed(seconds(-5), seconds(100)));  // before 1970
}

TEST_F(SourceReader, EmptyFileAndEncodings) {
  auto empty = write("empty.vhd", "");
  set_mtime(empty, 946684800);
  auto loaded = load_source_file(empty, true);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->file->contents()->text(), "");
  EXPECT_TRUE(loaded->stamp.has_value());

  auto latin = write("latin.vhd", "\xE9");
  auto as_latin1 = load_source_file(latin, false);
  ASSERT_TRUE(as_latin1.ok());
  EXPECT_EQ(as_latin1->file->contents()->text(), "\xC3\xA9");
  auto as_utf8 = load_source_file(latin, true);
  ASSERT_FALSE(as_utf8.ok());
  EXPECT_EQ(std::get<TextFailure>(as_utf8.error()).error, source::file::SourceError::InvalidUtf8);
}

// Binary files and UTF-16 or UTF-32 text are refused as a whole, rather than read as Latin-1 characters that
// give an error each; a NUL byte in a comment, or on a later line, is left to the lexer.
TEST_F(SourceReader, NulOnTheFirstLineIsNotText) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    bool refused;
  };
  const Case cases[] = {
      {"\x7F"
       "ELF\x02\x01\x01\0\0\0"s,
       true},
      {"CORVLIB\0{\0\0\0"s, true},
      {"\xFF\xFE"
       "e\0n\0t\0"s,
       true},                          // UTF-16 LE with its byte order mark
      {"\xFE\xFF\0e\0n\0t"s, true},    // UTF-16 BE
      {"-\0-\0 \0c\0"s, true},         // UTF-16 LE without a mark
      {"\xFF\xFE\0\0e\0\0\0"s, true},  // UTF-32 LE
      {"\xEF\xBB\xBF"
       "e\0"s,
       true},
      {"entity e is end; -- a \0 in a comment\n"s, false},
      {"/* \0 */ entity e is end;"s, false},
      {"entity e is end;\n\0"s, false},
      {"\xFF\xFE"
       "entity"s,
       false},
      {""s, false},
  };
  for (const Case& c : cases) {
    auto path = write("t.vhd", c.bytes);
    for (bool utf8 : {true, false}) {
      auto loaded = load_source_file(path, utf8);
      const auto* text = loaded ? nullptr : std::get_if<TextFailure>(&loaded.error());
      bool refused = text != nullptr && text->error == source::file::SourceError::NotText;
      EXPECT_EQ(refused, c.refused) << testing::PrintToString(c.bytes) << " utf8 " << utf8;
    }
  }
}

TEST_F(SourceReader, MissingFilesAndDirectoriesAreReadFailures) {
  for (const auto& path : {dir_ / "missing.vhd", dir_}) {
    auto loaded = load_source_file(path, true);
    ASSERT_FALSE(loaded.ok());
    const auto& failure = std::get<ReadFailure>(loaded.error());
    EXPECT_EQ(failure.path, path);
    EXPECT_TRUE(failure.error) << path;
  }
}

// A file of 4 GiB or more is refused from its size, before anything of it is held.
TEST_F(SourceReader, FilesOfFourGibibytesAreTooLarge) {
  auto path = write("huge.vhd", "");
  std::filesystem::resize_file(path, source::file::MAX_SOURCE_BYTES + 1);
  auto read = read_source_file(path);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), std::make_error_code(std::errc::file_too_large));
  auto loaded = load_source_file(path, true);
  ASSERT_FALSE(loaded.ok());
  const auto* text = std::get_if<TextFailure>(&loaded.error());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->error, source::file::SourceError::TooLarge);
}

}  // namespace
}  // namespace session
