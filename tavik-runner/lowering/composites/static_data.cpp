// Static composite values on the read-only heap.
#include "lowering/composites/static_data.h"

#include <cstring>
#include <vector>

#include "lowering/composites/aggregate_indexes.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/queries.h"
#include "util/fatal.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;

const std::byte* layout_record(LoweringContext& context, std::uint64_t layout) {
  return context.module.read_only_heap.base() + ml::offset_of(layout);
}

bool discrete_within(const ml::DiscreteLayout& layout, std::uint64_t word) {
  auto v = static_cast<std::int64_t>(word);
  std::int64_t low = layout.ascending ? layout.left : layout.right;
  std::int64_t high = layout.ascending ? layout.right : layout.left;
  return low <= v && v <= high;
}

bool fp_within(const ml::FpLayout& layout, std::uint64_t word) {
  double v = 0;
  std::memcpy(&v, &word, sizeof v);
  double low = layout.ascending ? layout.left : layout.right;
  double high = layout.ascending ? layout.right : layout.left;
  return low <= v && v <= high;
}

}  // namespace

bool write_static_value(LoweringContext& context, const vhdl_analyzer::StaticValue& value,
                        std::uint64_t layout, std::byte* at, OutOfBounds* outside) {
  const std::byte* record = layout_record(context, layout);
  ml::LayoutHeader header = ml::read_layout(record);
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header)) {
    if (!value.is_scalar()) return false;
    std::uint64_t word = values::scalar_word(value.scalar());
    if (outside != nullptr && !discrete_within(*discrete, word)) {
      *outside = OutOfBounds{word, layout};
      return false;
    }
    static constexpr std::size_t WIDTH[] = {1, 1, 2, 2, 4, 4, 8};
    std::memcpy(at, &word, WIDTH[static_cast<std::uint32_t>(discrete->access_type)]);
    return true;
  }
  if (const auto* fp = std::get_if<ml::FpLayout>(&header)) {
    if (!value.is_scalar()) return false;
    std::uint64_t word = values::scalar_word(value.scalar());
    if (outside != nullptr && !fp_within(*fp, word)) {
      *outside = OutOfBounds{word, layout};
      return false;
    }
    std::memcpy(at, &word, 8);
    return true;
  }
  if (const auto* array = std::get_if<ml::ArrayLayout>(&header)) {
    if (!value.is_array() || value.size() != ml::array_length(*array)) return false;
    std::uint64_t stride = array->stride < 0 ? static_cast<std::uint64_t>(-array->stride)
                                             : static_cast<std::uint64_t>(array->stride);
    std::span<const vhdl_analyzer::StaticValue> elements = value.elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (!write_static_value(context, elements[i], array->inner_layout, at + i * stride, outside))
        return false;
    return true;
  }
  const auto& fields = std::get<ml::RecordLayoutHeader>(header);
  if (!value.is_record() || value.size() != fields.num_fields) return false;
  for (std::uint32_t i = 0; i < fields.num_fields; ++i) {
    ml::RecordField field = ml::read_field(record, i);
    // The layout record may move when the heap grows; read the field before writing.
    if (!write_static_value(context, value.elements()[i], field.layout, at + field.offset, outside))
      return false;
  }
  return true;
}

