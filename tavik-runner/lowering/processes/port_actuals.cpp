// The process of a port's expression actual.
#include "lowering/processes/port_actuals.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/processes/guard_conditions.h"
#include "lowering/signals/signal_access.h"

namespace lowering::processes {

namespace {

// Drives every leaf of a composite formal with the actual's value, checked against the formal's layout.
LoweringResult<util::Unit> drive_composite(FunctionLowering& lowering, EntityRef actual, std::uint32_t driver,
                                           std::uint64_t layout) {
  ScalarValue formal = ScalarValue::immediate(layout);
  auto value = composites::lower_composite(lowering, actual, formal);
  if (!value) return util::Err{std::move(value).error()};
  mir::CompositeSource place{ScalarValue::local(composites::reserve_storage(
                                 lowering, composites::layout_size(lowering, formal), false)),
                             formal};
  composites::push_checked_copy(lowering, *value, place);
  mir::CompositeTarget drivers{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::DriverIdLookup{ScalarValue::immediate(driver), drivers, std::nullopt});
  mir::ins::ScheduleTransactions schedule;
  schedule.target =
      mir::CompositeSource{ScalarValue::local(drivers.base), ScalarValue::local(drivers.layout)};
  mir::Transaction transaction;
  transaction.value_base = place.base;
  transaction.value_layout = place.layout;
  transaction.delay = ScalarValue::immediate(0);
  schedule.transactions.push_back(transaction);
  schedule.delay_mechanism = mir::DelayMechanism::inertial();
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  return util::Unit{};
}

LoweringResult<util::Unit> drive_scalar(FunctionLowering& lowering, EntityRef actual, std::uint32_t driver,
                                        std::uint64_t subtype) {
  auto value = lower_guard_condition(lowering, actual, ScalarValue::immediate(0));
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
  return util::Unit{};
}

}  // namespace

LoweringResult<std::uint32_t> lower_port_actual_process(LoweringContext& context, EntityRef actual,
                                                        std::uint32_t scope, std::uint32_t driver,
                                                        const SignalSlot& formal) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = actual;
  // A process runs only in simulation, where its lookups and signal reads cannot fail.
  lowering.builder.simulation_only = true;
  FunctionLowering::LocationScope location(lowering, actual);
  mir::InstructionId start = lowering.next_id();
  auto driven = formal.value_layout != 0 ? drive_composite(lowering, actual, driver, formal.value_layout)
                                         : drive_scalar(lowering, actual, driver, formal.subtype);
  if (!driven) return util::Err{std::move(driven).error()};
  mir::WaitTriggers triggers;
  auto on =
      signals::wait_signals(lowering, formal.value_layout != 0 ? signals::signal_names_read(lowering, actual)
                                                               : guard_names_read(lowering, actual));
  if (!on) return util::Err{std::move(on).error()};
  triggers.dynamic = std::move(*on);
  lowering.push(mir::ins::Wait{triggers, context.next_wait_site(), lowering.site(), std::nullopt});
  lowering.push(mir::ins::Jump{start});
  context.module.functions.define(function_id, lowering.builder.finish());
  return function_id;
}

}  // namespace lowering::processes
