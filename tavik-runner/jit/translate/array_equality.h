// Equality of arrays whose layouts are constants: the bytes of both compared in native code.
#pragma once

#include <cstdint>
#include <optional>

#include "mir/instruction.h"
#include "runtime/module/module.h"

namespace jit::translate {

struct StaticArrayEquality {
  std::uint64_t bytes = 0;  // of each operand, its elements lying one after the other
  bool inequality = false;  // "/=" rather than "="
};

// The plan of "=" or "/=" on two arrays of constant layouts of one nonzero length, whose discrete elements
// of one access type lie next to each other; none for other relations, element kinds and lengths, and for
// layouts known only at run time.
std::optional<StaticArrayEquality> static_array_equality(const runtime::module::Module& module,
                                                         const mir::ins::CallPredefined2cTo1s& binary);

}  // namespace jit::translate
