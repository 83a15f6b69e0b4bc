// Composite constants of instances whose value is one call over scalar actuals that the instance decides
// (`to_signed(weight, 16)`): the value is computed once per call, subtype and actual words.
#pragma once

#include "elaboration/function0/evaluation.h"

namespace elaboration::function0 {

// Appends to `key` a presence flag and a word for each parameter of the function call `call`, whose actuals
// fold statically or over the site's generics; false when `call` is no call or an actual does not fold.
bool append_call_words(Environment& environment, const Site& site, lowering::FunctionLowering& scratch,
                       EntityRef call, std::vector<std::uint64_t>& key);

// The value of the constant `declaration` of the composite `subtype` initialised with `value`, as
// composite_of_declaration gives it. When the subtype is static and the value is a call whose actuals fold
// to words, the value of an earlier constant of the same declaration, subtype and words is taken where its
// evaluation depended on its code alone and showed nothing; the evaluation runs as usual otherwise.
util::Result<CompositeWord, ElaborationError> constant_of_call(Environment& environment, const Site& site,
                                                               EntityRef declaration, EntityRef subtype,
                                                               EntityRef value);

}  // namespace elaboration::function0
