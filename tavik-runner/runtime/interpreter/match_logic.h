// The matching relations "?=", "?/=", "?<", "?<=", "?>", "?>=" on two STD_ULOGIC positions.
#pragma once

#include <cstdint>

namespace runtime::interpreter::array_ops {

enum class MatchOperation : std::uint8_t { Equal, Inequal, Less, LessEqual, Greater, GreaterEqual };

// Positions above 8 are fatal.
std::uint8_t match_logic(MatchOperation operation, std::uint8_t a, std::uint8_t b);

}  // namespace runtime::interpreter::array_ops
