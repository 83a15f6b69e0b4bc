// Short arrays of discrete elements as words: their bytes read as words of 8 bytes (the first byte lowest,
// the last word short), so that equal words mean equal elements.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::composites {

// Arrays of at most this many bytes are read as words.
inline constexpr std::uint64_t PACKED_ARRAY_BYTES = 64;
inline constexpr std::uint64_t PACKED_WORD_BYTES = 8;

// The bytes of a value of a static one-dimensional array layout whose discrete elements lie next to each
// other, when they are 1 to PACKED_ARRAY_BYTES; none for any other layout.
std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout);

// The words of a constant array of `bytes` bytes on the read-only heap; none for a value computed as the
// code runs.
std::optional<std::vector<std::uint64_t>> constant_packed_words(LoweringContext& context, ScalarValue base,
                                                                std::uint64_t bytes);

// Emits the reading of the `bytes` bytes at `base` as words, each in a local.
std::vector<ScalarValue> push_packed_words(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes);

// "=" (or "/=" when `unequal`) of two arrays of one type when one is a constant and both have the static
// layouts packed_bytes takes, of the same size: the words compared; none for other operands (emits nothing
// then).
std::optional<ScalarValue> packed_equality(FunctionLowering& lowering, const mir::CompositeSource& lhs,
                                           const mir::CompositeSource& rhs, bool unequal);

}  // namespace lowering::composites
