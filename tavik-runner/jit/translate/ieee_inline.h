// The IEEE built-ins that native code computes itself on std_ulogic vectors of at most 64 elements held as
// packed bits: element-wise logic, `not`, addition and subtraction, the six relations, RESIZE, TO_INTEGER
// and TO_UNSIGNED/TO_SIGNED.
#pragma once

#include <optional>

#include "mir/ieee_builtin.h"
#include "mir/inline_builtin.h"
#include "mir/operands.h"
#include "runtime/module/module.h"

namespace jit::translate {

// The inline form of a built-in, or none.
std::optional<mir::InlineBuiltin> inline_form(const mir::IeeeBuiltin& builtin);

// Whether the instruction's result has the shape the inline form needs: a scalar for a truth value or an
// integer, a frame buffer for an array.
bool inlinable(const mir::IeeeBuiltin& builtin, const mir::IeeeResult& result);

// The element count of a vector operand whose layout is a constant array of std_ulogic elements of stride 1
// or -1, when it lies in 1 to `limit` (at most 64).
std::optional<std::uint32_t> ulogic_vector_length(const runtime::module::Module& module,
                                                  const mir::ScalarSource& layout, std::uint32_t limit);

}  // namespace jit::translate
