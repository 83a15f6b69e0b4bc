// Composite formals associated in parts.
#include "lowering/calls/individual_actuals.h"

#include "design/signal_layouts.h"
#include "lowering/composites/aggregates.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_formals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"

namespace lowering::calls {

namespace {

// Writes the actual's value into the part of the temporary.
LoweringResult<util::Unit> fill_part(FunctionLowering& lowering, const composites::NamedPart& part,
                                     EntityRef actual) {
  if (part.scalar) {
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckSubtype{*value, part.place.layout, lowering.site()});
    lowering.push(mir::ins::Store{lowering.into_local(*value), part.place.base, part.access});
    return util::Unit{};
  }
  auto value = composites::lower_composite(lowering, actual, part.place.layout);
  if (!value) return util::Err{std::move(value).error()};
  composites::push_checked_copy(lowering, *value, part.place);
  return util::Unit{};
}

}  // namespace

LoweringResult<mir::CompositeSource> individual_actual(FunctionLowering& lowering, EntityRef parameter,
                                                       const std::vector<PartAssociation>& parts,
                                                       FormalMode mode,
                                                       std::vector<PartCopyBack>& copy_backs) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef first = parts.front().designator;
  EntityRef subtype = values::object_subtype(lowering, parameter);
  if (!composites::is_composite_type(lowering, subtype))
    return util::Err{lowering.error_at(first, "individual association of a scalar formal")};
  auto layout = composites::subtype_layout(lowering, subtype, first, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open)
    return util::Err{lowering.not_supported(first, "individual association of unconstrained formals")};
  mir::CompositeSource temporary{ScalarValue::local(composites::reserve_storage(
                                     lowering, composites::layout_size(lowering, layout->layout), false)),
                                 layout->layout};
  EntityRef formal = environment::try_name_target(store, environment::designator_root(store, first));
  for (const PartAssociation& association : parts) {
    auto part = signals::viewed_part(lowering, association.designator, formal, temporary);
    if (!part) return util::Err{std::move(part).error()};
    if (auto filled = fill_part(lowering, *part, association.actual); !filled)
      return util::Err{std::move(filled).error()};
    if (mode != FormalMode::In)
      copy_backs.push_back(PartCopyBack{association.actual, part->place,
                                        part->scalar ? std::optional{part->access} : std::nullopt});
  }
  return temporary;
}

LoweringResult<util::Unit> pass_individual_signal(FunctionLowering& lowering, EntityRef parameter,
                                                  const std::vector<PartAssociation>& parts, FormalMode mode,
                                                  mir::CallArguments& arguments) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef first = parts.front().designator;
  auto layout =
      composites::subtype_layout(lowering, values::object_subtype(lowering, parameter), first, true);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open || !layout->layout.is_immediate())
    return util::Err{
        lowering.not_supported(first, "signal formals whose bounds are not static associated in parts")};
  auto ids = design::layouts::signal_id_layout(lowering.context.module, layout->layout.immediate_word());
  if (!ids) return util::Err{LoweringError{runtime::module::OtherError{ids.error()}}};
  ScalarValue id_layout = ScalarValue::immediate(ids->layout);
  auto view = [&]() {
    return mir::CompositeSource{ScalarValue::local(composites::reserve_storage(
                                    lowering, composites::layout_size(lowering, id_layout), false)),
                                id_layout};
  };
  bool driven = mode != FormalMode::In;
  mir::CompositeSource signal_view = view();
  std::optional<mir::CompositeSource> driver_view;
  if (driven) driver_view = view();
  EntityRef formal = environment::try_name_target(store, environment::designator_root(store, first));
  for (const PartAssociation& association : parts) {
    auto part = signals::viewed_part(lowering, association.designator, formal, signal_view);
    if (!part) return util::Err{std::move(part).error()};
    std::optional<composites::NamedPart> driver_part;
    if (driven) {
      auto viewed = signals::viewed_part(lowering, association.designator, formal, *driver_view);
      if (!viewed) return util::Err{std::move(viewed).error()};
      driver_part = *viewed;
    }
    mir::CallArguments passed;
    if (part->scalar) {
      if (auto actual = signals::pass_signal_actual(lowering, association.actual, mode, passed); !actual)
        return actual;
      lowering.push(mir::ins::Store{lowering.into_local(passed[0]), part->place.base, mir::AccessType::U32});
      if (driver_part)
        lowering.push(
            mir::ins::Store{lowering.into_local(passed[1]), driver_part->place.base, mir::AccessType::U32});
      continue;
    }
    if (auto actual = signals::pass_composite_signal_actual(lowering, association.actual, mode, passed);
        !actual)
      return actual;
    auto copy = [&](mir::CompositeSource from, mir::CompositeSource to) {
      lowering.push(mir::ins::CheckElementMatch{to.layout, from.layout, lowering.site()});
      lowering.push(mir::ins::Copy{from, to});
    };
    copy(mir::CompositeSource{passed[0], passed[1]}, part->place);
    if (driver_part) copy(mir::CompositeSource{passed[3], passed[4]}, driver_part->place);
  }
  arguments.push_back(signal_view.base);
  arguments.push_back(signal_view.layout);
  arguments.push_back(layout->layout);
  if (driver_view) {
    arguments.push_back(driver_view->base);
    arguments.push_back(driver_view->layout);
  }
  return util::Unit{};
}

LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs) {
  for (const PartCopyBack& copy_back : copy_backs)
    if (auto assigned =
            composites::assign_part_value(lowering, copy_back.actual, copy_back.part, copy_back.scalar);
        !assigned)
      return assigned;
  return util::Unit{};
}

}  // namespace lowering::calls
