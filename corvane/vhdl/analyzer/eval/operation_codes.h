// Codes of the predefined operations that ImplicitSubprogram nodes carry and that static folding knows.
#pragma once

#include <cstdint>

namespace vhdl_analyzer::op {

inline constexpr std::uint8_t NONE = 255;

inline constexpr std::uint8_t EQUAL = 31;
inline constexpr std::uint8_t NOT_EQUAL = 32;
inline constexpr std::uint8_t LESS = 33;
inline constexpr std::uint8_t LESS_EQUAL = 34;
inline constexpr std::uint8_t GREATER = 35;
inline constexpr std::uint8_t GREATER_EQUAL = 36;
inline constexpr std::uint8_t MATCH_EQUAL = 37;
inline constexpr std::uint8_t MATCH_NOT_EQUAL = 38;
inline constexpr std::uint8_t MATCH_LESS = 39;
inline constexpr std::uint8_t MATCH_LESS_EQUAL = 40;
inline constexpr std::uint8_t MATCH_GREATER = 41;
inline constexpr std::uint8_t MATCH_GREATER_EQUAL = 42;
// Logical operators of arrays (and of BIT and BOOLEAN for xor, xnor).
inline constexpr std::uint8_t AND = 43;
inline constexpr std::uint8_t OR = 44;
inline constexpr std::uint8_t NAND = 45;
inline constexpr std::uint8_t NOR = 46;
inline constexpr std::uint8_t XOR = 47;
inline constexpr std::uint8_t XNOR = 48;
// Short-circuit operators of BIT and BOOLEAN.
inline constexpr std::uint8_t AND_THEN = 49;
inline constexpr std::uint8_t OR_ELSE = 50;
inline constexpr std::uint8_t NAND_THEN = 51;
inline constexpr std::uint8_t NOR_ELSE = 52;
inline constexpr std::uint8_t NOT = 53;
// Unary reductions of an array.
inline constexpr std::uint8_t REDUCE_AND = 54;
inline constexpr std::uint8_t REDUCE_OR = 55;
inline constexpr std::uint8_t REDUCE_NAND = 56;
inline constexpr std::uint8_t REDUCE_NOR = 57;
inline constexpr std::uint8_t REDUCE_XOR = 58;
inline constexpr std::uint8_t REDUCE_XNOR = 59;
inline constexpr std::uint8_t SLL = 60;
inline constexpr std::uint8_t SRL = 61;
inline constexpr std::uint8_t SLA = 62;
inline constexpr std::uint8_t SRA = 63;
inline constexpr std::uint8_t ROL = 64;
inline constexpr std::uint8_t ROR = 65;
inline constexpr std::uint8_t IDENTITY = 66;
inline constexpr std::uint8_t NEGATE = 67;
inline constexpr std::uint8_t ABS = 68;
inline constexpr std::uint8_t ADD = 69;
inline constexpr std::uint8_t SUBTRACT = 70;
inline constexpr std::uint8_t MULTIPLY = 71;
inline constexpr std::uint8_t DIVIDE = 72;
inline constexpr std::uint8_t MOD = 73;
inline constexpr std::uint8_t REM = 74;
inline constexpr std::uint8_t POWER = 75;
inline constexpr std::uint8_t CONCAT = 76;
inline constexpr std::uint8_t CONDITION = 77;
inline constexpr std::uint8_t MINIMUM = 78;
inline constexpr std::uint8_t MAXIMUM = 79;
inline constexpr std::uint8_t ARRAY_MINIMUM = 80;
inline constexpr std::uint8_t ARRAY_MAXIMUM = 81;
inline constexpr std::uint8_t TO_STRING = 82;
inline constexpr std::uint8_t TO_STRING_DIGITS = 83;
inline constexpr std::uint8_t TO_STRING_FORMAT = 84;
inline constexpr std::uint8_t TO_STRING_UNIT = 85;
inline constexpr std::uint8_t TO_OSTRING = 86;
inline constexpr std::uint8_t TO_HSTRING = 87;

}  // namespace vhdl_analyzer::op
