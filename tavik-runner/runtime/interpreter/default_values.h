// Default values: every scalar of a place set to its subtype's left value, through arrays and records.
#pragma once

#include <cstdint>

#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

void write_default(const InterpreterContext& context, const ValueCursor& target);
// The default value written at (address, layout); a 0 address or layout is fatal.
void default_init(const InterpreterContext& context, std::uint64_t address, std::uint64_t layout);

}  // namespace runtime::interpreter
