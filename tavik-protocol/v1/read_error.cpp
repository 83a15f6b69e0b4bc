#include "v1/read_error.h"

#include <charconv>

#include "v1/json_text.h"

namespace v1 {

std::string describe_found(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_float: {
      std::string text = "floating point `";
      write_json_real(value.get<double>(), text);
      return text + "`";
    }
    case Json::value_t::string: {
      std::string text = "string ";
      write_json_string(value.get_ref<const std::string&>(), text);
      return text;
    }
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
  }
  return "null";
}

namespace read_error {

ReadError missing_field(std::string_view key) { return {"missing field `" + std::string(key) + "`"}; }

ReadError duplicate_field(std::string_view key) { return {"duplicate field `" + std::string(key) + "`"}; }

ReadError invalid_type_text(std::string_view found, std::string_view expected) {
  return {"invalid type: " + std::string(found) + ", expected " + std::string(expected)};
}

ReadError invalid_type(const Json& found, std::string_view expected) {
  return invalid_type_text(describe_found(found), expected);
}

ReadError invalid_value_text(std::string_view found, std::string_view expected) {
  return {"invalid value: " + std::string(found) + ", expected " + std::string(expected)};
}

ReadError invalid_value(const Json& found, std::string_view expected) {
  return invalid_value_text(describe_found(found), expected);
}

ReadError invalid_length(std::size_t n, std::string_view expected) {
  return {"invalid length " + std::to_string(n) + ", expected " + std::string(expected)};
}

std::string struct_with(std::string_view name, std::size_t fields) {
  return "struct " + std::string(name) + " with " + std::to_string(fields) +
         (fields == 1 ? " element" : " elements");
}

std::string elements_in_sequence(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " element in sequence" : " elements in sequence");
}

ReadError unknown_variant(std::string_view name, std::span<const std::string_view> names) {
  std::string text = "unknown variant `" + std::string(name) + "`, expected ";
  if (names.size() == 1) {
    text += "`" + std::string(names[0]) + "`";
  } else if (names.size() == 2) {
    text += "`" + std::string(names[0]) + "` or `" + std::string(names[1]) + "`";
  } else {
    text += "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) text += ", ";
      text += "`" + std::string(names[i]) + "`";
    }
  }
  return {std::move(text)};
}

ReadError custom(std::string message) { return {std::move(message)}; }

}  // namespace read_error

bool parse_decimal_u64(std::string_view text, std::uint64_t& value, std::string_view& failure) {
  if (text.empty()) {
    failure = read_error::EMPTY_INTEGER;
    return false;
  }
  if (text[0] == '+') text.remove_prefix(1);
  if (text.empty()) {
    failure = read_error::INVALID_DIGIT;
    return false;
  }
  std::uint64_t result = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      failure = read_error::INVALID_DIGIT;
      return false;
    }
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (result > (UINT64_MAX - digit) / 10) {
      failure = read_error::INTEGER_TOO_LARGE;
      return false;
    }
    result = result * 10 + digit;
  }
  value = result;
  return true;
}

void append_decimal(std::uint64_t value, std::string& out) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  out.append(buffer, end);
}

std::string decimal_text(std::uint64_t value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return std::string(buffer, end);
}

}  // namespace v1
