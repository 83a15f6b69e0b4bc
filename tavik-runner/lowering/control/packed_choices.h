// A case on a short array of discrete elements: the selector's bytes read as one word, its constant choices'
// bytes known as words, so that the choices are tested or searched as scalar values.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::control {

// Selectors of at most this many bytes are read as one word.
inline constexpr std::uint64_t PACKED_SELECTOR_BYTES = 8;

// The bytes of a value of a static one-dimensional array layout whose discrete elements lie next to each
// other, when they are 1 to PACKED_SELECTOR_BYTES; none for any other layout.
std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout);

// The word of a constant array on the read-only heap of `bytes` bytes (its first byte lowest); none for a
// value computed as the code runs.
std::optional<std::uint64_t> constant_packed_word(LoweringContext& context, ScalarValue base,
                                                  std::uint64_t bytes);

// Emits the reading of the `bytes` bytes at `base` as one word, in the order of constant_packed_word.
ScalarValue push_packed_word(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes);

}  // namespace lowering::control
