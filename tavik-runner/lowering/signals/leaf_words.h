// Layouts that see the leaves of a composite value as consecutive 64-bit words, the form in which the
// kernel hands composite values to the functions it calls and takes them back.
#pragma once

#include <cstdint>

#include "lowering/context/function_lowering.h"
#include "runtime/module/constants.h"

namespace lowering::signals {

// A layout of the leaves of `layout` as consecutive 64-bit words, in leaf order, of the same shape: arrays
// from left to right become ascending from 0, records keep their fields, scalars take the full range of
// their kind. A copy between a value of `layout` and memory of this layout turns one into the other.
struct WordLayout {
  runtime::module::SizedLayout sized;
  std::uint32_t leaves = 0;
};
LoweringResult<WordLayout> word_layout(LoweringContext& context, std::uint64_t layout);

}  // namespace lowering::signals
