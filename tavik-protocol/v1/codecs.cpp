#include "v1/codecs.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace v1 {

namespace {

// A real that stands for an integer text beyond 64 bits (the JSON reader keeps such a number as a real).
bool is_oversized_integer(double value) {
  return std::isfinite(value) && value == std::floor(value) && std::fabs(value) >= 9223372036854775808.0;
}

std::string oversized_text(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "integer `%.0f`", value);
  return buffer;
}

}  // namespace

std::optional<ReadError> read_unsigned(const Json& value, std::uint64_t min, std::uint64_t max,
                                       std::string_view expected, std::uint64_t& out) {
  if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
    std::uint64_t number = value.get<std::uint64_t>();
    if (number < min || number > max) return read_error::invalid_value(value, expected);
    out = number;
    return std::nullopt;
  }
  if (value.is_number_integer()) return read_error::invalid_value(value, expected);
  if (value.is_number_float() && is_oversized_integer(value.get<double>()))
    return read_error::invalid_value_text(oversized_text(value.get<double>()), expected);
  return read_error::invalid_type(value, expected);
}

std::optional<ReadError> read_signed(const Json& value, std::int64_t min, std::int64_t max,
                                     std::string_view expected, std::int64_t& out) {
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return read_error::invalid_value(value, expected);
  if (value.is_number_integer()) {
    std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max) return read_error::invalid_value(value, expected);
    out = number;
    return std::nullopt;
  }
  if (value.is_number_float() && is_oversized_integer(value.get<double>()))
    return read_error::invalid_value_text(oversized_text(value.get<double>()), expected);
  return read_error::invalid_type(value, expected);
}

bool read_number_token(JsonReader& reader, NumberToken& out) {
  char first = reader.peek();
  if (first != '-' && (first < '0' || first > '9')) return false;
  std::string_view token = reader.read_checked_number();
  // Most numbers are small unsigned integers: read their digits at once.
  if (token.size() <= 19 && first != '-') {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9')
      value = value * 10 + static_cast<std::uint64_t>(token[digits++] - '0');
    if (digits == token.size()) {
      out.kind = NumberToken::Kind::Unsigned;
      out.unsigned_value = value;
      return true;
    }
  }
  const char* begin = token.data();
  const char* end = begin + token.size();
  bool integral = true;
  for (char c : token) integral = integral && c != '.' && c != 'e' && c != 'E';
  if (integral) {
    if (first != '-') {
      if (std::from_chars(begin, end, out.unsigned_value).ec == std::errc()) {
        out.kind = NumberToken::Kind::Unsigned;
        return true;
      }
    } else if (std::from_chars(begin, end, out.signed_value).ec == std::errc()) {
      out.kind = NumberToken::Kind::Signed;
      return true;
    }
  }
  out.kind = NumberToken::Kind::Real;
  return std::from_chars(begin, end, out.real).ec == std::errc();
}

bool read_unsigned_text(JsonReader& reader, std::uint64_t min, std::uint64_t max, std::uint64_t& out) {
  NumberToken token;
  if (!read_number_token(reader, token)) return false;
  std::uint64_t number = 0;
  if (token.kind == NumberToken::Kind::Unsigned)
    number = token.unsigned_value;
  else if (token.kind == NumberToken::Kind::Signed && token.signed_value >= 0)
    number = static_cast<std::uint64_t>(token.signed_value);
  else
    return false;
  if (number < min || number > max) return false;
  out = number;
  return true;
}

bool read_signed_text(JsonReader& reader, std::int64_t min, std::int64_t max, std::int64_t& out) {
  NumberToken token;
  if (!read_number_token(reader, token)) return false;
  std::int64_t number = 0;
  if (token.kind == NumberToken::Kind::Unsigned &&
      token.unsigned_value <= static_cast<std::uint64_t>(INT64_MAX))
    number = static_cast<std::int64_t>(token.unsigned_value);
  else if (token.kind == NumberToken::Kind::Signed)
    number = token.signed_value;
  else
    return false;
  if (number < min || number > max) return false;
  out = number;
  return true;
}

bool read_string_text(JsonReader& reader, std::string& out) {
  if (reader.peek() != '"') return false;
  std::string scratch;
  std::string_view text = reader.read_checked_string(scratch);
  if (text.data() == scratch.data())
    out = std::move(scratch);
  else
    out.assign(text);
  return true;
}

ReadResult<std::int32_t> I32::read(const Json& value, ReadContext) {
  std::int64_t out = 0;
  if (auto error = read_signed(value, INT32_MIN, INT32_MAX, expected_text::I32, out))
    return util::Err(std::move(*error));
  return static_cast<std::int32_t>(out);
}

ReadResult<double> F64::read(const Json& value, ReadContext) {
  if (!value.is_number()) return util::Err(read_error::invalid_type(value, "f64"));
  return value.get<double>();
}

bool F64::read_text(JsonReader& reader, ReadContext, double& out) {
  NumberToken token;
  if (!read_number_token(reader, token)) return false;
  if (token.kind == NumberToken::Kind::Unsigned)
    out = static_cast<double>(token.unsigned_value);
  else if (token.kind == NumberToken::Kind::Signed)
    out = static_cast<double>(token.signed_value);
  else
    out = token.real;
  return true;
}

Json F64::write(double value) { return std::isfinite(value) ? Json(value) : Json(); }

ReadResult<bool> Bool::read(const Json& value, ReadContext) {
  if (!value.is_boolean()) return util::Err(read_error::invalid_type(value, "a boolean"));
  return value.get<bool>();
}

ReadResult<Json::object_t> JsonObject::read(const Json& value, ReadContext) {
  if (!value.is_object()) return util::Err(read_error::invalid_type(value, "a map"));
  return value.get<Json::object_t>();
}

}  // namespace v1