namespace {

// The right bound of a literal with more elements than its index subtype holds fails the subtype check
// where the literal is evaluated, as a right bound known only at run time does.
LoweringResult<util::Unit> check_right_bound(FunctionLowering& lowering, EntityRef array_type,
                                             std::int64_t right, EntityRef at) {
  auto index_layout = index_subtype_layout(lowering, array_type, at, 0);
  if (!index_layout) return util::Err{std::move(index_layout).error()};
  lowering.push(mir::ins::CheckSubtype{ScalarValue::immediate(static_cast<std::uint64_t>(right)),
                                       *index_layout, lowering.site()});
  return util::Unit{};
}

// The right bound of a null literal is the predecessor of its left bound, or, where the left bound has
// none (the first enumeration literal, the lowest integer a layout holds), the null range runs from its
// successor back to it, so that both bounds stay values of the index type.
LoweringResult<std::int64_t> null_literal_left(FunctionLowering& lowering, EntityRef array_type,
                                               const vhdl_analyzer::RangeBounds& bounds, EntityRef at) {
  auto left = static_cast<std::int64_t>(values::scalar_word(bounds.left));
  std::int64_t step = bounds.ascending() ? 1 : -1;
  std::int64_t low = INT32_MIN;
  std::int64_t high = INT32_MAX;
  if (bounds.left.kind == vhdl_analyzer::ScalarKind::Enumeration) {
    vhdl_analyzer::Context& context = lowering.context.store.context();
    auto index_subtype = layouts::array_index_subtype(lowering.context.store, array_type, 0);
    if (!index_subtype.ok())
      return util::Err{lowering.error_at(at, std::move(index_subtype).error().message)};
    vhdl_analyzer::Evaluator evaluator(context);
    std::optional<vhdl_analyzer::RangeBounds> type_bounds =
        vhdl_analyzer::subtype_bounds(evaluator, vhdl_analyzer::base_type(context, *index_subtype), 0);
    if (!type_bounds)
      return util::Err{lowering.not_supported(at, "literals of arrays whose index subtype is not static")};
    low = static_cast<std::int64_t>(values::scalar_word(type_bounds->low()));
    high = static_cast<std::int64_t>(values::scalar_word(type_bounds->high()));
  }
  if (left - step >= low && left - step <= high) return left;
  if (left + step < low || left + step > high)
    return util::Err{lowering.error_at(at, "null literal whose index type has one value")};
  return left + step;
}

// The layout of a literal whose index subtype has bounds known only at run time: from the left bound of that
// subtype, in its direction, the right bound of a literal that is not null checked against it.
LoweringResult<ScalarValue> run_time_literal_layout(FunctionLowering& lowering, EntityRef array_type,
                                                    std::uint64_t count, ScalarValue element, EntityRef at) {
  auto index = index_subtype_layout(lowering, array_type, at, 0);
  if (!index) return index;
  ScalarValue left = array_attribute(lowering, *index, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, *index, mir::ArrayAttributeKind::Ascending);
  ScalarValue right = position_index(lowering, *index, count - 1);
  if (count > 0) lowering.push(mir::ins::CheckSubtype{right, *index, lowering.site()});
  return push_array_layout(lowering, element, left, right, ascending, false);
}

}  // namespace

bool fits_static_layout(LoweringContext& context, const vhdl_analyzer::StaticValue& value,
                        std::uint64_t layout) {
  const std::byte* record = layout_record(context, layout);
  ml::LayoutHeader header = ml::read_layout(record);
  if (std::holds_alternative<ml::DiscreteLayout>(header) || std::holds_alternative<ml::FpLayout>(header))
    return value.is_scalar();
  if (const auto* array = std::get_if<ml::ArrayLayout>(&header)) {
    if (!value.is_array() || value.size() != ml::array_length(*array)) return false;
    for (const vhdl_analyzer::StaticValue& element : value.elements())
      if (!fits_static_layout(context, element, array->inner_layout)) return false;
    return true;
  }
  const auto& fields = std::get<ml::RecordLayoutHeader>(header);
  if (!value.is_record() || value.size() != fields.num_fields) return false;
  for (std::uint32_t i = 0; i < fields.num_fields; ++i)
    if (!fits_static_layout(context, value.elements()[i], ml::read_field(record, i).layout)) return false;
  return true;
}

bool within_index_bounds(const vhdl_analyzer::RangeBounds& bounds, std::int64_t index) {
  auto low = static_cast<std::int64_t>(values::scalar_word(bounds.low()));
  auto high = static_cast<std::int64_t>(values::scalar_word(bounds.high()));
  return low <= index && index <= high;
}

LoweringResult<mir::CompositeSource> place_static_value(FunctionLowering& lowering,
                                                        const vhdl_analyzer::StaticValue& value,
                                                        ScalarValue layout, EntityRef at) {
  // A layout built at run time has no bytes to write here; `place_literal` places literals under one.
  if (!layout.is_immediate())
    return util::Err{lowering.not_supported(at, "literals of arrays whose index subtype is not static")};
  ScalarValue size = layout_size(lowering, layout);
  std::vector<std::byte> bytes(size.immediate_word());
  if (!write_static_value(lowering.context, value, layout.immediate_word(), bytes.data(), nullptr))
    return util::Err{lowering.error_at(at, "a static value does not fit its layout")};
  auto place = lowering.context.module.read_only_heap.allocate(bytes.empty() ? 1 : bytes.size(), 3);
  if (!place) return util::Err{LoweringError{runtime::module::OtherError{"out of memory"}}};
  if (!bytes.empty()) std::memcpy(place->pointer, bytes.data(), bytes.size());
  return mir::CompositeSource{ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, place->offset)),
                              layout};
}

