// Arrays as text and text as values: 'VALUE of integer and REAL types, TO_OSTRING and TO_HSTRING of
// BIT_VECTOR, the REAL conversion of TEXTIO READ, and STRING results.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interpreter/array_operators.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter::array_ops {

// A STRING 1 to N of `bytes`: in the frame area from local `first` when `capacity` is not 0 and holds it,
// else on the temp stack; an empty string's elements are at the read-only heap's offset 0. A string that
// the temp stack has no room for is the answer's error.
ArrayAnswer store_string_result(InterpreterContext& context, std::string_view bytes, std::uint32_t capacity,
                                std::uint32_t first);
// store_string_result into the area at address `area` (none when 0), such as native code's frame.
ArrayAnswer store_string_at(InterpreterContext& context, std::string_view bytes, std::uint64_t area,
                            std::uint32_t capacity);

// 'IMAGE of a scalar by its kind: integer (0), enumeration (1, through format `format`), REAL (2) or
// physical (3, through `format`).
std::string scalar_image(const module::Module& module, std::uint32_t kind, std::uint32_t format,
                         std::uint64_t value);

// The bytes of an array's elements (values of 256 and above become 0).
std::string array_text(const InterpreterContext& context, const ArrayValue& array);

// 'VALUE of an integer (kind 0) or floating (kind 1) type: the integer or the double's bits; none when
// the text is no such literal or the value does not fit.
std::optional<std::uint64_t> parse_number(std::uint32_t kind, std::string_view text);

// Groups of `bits_per_digit` bits from the left, each an upper-case hexadecimal digit.
std::string digits(std::span<const std::uint64_t> bits, std::uint32_t bits_per_digit);
// TO_OSTRING (3 bits per digit) and TO_HSTRING (4) of a BIT_VECTOR, zero-padded on the left.
std::string bit_vector_digits(std::span<const std::uint64_t> bits, std::uint32_t bits_per_digit);

// The REAL of a literal that READ has scanned: sign, digits, point and fraction, exponent; fatal otherwise.
double textio_read_real(std::span<const std::uint64_t> elements);

inline constexpr std::string_view VALUE_ERROR = "invalid string for 'VALUE";

}  // namespace runtime::interpreter::array_ops
