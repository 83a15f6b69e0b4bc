#include "v1/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "util/utf8.h"
#include "v1/format/real.h"

namespace v1 {

std::string JsonTextError::render() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

std::pair<std::size_t, std::size_t> line_column(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, offset - line_start};
}

JsonTextError JsonReader::error_at(std::string_view message, std::size_t offset) const {
  auto [line, column] = line_column(text_, offset);
  return JsonTextError{std::string(message), line, column};
}

JsonTextError JsonReader::error(std::string_view message) const { return error_at(message, pos_); }

void JsonReader::skip_space_slow() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
    ++pos_;
  }
}

util::Status<JsonTextError> JsonReader::expect(char c, std::string_view message) {
  skip_space();
  if (pos_ >= text_.size() || text_[pos_] != c) return util::Err(error(message));
  ++pos_;
  return util::Unit{};
}

util::Status<JsonTextError> JsonReader::expect_end() {
  skip_space();
  if (pos_ < text_.size()) return util::Err(error_at("trailing characters", pos_ + 1));
  return util::Unit{};
}

bool JsonReader::fail(JsonTextError failure) {
  failure_ = std::move(failure);
  return false;
}

bool JsonReader::parse_literal(std::string_view word, Json value, Json* out) {
  for (char c : word) {
    if (pos_ >= text_.size()) return fail(error("EOF while parsing a value"));
    if (text_[pos_] != c) return fail(error_at("expected ident", pos_ + 1));
    ++pos_;
  }
  if (out) *out = std::move(value);
  return true;
}

bool JsonReader::take(std::string_view word) {
  skip_space();
  if (text_.substr(pos_, word.size()) != word) return false;
  pos_ += word.size();
  return true;
}

namespace {

// Bytes that a string holds as they are: not a quote, a backslash, a control character or part of a
// multi-byte sequence.
constexpr auto PLAIN_STRING_BYTES = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool JsonReader::parse_string(std::string* out) {
  ++pos_;  // the opening quote
  std::size_t run_start = pos_;
  auto append = [&](std::string_view piece) {
    if (out) out->append(piece);
  };
  while (true) {
    while (pos_ < text_.size() && PLAIN_STRING_BYTES[static_cast<unsigned char>(text_[pos_])]) ++pos_;
    if (pos_ >= text_.size()) return fail(error("EOF while parsing a string"));
    unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (c == '"') {
      append(text_.substr(run_start, pos_ - run_start));
      ++pos_;
      return true;
    }
    if (c < 0x20)
      return fail(error_at("control character (\\u0000-\\u001F) found while parsing a string", pos_ + 1));
    if (c >= 0x80) {
      std::string_view rest = text_.substr(pos_);
      std::size_t before = rest.size();
      if (!util::next_code_point(rest)) return fail(error_at("invalid unicode code point", pos_ + 1));
      pos_ += before - rest.size();
      continue;
    }
    if (c != '\\') {
      ++pos_;
      continue;
    }
    append(text_.substr(run_start, pos_ - run_start));
    ++pos_;
    if (pos_ >= text_.size()) return fail(error("EOF while parsing a string"));
    char escape = text_[pos_++];
    switch (escape) {
      case '"':
        append("\"");
        break;
      case '\\':
        append("\\");
        break;
      case '/':
        append("/");
        break;
      case 'b':
        append("\b");
        break;
      case 'f':
        append("\f");
        break;
      case 'n':
        append("\n");
        break;
      case 'r':
        append("\r");
        break;
      case 't':
        append("\t");
        break;
      case 'u': {
        auto read_hex4 = [&](std::uint32_t& unit) -> bool {
          if (pos_ + 4 > text_.size()) return false;
          unit = 0;
          for (int i = 0; i < 4; ++i) {
            int d = hex_digit(text_[pos_ + static_cast<std::size_t>(i)]);
            if (d < 0) return false;
            unit = unit * 16 + static_cast<std::uint32_t>(d);
          }
          pos_ += 4;
          return true;
        };
        std::uint32_t unit = 0;
        if (!read_hex4(unit)) return fail(error("invalid escape"));
        if (unit >= 0xDC00 && unit <= 0xDFFF) return fail(error("lone leading surrogate in hex escape"));
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          std::uint32_t low = 0;
          if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u')
            return fail(error("unexpected end of hex escape"));
          pos_ += 2;
          if (!read_hex4(low)) return fail(error("invalid escape"));
          if (low < 0xDC00 || low > 0xDFFF) return fail(error("lone leading surrogate in hex escape"));
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) util::append_utf8(*out, unit);
        break;
      }
      default:
        return fail(error("invalid escape"));
    }
    run_start = pos_;
  }
}

