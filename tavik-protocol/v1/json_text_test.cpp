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
