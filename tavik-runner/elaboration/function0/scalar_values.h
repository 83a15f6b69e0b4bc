// Scalar values of declared objects computed at elaboration: an initial value checked against the object's
// subtype (or the subtype's left bound), and a value parsed from text, as a generic set from the command
// line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "elaboration/function0/evaluation.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace elaboration::function0 {

// The value of `expression` checked against the scalar `subtype`, or the subtype's left bound when there is
// no expression. Takes the value analysis computed, without function 0, when it lies in a static subtype.
util::Result<ScalarWord, ElaborationError> scalar_of_subtype(Environment& environment, const Site& site,
                                                             EntityRef subtype, EntityRef expression);

// The layout of a scalar subtype: the static one, or the one computed now for bounds that elaboration
// computes (ones that read generics, say); none for a composite subtype.
util::Result<std::optional<std::uint64_t>, ElaborationError> scalar_subtype_layout(Environment& environment,
                                                                                   const Site& site,
                                                                                   EntityRef subtype);

// A scalar value of the design computed at elaboration in the scope: folded by analysis, or through
// function 0 against the expression's type.
util::Result<std::int64_t, ElaborationError> evaluate_scalar(Environment& environment, std::uint32_t scope,
                                                             EntityRef expression);

// The value that analysis folds for the expression, remembered by expression; none when it folds none.
std::optional<std::uint64_t> folded_scalar(Environment& environment, EntityRef expression);

// A scalar value of the design known at elaboration in the scope without function 0: folded by analysis, a
// constant whose value the scope holds, or an integer expression over those and the instance's generics and
// generate parameters; none otherwise.
std::optional<std::int64_t> known_scalar(Environment& environment, std::uint32_t scope, EntityRef expression);

// The values of the integer generics and generate parameters that the site's instance holds, as static
// evaluation asks for them; none for one among the site's known values. The environment outlives it.
vhdl_analyzer::Evaluator::GenericValues instance_generic_values(Environment& environment, const Site& site);

// The bounds of a discrete range computed at elaboration.
struct RangeBounds {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
};

// The bounds of a discrete range in the scope: static ones as analysis knows them, else those of an
// explicit range computed at elaboration; none for a range of another form.
util::Result<std::optional<RangeBounds>, ElaborationError> evaluate_range(Environment& environment,
                                                                          std::uint32_t scope,
                                                                          EntityRef range);

// The bounds of any discrete range in the scope, such as `p'RANGE` of an unconstrained port, computed by
// function 0.
util::Result<RangeBounds, ElaborationError> evaluate_discrete_range(Environment& environment,
                                                                    std::uint32_t scope, EntityRef range);

// The value that `text` spells (as 'VALUE reads it) checked against the scalar `subtype`.
util::Result<ScalarWord, ElaborationError> parse_scalar(Environment& environment, const Site& site,
                                                        EntityRef subtype, std::string_view text);

}  // namespace elaboration::function0
