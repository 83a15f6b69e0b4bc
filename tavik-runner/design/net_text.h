// The text form of net programs, used by the design dump and by diagnostics.
#pragma once

#include <span>
#include <string>

#include "runtime/module/design_tables.h"

namespace design::nets {

void append_instruction(std::string& out, const runtime::module::NetInstruction& instruction);
// The descriptor with `tape` as its instructions: the stored ones, or those rebuilt for a direct net.
void append_descriptor(std::string& out, const runtime::module::NetDescriptor& descriptor,
                       std::span<const runtime::module::NetInstruction> tape);
std::string instruction_text(const runtime::module::NetInstruction& instruction);

}  // namespace design::nets
