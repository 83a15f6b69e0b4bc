// Native std_logic_1164 operations on vectors: logic, not, reductions, conversions, shifts, digit strings
// and resolution, eight elements per 64-bit word where all are '0', '1', 'L' or 'H'.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "mir/ieee_builtin.h"
#include "runtime/interpreter/ieee/elements.h"

namespace runtime::interpreter::ieee {

// A vector result or the text of the run-time error that the package body runs into.
struct VectorOrError {
  Elements elements;
  std::string_view error;
};

// Both operands have the same length.
Elements logic_vectors(mir::LogicOp operation, Codes left, Codes right);
// logic_vectors written to `out`, which has room for the elements and is either the start of an operand or
// apart from both.
void logic_vectors_into(mir::LogicOp operation, Codes left, Codes right, std::uint8_t* out);
Elements logic_vector_scalar(mir::LogicOp operation, std::uint8_t scalar, Codes vector, bool scalar_on_right);
Elements not_vector(Codes vector);
// not_vector written to `out`, which is either the start of the vector or apart from it.
void not_vector_into(Codes vector, std::uint8_t* out);
std::uint8_t reduce_vector(mir::LogicOp operation, Codes vector);
// To_X01, To_X01Z, To_UX01 or To_StdULogicVector; BIT elements become '0' and '1'.
Elements map_vector(mir::MapTarget conversion, mir::ElementKind element, Codes vector);
Elements to_01_vector(Codes vector, std::uint8_t xmap);
Elements to_bit_vector(Codes vector, std::uint8_t xmap_bit);
VectorOrError shift_vector(mir::ShiftOp operation, Codes vector, std::int64_t amount);
// TO_HSTRING (4 bits per digit) and TO_OSTRING (3): CHARACTER bytes.
VectorOrError to_digit_string(Codes vector, std::uint32_t bits_per_digit);
bool has_metavalue(Codes vector);
std::uint8_t resolve_vector(Codes drivers);
// resolve_vector of sources that are words: nothing when one is no STD_ULOGIC position.
std::optional<std::uint8_t> resolve_words(std::span<const std::uint64_t> drivers);
// resolve_words whose result is a position of `positions` (bit k for position k): nothing otherwise.
inline std::optional<std::uint8_t> resolve_ulogic_words(std::uint16_t positions,
                                                        std::span<const std::uint64_t> drivers) {
  std::optional<std::uint8_t> value = resolve_words(drivers);
  if (!value || ((positions >> *value) & 1) == 0) return std::nullopt;
  return value;
}

// The table of a logic operation on two positions (nand, nor and xnor through not).
std::uint8_t logic_scalar(mir::LogicOp operation, std::uint8_t left, std::uint8_t right);

}  // namespace runtime::interpreter::ieee
