// The bounds of an unconstrained port associated through a conversion: those of the conversion's
// constrained subtype (`d => to_word(n)`, `word(u)`, `from_nibble(q) => k`), or, through a type conversion
// to an unconstrained array type (`d => std_logic_vector(u)`, `unsigned(q) => r`), those of the signal on
// the other side, which the conversion keeps.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// The value layout of the unconstrained port subtype `bounds_of` associated through `conversion`, written
// around the formal when `formal_side`, else around the actual; `other` names the signal on the other side.
// The conversion is read in `scope`, the constraints of `bounds_of` in `formal_scope` (the port's instance,
// whose generics they may read), or in `scope` when that is 0.
util::Result<std::uint64_t, ElaborationError> converted_port_layout(Environment& environment,
                                                                    std::uint32_t scope, EntityRef port,
                                                                    EntityRef bounds_of, EntityRef conversion,
                                                                    bool formal_side, EntityRef other,
                                                                    std::uint32_t formal_scope = 0);

}  // namespace elaboration
