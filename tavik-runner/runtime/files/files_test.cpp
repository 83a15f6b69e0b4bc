#include "runtime/files/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace runtime::files {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("tavik_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string path(const char* name) const { return (directory_ / name).string(); }
  void put(const char* name, std::string_view bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contents(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path directory_;
};

TEST_F(FilesTest, OpenStatuses) {
  Files files;
  std::uint64_t id = files.create(0, false, false);
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(files.create(0, true, false), 2u);
  EXPECT_EQ(files.open(id, "STD_OUTPUT", 2), OpenStatus::ModeError);
  EXPECT_EQ(files.open(id, "STD_INPUT", 1), OpenStatus::ModeError);
  EXPECT_EQ(files.open(id, path("missing").c_str(), 0), OpenStatus::NameError);
  EXPECT_EQ(files.open(id, directory_.string(), 0), OpenStatus::NameError);
  EXPECT_EQ(files.open(id, directory_.string(), 1), OpenStatus::NameError);
  EXPECT_EQ(files.open(id, path("made").c_str(), 1), OpenStatus::OpenOk);
  EXPECT_EQ(files.open(id, "anything", 7), OpenStatus::StatusError);
  files.close(id);
  files.close(id);
  EXPECT_EQ(files.open(id, path("made").c_str(), 0), OpenStatus::OpenOk);
  EXPECT_TRUE(files.endfile(id));
  files.close(id);
  EXPECT_EQ(files.open(id, path("appended").c_str(), 2), OpenStatus::OpenOk);
  EXPECT_TRUE(files.endfile(id));
  files.close(id);
  EXPECT_TRUE(std::filesystem::exists(path("appended")));
  EXPECT_EQ(status_name(OpenStatus::NameError), "NameError");
}

TEST_F(FilesTest, TextLineEndsAndLookAhead) {
  put("text", std::string("A\rB\r\nC\r", 7));
  Files files;
  std::uint64_t id = files.create(0, false, false);
  ASSERT_EQ(files.open(id, path("text"), 0), OpenStatus::OpenOk);
  std::uint8_t buffer[16];
  auto text = [&](std::uint64_t count) { return std::string(reinterpret_cast<char*>(buffer), count); };
  EXPECT_FALSE(files.endfile(id));
  EXPECT_EQ(text(files.read_line_part(id, buffer)), "A\n");
  EXPECT_EQ(text(files.read_line_part(id, buffer)), "B\n");
  EXPECT_EQ(text(files.read_line_part(id, std::span(buffer, 1))), "C");
  EXPECT_EQ(text(files.read_line_part(id, buffer)), "\n");
  EXPECT_EQ(files.read_line_part(id, buffer), 0u);
  EXPECT_TRUE(files.endfile(id));
  EXPECT_EQ(files.check(id, Access::Read), "READ at the end of the file");
  files.close(id);
  ASSERT_EQ(files.open(id, path("text"), 0), OpenStatus::OpenOk);
  EXPECT_EQ(files.read_line(id, std::span(buffer, 2)), 5u);
  EXPECT_EQ(text(2), "A\r");
  EXPECT_FALSE(files.check(id, Access::Read).has_value());
  EXPECT_EQ(text(files.read_line(id, buffer)), "C\r");
  EXPECT_EQ(files.read_line(id, buffer), 0u);
}

TEST_F(FilesTest, ChecksByState) {
  Files files;
  std::uint64_t id = files.create(0, false, false);
  EXPECT_EQ(files.check(id, Access::Read), "READ on a file that is not open");
  EXPECT_EQ(files.check(id, Access::Write), "WRITE on a file that is not open");
  EXPECT_EQ(files.check(id, Access::Flush), "FLUSH on a file that is not open");
  EXPECT_EQ(files.check(id, Access::Endfile), "ENDFILE on a file that is not open");
  ASSERT_EQ(files.open(id, path("out"), 1), OpenStatus::OpenOk);
  EXPECT_EQ(files.check(id, Access::Read), "READ on a file that is not open for reading");
  EXPECT_FALSE(files.check(id, Access::Write).has_value());
  files.close(id);
  put("in", "x");
  ASSERT_EQ(files.open(id, path("in"), 0), OpenStatus::OpenOk);
  EXPECT_EQ(files.check(id, Access::Write), "WRITE on a file that is not open for writing");
  EXPECT_EQ(files.check(id, Access::Flush), "FLUSH on a file that is not open for writing");
  EXPECT_DEATH(files.write(id, "y"), "WRITE called on a read-only file");
  EXPECT_DEATH(files.check(99, Access::Write), "invalid file ID fi99");
  EXPECT_DEATH(files.check(0, Access::Write), "invalid file ID fi0");
}

TEST_F(FilesTest, DeferredOpensKeepWritesUntilTheDiskFileIsCreated) {
  put("appended", "old ");
  {
    Files files;
    std::uint64_t written = files.create(0, false, false);
    std::uint64_t appended = files.create(0, false, false);
    std::uint64_t closed = files.create(0, false, false);
    std::uint64_t dropped = files.create(0, false, false);
    std::uint64_t output = files.create(0, false, false);
    ASSERT_EQ(files.open_deferred(written, path("written"), 1), OpenStatus::OpenOk);
    ASSERT_EQ(files.open_deferred(appended, path("appended"), 2), OpenStatus::OpenOk);
    ASSERT_EQ(files.open_deferred(closed, path("closed"), 1), OpenStatus::OpenOk);
    ASSERT_EQ(files.open_deferred(dropped, path("dropped"), 1), OpenStatus::OpenOk);
    EXPECT_EQ(files.open_deferred(output, "STD_OUTPUT", 2), OpenStatus::ModeError);
    EXPECT_EQ(files.open_deferred(written, path("other"), 1), OpenStatus::StatusError);
    EXPECT_FALSE(files.check(written, Access::Write).has_value());
    EXPECT_EQ(files.check(written, Access::Read), "READ on a file that is not open for reading");
    EXPECT_TRUE(files.endfile(written));
    std::string big(10000, 'z');
    files.write(written, "ab");
    files.write(written, big);
    files.write(appended, "new");
    files.write(closed, "shut");
    EXPECT_FALSE(std::filesystem::exists(path("written")));
    EXPECT_EQ(contents("appended"), "old ");
    // FLUSH puts what was written into the external file, which it creates.
    files.flush(written);
    EXPECT_EQ(contents("written"), "ab" + big);
    files.close(closed);
    EXPECT_EQ(contents("closed"), "shut");
    EXPECT_EQ(files.create_deferred(closed), OpenStatus::OpenOk);
    ASSERT_EQ(files.create_deferred(written), OpenStatus::OpenOk);
    ASSERT_EQ(files.create_deferred(appended), OpenStatus::OpenOk);
    files.write(written, "cd");
    files.close(written);
    EXPECT_EQ(contents("written"), "ab" + big + "cd");
    files.flush_all();
    EXPECT_EQ(contents("appended"), "old new");
    EXPECT_EQ(contents("closed"), "shut");
    std::uint64_t unnamed = files.create(0, false, false);
    ASSERT_EQ(files.open_deferred(unnamed, directory_.string(), 1), OpenStatus::OpenOk);
    files.write(unnamed, "kept");
    // A flush that cannot create the disk file leaves the writer deferred, for elaboration to report.
    files.flush(unnamed);
    EXPECT_FALSE(files.check(unnamed, Access::Write).has_value());
    EXPECT_EQ(files.create_deferred(unnamed), OpenStatus::NameError);
    EXPECT_EQ(files.check(unnamed, Access::Write), "WRITE on a file that is not open");
  }
  EXPECT_FALSE(std::filesystem::exists(path("dropped")));
}

TEST_F(FilesTest, BinaryWritesAndReads) {
  Files files;
  std::uint64_t id = files.create(7, true, false);
  EXPECT_EQ(files.check_with_info(id, Access::Write).refused, "WRITE on a file that is not open");
  ASSERT_EQ(files.open(id, path("bin"), 1), OpenStatus::OpenOk);
  Files::Checked checked = files.check_with_info(id, Access::Write);
  EXPECT_FALSE(checked.refused.has_value());
  EXPECT_EQ(checked.info.element_layout, 7u);
  EXPECT_TRUE(checked.info.is_binary);
  std::string big(10000, 'z');
  files.write(id, "ab");
  files.write(id, big);
  files.write(id, "cd");
  files.close(id);
  EXPECT_EQ(contents("bin"), "ab" + big + "cd");
  ASSERT_EQ(files.open(id, path("bin"), 0), OpenStatus::OpenOk);
  std::uint8_t head[4];
  EXPECT_TRUE(files.read(id, head));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head), 4), "abzz");
  files.close(id);
  put("short", "123");
  ASSERT_EQ(files.open(id, path("short"), 0), OpenStatus::OpenOk);
  EXPECT_FALSE(files.read(id, head));
  EXPECT_TRUE(files.endfile(id));
}

