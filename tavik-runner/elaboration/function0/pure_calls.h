// The trial run that folds a call of a pure function with static scalar actuals into its value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "lowering/context/function_lowering.h"

namespace elaboration::function0 {

// The lowering's call folder over an environment (`state`): the value of the call, remembered by function
// and actual words, or none where the trial gave up.
std::optional<std::uint64_t> fold_pure_call(void* state, lowering::FunctionLowering& caller,
                                            ast_core::EntityRef call, ast_core::EntityRef callee,
                                            std::uint32_t function, std::span<const std::uint64_t> actuals);

}  // namespace elaboration::function0