util::Result<std::string, JsonTextError> JsonReader::read_string() {
  std::string out;
  if (!parse_string(&out)) return util::Err(std::move(failure_));
  return out;
}

std::string_view JsonReader::read_checked_string(std::string& scratch) {
  std::size_t start = pos_ + 1;
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '"' && text_[end] != '\\') ++end;
  if (end < text_.size() && text_[end] == '"') {
    pos_ = end + 1;
    return text_.substr(start, end - start);
  }
  scratch.clear();
  (void)parse_string(&scratch);
  return scratch;
}

std::string_view JsonReader::read_checked_number() {
  std::size_t start = pos_;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) break;
    ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

bool JsonReader::parse_number(Json* out) {
  std::size_t start = pos_;
  bool negative = false;
  if (text_[pos_] == '-') {
    negative = true;
    ++pos_;
  }
  auto digit_at = [&](std::size_t i) { return i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; };
  if (!digit_at(pos_)) return fail(error_at("invalid number", pos_ + 1));
  if (text_[pos_] == '0') {
    ++pos_;
    if (digit_at(pos_)) return fail(error_at("invalid number", pos_ + 1));
  } else {
    while (digit_at(pos_)) ++pos_;
  }
  bool integral = true;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    integral = false;
    ++pos_;
    if (!digit_at(pos_)) return fail(error_at("invalid number", pos_ + 1));
    while (digit_at(pos_)) ++pos_;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    integral = false;
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digit_at(pos_)) return fail(error_at("invalid number", pos_ + 1));
    while (digit_at(pos_)) ++pos_;
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + pos_;
  // Up to 18 digits always fit in 64 bits.
  if (!out && integral && pos_ - start - (negative ? 1 : 0) <= 18) return true;
  if (integral) {
    if (!negative) {
      std::uint64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc()) {
        if (out) *out = value;
        return true;
      }
    } else {
      std::int64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc()) {
        if (out) *out = value;
        return true;
      }
    }
    // Beyond 64 bits: kept as the nearest real, which integer readers refuse as an invalid value.
  }
  double value = 0;
  auto [p, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || !std::isfinite(value)) return fail(error_at("number out of range", pos_));
  if (out) *out = value;
  return true;
}

bool JsonReader::parse_value(std::size_t depth, Json* out) {
  char c = peek();
  if (pos_ >= text_.size()) return fail(error("EOF while parsing a value"));
  switch (c) {
    case 'n':
      return parse_literal("null", Json(nullptr), out);
    case 't':
      return parse_literal("true", Json(true), out);
    case 'f':
      return parse_literal("false", Json(false), out);
    case '"': {
      if (!out) return parse_string(nullptr);
      std::string text;
      if (!parse_string(&text)) return false;
      *out = std::move(text);
      return true;
    }
    case '[': {
      if (depth + 1 > MAX_JSON_DEPTH) return fail(error_at("recursion limit exceeded", pos_ + 1));
      ++pos_;
      Json::array_t* elements = nullptr;
      if (out) {
        *out = Json::array();
        elements = &out->get_ref<Json::array_t&>();
      }
      if (peek() == ']') {
        ++pos_;
        return true;
      }
      while (true) {
        Json* element = nullptr;
        if (elements) element = &elements->emplace_back();
        if (!parse_value(depth + 1, element)) return false;
        char next = peek();
        if (next == ',') {
          ++pos_;
          if (peek() == ']') return fail(error_at("trailing comma", pos_ + 1));
          continue;
        }
        if (next == ']') {
          ++pos_;
          return true;
        }
        if (pos_ >= text_.size()) return fail(error("EOF while parsing a list"));
        return fail(error_at("expected `,` or `]`", pos_ + 1));
      }
    }
    case '{': {
      if (depth + 1 > MAX_JSON_DEPTH) return fail(error_at("recursion limit exceeded", pos_ + 1));
      ++pos_;
      Json::object_t* members = nullptr;
      if (out) {
        *out = Json::object();
        members = &out->get_ref<Json::object_t&>();
      }
      if (peek() == '}') {
        ++pos_;
        return true;
      }
      std::string key;
      while (true) {
        char quote = peek();
        if (pos_ >= text_.size()) return fail(error("EOF while parsing an object"));
        if (quote != '"') return fail(error_at("key must be a string", pos_ + 1));
        key.clear();
        if (!parse_string(members ? &key : nullptr)) return false;
        if (peek() != ':') {
          if (pos_ >= text_.size()) return fail(error("EOF while parsing an object"));
          return fail(error_at("expected `:`", pos_ + 1));
        }
        ++pos_;
        if (!members) {
          if (!parse_value(depth + 1, nullptr)) return false;
        } else {
          Json member;
          if (!parse_value(depth + 1, &member)) return false;
          members->insert_or_assign(key, std::move(member));
        }
        char next = peek();
        if (next == ',') {
          ++pos_;
          if (peek() == '}') return fail(error_at("trailing comma", pos_ + 1));
          continue;
        }
        if (next == '}') {
          ++pos_;
          return true;
        }
        if (pos_ >= text_.size()) return fail(error("EOF while parsing an object"));
        return fail(error_at("expected `,` or `}`", pos_ + 1));
      }
    }
    default:
      if (c == '-' || (c >= '0' && c <= '9')) return parse_number(out);
      return fail(error_at("expected value", pos_ + 1));
  }
}

