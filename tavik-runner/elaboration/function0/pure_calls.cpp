// Folding a pure call: the call lowered into a function 0 of its own, run once as a trial per function and
// actual words.
#include "elaboration/function0/pure_calls.h"

#include <vector>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"
#include "lowering/calls/subprograms.h"

namespace elaboration::function0 {

namespace {

// Jumps and taken branches a trial may spend: far more than a function of constants takes, few enough that
// a loop without end gives up at once.
constexpr std::uint64_t TRIAL_STEPS = 100'000;

}  // namespace

std::optional<std::uint64_t> fold_pure_call(void* state, lowering::FunctionLowering& caller,
                                            ast_core::EntityRef call, ast_core::EntityRef callee,
                                            std::uint32_t function, std::span<const std::uint64_t> actuals) {
  Environment& environment = *static_cast<Environment*>(state);
  if (~caller.scope >= environment.module.instance_scopes.size()) return std::nullopt;
  std::vector<std::uint64_t> key;
  key.reserve(actuals.size() + 1);
  key.push_back(function);
  key.insert(key.end(), actuals.begin(), actuals.end());
  if (auto found = environment.folded_calls.find(key); found != environment.folded_calls.end())
    return found->second;
  Function0 trial(environment, Site{call, caller.scope});
  auto value = lowering::calls::lower_function_call(trial.lowering(), call, callee);
  std::optional<std::uint64_t> folded = value ? trial.run_trial(*value, TRIAL_STEPS) : std::nullopt;
  environment.folded_calls.emplace(std::move(key), folded);
  return folded;
}

}  // namespace elaboration::function0
