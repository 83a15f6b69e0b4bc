// Null transactions on the drivers of a composite signal.
#include "lowering/signals/composite_nulls.h"

#include "lowering/composites/values.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/driver_leaves.h"

namespace lowering::signals {

LoweringResult<util::Unit> schedule_composite_null(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                   ScalarValue delay, mir::DelayMechanism mechanism) {
  EntityRef declaration = composite_signal_root(lowering, target);
  if (!declaration.is_set())
    return util::Err{lowering.not_supported(at, "signal assignments to targets of this kind")};
  auto drivers = driver_view(lowering, at, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, target, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  return for_each_driver(
      lowering, at, part->place, composites::expression_type(lowering, target), [&](ScalarValue driver) {
        lowering.push(mir::ins::ScheduleNullScalar{driver, delay, mechanism, lowering.site()});
      });
}

}  // namespace lowering::signals