util::Result<Json, JsonTextError> JsonReader::read_value(std::size_t depth) {
  Json value;
  if (!parse_value(depth, &value)) return util::Err(std::move(failure_));
  return value;
}

util::Result<JsonText, JsonTextError> JsonReader::skip_value(std::size_t depth) {
  skip_space();
  std::size_t start = pos_;
  if (!parse_value(depth, nullptr)) return util::Err(std::move(failure_));
  return JsonText(text_.substr(start, pos_ - start));
}

util::Result<Json, JsonTextError> parse_json(std::string_view text) {
  JsonReader reader(text);
  auto value = reader.read_value();
  if (!value) return value;
  if (auto end = reader.expect_end(); !end) return util::Err(std::move(end).error());
  return value;
}

util::Result<JsonText, JsonTextError> JsonText::check(std::string_view text) {
  JsonReader reader(text);
  auto value = reader.skip_value();
  if (!value) return value;
  if (auto end = reader.expect_end(); !end) return util::Err(std::move(end).error());
  return value;
}

namespace {

// Whether any of the eight bytes of `word` is a control character, a quote or a backslash.
bool has_byte_to_escape(std::uint64_t word) {
  constexpr std::uint64_t ONES = 0x0101010101010101;
  constexpr std::uint64_t HIGHS = 0x8080808080808080;
  auto has_zero = [](std::uint64_t v) { return (v - ONES) & ~v & HIGHS; };
  std::uint64_t below_space = (word - ONES * 0x20) & ~word & HIGHS;
  return (below_space | has_zero(word ^ (ONES * '"')) | has_zero(word ^ (ONES * '\\'))) != 0;
}

}  // namespace

void write_json_string(std::string_view text, std::string& out) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Runs of eight bytes that need no escape are passed whole.
    while (i + 8 <= text.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, 8);
      if (has_byte_to_escape(word)) break;
      i += 8;
    }
    if (i >= text.size()) break;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(run_start, i - run_start));
    run_start = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        out += "\\u00";
        out += HEX[c >> 4];
        out += HEX[c & 15];
    }
  }
  out.append(text.substr(run_start));
  out += '"';
}

void write_json_real(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::size_t start = out.size();
  format::append_real(value, out);
  if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

void write_json(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      out += "null";
      return;
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_unsigned:
    case Json::value_t::number_integer: {
      char buffer[24];
      auto [end, ec] = value.is_number_unsigned()
                           ? std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>())
                           : std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>());
      (void)ec;
      out.append(buffer, end);
      return;
    }
    case Json::value_t::number_float:
      write_json_real(value.get<double>(), out);
      return;
    case Json::value_t::string:
      write_json_string(value.get_ref<const std::string&>(), out);
      return;
    case Json::value_t::binary:
      out += "null";
      return;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& element : value.get_ref<const Json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        write_json(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        write_json_string(key, out);
        out += ':';
        write_json(member, out);
      }
      out += '}';
      return;
    }
  }
}

std::string to_json_text(const Json& value) {
  std::string out;
  write_json(value, out);
  return out;
}

}  // namespace v1
