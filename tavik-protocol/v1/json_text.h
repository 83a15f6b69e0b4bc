// JSON text: a bounded reader that reports line and column, and the compact writer of the protocol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/result.h"
#include "v1/json.h"

namespace v1 {

// Arrays and objects nest at most this deep; deeper text is refused before it can exhaust the stack.
inline constexpr std::size_t MAX_JSON_DEPTH = 128;

// A failure to read JSON text: the reader's message and the 1-based line and column where it stopped.
struct JsonTextError {
  std::string message;
  std::size_t line = 0;
  std::size_t column = 0;

  // "<message> at line L column C".
  std::string render() const;
};

// Line and column (1-based, column counting bytes) of a byte offset in a text.
std::pair<std::size_t, std::size_t> line_column(std::string_view text, std::size_t offset);

class JsonReader;

// The text of one JSON value that the reader has checked: a message's parameters, result or event data, kept
// as text until they are read into a record. It points into the text it was read from.
class JsonText {
 public:
  // The text `null`.
  JsonText() = default;
  // Checks that `text` is one JSON value, only white space around it.
  static util::Result<JsonText, JsonTextError> check(std::string_view text);

  std::string_view text() const { return text_; }
  friend bool operator==(const JsonText&, const JsonText&) = default;

 private:
  friend class JsonReader;
  explicit JsonText(std::string_view text) : text_(text) {}

  std::string_view text_ = "null";
};

// Reads JSON text incrementally. Objects read into a `Json` keep the later value of a repeated key.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Skips white space (space, tab, line feed, carriage return).
  void skip_space() {
    if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') return;
    skip_space_slow();
  }
  // Byte at the read position after white space, or 0 at the end.
  char peek() {
    skip_space();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  bool at_end() { return peek() == 0 && pos_ >= text_.size(); }
  std::size_t position() const { return pos_; }
  std::string_view text() const { return text_; }

  // Reads one whole value; `depth` is the nesting of the value's container.
  util::Result<Json, JsonTextError> read_value(std::size_t depth = 0);
  // Checks one whole value as `read_value` would read it, with the same errors, and gives its text.
  util::Result<JsonText, JsonTextError> skip_value(std::size_t depth = 0);
  // Reads a string token (the read position at its opening quote).
  util::Result<std::string, JsonTextError> read_string();
  // Reads a string token whose text the reader has checked: the text between the quotes when it has no
  // escape, else the decoded string kept in `scratch`.
  std::string_view read_checked_string(std::string& scratch);
  // The text of a number token that the reader has checked (the read position at its first byte).
  std::string_view read_checked_number();
  // Consumes `word` when the text continues with it after white space.
  bool take(std::string_view word);
  // Consumes the byte at the read position.
  void advance() { ++pos_; }
  // Consumes `c` after white space, or fails with `message`.
  util::Status<JsonTextError> expect(char c, std::string_view message);
  // An error at the read position.
  JsonTextError error(std::string_view message) const;
  JsonTextError error_at(std::string_view message, std::size_t offset) const;

  // Fails with "trailing characters" unless only white space remains.
  util::Status<JsonTextError> expect_end();

 private:
  // The parsers put the value in `out` unless it is null (the text is then only checked); on failure they
  // keep the error in `failure_` and return false.
  bool parse_value(std::size_t depth, Json* out);
  bool parse_number(Json* out);
  bool parse_literal(std::string_view word, Json value, Json* out);
  // Reads a string token, appending the decoded text to `out` unless it is null.
  bool parse_string(std::string* out);
  bool fail(JsonTextError failure);
  void skip_space_slow();

  std::string_view text_;
  std::size_t pos_ = 0;
  JsonTextError failure_;
};

// Parses one JSON value from the whole text; only white space may surround it.
util::Result<Json, JsonTextError> parse_json(std::string_view text);

// Appends the compact text of a value: members in the value's order, reals as `write_json_real` gives them.
void write_json(const Json& value, std::string& out);
std::string to_json_text(const Json& value);
// Appends a JSON string literal with the escapes of the protocol's writer.
void write_json_string(std::string_view text, std::string& out);
// Appends a real as JSON: the shortest digits that read back to it, always with a point or an exponent so
// that it is told from an integer (2.0, 1e+21); null for a value that is not finite.
void write_json_real(double value, std::string& out);

}  // namespace v1