// Reads come from a buffer filled ahead from the file: lines and binary reads mixed across the
// buffer's ends see the file in order, and a file that grows after its end was met is read on.
TEST_F(FilesTest, ReadsAcrossTheReadAheadSeeTheFileInOrder) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += std::to_string(i) + "\r\n";
  put("long", text);
  Files files;
  std::uint64_t id = files.create(0, false, false);
  ASSERT_EQ(files.open(id, path("long"), 0), OpenStatus::OpenOk);
  std::string read;
  std::uint8_t pair[2];
  std::uint8_t line[16];
  for (std::size_t k = 0; !files.endfile(id); ++k) {
    if (k % 11 == 5 && text.size() - read.size() >= 2) {
      ASSERT_TRUE(files.read(id, pair));
      read.append(reinterpret_cast<char*>(pair), 2);
    } else {
      if (k % 7 == 3) {
        EXPECT_FALSE(files.check(id, Access::Read).has_value());
      }
      std::uint64_t count = files.read_line(id, line);
      ASSERT_NE(count, 0u);
      read.append(reinterpret_cast<char*>(line), count);
    }
  }
  EXPECT_EQ(read, text);
  std::ofstream(path("long"), std::ios::binary | std::ios::app) << "more";
  EXPECT_FALSE(files.endfile(id));
  EXPECT_EQ(files.read_line(id, line), 4u);
  EXPECT_EQ(line[0], std::uint8_t{'m'});
}

