// A case on a short array of discrete elements: the selector's bytes read as words, its constant choices'
// bytes known as words, so that the choices are tested or searched as scalar values.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "lowering/control/choice_search.h"

namespace lowering::control {

// Selectors of at most this many bytes are read as words of 8 bytes.
inline constexpr std::uint64_t PACKED_SELECTOR_BYTES = 64;

// The bytes of a value of a static one-dimensional array layout whose discrete elements lie next to each
// other, when they are 1 to PACKED_SELECTOR_BYTES; none for any other layout.
std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout);

// The words of a constant array on the read-only heap of `bytes` bytes (8 bytes a word, the first byte
// lowest, the last word short); none for a value computed as the code runs.
std::optional<std::vector<std::uint64_t>> constant_packed_words(LoweringContext& context, ScalarValue base,
                                                                std::uint64_t bytes);

// A constant choice: its alternative and its words.
struct PackedChoice {
  std::uint32_t alternative;
  std::vector<std::uint64_t> words;
};

// Emits the reading of the selector's `bytes` bytes at `base` as words and the tests that lead to each
// choice's alternative: tests in turn or a search on the word that tells the most choices apart, then the
// other words compared. The choices are distinct.
SearchJumps lower_packed_tests(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes,
                               const std::vector<PackedChoice>& choices, std::size_t alternatives);

}  // namespace lowering::control
