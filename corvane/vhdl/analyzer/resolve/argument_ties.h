// Actuals and operands that stay ambiguous once the call around them has its meaning, ambiguous
// parenthesised expressions and ambiguous prefixes of names, reported at the expression inside with its
// candidates.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/tracer.h"

namespace vhdl_analyzer::resolve {

// Whether a candidate of the tracer or of one of its parts has an Error result: a meaning not established.
bool has_unknown_part(const tracer::Tracer& root);

// Reports `ambiguous-name` at an actual or operand of which two or more interpretations of known types
// meet the expectation of the call's chosen meaning equally well, and binds it to the error. Whether it
// did.
bool report_argument_tie(Context& context, tracer::Tracer& argument, const Expectation& expectation);

// Reports an ambiguous parenthesised expression at the expression inside, with the candidates that its
// remaining meanings come from, and binds both to the error. Whether the tracer was such an expression.
bool report_inner_ambiguity(Context& context, tracer::Tracer& tracer);

// Reports a name whose meanings index, slice, select from or dereference two or more meanings of its
// prefix (`f(x)(2 to 3)` of an overloaded `f`) at the prefix, with the prefix's candidates, and binds the
// name to the error. Whether it did.
bool report_prefix_ambiguity(Context& context, tracer::Tracer& tracer);

}  // namespace vhdl_analyzer::resolve
