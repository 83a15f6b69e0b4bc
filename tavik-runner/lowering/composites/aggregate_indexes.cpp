// Index arithmetic of array aggregates.
#include "lowering/composites/aggregate_indexes.h"

#include "lowering/composites/layouts.h"
#include "mir/layouts/queries.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

}  // namespace

// The place of element `index` of an array place; folded to an offset for a static layout and a constant
// index inside its range. The element of an array of static layout has the static element layout.
mir::CompositeSource array_element(FunctionLowering& lowering, mir::CompositeSource array,
                                   ScalarValue index) {
  std::optional<ml::LayoutHeader> header = static_layout(lowering.context, array.layout);
  const auto* body = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (body != nullptr && index.is_immediate()) {
    auto at = static_cast<std::int64_t>(index.immediate_word());
    std::int64_t offset = body->ascending() ? at - body->left : body->left - at;
    if (offset >= 0 && static_cast<std::uint64_t>(offset) < ml::array_length(*body)) {
      std::int64_t stride = body->stride < 0 ? -body->stride : body->stride;
      if (offset == 0) return mir::CompositeSource{array.base, word(body->inner_layout)};
      mir::LocalIndex address = lowering.new_local();
      lowering.push(
          mir::ins::OffsetPointer{array.base, word(static_cast<std::uint64_t>(offset * stride)), address});
      return mir::CompositeSource{ScalarValue::local(address), word(body->inner_layout)};
    }
  }
  mir::CompositeTarget result{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::IndexLookup{array, index, lowering.site(), result});
  ScalarValue layout = body != nullptr ? word(body->inner_layout) : ScalarValue::local(result.layout);
  return mir::CompositeSource{ScalarValue::local(result.base), layout};
}

// The index `k` positions from the left bound of the layout.
ScalarValue position_index(FunctionLowering& lowering, ScalarValue layout, std::uint64_t k) {
  ScalarValue left = array_attribute(lowering, layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, layout, mir::ArrayAttributeKind::Ascending);
  if (left.is_immediate() && ascending.is_immediate())
    return word(ascending.immediate_word() != 0 ? left.immediate_word() + k : left.immediate_word() - k);
  // left + k for an ascending range, left - k for a descending one: left + k * (2 * ascending - 1).
  ScalarValue twice =
      expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, ascending, ascending);
  ScalarValue sign = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, twice, word(1));
  ScalarValue step = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMul, sign, word(k));
  return expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, left, step);
}

// The index `k` positions from the left bound of the layout, for a count known only at run time too.
ScalarValue offset_index(FunctionLowering& lowering, ScalarValue layout, ScalarValue k) {
  if (k.is_immediate()) return position_index(lowering, layout, k.immediate_word());
  using P = mir::Predefined2sTo1s;
  ScalarValue left = array_attribute(lowering, layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, layout, mir::ArrayAttributeKind::Ascending);
  if (ascending.is_immediate())
    return expressions::push_binary(
        lowering, ascending.immediate_word() != 0 ? P::IntegerPlus : P::IntegerMinus, left, k);
  ScalarValue twice = expressions::push_binary(lowering, P::IntegerPlus, ascending, ascending);
  ScalarValue sign = expressions::push_binary(lowering, P::IntegerMinus, twice, word(1));
  ScalarValue step = expressions::push_binary(lowering, P::IntegerMul, sign, k);
  return expressions::push_binary(lowering, P::IntegerPlus, left, step);
}

// a + b, folded for constants.
ScalarValue add_scalars(FunctionLowering& lowering, ScalarValue a, ScalarValue b) {
  if (a.is_immediate() && b.is_immediate()) return word(a.immediate_word() + b.immediate_word());
  if (b.is_immediate() && b.immediate_word() == 0) return a;
  if (a.is_immediate() && a.immediate_word() == 0) return b;
  return expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, a, b);
}

// The number of indexes from `left` to `right` in the direction: 0 or less for a null range.
ScalarValue range_count(FunctionLowering& lowering, ScalarValue left, ScalarValue right,
                        ScalarValue ascending) {
  using P = mir::Predefined2sTo1s;
  if (left.is_immediate() && right.is_immediate() && ascending.is_immediate()) {
    auto l = static_cast<std::int64_t>(left.immediate_word());
    auto r = static_cast<std::int64_t>(right.immediate_word());
    return word(static_cast<std::uint64_t>((ascending.immediate_word() != 0 ? r - l : l - r) + 1));
  }
  ScalarValue distance;
  if (ascending.is_immediate()) {
    distance = ascending.immediate_word() != 0
                   ? expressions::push_binary(lowering, P::IntegerMinus, right, left)
                   : expressions::push_binary(lowering, P::IntegerMinus, left, right);
  } else {
    // (right - left) * (2 * ascending - 1)
    ScalarValue twice = expressions::push_binary(lowering, P::IntegerPlus, ascending, ascending);
    ScalarValue sign = expressions::push_binary(lowering, P::IntegerMinus, twice, word(1));
    distance = expressions::push_binary(
        lowering, P::IntegerMul, expressions::push_binary(lowering, P::IntegerMinus, right, left), sign);
  }
  return expressions::push_binary(lowering, P::IntegerPlus, distance, word(1));
}

// A length check of the layout against the number of elements an aggregate gives.
void check_count(FunctionLowering& lowering, ScalarValue layout, ScalarValue count) {
  ScalarValue length = array_attribute(lowering, layout, mir::ArrayAttributeKind::Length);
  if (length.is_immediate() && count.is_immediate()) {
    if (length.immediate_word() != count.immediate_word())
      lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::LengthMismatch});
    return;
  }
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::LengthMismatch});
  lowering.builder.replace(skip, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, false, length,
                                                      count, lowering.new_local(), lowering.next_id()});
}

}  // namespace lowering::composites