std::optional<vhdl_analyzer::RangeBounds> static_index_range(FunctionLowering& lowering, EntityRef array_type,
                                                             std::uint32_t dimension) {
  vhdl_analyzer::Context& context = lowering.context.store.context();
  auto index_subtype = layouts::array_index_subtype(lowering.context.store, array_type, dimension);
  EntityRef index = index_subtype.ok() ? *index_subtype : EntityRef{};
  if (!index.is_set()) return std::nullopt;
  vhdl_analyzer::Evaluator evaluator(context);
  std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::subtype_bounds(evaluator, index, 0);
  // The index subtype of a constrained array type may be the range of its definition.
  if (!bounds) bounds = vhdl_analyzer::range_node_bounds(evaluator, index, 0);
  return bounds;
}

LoweringResult<ScalarValue> index_subtype_layout(FunctionLowering& lowering, EntityRef array_type,
                                                 EntityRef at, std::uint32_t dimension) {
  auto index_subtype = layouts::array_index_subtype(lowering.context.store, array_type, dimension);
  if (!index_subtype.ok()) return util::Err{lowering.error_at(at, std::move(index_subtype).error().message)};
  auto layout = subtype_layout(lowering, environment::substitute(*index_subtype), at, false);
  if (!layout) return util::Err{std::move(layout).error()};
  return layout->layout;
}

LoweringResult<ScalarValue> literal_layout(FunctionLowering& lowering, EntityRef array_type,
                                           std::uint64_t count, EntityRef at,
                                           std::optional<ScalarValue> given_element) {
  EntityRef element = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), array_type);
  if (!element.is_set())
    return util::Err{lowering.not_supported(at, "literals of arrays whose index subtype is not static")};
  if (count > 0x7FFFFFFFu)
    return util::Err{LoweringError{runtime::module::OtherError{"literal is too long"}}};
  std::optional<ScalarValue> element_layout = given_element;
  if (!element_layout) {
    auto own = subtype_layout(lowering, environment::substitute(element), at, false);
    if (!own) return util::Err{std::move(own).error()};
    if (own->open)
      return util::Err{lowering.not_supported(at, "literals of arrays of unconstrained elements")};
    element_layout = own->layout;
  }
  std::optional<vhdl_analyzer::RangeBounds> bounds = static_index_range(lowering, array_type, 0);
  if (!bounds) return run_time_literal_layout(lowering, array_type, count, *element_layout, at);
  auto left = static_cast<std::int64_t>(values::scalar_word(bounds->left));
  if (count == 0) {
    auto null_left = null_literal_left(lowering, array_type, *bounds, at);
    if (!null_left) return util::Err{std::move(null_left).error()};
    left = *null_left;
  }
  auto span = static_cast<std::int64_t>(count) - 1;
  std::int64_t right = bounds->ascending() ? left + span : left - span;
  if (count > 0 && !within_index_bounds(*bounds, right))
    if (auto checked = check_right_bound(lowering, array_type, right, at); !checked)
      return util::Err{std::move(checked).error()};
  if (!element_layout->is_immediate())
    return push_array_layout(lowering, *element_layout,
                             ScalarValue::immediate(static_cast<std::uint64_t>(left)),
                             ScalarValue::immediate(static_cast<std::uint64_t>(right)),
                             ScalarValue::immediate(bounds->ascending() ? 1 : 0), false);
  auto placed = place_array_layout(lowering.context, element_layout->immediate_word(), left, right,
                                   bounds->ascending());
  if (!placed) return util::Err{std::move(placed).error()};
  return ScalarValue::immediate(*placed);
}

LoweringResult<mir::CompositeSource> place_literal(FunctionLowering& lowering,
                                                   const vhdl_analyzer::StaticValue& value,
                                                   EntityRef array_type, EntityRef at) {
  TAVIK_ASSERT(value.is_array(), "a literal's value is an array");
  EntityRef element = vhdl_analyzer::element_subtype_of(lowering.context.store.context(), array_type);
  auto element_layout = subtype_layout(lowering, environment::substitute(element), at, false);
  if (!element_layout) return util::Err{std::move(element_layout).error()};
  if (element_layout->open || !element_layout->layout.is_immediate())
    return util::Err{
        lowering.not_supported(at, "literals of arrays whose elements' range is known only at run time")};
  auto layout = literal_layout(lowering, array_type, value.size(), at, element_layout->layout);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->is_immediate()) return place_static_value(lowering, value, *layout, at);
  // The elements lie from the left bound on whatever the bounds, so a layout of the same length and element
  // places them.
  auto length = static_cast<std::int64_t>(value.size());
  auto stand_in =
      place_array_layout(lowering.context, element_layout->layout.immediate_word(), 0, length - 1, true);
  if (!stand_in) return util::Err{std::move(stand_in).error()};
  auto placed = place_static_value(lowering, value, ScalarValue::immediate(*stand_in), at);
  if (!placed) return placed;
  return mir::CompositeSource{placed->base, *layout};
}

}  // namespace lowering::composites
