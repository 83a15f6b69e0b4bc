// The passes over a unit's allocated nodes, before they are serialized: the cold code moved behind the
// epilogue, jumps to the next instruction dropped, forward jumps shortened, and the stack frame of process
// code that only its cold code needs set up there.
#pragma once

#include <asmjit/x86.h>

#include "jit/translate/function_translator.h"

namespace jit::translate {

// Whether the allocated node is a jump to a label that always takes it.
bool always_jumps(const BaseNode* node);
// Whether the allocated node is a jump or conditional jump to a label.
bool jumps_to_label(const BaseNode* node);

// Moves the allocated nodes of the cold code to the end of its function, behind the epilogue.
void move_cold_code(x86::Compiler& cc, const ColdCode& cold);
// Drops the allocated jumps to the instruction that follows them.
void drop_jumps_to_next(x86::Compiler& cc, FuncNode* function);
// Gives the forward jumps of the code before the cold code the short form where their label lies close
// enough after them.
void shorten_jumps(x86::Compiler& cc, const ColdCode& cold);
// Moves the stack adjustment of the prologue and epilogue into the cold code, moved behind the epilogue,
// when no other code before it touches the stack: each jump into the cold code goes through a stub that
// makes the adjustment, and each jump out of it through one that undoes it. Code that runs on every entry
// then neither makes nor undoes it.
void frame_in_cold_code(x86::Compiler& cc, const ColdCode& cold);

}  // namespace jit::translate
