// The failures of the record readers: every text that a reader reports is made here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "v1/json.h"

namespace v1 {

// A record reader's failure; `message` is the whole text, without a position.
struct ReadError {
  std::string message;
  friend bool operator==(const ReadError&, const ReadError&) = default;
};

// How a value read by a record reader was found: "null", "boolean `true`", "integer `5`", "floating point
// `1.5`", "string \"x\"", "sequence", "map".
std::string describe_found(const Json& value);

namespace read_error {

ReadError missing_field(std::string_view key);
ReadError duplicate_field(std::string_view key);
// "invalid type: <found>, expected <expected>".
ReadError invalid_type(const Json& found, std::string_view expected);
ReadError invalid_type_text(std::string_view found, std::string_view expected);
// "invalid value: <found>, expected <expected>".
ReadError invalid_value(const Json& found, std::string_view expected);
ReadError invalid_value_text(std::string_view found, std::string_view expected);
// "invalid length <n>, expected <expected>".
ReadError invalid_length(std::size_t n, std::string_view expected);
// "struct <name> with <k> elements" ("1 element").
std::string struct_with(std::string_view name, std::size_t fields);
// "<k> elements in sequence" ("1 element in sequence").
std::string elements_in_sequence(std::size_t count);
inline constexpr std::string_view FEWER_ELEMENTS = "fewer elements in array";
// "unknown variant `<name>`, expected ..." listing the names in order.
ReadError unknown_variant(std::string_view name, std::span<const std::string_view> names);
ReadError custom(std::string message);

// The three texts of a decimal-string number.
inline constexpr std::string_view EMPTY_INTEGER = "cannot parse integer from empty string";
inline constexpr std::string_view INVALID_DIGIT = "invalid digit found in string";
inline constexpr std::string_view INTEGER_TOO_LARGE = "number too large to fit in target type";

}  // namespace read_error

// Parses an optional "+" and decimal digits into a u64, failing with one of the three texts above.
bool parse_decimal_u64(std::string_view text, std::uint64_t& value, std::string_view& failure);
// The decimal digits of a u64.
std::string decimal_text(std::uint64_t value);
void append_decimal(std::uint64_t value, std::string& out);

}  // namespace v1
