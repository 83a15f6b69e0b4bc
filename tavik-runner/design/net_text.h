// The text form of net programs, used by the design dump and by diagnostics.
#pragma once

#include <string>

#include "runtime/module/design_tables.h"

namespace design::nets {

void append_instruction(std::string& out, const runtime::module::NetInstruction& instruction);
void append_descriptor(std::string& out, const runtime::module::NetDescriptor& descriptor);
std::string instruction_text(const runtime::module::NetInstruction& instruction);

}  // namespace design::nets
