// Scalar signal formals.
#include "lowering/signals/signal_formals.h"

#include "lowering/environment/names.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"

namespace lowering::signals {

namespace {

bool has_driver(FormalMode mode) { return mode == FormalMode::Out || mode == FormalMode::InOut; }

}  // namespace

std::uint32_t signal_formal_words(FormalMode mode) { return has_driver(mode) ? 2 : 1; }

std::uint32_t bind_signal_formal(FunctionLowering& lowering, EntityRef formal, FormalMode mode,
                                 mir::LocalIndex first, ScalarValue subtype) {
  lowered::SignalFormal binding{ScalarValue::local(first), std::nullopt, mode, subtype};
  if (has_driver(mode)) binding.driver = ScalarValue::local(mir::LocalIndex{first.value + 1});
  lowering.bindings.insert_or_assign(formal, binding);
  return signal_formal_words(mode);
}

LoweringResult<util::Unit> pass_signal_actual(FunctionLowering& lowering, EntityRef actual, FormalMode mode,
                                              mir::CallArguments& arguments) {
  std::optional<SignalSlot> slot = signal_of_name(lowering, actual);
  if (!slot)
    return util::Err{lowering.not_supported(actual, "signal actuals other than names of scalar signals")};
  arguments.push_back(ScalarValue::local(signal_index(lowering, *slot)));
  if (!has_driver(mode)) return util::Unit{};
  if (composite_signal_root(lowering, actual).is_set()) {
    auto driver = composite_element_driver(lowering, actual);
    if (!driver) return util::Err{std::move(driver).error()};
    if (!*driver)
      return util::Err{
          lowering.not_supported(actual, "signal actuals that the calling process does not drive")};
    arguments.push_back(ScalarValue::local(**driver));
    return util::Unit{};
  }
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = environment::follow_aliases(store, environment::try_name_target(store, actual));
  if (const lowered::SignalFormal* formal = signal_formal(lowering, declaration)) {
    if (!formal->driver)
      return util::Err{
          lowering.error_at(actual, "a signal formal of mode in is the actual of a driven formal")};
    arguments.push_back(*formal->driver);
    return util::Unit{};
  }
  auto driver = lowering.drivers.find(declaration);
  if (driver == lowering.drivers.end())
    return util::Err{
        lowering.not_supported(actual, "signal actuals that the calling process does not drive")};
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::DriverIdLookupScalar{ScalarValue::immediate(driver->second), index});
  arguments.push_back(ScalarValue::local(index));
  return util::Unit{};
}

}  // namespace lowering::signals
