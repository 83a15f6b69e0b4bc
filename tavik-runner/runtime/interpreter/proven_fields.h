// Whether an instruction's locals and constants all lie in a frame and a pool: the proof that lets the
// dispatch loop run a whole function without testing them.
#pragma once

#include <cstdint>
#include <span>

#include "mir/opcode.h"

namespace runtime::interpreter {

// Whether `words` (the instruction's header first, its whole length) is an instruction of `opcode` whose
// handler reads and writes only the locals and pool constants its fields name, each below `locals` or
// `pool_count`, and whose length is the one its fields give (a result area of the frame lying in it too).
// False for the kinds whose handlers reach locals their fields do not name, or switch frames.
bool fields_proven(mir::Opcode opcode, std::span<const std::uint32_t> words, std::uint32_t pool_count,
                   std::uint32_t locals);

}  // namespace runtime::interpreter
