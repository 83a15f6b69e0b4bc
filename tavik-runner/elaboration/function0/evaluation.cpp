// The function-0 protocol: finish, lower the callees, define, check, run, read, reset.
#include "elaboration/function0/evaluation.h"

#include <vector>

#include "elaboration/function0/trial_callees.h"
#include "lowering/calls/subprograms.h"
#include "runtime/api/context.h"
#include "runtime/evaluation/values.h"
#include "runtime/interpreter/entry.h"

namespace elaboration::function0 {

namespace {

using Answer = util::Result<ScalarWord, ElaborationError>;

// Empties entry 0 when the evaluation ends, whichever way it ends.
class Function0Reset {
 public:
  explicit Function0Reset(runtime::module::Module& module) : module_(module) {}
  ~Function0Reset() { module_.functions.reset_function_0(); }
  Function0Reset(const Function0Reset&) = delete;
  Function0Reset& operator=(const Function0Reset&) = delete;

 private:
  runtime::module::Module& module_;
};

ElaborationError other(std::string message) { return runtime::module::OtherError{std::move(message)}; }

// Jumps and taken branches that the trial of a repeatable value may spend before it runs as usual.
constexpr std::uint64_t REPEATABLE_STEPS = 100'000;

}  // namespace

Function0::Function0(Environment& environment, const Site& site)
    : environment_(environment),
      site_(site),
      fold_(environment, site_),
      lowering_(environment.lowering, mir::FUNCTION_0, site.scope, 0, 2) {
  TAVIK_ASSERT(~site.scope < environment.module.instance_scopes.size(),
               "function 0 runs in a scope of the design");
  lowering_.kind = lowering::FunctionLowering::Kind::Function0;
  lowering_.elaboration_mode = true;
  lowering_.location = site.node;
  lowering_.instance_fold = &fold_;
  for (const KnownValue& known : site.known)
    lowering_.bindings.insert_or_assign(known.declaration, known.value);
}

util::Result<runtime::interpreter::RunResult, ElaborationError> Function0::run(lowering::ScalarValue first,
                                                                               lowering::ScalarValue second,
                                                                               bool* repeatable) {
  lowering_.push(mir::ins::CopyScalar{first, mir::LocalIndex{0}});
  lowering_.push(mir::ins::CopyScalar{second, mir::LocalIndex{1}});
  lowering_.push(mir::ins::Return{});
  mir::FunctionDefinition definition = lowering_.builder.finish();
  // Lowering a callee may evaluate values of its own, so it runs before entry 0 is taken.
  if (auto drained = lowering::calls::drain_pending(environment_.lowering, site_.scope); !drained)
    return util::Err{std::move(drained).error()};
  runtime::module::Module& module = environment_.module;
  module.functions.define_function_0(std::move(definition));
  Function0Reset reset(module);
  ++environment_.evaluations;
  if (std::optional<std::string> mismatch = module.functions.describe_function(mir::FUNCTION_0.value))
    return util::Err{other(std::move(*mismatch))};

  std::uint32_t instance = site_.scope;
  if (repeatable != nullptr &&
      trial_may_run(module.functions, environment_.trial_functions, mir::FUNCTION_0.value)) {
    runtime::api::Function0Record trial;
    trial.trial = true;
    trial.steps = REPEATABLE_STEPS;
    std::optional<runtime::interpreter::RunResult> result =
        runtime::interpreter::run_function_0(module, trial, instance);
    *repeatable = result.has_value();
    if (result) return std::move(*result);
  }
  runtime::api::Function0Record record;
  const ElaborationOptions& options = environment_.options;
  record.settings.stop_enabled = options.assert_level.has_value();
  record.settings.threshold = options.assert_level.value_or(3);
  record.settings.ieee_asserts = options.ieee_asserts_on;
  // Declarations elaborate in order, so code run now reads and writes the shared variables before it.
  record.shared_variables = true;
  if (options.stop_request != nullptr) record.stop_request = options.stop_request;
  if (const auto* path = module.instance_path(site_.scope)) record.path = path->get();
  std::optional<runtime::interpreter::RunResult> result =
      runtime::interpreter::run_function_0(module, record, instance);
  if (!result) {
    return util::Err{
        runtime::module::function_0_result(module, runtime::module::instance_paths(module), record.end,
                                           {instance, environment_.lowering.position(site_.node)})};
  }
  return std::move(*result);
}

Answer Function0::run_scalar(lowering::ScalarValue value, lowering::ScalarValue layout) {
  auto result = run(value, layout);
  if (!result) return util::Err{std::move(result).error()};
  runtime::module::Module& module = environment_.module;
  runtime::evaluation::EvaluatedValue words = runtime::evaluation::word_value(result->words);
  auto copied = runtime::evaluation::copy_layout(module, result->temp.base(), words.layout);
  runtime::interpreter::release_stacks(std::move(*result));
  if (!copied) return util::Err{other("out of memory")};
  return ScalarWord{words.word, memory::make_address(memory::Segment::ReadOnlyHeap, *copied)};
}

util::Result<CompositeWord, ElaborationError> Function0::run_composite(mir::CompositeSource value,
                                                                       bool* repeatable) {
  auto result = run(value.base, value.layout, repeatable);
  if (!result) return util::Err{std::move(result).error()};
  runtime::module::Module& module = environment_.module;
  runtime::evaluation::EvaluatedValue words = runtime::evaluation::composite_value(result->words);
  auto persisted = runtime::evaluation::persist_value(module, result->temp.base(), words);
  runtime::interpreter::release_stacks(std::move(*result));
  if (!persisted) return util::Err{other("out of memory")};
  return CompositeWord{persisted->first, persisted->second};
}

util::Result<util::Unit, ElaborationError> Function0::run_effects() {
  auto result = run(lowering::ScalarValue::immediate(0), lowering::ScalarValue::immediate(0));
  if (!result) return util::Err{std::move(result).error()};
  runtime::interpreter::release_stacks(std::move(*result));
  return util::Unit{};
}

std::optional<std::uint64_t> Function0::run_trial(lowering::ScalarValue value, std::uint64_t steps) {
  lowering_.push(mir::ins::CopyScalar{value, mir::LocalIndex{0}});
  lowering_.push(mir::ins::CopyScalar{lowering::ScalarValue::immediate(0), mir::LocalIndex{1}});
  lowering_.push(mir::ins::Return{});
  mir::FunctionDefinition definition = lowering_.builder.finish();
  // A trial may come while a subprogram's declarations lower: the subprograms nested in it and the methods
  // stay pending until their frames are bound, and the trial needs none of them.
  lowering::LoweringContext& context = environment_.lowering;
  std::vector<EntityRef> framed;
  std::erase_if(context.pending_subprograms, [&](EntityRef body) {
    const lowering::SubprogramEntry& entry = context.subprograms.at(body);
    bool waits = entry.owner.is_set() || entry.protected_type.is_set();
    if (waits) framed.push_back(body);
    return waits;
  });
  bool drained = lowering::calls::try_drain_pending(context, site_.scope);
  context.pending_subprograms.insert(context.pending_subprograms.begin(), framed.begin(), framed.end());
  if (!drained) return std::nullopt;
  runtime::module::Module& module = environment_.module;
  module.functions.define_function_0(std::move(definition));
  Function0Reset reset(module);
  if (module.functions.describe_function(mir::FUNCTION_0.value) ||
      !trial_may_run(module.functions, environment_.trial_functions, mir::FUNCTION_0.value))
    return std::nullopt;
  runtime::api::Function0Record record;
  record.trial = true;
  record.steps = steps;
  std::optional<runtime::interpreter::RunResult> result =
      runtime::interpreter::run_function_0(module, record, site_.scope);
  if (!result) return std::nullopt;
  std::uint64_t word = result->words[0];
  runtime::interpreter::release_stacks(std::move(*result));
  return word;
}

}  // namespace elaboration::function0
