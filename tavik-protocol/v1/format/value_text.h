// The text of signal values: vectors as digit strings, integers in decimal, enumerations by their literals,
// records and arrays as aggregates, character arrays as string literals.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "util/result.h"
#include "v1/signal_records.h"

namespace v1::format {

enum class Radix : std::uint8_t { Binary = 0, Hexadecimal = 1, UnsignedDecimal = 2, SignedDecimal = 3 };

// The source of type descriptions: a type by id, and enumeration literals beyond those a description lists.
class TypeRegistry {
 public:
  virtual ~TypeRegistry() = default;
  virtual const TypeDescription* type_of(std::uint32_t type_id) const = 0;
  virtual std::optional<std::string> literal(std::uint32_t type_id, std::uint32_t position) const = 0;
};

struct FormatError {
  // TooDeep: types nest past `MAX_TYPE_DEPTH` (or refer to themselves); TooLarge: more than
  // `MAX_FORMATTED_NODES` types and leaves would be shown.
  enum class Kind : std::uint8_t { UnknownType, Mismatch, TooDeep, TooLarge };
  Kind kind = Kind::UnknownType;
  std::uint32_t type_id = 0;  // UnknownType, TooDeep
  std::string found;          // Mismatch: the leaf's JSON text
  std::string_view expected;  // Mismatch: "real", "integer", "enumeration", "bit", "logic" or "vector"

  std::string render() const;
  friend bool operator==(const FormatError&, const FormatError&) = default;
};

// Arrays and records show at most this many elements; the rest is summarised as "… (N elements)".
inline constexpr std::uint64_t MAX_SHOWN_ELEMENTS = 256;
// The deepest nesting of array and record types that is formatted.
inline constexpr std::uint32_t MAX_TYPE_DEPTH = 256;
// The most types and leaves one value's text visits: arrays of arrays each show up to 256 elements, so the
// work would otherwise grow with the power of their depth.
inline constexpr std::uint64_t MAX_FORMATTED_NODES = std::uint64_t{1} << 20;

// Formats the value of type `type_id` whose leaves start at leaf 0; an absent leaf is an unknown value.
util::Result<std::string, FormatError> format_value(std::uint32_t type_id, const TypeRegistry& registry,
                                                    std::span<const std::optional<Value>> leaves,
                                                    Radix integer_radix, Radix vector_radix);

// Applies a vector radix to the digit characters of a vector, leftmost element first.
std::string vector_text(std::string_view digits, Radix radix);

}  // namespace v1::format
