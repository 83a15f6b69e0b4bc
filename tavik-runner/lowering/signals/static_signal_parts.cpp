// Parts of a whole vector signal with static bounds: ID views and elements at lowering-time offsets.
#include "lowering/signals/static_signal_parts.h"

#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/values/static_values.h"
#include "memory/segmented_address.h"
#include "mir/layouts/queries.h"

namespace lowering::signals {

namespace ml = mir::layouts;

std::optional<CompositeSignal> whole_composite_signal(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  if (lowering.kind != FunctionLowering::Kind::Process || !lowering.process.is_set() ||
      lowering.elaboration_mode)
    return std::nullopt;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || expressions::resolved_subprogram(lowering, name).is_set()) return std::nullopt;
  if (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName)
    return std::nullopt;
  if (environment::object_alias(store, name).is_set()) return std::nullopt;
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set() || lowering.bindings.contains(declaration)) return std::nullopt;
  return composite_signal_of_name(lowering, name);
}

namespace {

// A whole elaborated vector signal: its ID view, one 4-byte ID per element from the left, and the static
// layout of its values, with that layout's address.
struct VectorSignal {
  mir::CompositeSource ids;
  ml::ArrayLayout values;
  ScalarValue value_layout = ScalarValue::immediate(0);
};

std::optional<VectorSignal> vector_signal(FunctionLowering& lowering, EntityRef name) {
  std::optional<CompositeSignal> signal = whole_composite_signal(lowering, name);
  if (!signal) return std::nullopt;
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, signal->value_layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> element =
      composites::static_layout(lowering.context, ScalarValue::immediate(array->inner_layout));
  if (!element || (!std::holds_alternative<ml::DiscreteLayout>(*element) &&
                   !std::holds_alternative<ml::FpLayout>(*element)))
    return std::nullopt;
  return VectorSignal{signal->ids, *array, signal->value_layout};
}

std::optional<std::int64_t> bound_number(const vhdl_analyzer::ScalarValue& bound) {
  if (bound.is(vhdl_analyzer::ScalarKind::Integer)) return bound.number();
  if (bound.is(vhdl_analyzer::ScalarKind::Enumeration)) return std::int64_t{bound.position};
  return std::nullopt;
}

// The place of `index` counted from the signal's left element, when the index lies inside its bounds.
std::optional<std::uint32_t> offset_of(const ml::ArrayLayout& values, std::int64_t index) {
  bool inside = values.ascending() ? values.left <= index && index <= values.right
                                   : values.right <= index && index <= values.left;
  if (!inside) return std::nullopt;
  return static_cast<std::uint32_t>(values.ascending() ? index - values.left : values.left - index);
}

// The address of the ID of the element `offset` places from the left.
ScalarValue id_place(FunctionLowering& lowering, const VectorSignal& signal, std::uint32_t offset) {
  if (offset == 0) return signal.ids.base;
  mir::LocalIndex place = lowering.new_local();
  lowering.push(
      mir::ins::OffsetPointer{signal.ids.base, ScalarValue::immediate(std::uint64_t{offset} * 4), place});
  return ScalarValue::local(place);
}

}  // namespace

LoweringResult<std::optional<StaticSignalVector>> static_signal_vector(FunctionLowering& lowering,
                                                                       EntityRef name) {
  using Answer = std::optional<StaticSignalVector>;
  environment::NodeStore& store = lowering.context.store;
  std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(store, name);
  std::optional<VectorSignal> signal = vector_signal(lowering, slice ? slice->first : name);
  if (!signal) return Answer{};
  if (!slice) {
    return Answer{StaticSignalVector{signal->ids, 0, ml::array_length(signal->values), signal->ids.layout,
                                     signal->values.inner_layout}};
  }
  std::optional<vhdl_analyzer::RangeBounds> range = layouts::static_range(store, slice->second);
  if (!range || range->ascending() != signal->values.ascending()) return Answer{};
  std::optional<std::int64_t> left = bound_number(range->left);
  std::optional<std::int64_t> right = bound_number(range->right);
  if (!left || !right) return Answer{};
  std::optional<std::uint32_t> first = offset_of(signal->values, *left);
  std::optional<std::uint32_t> last = offset_of(signal->values, *right);
  if (!first || !last || *last < *first) return Answer{};
  const std::uint64_t id_layout =
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id));
  auto layout =
      composites::place_array_layout(lowering.context, id_layout, *left, *right, range->ascending());
  if (!layout) return util::Err{std::move(layout).error()};
  return Answer{StaticSignalVector{signal->ids, *first, *last - *first + 1, ScalarValue::immediate(*layout),
                                   signal->values.inner_layout}};
}

