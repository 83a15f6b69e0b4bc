// Scalar values of declared objects computed at elaboration: an initial value checked against the object's
// subtype (or the subtype's left bound), and a value parsed from text, as a generic set from the command
// line.
#pragma once

#include <string_view>

#include "elaboration/function0/evaluation.h"

namespace elaboration::function0 {

// The value of `expression` checked against the scalar `subtype`, or the subtype's left bound when there is
// no expression. Takes the value analysis computed, without function 0, when it lies in a static subtype.
util::Result<ScalarWord, ElaborationError> scalar_of_subtype(Environment& environment, const Site& site,
                                                             EntityRef subtype, EntityRef expression);

// The value that `text` spells (as 'VALUE reads it) checked against the scalar `subtype`.
util::Result<ScalarWord, ElaborationError> parse_scalar(Environment& environment, const Site& site,
                                                        EntityRef subtype, std::string_view text);

// A scalar value of the design computed at elaboration in the scope: folded by analysis, or through
// function 0 against the type that analysis recorded for the expression.
util::Result<std::int64_t, ElaborationError> evaluate_scalar(Environment& environment, std::uint32_t scope,
                                                             EntityRef expression);

}  // namespace elaboration::function0
