// Null transactions on the drivers of a composite signal, and the disconnection of guarded signals whose
// subelements have disconnection delays of their own.
#include "lowering/signals/composite_nulls.h"

#include <optional>
#include <utility>

#include "lowering/composites/values.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/driver_leaves.h"
#include "lowering/signals/signal_access.h"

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

namespace {

// The drivers of a part of a signal's driver view: the one of a scalar part, else its leaves.
LoweringResult<util::Unit> visit_part_drivers(FunctionLowering& lowering, EntityRef at, EntityRef name,
                                              const composites::NamedPart& part, const DriverVisit& visit) {
  if (!part.scalar)
    return for_each_driver(lowering, at, part.place, composites::expression_type(lowering, name), visit);
  mir::LocalIndex driver = lowering.new_local();
  lowering.push(mir::ins::Load{part.place.base, mir::AccessType::U32, driver});
  visit(ScalarValue::local(driver));
  return util::Unit{};
}

// A subelement named by a disconnection specification: its part of the driver view and its delay.
struct ElementPart {
  EntityRef name;
  composites::NamedPart part;
  ScalarValue delay;
};

}  // namespace

LoweringResult<util::Unit> schedule_disconnection(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                  EntityRef declaration, EntityRef time,
                                                  const std::vector<ElementDisconnection>& elements) {
  auto drivers = driver_view(lowering, at, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, target, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  auto mechanism = delay_mechanism(lowering, at, vhdl_ast::DelayMechanism{});
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  auto otherwise = element_delay(lowering, time);
  if (!otherwise) return util::Err{std::move(otherwise).error()};
  std::vector<ElementPart> parts;
  parts.reserve(elements.size());
  for (const ElementDisconnection& element : elements) {
    auto named = viewed_part(lowering, element.name, declaration, *drivers);
    if (!named) return util::Err{std::move(named).error()};
    auto delay = element_delay(lowering, element.time);
    if (!delay) return util::Err{std::move(delay).error()};
    parts.push_back({element.name, *named, *delay});
  }
  // Each driver takes the delay of the last disconnection naming a subelement that holds it.
  std::optional<LoweringError> failed;
  LoweringResult<util::Unit> done = visit_part_drivers(lowering, at, target, *part, [&](ScalarValue driver) {
    mir::LocalIndex delay = lowering.new_local();
    lowering.push(mir::ins::CopyScalar{*otherwise, delay});
    for (const ElementPart& element : parts) {
      LoweringResult<util::Unit> matched =
          visit_part_drivers(lowering, at, element.name, element.part, [&](ScalarValue named) {
            mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
            lowering.push(mir::ins::CopyScalar{element.delay, delay});
            lowering.builder.replace(
                skip, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, true, driver, named,
                                           lowering.new_local(), lowering.next_id()});
          });
      if (!matched && !failed) failed = std::move(matched).error();
    }
    lowering.push(
        mir::ins::ScheduleNullScalar{driver, ScalarValue::local(delay), *mechanism, lowering.site()});
  });
  if (!done) return done;
  if (failed) return util::Err{std::move(*failed)};
  return util::Unit{};
}

}  // namespace lowering::signals
