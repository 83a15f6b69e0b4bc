// Null transactions on the drivers of a composite signal.
#include "lowering/signals/composite_nulls.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/expressions/operators.h"
#include "lowering/layouts/shape.h"
#include "lowering/signals/composite_signals.h"

namespace lowering::signals {

namespace {

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

struct NullTransaction {
  ScalarValue delay;
  mir::DelayMechanism mechanism;
};

LoweringResult<util::Unit> null_on_leaves(FunctionLowering& lowering, EntityRef at,
                                          mir::CompositeSource drivers, EntityRef type,
                                          const NullTransaction& null);

mir::CompositeSource element_at(FunctionLowering& lowering, mir::CompositeSource drivers, ScalarValue index) {
  mir::CompositeTarget element{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::IndexLookup{drivers, index, lowering.site(), element});
  return mir::CompositeSource{ScalarValue::local(element.base), ScalarValue::local(element.layout)};
}

// The element of a driver view: one driver when its subtype is scalar, else its leaves.
LoweringResult<util::Unit> null_on_element(FunctionLowering& lowering, EntityRef at,
                                           mir::CompositeSource element, EntityRef subtype,
                                           const NullTransaction& null) {
  if (composites::is_composite_type(lowering, subtype))
    return null_on_leaves(lowering, at, element, subtype, null);
  mir::LocalIndex driver = lowering.new_local();
  lowering.push(mir::ins::Load{element.base, mir::AccessType::U32, driver});
  lowering.push(
      mir::ins::ScheduleNullScalar{ScalarValue::local(driver), null.delay, null.mechanism, lowering.site()});
  return util::Unit{};
}

// Every element of a driver view of `dimensions` index dimensions, from left to right; an element of an
// outer dimension is the view of the dimensions after it.
LoweringResult<util::Unit> null_on_array(FunctionLowering& lowering, EntityRef at,
                                         mir::CompositeSource drivers, EntityRef element,
                                         std::size_t dimensions, const NullTransaction& null) {
  ScalarValue length = composites::array_attribute(lowering, drivers.layout, mir::ArrayAttributeKind::Length);
  ScalarValue left = composites::array_attribute(lowering, drivers.layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending =
      composites::array_attribute(lowering, drivers.layout, mir::ArrayAttributeKind::Ascending);
  ScalarValue twice =
      expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, ascending, ascending);
  ScalarValue step = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, twice, word(1));
  mir::LocalIndex count = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{word(0), count});
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{left, index});
  mir::InstructionId head = lowering.next_id();
  mir::InstructionId leave = lowering.push(mir::ins::Invalid{});
  mir::CompositeSource part = element_at(lowering, drivers, ScalarValue::local(index));
  auto done = dimensions > 1 ? null_on_array(lowering, at, part, element, dimensions - 1, null)
                             : null_on_element(lowering, at, part, element, null);
  if (!done) return done;
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, ScalarValue::local(count),
                                               word(1), count});
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, ScalarValue::local(index),
                                               step, index});
  lowering.push(mir::ins::Jump{head});
  lowering.builder.replace(
      leave, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, false, ScalarValue::local(count),
                                  length, lowering.new_local(), lowering.next_id()});
  return util::Unit{};
}

LoweringResult<util::Unit> null_on_leaves(FunctionLowering& lowering, EntityRef at,
                                          mir::CompositeSource drivers, EntityRef type,
                                          const NullTransaction& null) {
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  if (!shape) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape)) {
    for (std::uint32_t i = 0; i < record->elements.size(); ++i)
      if (auto done = null_on_element(lowering, at, element_at(lowering, drivers, word(i)),
                                      record->elements[i], null);
          !done)
        return done;
    return util::Unit{};
  }
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr || array->dimensions == 0)
    return util::Err{lowering.not_supported(at, "null transactions of signals of this type")};
  return null_on_array(lowering, at, drivers, array->element, array->dimensions, null);
}

}  // namespace

LoweringResult<util::Unit> schedule_composite_null(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                   ScalarValue delay, mir::DelayMechanism mechanism) {
  EntityRef declaration = composite_signal_root(lowering, target);
  if (!declaration.is_set())
    return util::Err{lowering.not_supported(at, "signal assignments to targets of this kind")};
  auto drivers = driver_view(lowering, at, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, target, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  return null_on_leaves(lowering, at, part->place, composites::expression_type(lowering, target),
                        NullTransaction{delay, mechanism});
}

}  // namespace lowering::signals
