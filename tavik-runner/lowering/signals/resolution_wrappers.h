// Resolution wrappers: the functions that the kernel calls to resolve a scalar signal element or a composite
// resolved as a whole. A wrapper takes the source values as an array of 64-bit words (row after row for a
// composite, one word per leaf), passes them to the resolution function as an array of its parameter type and
// returns the resolved value, checked against the signal's subtype (a composite's as an array of leaf words).
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::signals {

// Whether the function is `resolved` of ieee.std_logic_1164.
bool is_ieee_resolved(environment::NodeStore& store, EntityRef function);

// The number of values of the index subtype of the resolution function's parameter when it is static.
// Fails when the function does not have exactly one parameter.
LoweringResult<std::optional<std::uint64_t>> resolution_index_values(LoweringContext& context,
                                                                     EntityRef function, EntityRef at,
                                                                     std::uint32_t scope);

// A new wrapper that resolves elements of `subtype` with `function` in the instance scope; answers its
// function ID. `at` locates errors and the wrapper's checks.
LoweringResult<std::uint32_t> build_scalar_wrapper(LoweringContext& context, EntityRef function,
                                                   EntityRef subtype, std::uint32_t scope, EntityRef at);

// A new wrapper that resolves a composite part of static value layout `layout` and `leaves` leaves as a
// whole with `function`.
LoweringResult<std::uint32_t> build_composite_wrapper(LoweringContext& context, EntityRef function,
                                                      std::uint64_t layout, std::uint32_t leaves,
                                                      std::uint32_t scope, EntityRef at);

}  // namespace lowering::signals
