// Index arithmetic of array aggregates: element places, indexes counted from a bound, counts of ranges,
// length checks and loops over index ranges.
#pragma once

#include <cstdint>

#include "lowering/context/function_lowering.h"
#include "lowering/expressions/operators.h"
#include "mir/operands.h"

namespace lowering::composites {

// The place of element `index` of an array place; folded to an offset for a static layout and a constant
// index inside its range.
mir::CompositeSource array_element(FunctionLowering& lowering, mir::CompositeSource array, ScalarValue index);

// The index `k` positions from the left bound of the layout.
ScalarValue position_index(FunctionLowering& lowering, ScalarValue layout, std::uint64_t k);

// The index `k` positions from the left bound of the layout, for a count known only at run time too.
ScalarValue offset_index(FunctionLowering& lowering, ScalarValue layout, ScalarValue k);

// a + b, folded for constants.
ScalarValue add_scalars(FunctionLowering& lowering, ScalarValue a, ScalarValue b);

// The number of indexes from `left` to `right` in the direction: 0 or less for a null range.
ScalarValue range_count(FunctionLowering& lowering, ScalarValue left, ScalarValue right,
                        ScalarValue ascending);

// A length check of the layout against the number of elements an aggregate gives.
void check_count(FunctionLowering& lowering, ScalarValue layout, ScalarValue count);

// A loop that runs the body for `count` indexes from `left` on, one step in the direction that `ascending`
// gives each time; a count of 0 or less runs nothing.
template <typename Body>
LoweringResult<util::Unit> each_index(FunctionLowering& lowering, ScalarValue left, ScalarValue ascending,
                                      ScalarValue count, Body&& body) {
  if (count.is_immediate() && static_cast<std::int64_t>(count.immediate_word()) <= 0) return util::Unit{};
  ScalarValue step;
  if (ascending.is_immediate()) {
    step = ScalarValue::immediate(ascending.immediate_word() != 0 ? 1 : ~std::uint64_t{0});
  } else {
    ScalarValue twice =
        expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, ascending, ascending);
    step = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, twice,
                                    ScalarValue::immediate(1));
  }
  mir::LocalIndex counter = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{ScalarValue::immediate(0), counter});
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{left, index});
  mir::InstructionId head = lowering.next_id();
  mir::InstructionId leave = lowering.push(mir::ins::Invalid{});
  LoweringResult<util::Unit> done = body(ScalarValue::local(index), ScalarValue::local(counter));
  if (!done) return done;
  lowering.push(mir::ins::CallPredefined2sTo1s{
      mir::Predefined2sTo1s::IntegerPlus, ScalarValue::local(counter), ScalarValue::immediate(1), counter});
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, ScalarValue::local(index),
                                               step, index});
  lowering.push(mir::ins::Jump{head});
  lowering.builder.replace(leave, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerGreaterEqual, false,
                                                       ScalarValue::local(counter), count,
                                                       lowering.new_local(), lowering.next_id()});
  return util::Unit{};
}

}  // namespace lowering::composites
