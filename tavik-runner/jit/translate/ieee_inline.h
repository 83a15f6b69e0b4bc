// The IEEE built-ins that native code computes itself on std_ulogic vectors of at most 64 elements held as
// packed bits: element-wise logic, `not`, addition and subtraction, the six relations, RESIZE, TO_INTEGER
// and TO_UNSIGNED/TO_SIGNED.
#pragma once

#include <optional>

#include "mir/ieee_builtin.h"
#include "mir/inline_builtin.h"
#include "mir/operands.h"

namespace jit::translate {

// The inline form of a built-in, or none.
std::optional<mir::InlineBuiltin> inline_form(const mir::IeeeBuiltin& builtin);

// Whether the instruction's result has the shape the inline form needs: a scalar for a truth value or an
// integer, a frame buffer for an array.
bool inlinable(const mir::IeeeBuiltin& builtin, const mir::IeeeResult& result);

}  // namespace jit::translate
