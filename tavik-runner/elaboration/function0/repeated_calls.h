// Composite constants of instances whose value is one call over scalar actuals that the instance decides
// (`to_signed(weight, 16)`): the value is computed once per function, subtype and actual words.
#pragma once

#include <optional>

#include "elaboration/function0/evaluation.h"

namespace elaboration::function0 {

// The value of the constant `declaration` of the static composite `subtype` when its initial `value` is a
// call whose actuals fold to words and whose run reads nothing of the instance and reports nothing: the
// value remembered for the same call, subtype and words, or the one a trial run gives now. None where the
// caller must evaluate the value as usual (the trial gave up, or the shape differs).
std::optional<CompositeWord> repeated_call_value(Environment& environment, const Site& site,
                                                 EntityRef declaration, EntityRef subtype, EntityRef value);

}  // namespace elaboration::function0
