// Concatenations whose operands' layouts are constants: their lengths and result bounds known when the code
// is translated.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mir/instruction.h"
#include "mir/layouts/records.h"
#include "runtime/module/module.h"

namespace jit::translate {

struct StaticConcatenation {
  std::array<std::uint64_t, 2> bytes{};  // of the left and the right operand
  std::uint64_t element_size = 0;        // of the scalar elements
  mir::layouts::ArrayLayout layout;      // of the result
};

// The plan of a concatenation of arrays of constant layouts and scalar elements, whose elements have a
// constant scalar layout and whose bounds belong to a constant index subtype; none for the cases that the
// interpreter's rule gives otherwise (two null arrays, bounds outside the index subtype), for other operand
// kinds and for layouts known only at run time.
std::optional<StaticConcatenation> static_concatenation(const runtime::module::Module& module,
                                                        const mir::ins::Concatenate& concatenate);

}  // namespace jit::translate
