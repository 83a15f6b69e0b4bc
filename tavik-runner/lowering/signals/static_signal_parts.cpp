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

namespace {

namespace ml = mir::layouts;

// A whole elaborated vector signal: its ID view, one 4-byte ID per element from the left, and the static
// layout of its values.
struct VectorSignal {
  mir::CompositeSource ids;
  ml::ArrayLayout values;
};

std::optional<VectorSignal> vector_signal(FunctionLowering& lowering, EntityRef name) {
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
  std::optional<CompositeSignal> signal = composite_signal_of_name(lowering, name);
  if (!signal) return std::nullopt;
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, signal->value_layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> element =
      composites::static_layout(lowering.context, ScalarValue::immediate(array->inner_layout));
  if (!element || (!std::holds_alternative<ml::DiscreteLayout>(*element) &&
                   !std::holds_alternative<ml::FpLayout>(*element)))
    return std::nullopt;
  return VectorSignal{signal->ids, *array};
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

LoweringResult<std::optional<mir::CompositeSource>> static_signal_slice(FunctionLowering& lowering,
                                                                        EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(store, name);
  if (!slice) return std::optional<mir::CompositeSource>{};
  std::optional<VectorSignal> signal = vector_signal(lowering, slice->first);
  if (!signal) return std::optional<mir::CompositeSource>{};
  std::optional<vhdl_analyzer::RangeBounds> range = layouts::static_range(store, slice->second);
  if (!range || range->ascending() != signal->values.ascending())
    return std::optional<mir::CompositeSource>{};
  std::optional<std::int64_t> left = bound_number(range->left);
  std::optional<std::int64_t> right = bound_number(range->right);
  if (!left || !right) return std::optional<mir::CompositeSource>{};
  std::optional<std::uint32_t> first = offset_of(signal->values, *left);
  std::optional<std::uint32_t> last = offset_of(signal->values, *right);
  if (!first || !last || *last < *first) return std::optional<mir::CompositeSource>{};
  const std::uint64_t id_layout =
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id));
  auto layout =
      composites::place_array_layout(lowering.context, id_layout, *left, *right, range->ascending());
  if (!layout) return util::Err{std::move(layout).error()};
  return std::optional<mir::CompositeSource>{
      mir::CompositeSource{id_place(lowering, *signal, *first), ScalarValue::immediate(*layout)}};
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
