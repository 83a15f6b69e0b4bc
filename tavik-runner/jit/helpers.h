// Helpers of the helper table that the JIT supplies: the predefined binary operations that native code
// leaves to the run time (minimum and maximum, and the floating-point operations), by position.
#pragma once

#include <cstdint>
#include <optional>

#include "mir/enums.h"

namespace jit::helpers {

inline constexpr std::uint32_t BINARY_POSITIONS = 17;

// The position (0 to 16) of an operation that slot 9 evaluates, or none.
std::optional<std::uint32_t> helper_position(mir::Predefined2sTo1s operation);

// Slot 9: the operation at `position` on the two words, as the interpreter evaluates it.
std::uint64_t binary_by_position(std::uint32_t position, std::uint64_t left, std::uint64_t right);

}  // namespace jit::helpers
