// The scalar drivers of a view of a composite signal's drivers, visited leaf by leaf.
#include "lowering/signals/driver_leaves.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/expressions/operators.h"
#include "lowering/layouts/shape.h"

namespace lowering::signals {

namespace {

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

mir::CompositeSource element_at(FunctionLowering& lowering, mir::CompositeSource drivers, ScalarValue index) {
  mir::CompositeTarget element{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::IndexLookup{drivers, index, lowering.site(), element});
  return mir::CompositeSource{ScalarValue::local(element.base), ScalarValue::local(element.layout)};
}

// The element of a driver view: one driver when its subtype is scalar, else its leaves.
LoweringResult<util::Unit> visit_element(FunctionLowering& lowering, EntityRef at,
                                         mir::CompositeSource element, EntityRef subtype,
                                         const DriverVisit& visit) {
  if (composites::is_composite_type(lowering, subtype))
    return for_each_driver(lowering, at, element, subtype, visit);
  mir::LocalIndex driver = lowering.new_local();
  lowering.push(mir::ins::Load{element.base, mir::AccessType::U32, driver});
  visit(ScalarValue::local(driver));
  return util::Unit{};
}

// Every element of a driver view of `dimensions` index dimensions, from left to right; an element of an
// outer dimension is the view of the dimensions after it.
LoweringResult<util::Unit> visit_array(FunctionLowering& lowering, EntityRef at, mir::CompositeSource drivers,
                                       EntityRef element, std::size_t dimensions, const DriverVisit& visit) {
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
  auto done = dimensions > 1 ? visit_array(lowering, at, part, element, dimensions - 1, visit)
                             : visit_element(lowering, at, part, element, visit);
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

}  // namespace

LoweringResult<util::Unit> for_each_driver(FunctionLowering& lowering, EntityRef at,
                                           mir::CompositeSource drivers, EntityRef type,
                                           const DriverVisit& visit) {
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  if (!shape) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape)) {
    for (std::uint32_t i = 0; i < record->elements.size(); ++i)
      if (auto done =
              visit_element(lowering, at, element_at(lowering, drivers, word(i)), record->elements[i], visit);
          !done)
        return done;
    return util::Unit{};
  }
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr || array->dimensions == 0)
    return util::Err{lowering.not_supported(at, "drivers of signals of this type")};
  return visit_array(lowering, at, drivers, array->element, array->dimensions, visit);
}

}  // namespace lowering::signals
