// Type conversions in port associations that keep the value of every leaf: conversions between closely
// related arrays of the same element type (`u => unsigned(v)`, `std_logic_vector(count) => v`), whose
// formal and actual are associated leaf by leaf as they are.
#pragma once

#include "elaboration/environment.h"
#include "elaboration/port_leaves.h"

namespace elaboration {

// The operand of `actual` when it is a type conversion of a signal name that keeps the value of every leaf
// for the formal port `formal`, or with `part` for a part of it; none otherwise.
EntityRef kept_conversion_operand(Environment& environment, std::uint32_t scope, EntityRef formal,
                                  EntityRef actual, bool part);

// The one argument of a conversion written around a formal or a part of one (`f(x)`, `T(x)`, `f(x(3))`);
// none for other forms.
EntityRef conversion_argument(environment::NodeStore& store, EntityRef name);

// The argument of a conversion written around a formal (`f(x)`, `T(x)`), when it is a simple name; none for
// other names.
EntityRef formal_conversion_argument(Environment& environment, EntityRef name);

// The part of the formal port `formal` that a conversion written around it converts (`x(3 downto 0)` of
// `f(x(3 downto 0))`, `r.f` of `T(r.f)`); none when it converts the whole formal or no part of it.
EntityRef formal_conversion_part(Environment& environment, EntityRef name, EntityRef formal);

// Whether the conversion written around the formal `formal` is a type conversion to the type of the
// signal actual `actual` that keeps the value of every leaf.
bool keeps_formal_leaves(Environment& environment, std::uint32_t scope, EntityRef conversion,
                         EntityRef formal, const NamedLeaves& actual);

}  // namespace elaboration
