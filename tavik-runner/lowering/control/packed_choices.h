// A case on a short array of discrete elements: the selector read as words (composites/packed_words.h), its
// constant choices known as words, so that the choices are tested or searched as scalar values.
#pragma once

#include <cstdint>
#include <vector>

#include "lowering/context/function_lowering.h"
#include "lowering/control/choice_search.h"

namespace lowering::control {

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
