// Conversions written around a formal in an association (`to_integer(q) => n`, `integer(r) => k`): the
// formal or part that they convert, and the binding of their function or type mark.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::associations {

// The simple name at the root of a formal part (`v` of `v(0)`, `r.a` or `v(1 to 2)`); none when there is
// none.
NodeId root_simple_name(const Context& context, NodeId formal_part);

// The formal or the part of it named inside a conversion written on the formal (`to_integer(q)`, `bit(q)`,
// `to_integer(q(7 downto 4))`, `integer(r.f)`): the one positional argument when it is a simple name or a
// part of one; none for other forms.
NodeId converted_formal(const Context& context, NodeId formal_part);

// Binds the function of the conversion `call` (an ApplyArguments node whose prefix is `function`) that
// converts a value of `type`: a function of one parameter of that type, which the call then holds. A type
// mark, or a name whose functions are not all known, is bound by lookup alone. The result is the type of
// the converted value; none when it is not known.
EntityRef bind_formal_conversion(Context& context, NodeId call, NodeId function, EntityRef type);

// Binds a conversion on a formal that `bind_formal_conversion` left open because functions of several
// results convert `type`: to the one whose result is the base type of `actual_type`, the type of the
// actual's object. Nothing for a conversion already bound, a type mark, or types not known.
void bind_formal_conversion_by_result(Context& context, NodeId formal_part, EntityRef type,
                                      EntityRef actual_type);

// The base type of the value that the conversion `formal_part`, once bound, yields: its function's result
// or its type mark; none when neither is known.
EntityRef formal_conversion_result(const Context& context, NodeId formal_part);

}  // namespace vhdl_analyzer::associations
