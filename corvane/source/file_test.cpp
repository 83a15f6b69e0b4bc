#include "source/file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace source::file {
namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

SourceText text_of(std::string_view text, SourceEncoding encoding = SourceEncoding::Utf8) {
  auto result = SourceText::create(bytes(text), encoding);
  EXPECT_TRUE(result.ok());
  return std::move(result).value();
}

TEST(SourceText, LineStartsForEveryLineEnd) {
  struct Case {
    std::string_view text;
    std::vector<std::uint32_t> starts;
  };
  const Case cases[] = {
      {"", {0}},
      {"a\r\nb\rc\n", {0, 3, 5, 7}},
      {"ab\n", {0, 3}},
      {"\n\n", {0, 1, 2}},
      {"x\r", {0, 2}},
      {"ab", {0}},
      {"a\nbc", {0, 2}},
      {"a\nb\n\nc", {0, 2, 4, 5}},
      {"a\nb\r\nc\n", {0, 2, 5, 7}},
  };
  for (const Case& c : cases) {
    SourceText text = text_of(c.text);
    EXPECT_EQ(std::vector<std::uint32_t>(text.line_starts().begin(), text.line_starts().end()), c.starts);
  }
}

TEST(SourceText, PositionsCountCharactersAndBytes) {
  struct Case {
    std::string_view text;
    std::uint32_t offset;
    Position expected;
  };
  const Case cases[] = {
      {"", 0, {1, 1, 1}},
      {"ab\n", 10, {2, 1, 1}},        // clamped past the end
      {"\xC3\xA9x", 2, {1, 2, 3}},    // é then x
      {"\xC3\xA9x", 1, {1, 1, 2}},    // inside é
      {"\tab", 2, {1, 3, 3}},         // a tab is one character
      {"a\r\nb\rc\n", 5, {3, 1, 1}},  // after a lone CR
      {"a\r\nbc", 4, {2, 2, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(c.text).position(c.offset), c.expected) << c.text << "@" << c.offset;
}

TEST(SourceText, PositionsOnLongLinesBeyondAsciiAcrossBlocksOfBytes) {
  std::string text = "x";
  for (int i = 0; i < 300; ++i) text += "\xC3\xA9";
  text += "\n";
  for (int i = 0; i < 200; ++i) text += "\xC3\xA9";
  text += "y";
  struct Case {
    std::uint32_t offset;
    Position expected;
  };
  const Case cases[] = {
      {255, {1, 129, 256}},                         // the 128th é, starting in the first block
      {256, {1, 129, 257}},                         // inside it, at the second block
      {257, {1, 130, 258}},  {512, {1, 257, 513}},  // inside the 256th é, at the third block
      {513, {1, 258, 514}},  {902, {2, 151, 301}}, {1003, {2, 202, 402}},  // the end
      {2000, {2, 202, 402}},                                               // clamped past the end
  };
  const SourceText source = text_of(text);
  for (const Case& c : cases) EXPECT_EQ(source.position(c.offset), c.expected) << "@" << c.offset;
  EXPECT_EQ(source.character_offset(1003), 503u);
}

TEST(SourceText, CharacterOffsetsCountEverySequenceBeforeTheOffset) {
  struct Case {
    std::string_view text;
    SourceEncoding encoding;
    std::uint32_t offset;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"ab\ncd", SourceEncoding::Utf8, 4, 4},
      {"ab\ncd", SourceEncoding::Utf8, 99, 5},                  // clamped past the end
      {"\xC3\xA9x\n\xC3\xA9y\nz", SourceEncoding::Utf8, 6, 4},  // é x LF é, then y
      {"\xC3\xA9x\n\xC3\xA9y\nz", SourceEncoding::Utf8, 8, 6},
      {"\xE2\x82\xAC\n\xE2\x82\xAC", SourceEncoding::Utf8, 7, 3},
      {"\xE9xy\n\xE9z", SourceEncoding::Latin1, 7, 5},  // stored as é x y LF é z
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(c.text, c.encoding).character_offset(c.offset), c.expected)
        << c.text << "@" << c.offset;
}

TEST(SourceText, SlicesOnlyOnCharacterBoundaries) {
  SourceText text = text_of("\xC3\xA9xy");
  EXPECT_EQ(text.slice(1, 3), "");
  EXPECT_FALSE(text.range_is_valid(1, 3));
  EXPECT_EQ(text.slice(2, 4), "xy");
  EXPECT_TRUE(text.range_is_valid(0, 2));
  EXPECT_FALSE(text.range_is_valid(3, 2));
}

TEST(SourceText, Latin1DecodesAndMapsBackToStoredOffsets) {
  SourceText latin = text_of("\xE9xy\n\xE9z", SourceEncoding::Latin1);
  EXPECT_EQ(latin.text(), "\xC3\xA9xy\n\xC3\xA9z");
  EXPECT_EQ(latin.file_offset(2), 1u);
  EXPECT_EQ(latin.file_offset(7), 5u);  // é on line 2 is one stored byte
  SourceText ascii = text_of("abc", SourceEncoding::Latin1);
  EXPECT_FALSE(ascii.has_file_line_starts());
  EXPECT_EQ(ascii.file_offset(2), 2u);
}

TEST(SourceText, InvalidUtf8IsRefusedButLatin1AcceptsAnyByte) {
  std::vector<std::uint8_t> e9{0xE9};
  auto utf8 = SourceText::create(e9, SourceEncoding::Utf8);
  ASSERT_FALSE(utf8.ok());
  EXPECT_EQ(utf8.error(), SourceError::InvalidUtf8);
  EXPECT_EQ(render(utf8.error()), "source file is not valid UTF-8");
  EXPECT_TRUE(SourceText::create(e9, SourceEncoding::Latin1).ok());
  // Overlong forms and surrogates are not UTF-8.
  for (auto bad :
       {std::vector<std::uint8_t>{0xC0, 0x80}, {0xED, 0xA0, 0x80}, {0xF4, 0x90, 0x80, 0x80}, {0xE2, 0x82}})
    EXPECT_FALSE(SourceText::create(bad, SourceEncoding::Utf8).ok());
}

TEST(SourceText, Excerpts) {
  struct Case {
    std::string_view text;
    std::uint32_t start, end;
    std::string_view expected;
  };
  const Case cases[] = {
      {"", 0, 0, "1 | \n  | ^\n"},
      {"abc", 1, 3, "1 | abc\n  |  ^^\n"},
      {"ab\ncd\n", 0, 3, "1 | ab\n  | ^^\n"},                              // ends right after a line break
      {"ab\n\ncd", 1, 5, "1 | ab\n  |  ^\n2 | \n  | ^\n3 | cd\n  | ^\n"},  // three lines, empty middle
      {"\tab", 1, 2, "1 | \tab\n  | \t^\n"},                               // tabs are kept
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(c.text).excerpt(c.start, c.end), c.expected) << c.text;

  std::string twelve;
  for (int i = 0; i < 11; ++i) twelve += "x\n";
  twelve += "abc";
  std::uint32_t at = static_cast<std::uint32_t>(twelve.size());
  EXPECT_EQ(text_of(twelve).excerpt(at - 2, at), "12 | abc\n   |  ^^\n");

  // Limits: the first lines only; a long line cut to a window around the span's start.
  EXPECT_EQ(text_of("ab\ncd\nef").excerpt(0, 8, 1), "1 | ab\n  | ^^\n");
  std::string long_line = std::string(100, 'a') + "xyz" + std::string(100, 'b');
  EXPECT_EQ(text_of(long_line).excerpt(100, 103, 1, 12), "1 | ...aaaxyzbbbbbb...\n  |       ^^^\n");
  EXPECT_EQ(text_of(long_line).excerpt(1, 2, 1, 8), "1 | aaaaaaaa...\n  |  ^\n");
  EXPECT_EQ(text_of(long_line).excerpt(203, 203, 1, 8), "1 | ...bbbbbbbb\n  |            ^\n");
  EXPECT_EQ(text_of("abc").excerpt(1, 3, 1, 8), "1 | abc\n  |  ^^\n");

  // The same windows over characters of two and three bytes.
  std::string e_acute = "\xc3\xa9", u_umlaut = "\xc3\xbc", euro = "\xe2\x82\xac";
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  std::string wide_line = repeat(e_acute, 100) + "xyz" + repeat(u_umlaut, 100);
  EXPECT_EQ(text_of(wide_line).excerpt(200, 203, 1, 12),
            "1 | ..." + repeat(e_acute, 3) + "xyz" + repeat(u_umlaut, 6) + "...\n  |       ^^^\n");
  EXPECT_EQ(text_of(wide_line).excerpt(2, 4, 1, 8), "1 | " + repeat(e_acute, 8) + "...\n  |  ^\n");
  EXPECT_EQ(text_of(wide_line).excerpt(403, 403, 1, 8),
            "1 | ..." + repeat(u_umlaut, 8) + "\n  |            ^\n");
  // A span from a short line into a long one: the long line's window starts at its first character.
  std::string two_lines = "ab\n" + repeat(euro, 20);
  EXPECT_EQ(text_of(two_lines).excerpt(1, 9, 2, 8),
            "1 | ab\n  |  ^\n2 | " + repeat(euro, 8) + "...\n  | ^^\n");
}

// A control character in a source line would act on the terminal; it is shown as <U+XXXX>, and the
// carets under it and after it stay aligned.
TEST(SourceText, ExcerptsShowControlCharacters) {
  struct Case {
    std::string_view text;
    std::uint32_t start, end;
    std::string_view expected;
  };
  const Case cases[] = {
      {"x\x1b[31m := 1;", 7, 9, "1 | x<U+001B>[31m := 1;\n  |               ^^\n"},
      {"x\x1b[31m := 1;", 1, 2, "1 | x<U+001B>[31m := 1;\n  |  ^^^^^^^^\n"},
      {std::string_view("a\0\x07\x7f b", 6), 5, 6,
       "1 | a<U+0000><U+0007><U+007F> b\n  |                           ^\n"},
      // C1 controls and the bidirectional overrides and isolates; other characters beyond ASCII stay.
      {"\xc2\x85\xc3\xa9\xe2\x80\xae\xe2\x81\xa6z", 10, 11,
       "1 | <U+0085>\xc3\xa9<U+202E><U+2066>z\n  |                          ^\n"},
      {"\ta\x0c", 1, 3, "1 | \ta<U+000C>\n  | \t^^^^^^^^^\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(c.text).excerpt(c.start, c.end), c.expected) << c.text;
}

TEST(Span, JoinAndDisplay) {
  EXPECT_EQ(Span::join({5, 9}, {2, 7}), (Span{2, 9}));
  EXPECT_EQ((Span{12, 15}).fmt(), "12..15");
  EXPECT_EQ((Position{7, 3, 5}).fmt(), "7:3");
}

TEST(SourceFile, NamesAndDigests) {
  auto file = SourceFile::create("top", bytes("abc"));
  ASSERT_TRUE(file.ok());
  EXPECT_EQ((*file)->fmt_name(), "<memory:top>");
  EXPECT_EQ(util::to_hex((*file)->digest()),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  auto builtin =
      SourceFile::create_named(BuiltinName{"std/standard.vhdl"}, bytes("x"), SourceEncoding::Latin1);
  EXPECT_EQ((*builtin)->fmt_name(), "<builtin:std/standard.vhdl>");
  // The digest is over the stored bytes, before decoding.
  std::vector<std::uint8_t> e9{0xE9};
  auto latin = SourceFile::create_named(MemoryName{"l"}, e9, SourceEncoding::Latin1);
  EXPECT_EQ((*latin)->digest(), util::sha256(e9));
}

class TempFile {
 public:
  explicit TempFile(std::string_view content)
      : path_(std::filesystem::temp_directory_path() /
              ("tavik-source-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".vhd")) {
    write(content);
  }
  ~TempFile() { std::filesystem::remove(path_); }
  void write(std::string_view content) { std::ofstream(path_, std::ios::binary) << content; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(SourceFile, RestoredFilesLoadOnceAndOnlyWhenUnchanged) {
  TempFile disk("entity e is end;");
  auto digest = util::sha256(bytes("entity e is end;"));
  auto good = SourceFile::restored(PathName{disk.path()}, SourceEncoding::Utf8, digest);
  ASSERT_NE(good->contents(), nullptr);
  EXPECT_EQ(good->contents()->text(), "entity e is end;");

  auto edited = SourceFile::restored(PathName{disk.path()}, SourceEncoding::Utf8, digest);
  disk.write("entity f is end;");
  EXPECT_EQ(edited->contents(), nullptr);
  disk.write("entity e is end;");
  EXPECT_EQ(edited->contents(), nullptr);  // a failed load is not retried

  auto memory = SourceFile::restored(MemoryName{"m"}, SourceEncoding::Utf8, digest);
  EXPECT_EQ(memory->contents(), nullptr);
}

TEST(SourceFile, CarriedTextIsTakenWithoutReadingTheFile) {
  static constexpr std::string_view carried = "entity e is\nend;";
  TempFile disk("entity f is\nend;");  // edited on disk: never read
  auto file =
      SourceFile::restored_carried(PathName{disk.path()}, SourceEncoding::Utf8, util::sha256(bytes(carried)),
                                   {reinterpret_cast<const std::uint8_t*>(carried.data()), carried.size()});
  EXPECT_TRUE(file->is_restored());
  ASSERT_NE(file->contents(), nullptr);
  EXPECT_EQ(file->contents()->text(), carried);
  EXPECT_EQ(file->contents()->position(12).line, 2u);
}

TEST(ReadSourceBytes, ReadsRegularFilesOnly) {
  TempFile disk("abc");
  auto read = read_source_bytes(disk.path());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->size(), 3u);
  auto dir = read_source_bytes(std::filesystem::temp_directory_path());
  ASSERT_FALSE(dir.ok());
  EXPECT_EQ(dir.error(), ReadError::NotARegularFile);
  EXPECT_EQ(read_source_bytes("/nonexistent/tavik").error(), ReadError::NotARegularFile);
  if (std::filesystem::exists("/dev/zero")) {
    EXPECT_EQ(read_source_bytes("/dev/zero").error(), ReadError::NotARegularFile);
  }
}

}  // namespace
}  // namespace source::file
