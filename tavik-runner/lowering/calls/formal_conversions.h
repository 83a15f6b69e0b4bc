// Conversions written around formals in the associations of a call (`integer(r) => k`,
// `to_int(r.a) => x`, `bit_vector(v) => s`): after the call the formal's value passes through the
// conversion into the actual.
#pragma once

#include <optional>
#include <utility>

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// The formal that a conversion around it names.
EntityRef conversion_formal(environment::NodeStore& store, EntityRef conversion);

// The subtype that a conversion around a formal takes: its function's one parameter's, or its type mark;
// none when the conversion is not resolved.
EntityRef conversion_source_subtype(FunctionLowering& lowering, EntityRef conversion);

// Lowers `lower()` while the formal's name stands for `value`; the formal's own binding, if any, is back in
// place afterwards.
template <typename Lower>
auto with_formal_bound(FunctionLowering& lowering, EntityRef formal, LoweredValue value, Lower&& lower) {
  std::optional<LoweredValue> shadowed;
  if (auto found = lowering.bindings.find(formal); found != lowering.bindings.end()) shadowed = found->second;
  lowering.bindings.insert_or_assign(formal, std::move(value));
  auto result = std::forward<Lower>(lower)();
  if (shadowed)
    lowering.bindings.insert_or_assign(formal, *shadowed);
  else
    lowering.bindings.erase(formal);
  return result;
}

// `actual := conversion` with the formal's name in the conversion standing for `value`; an actual that is
// itself converted (`to_int(f) => to_real(x)`) takes the value in its operand.
LoweringResult<util::Unit> assign_converted(FunctionLowering& lowering, EntityRef formal, LoweredValue value,
                                            EntityRef conversion, EntityRef actual);

}  // namespace lowering::calls