// Line parts across the buffer's ends: lines of 1 to 41 bytes with LF, CR LF and lone CR ends read in parts
// of 16 bytes give the text with each end as one LF.
TEST_F(FilesTest, LinePartsAcrossTheBufferReadEveryLineEndAsLineFeed) {
  static constexpr const char* ENDS[] = {"\n", "\r\n", "\r"};
  std::string text;
  std::string expected;
  for (int i = 0; text.size() < 30000; ++i) {
    std::string line(static_cast<std::size_t>(i * 13 % 41 + 1), static_cast<char>('a' + i % 26));
    text += line + ENDS[i % 3];
    expected += line + "\n";
  }
  put("ends", text);
  Files files;
  std::uint64_t id = files.create(0, false, false);
  ASSERT_EQ(files.open(id, path("ends"), 0), OpenStatus::OpenOk);
  std::string read;
  std::uint8_t part[16];
  while (std::uint64_t count = files.read_line_part(id, part))
    read.append(reinterpret_cast<char*>(part), count);
  EXPECT_EQ(read, expected);
  EXPECT_TRUE(files.endfile(id));
}

// Binary values read back to back, with no check between them, cross the buffer's ends in order; a read
// longer than the buffer and a short one at the end take the rest.
TEST_F(FilesTest, BinaryValuesReadBackToBackAcrossTheBuffer) {
  std::string bytes;
  for (int i = 0; i < 40000; ++i) bytes += static_cast<char>(i * 7 % 251);
  put("values", bytes);
  Files files;
  std::uint64_t id = files.create(0, true, false);
  ASSERT_EQ(files.open(id, path("values"), 0), OpenStatus::OpenOk);
  std::string read;
  std::uint8_t value[88];
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(files.read(id, value));
    read.append(reinterpret_cast<char*>(value), sizeof value);
  }
  std::vector<std::uint8_t> large(20000);
  ASSERT_TRUE(files.read(id, large));
  read.append(reinterpret_cast<char*>(large.data()), large.size());
  while (read.size() + sizeof value <= bytes.size()) {
    ASSERT_TRUE(files.read(id, value));
    read.append(reinterpret_cast<char*>(value), sizeof value);
  }
  EXPECT_EQ(read, bytes.substr(0, read.size()));
  EXPECT_FALSE(files.read(id, value));
  EXPECT_TRUE(files.endfile(id));
}

std::string captured;
void capture(std::string_view bytes) { captured += bytes; }

TEST_F(FilesTest, StandardOutputGoesThroughTheWriter) {
  Files files(capture);
  std::uint64_t id = files.create(0, false, false);
  ASSERT_EQ(files.open(id, "STD_OUTPUT", 1), OpenStatus::OpenOk);
  files.write(id, "hello\n");
  EXPECT_EQ(captured, "hello\n");
  EXPECT_TRUE(files.endfile(id));
  std::uint64_t lower = files.create(0, false, false);
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(directory_);
  EXPECT_EQ(files.open(lower, "std_output", 1), OpenStatus::OpenOk);
  files.close(lower);
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::exists(directory_ / "std_output"));
}

#ifndef NDEBUG
Files* reentered = nullptr;

void write_again(std::string_view bytes) { reentered->write(1, bytes); }

// A call made while another is still inside the table is a broken invariant.
TEST(FilesDeathTest, CallWhileAnotherIsInsideAborts) {
  Files files(write_again);
  reentered = &files;
  std::uint64_t id = files.create(0, false, false);
  ASSERT_EQ(files.open(id, "STD_OUTPUT", 1), OpenStatus::OpenOk);
  EXPECT_DEATH(files.write(id, "x"), "a call enters the file table before another returns");
}
#endif

}  // namespace
}  // namespace runtime::files
