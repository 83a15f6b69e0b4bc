// Composite values of declared objects computed at elaboration: a constant or generic declared in function
// 0 with its initial value or actual, and an array of character literals spelled by text, as a generic set
// from the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "elaboration/function0/evaluation.h"

namespace elaboration::function0 {

// A part of a composite named as in `formal(3)` or `formal.field`, with the expression it takes.
struct NamedPart {
  EntityRef name;
  EntityRef expression;
};

// The value of the composite constant or generic `declaration` initialised with `initial` (of any unit),
// checked against its subtype; an unconstrained subtype takes the bounds of the value.
util::Result<CompositeWord, ElaborationError> composite_of_declaration(Environment& environment,
                                                                       const Site& site,
                                                                       EntityRef declaration,
                                                                       EntityRef initial);
// The same for a declaration of the given subtype, such as the value of an attribute specification; given
// `repeatable`, it tells whether the value depends on the evaluation's code alone (see run_composite).
util::Result<CompositeWord, ElaborationError> composite_of_declaration(Environment& environment,
                                                                       const Site& site,
                                                                       EntityRef declaration,
                                                                       EntityRef subtype, EntityRef initial,
                                                                       bool* repeatable = nullptr);

// The first value of the composite variable `declaration`: its initial value (unset for none), else the
// default value of its subtype.
util::Result<CompositeWord, ElaborationError> composite_of_variable(Environment& environment,
                                                                    const Site& site, EntityRef declaration,
                                                                    EntityRef initial);

// The value of the composite generic `declaration` built from parts of it, each name assigned its expression
// in order; the names denote `formal`, which is the generic or the local generic it takes its parts from. A
// generic of an unconstrained subtype has the value layout `layout` that its parts give.
util::Result<CompositeWord, ElaborationError> composite_of_parts(Environment& environment, const Site& site,
                                                                 EntityRef declaration, EntityRef formal,
                                                                 std::span<const NamedPart> parts,
                                                                 std::optional<std::uint64_t> layout);

// The value layout that an object of the composite subtype `subtype` takes from the value of `expression`.
util::Result<std::uint64_t, ElaborationError> layout_of_expression(Environment& environment, const Site& site,
                                                                   EntityRef subtype, EntityRef expression);

// The value of the composite expression, in its own bounds.
util::Result<CompositeWord, ElaborationError> composite_of_expression(Environment& environment,
                                                                      const Site& site, EntityRef expression);

// The value of the one-dimensional array generic `declaration` whose elements are the character literals of
// the characters of `text`, checked against its subtype. `name` is the generic's name in the errors.
util::Result<CompositeWord, ElaborationError> composite_of_text(Environment& environment, const Site& site,
                                                                EntityRef declaration, std::string_view name,
                                                                std::string_view text);

}  // namespace elaboration::function0
