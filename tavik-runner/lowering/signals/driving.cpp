// 'DRIVING of the process's drivers of a signal: whether a null transaction has disconnected them.
#include "lowering/signals/driving.h"

#include "lowering/context/outer_slots.h"
#include "lowering/signals/driver_leaves.h"
#include "lowering/signals/guarded_signals.h"

namespace lowering::signals {

bool may_disconnect(FunctionLowering& lowering, EntityRef declaration) {
  if (guarded_kind(lowering.context.store, declaration) != GuardedKind::None) return true;
  auto found = lowering.bindings.find(declaration);
  if (found == lowering.bindings.end()) return false;
  const LoweredValue& binding = own_view(found->second);
  return std::holds_alternative<lowered::SignalFormal>(binding) ||
         std::holds_alternative<lowered::CompositeSignalFormal>(binding);
}

ScalarValue driver_driving(FunctionLowering& lowering, ScalarValue driver) {
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::DriverDrivingScalar{driver, result, lowering.site()});
  return ScalarValue::local(result);
}

LoweringResult<ScalarValue> drivers_driving(FunctionLowering& lowering, EntityRef at,
                                            mir::CompositeSource drivers, EntityRef type) {
  mir::LocalIndex all = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{ScalarValue::immediate(1), all});
  auto done = for_each_driver(lowering, at, drivers, type, [&](ScalarValue driver) {
    lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::EnumMinimum, ScalarValue::local(all),
                                                 driver_driving(lowering, driver), all});
  });
  if (!done) return util::Err{std::move(done).error()};
  return ScalarValue::local(all);
}

void fail_unless(FunctionLowering& lowering, ScalarValue condition, mir::ExecutionErrorKind kind) {
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site(), kind});
  lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), condition, false});
}

}  // namespace lowering::signals
