// The enumerated run options: their values, names, aliases, help texts and JSON forms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "util/result.h"

namespace run_options {

enum class OptMode : std::uint8_t { Off, On, Check };
enum class Preset : std::uint8_t { Off, On, Full };
enum class IeeeAsserts : std::uint8_t { Enable, Disable };
enum class IeeeBuiltins : std::uint8_t { Enable, Disable };
enum class Jit : std::uint8_t { Off, On, Eager };
enum class WebSocket : std::uint8_t { Enable, Disable };
enum class AssertLevel : std::uint8_t { Note, Warning, Error, Failure, None };

// One value of an enumeration as the command line and the JSON object know it.
struct ValueSpelling {
  std::string_view name;
  std::string_view alias;  // empty when the value has none
  std::string_view help;   // empty when the value has none
};

// The values of an enumeration in order; a value's position is its byte.
template <class E>
std::span<const ValueSpelling> spellings();

template <class E>
std::string_view name_of(E value) {
  return spellings<E>()[static_cast<std::size_t>(value)].name;
}

// Exact, case-sensitive match against the names and aliases; "unknown variant `x`, expected ..." otherwise.
template <class E>
util::Result<E, std::string> from_text(std::string_view text);

// The JSON forms: a string, or an object with one member whose value is null.
template <class E>
util::Result<E, std::string> from_json_value(const nlohmann::json& value);

// The accepted spellings as the unknown-name message lists them: "`a` or `b`", "one of `a`, `b`, `c`".
std::string expected_spellings(std::span<const ValueSpelling> values);

// How a JSON value is described in "invalid type: ..." messages: "integer `5`", "string \"x\"", "map".
std::string describe_json(const nlohmann::json& value);

}  // namespace run_options
