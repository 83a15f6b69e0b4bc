// numeric_std relational and matching relational operators on UNSIGNED and SIGNED, with NATURAL and
// INTEGER operands.
#pragma once

#include "mir/ieee_builtin.h"
#include "runtime/interpreter/ieee/natives.h"

namespace runtime::interpreter::ieee::numeric_std {

enum class NumericOrdering : std::uint8_t { Less, Equal, Greater, Unknown };

// Operands are vectors or integers; Unknown when a vector holds an element other than '0', '1', 'L', 'H'.
NumericOrdering compare(bool is_signed, const Operand& left, const Operand& right);
// "=", "/=", "<", "<=", ">", ">=": a boolean.
ScalarResult relation(mir::NumericOpTag operation, bool is_signed, const Operand& left, const Operand& right,
                      const WarningSink& sink);
// "?=" .. "?>=": a STD_ULOGIC position.
ScalarResult match_relation(mir::NumericOpTag operation, bool is_signed, const Operand& left,
                            const Operand& right, const WarningSink& sink);

}  // namespace runtime::interpreter::ieee::numeric_std