mir::CompositeSource signal_vector_view(FunctionLowering& lowering, const StaticSignalVector& vector) {
  return mir::CompositeSource{id_place(lowering, VectorSignal{vector.signal_ids, {}, {}}, vector.offset),
                              vector.id_layout};
}

std::optional<SignalVectorPart> signal_vector_part(FunctionLowering& lowering, EntityRef name) {
  std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(lowering.context.store, name);
  std::optional<VectorSignal> signal = vector_signal(lowering, slice ? slice->first : name);
  if (!signal) return std::nullopt;
  EntityRef declaration = composite_signal_root(lowering, name);
  // Bounds that read the signal itself are read from its value (see part_reads_its_signal).
  if (!declaration.is_set() || (slice && part_reads_its_signal(lowering, name, declaration)))
    return std::nullopt;
  return SignalVectorPart{name, declaration, CompositeSignal{signal->ids, signal->value_layout},
                          signal->values.inner_layout, slice.has_value()};
}

LoweringResult<mir::CompositeSource> signal_vector_part_view(FunctionLowering& lowering,
                                                             const SignalVectorPart& part) {
  if (!part.slice) return part.signal.ids;
  auto ids = viewed_part(lowering, part.name, part.declaration, part.signal.ids);
  if (!ids) return util::Err{std::move(ids).error()};
  if (ids->scalar) return util::Err{lowering.error_at(part.name, "a signal part of an array type is scalar")};
  return ids->place;
}

LoweringResult<std::optional<mir::CompositeSource>> static_signal_slice(FunctionLowering& lowering,
                                                                        EntityRef name) {
  if (!environment::slice_of(lowering.context.store, name)) return std::optional<mir::CompositeSource>{};
  auto vector = static_signal_vector(lowering, name);
  if (!vector) return util::Err{std::move(vector).error()};
  if (!*vector) return std::optional<mir::CompositeSource>{};
  return std::optional<mir::CompositeSource>{signal_vector_view(lowering, **vector)};
}

std::optional<ScalarValue> static_signal_element(FunctionLowering& lowering, EntityRef name,
                                                 std::uint64_t element_layout) {
  environment::NodeStore& store = lowering.context.store;
  std::optional<environment::Indexing> indexing = environment::indexing_of(store, name);
  if (!indexing || indexing->indexes.size() != 1) return std::nullopt;
  std::optional<VectorSignal> signal = vector_signal(lowering, indexing->prefix);
  if (!signal || signal->values.inner_layout != element_layout) return std::nullopt;
  std::optional<std::uint64_t> index = values::static_scalar(store, indexing->indexes[0]);
  if (!index) return std::nullopt;
  std::optional<std::uint32_t> offset = offset_of(signal->values, static_cast<std::int64_t>(*index));
  if (!offset) return std::nullopt;
  mir::LocalIndex id = lowering.new_local();
  lowering.push(mir::ins::Load{id_place(lowering, *signal, *offset), mir::AccessType::U32, id});
  mir::LocalIndex value = lowering.new_local();
  lowering.push(
      mir::ins::SignalPropertyScalar{ScalarValue::local(id), mir::SignalPropertyKind::Value, value});
  return ScalarValue::local(value);
}

}  // namespace lowering::signals
