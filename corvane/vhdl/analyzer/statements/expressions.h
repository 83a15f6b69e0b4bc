// The expressions that statements hold, resolved with the expectations of their places: values of a known
// type, conditions (with the implicit condition operator), selectors and the choices of their alternatives.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/interpretation.h"

namespace vhdl_analyzer::statements {

// The type of a resolved value; none for every other result.
EntityRef value_type(const InterpretationResult& result);

// Resolves an expression for the expectations as overload resolution does, except that an ambiguity that a
// part of not yet established meaning (an alias, an attribute) may explain is left silent and unapplied.
InterpretationResult resolve_expression(Context& context, NodeId expression,
                                        std::span<const Expectation> expectations);

// Resolves the expression against a value of the type. Without a type nothing certain is expected, so the
// expression's names are only bound where they denote one declaration.
void resolve_value(Context& context, NodeId expression, EntityRef type);
// The same against a type of package STANDARD, unknown only while STANDARD itself is analysed.
void resolve_standard_value(Context& context, NodeId expression, StandardSlot slot);

// A condition: a BOOLEAN value, or a value that a visible "??" operator converts, in which case the
// condition's node becomes an implicit condition over the expression (moved to a new node). Resolved once.
void resolve_condition(Context& context, NodeId condition);

// The selector of a case statement or selected assignment: a discrete value or a one-dimensional array of
// characters. Its type, or none.
EntityRef resolve_selector(Context& context, NodeId selector);
// The choices of one alternative against the selector's type; without a type their names are only bound.
void resolve_choices(Context& context, std::span<const NodeId> choices, EntityRef selector_type);

}  // namespace vhdl_analyzer::statements
