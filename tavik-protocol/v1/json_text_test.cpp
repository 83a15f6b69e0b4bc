#include "v1/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace v1 {
namespace {

std::string parse_error(std::string_view text) {
  auto value = parse_json(text);
  return value ? std::string("ok") : value.error().render();
}

TEST(JsonText, ReadsValuesAndKeepsTheLaterOfARepeatedKey) {
  auto value = parse_json(R"( {"b": [1, -2, 1.5, "x\n\u00e9\ud83d\ude00"], "a": null, "b": true} )");
  ASSERT_TRUE(value);
  EXPECT_EQ(to_json_text(*value), R"({"a":null,"b":true})");
  auto array = parse_json(R"([1,-2,1.5,"x\n\u00e9",false])");
  ASSERT_TRUE(array);
  EXPECT_EQ(to_json_text(*array), "[1,-2,1.5,\"x\\n\xc3\xa9\",false]");
}

TEST(JsonText, ReportsSyntaxErrorsWithLineAndColumn) {
  EXPECT_EQ(parse_error("{} {}"), "trailing characters at line 1 column 4");
  EXPECT_EQ(parse_error("[1,\n2"), "EOF while parsing a list at line 2 column 1");
  EXPECT_EQ(parse_error(""), "EOF while parsing a value at line 1 column 0");
  EXPECT_EQ(parse_error("{1:2}"), "key must be a string at line 1 column 2");
  EXPECT_EQ(parse_error("\"\x01\""),
            "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 2");
  EXPECT_EQ(parse_error("\"\xff\""), "invalid unicode code point at line 1 column 2");
  EXPECT_EQ(parse_error("01"), "invalid number at line 1 column 2");
  EXPECT_EQ(parse_error("1e400"), "number out of range at line 1 column 5");
}

// A peer could send deeply nested text; the reader refuses it before the nesting can exhaust the stack.
TEST(JsonText, RefusesNestingDeeperThanTheCap) {
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  EXPECT_EQ(parse_error(deep), "recursion limit exceeded at line 1 column 129");
  std::string allowed(MAX_JSON_DEPTH, '[');
  allowed += std::string(MAX_JSON_DEPTH, ']');
  EXPECT_EQ(parse_error(allowed), "ok");
}

// The writer passes runs of plain bytes whole: a byte to escape is found at every place of a long string,
// multi-byte UTF-8 is kept as it is, and the text reads back as the string.
TEST(JsonText, EscapesEveryQuoteBackslashAndControlByteOfALongString) {
  const std::pair<char, std::string_view> escapes[] = {
      {'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'\x01', "\\u0001"}, {'\x1f', "\\u001f"}};
  for (const auto& [byte, escaped] : escapes) {
    for (std::size_t at = 0; at < 20; ++at) {
      std::string text = "abcdefgh\xc3\xa9ijklmnopq";
      text.insert(at, 1, byte);
      std::string expected = "\"" + text.substr(0, at) + std::string(escaped) + text.substr(at + 1) + "\"";
      std::string written;
      write_json_string(text, written);
      EXPECT_EQ(written, expected) << at;
      if (at == 9) continue;  // the byte splits the two bytes of é
      auto back = parse_json(written);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->get<std::string>(), text);
    }
  }
  std::string plain(1000, 'x');
  std::string written;
  write_json_string(plain, written);
  EXPECT_EQ(written, "\"" + plain + "\"");
}

TEST(JsonText, ChecksTextAsItReadsIt) {
  const char* texts[] = {"{\"a\":[1,2.5,\"x\"]}", "[1,]", "{\"a\" 1}", "\"\\ud800\"", "-", "1e400", "[[[]]"};
  for (const char* text : texts) {
    auto checked = JsonText::check(text);
    auto parsed = parse_json(text);
    ASSERT_EQ(static_cast<bool>(checked), static_cast<bool>(parsed)) << text;
    if (parsed) {
      EXPECT_EQ(checked->text(), text);
    } else {
      EXPECT_EQ(checked.error().render(), parsed.error().render());
    }
  }
  std::string deep(100000, '[');
  EXPECT_EQ(JsonText::check(deep).error().render(), "recursion limit exceeded at line 1 column 129");
}

TEST(JsonText, KeepsIntegersBeyond64BitsAsReals) {
  auto value = parse_json("18446744073709551616");
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->is_number_float());
  auto largest = parse_json("18446744073709551615");
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->get<std::uint64_t>(), UINT64_MAX);
}

TEST(JsonText, WritesRealsWithAPointOrAnExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{2.0, "2.0"},
                        {1e21, "1e+21"},
                        {1e-7, "1e-7"},
                        {1500.0, "1500.0"},
                        {0.1, "0.1"},
                        {-0.0015, "-0.0015"},
                        {1.2345678901234568e20, "123456789012345680000.0"}};
  for (const Case& c : cases) {
    std::string out;
    write_json_real(c.value, out);
    EXPECT_EQ(out, c.text) << c.value;
  }
  std::string infinite;
  write_json_real(1.0 / 0.0, infinite);
  EXPECT_EQ(infinite, "null");
}

}  // namespace
}  // namespace v1
