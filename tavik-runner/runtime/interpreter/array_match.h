// The matching equality "?=" and inequality "?/=" of BIT and STD_ULOGIC arrays.
#pragma once

#include <cstdint>
#include <string_view>

#include "mir/enums.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter::array_ops {

struct MatchAnswer {
  enum class Kind : std::uint8_t { Value, Error, NotHandled };
  Kind kind = Kind::NotHandled;
  std::uint64_t value = 0;  // Value: a BIT or STD_ULOGIC position
  std::string_view error;   // Error: the run-time error text
};

// Answers the four matching relations of Predefined2cTo1s; the others are NotHandled.
MatchAnswer match_arrays(const InterpreterContext& context, mir::Predefined2cTo1s operation,
                         std::uint64_t left, std::uint64_t left_layout, std::uint64_t right,
                         std::uint64_t right_layout);

inline constexpr std::string_view LENGTH_ERROR = "operands of an array operator have different lengths";

}  // namespace runtime::interpreter::array_ops
