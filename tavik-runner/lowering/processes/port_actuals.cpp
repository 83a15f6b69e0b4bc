// The process of a port's expression actual.
#include "lowering/processes/port_actuals.h"

#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"

namespace lowering::processes {

LoweringResult<std::uint32_t> lower_port_actual_process(LoweringContext& context, EntityRef actual,
                                                        std::uint32_t scope, std::uint32_t driver,
                                                        std::uint64_t subtype) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = actual;
  FunctionLowering::LocationScope location(lowering, actual);
  mir::InstructionId start = lowering.next_id();
  auto value = values::lower_scalar(lowering, actual);
  if (!value) return util::Err{std::move(value).error()};
  lowering.push(mir::ins::CheckSubtype{*value, ScalarValue::immediate(subtype), lowering.site()});
  mir::LocalIndex driver_index = lowering.new_local();
  lowering.push(mir::ins::DriverIdLookupScalar{ScalarValue::immediate(driver), driver_index});
  mir::ins::ScheduleTransactionsScalar schedule;
  schedule.target = ScalarValue::local(driver_index);
  schedule.transactions.push_back({*value, ScalarValue::immediate(0)});
  schedule.delay_mechanism = mir::DelayMechanism::inertial();
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  mir::WaitTriggers triggers;
  auto on = signals::wait_signals(lowering, signals::signal_names_read(lowering, actual));
  if (!on) return util::Err{std::move(on).error()};
  triggers.dynamic = std::move(*on);
  lowering.push(mir::ins::Wait{triggers, context.next_wait_site(), lowering.site(), std::nullopt});
  lowering.push(mir::ins::Jump{start});
  context.module.functions.define(function_id, lowering.builder.finish());
  return function_id;
}

}  // namespace lowering::processes
