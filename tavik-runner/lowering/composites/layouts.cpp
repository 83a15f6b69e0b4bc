// Layouts of subtypes and what lowering reads from layout operands.
#include "lowering/composites/layouts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "design/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/elaborated_layouts.h"
#include "lowering/layouts/resolution_queries.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/processes/signal_subtype_layouts.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/folded_bounds.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using vhdl_ast::NodeKind;

LoweringError out_of_memory() { return runtime::module::OtherError{"out of memory"}; }

std::uint64_t read_only_address(std::uint64_t offset) {
  return ml::make_address(ml::REGION_READ_ONLY, offset);
}

// A layout record placed on the read-only heap, with room for `fields` record fields.
LoweringResult<std::pair<std::byte*, std::uint64_t>> place_record(LoweringContext& context,
                                                                  std::uint32_t fields) {
  auto place =
      context.module.read_only_heap.allocate(ml::LAYOUT_RECORD_BYTES + ml::RECORD_FIELD_BYTES * fields, 3);
  if (!place) return util::Err{out_of_memory()};
  return std::pair{place->pointer, read_only_address(place->offset)};
}

// A composite layout record, with its field table, on the read-only heap: one record per content, so that
// the layouts of one shape made for different subtype nodes are one record, which the checks and copies at
// run time find the same by its address.
LoweringResult<std::uint64_t> place_shared(LoweringContext& context, std::span<const std::byte> bytes) {
  std::string key(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto found = context.shared_layouts.find(key); found != context.shared_layouts.end())
    return found->second;
  auto place = context.module.read_only_heap.allocate(bytes.size(), 3);
  if (!place) return util::Err{out_of_memory()};
  std::memcpy(place->pointer, bytes.data(), bytes.size());
  std::uint64_t address = read_only_address(place->offset);
  context.shared_layouts.emplace(std::move(key), address);
  return address;
}

std::uint64_t round_up(std::uint64_t value, std::uint8_t exponent) {
  std::uint64_t mask = (std::uint64_t{1} << exponent) - 1;
  return (value + mask) & ~mask;
}

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

struct StaticLayout {
  std::uint64_t address = 0;
  std::uint64_t size = 0;
  std::uint8_t alignment = 0;
};

LoweringResult<std::optional<StaticLayout>> static_subtype_layout(FunctionLowering& lowering,
                                                                  EntityRef subtype, EntityRef at);

LoweringResult<std::optional<StaticLayout>> static_dimension_layout(FunctionLowering& lowering,
                                                                    EntityRef range,
                                                                    StaticLayout element_layout);

LoweringResult<std::optional<StaticLayout>> static_array_layout(FunctionLowering& lowering, EntityRef subtype,
                                                                const layouts::shape::Array& array,
                                                                EntityRef at) {
  if (array.constraints.size() != array.dimensions || array.dimensions == 0)
    return std::optional<StaticLayout>{};
  auto element = static_subtype_layout(lowering, array.element, at);
  if (!element || !*element) return element;
  // An array of several dimensions is an array of arrays: the last dimension innermost.
  StaticLayout layout = **element;
  for (std::size_t d = array.dimensions; d-- > 0;) {
    auto dimension = static_dimension_layout(lowering, array.constraints[d], layout);
    if (!dimension || !*dimension) return dimension;
    layout = **dimension;
  }
  (void)subtype;
  return std::optional<StaticLayout>{layout};
}

// The layout of one array dimension over an element of `size` bytes at `element`, with its element count;
// none for bounds outside 32 bits or more elements than a layout counts in 32 bits.
struct DimensionBody {
  ml::ArrayLayout layout;
  std::uint64_t length = 0;
};
std::optional<DimensionBody> dimension_body(std::int64_t left, std::int64_t right, bool ascending,
                                            std::uint64_t element, std::uint64_t size) {
  if (left < INT32_MIN || left > INT32_MAX || right < INT32_MIN || right > INT32_MAX) return std::nullopt;
  std::uint64_t length = 0;
  if (ascending ? left <= right : right <= left)
    length = static_cast<std::uint64_t>(ascending ? right - left : left - right) + 1;
  if (length > 0xFFFFFFFF) return std::nullopt;
  DimensionBody body;
  body.layout.left = static_cast<std::int32_t>(left);
  body.layout.right = static_cast<std::int32_t>(right);
  body.layout.stride = ascending ? static_cast<std::int64_t>(size) : -static_cast<std::int64_t>(size);
  body.layout.size_direction = length * size * 2 + (ascending ? 1 : 0);
  body.layout.inner_layout = element;
  body.length = length;
  return body;
}
std::optional<DimensionBody> dimension_body(const vhdl_analyzer::RangeBounds& bounds, std::uint64_t element,
                                            std::uint64_t size) {
  return dimension_body(static_cast<std::int64_t>(values::scalar_word(bounds.left)),
                        static_cast<std::int64_t>(values::scalar_word(bounds.right)), bounds.ascending(),
                        element, size);
}

// One dimension of a static array layout over the static layout of what it holds.
LoweringResult<std::optional<StaticLayout>> static_dimension_layout(FunctionLowering& lowering,
                                                                    EntityRef range,
                                                                    StaticLayout element_layout) {
  vhdl_analyzer::Evaluator evaluator(lowering.context.store.context());
  std::optional<vhdl_analyzer::RangeBounds> bounds =
      vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(range), 0);
  if (!bounds) return std::optional<StaticLayout>{};
  // A longer array fails its check when built at run time.
  std::optional<DimensionBody> body = dimension_body(*bounds, element_layout.address, element_layout.size);
  if (!body) return std::optional<StaticLayout>{};
  if (element_layout.size != 0 && body->length > (std::uint64_t{1} << 40) / element_layout.size)
    return util::Err{LoweringError{runtime::module::OtherError{"composite local is too large"}}};
  auto placed = place_array_body(lowering.context, body->layout);
  if (!placed) return util::Err{std::move(placed).error()};
  return std::optional<StaticLayout>{
      StaticLayout{*placed, body->length * element_layout.size, element_layout.alignment}};
}

// Whether every scalar range of the static layout at `address` is not null, at its top, in its records (as
// their marks say) and below its non-empty arrays.
bool admits_values(LoweringContext& context, std::uint64_t address) {
  if (ml::region_of(address) != ml::REGION_READ_ONLY) return false;
  const std::byte* record = context.module.read_only_heap.base() + ml::offset_of(address);
  if (ml::layout_kind_word(record) == static_cast<std::uint32_t>(ml::LayoutKind::Record))
    return ml::record_admits_values(record);
  const ml::LayoutHeader header = ml::read_layout(record);
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header))
    return discrete->ascending ? discrete->left <= discrete->right : discrete->right <= discrete->left;
  if (const auto* fp = std::get_if<ml::FpLayout>(&header))
    return fp->ascending ? fp->left <= fp->right : fp->right <= fp->left;
  const auto& array = std::get<ml::ArrayLayout>(header);
  bool empty = array.ascending() ? array.right < array.left : array.left < array.right;
  return empty || admits_values(context, array.inner_layout);
}

// A record layout on the read-only heap over static field layouts, each field at the next offset of its
// alignment, marked when its fields admit values.
LoweringResult<std::optional<StaticLayout>> placed_record_layout(LoweringContext& context,
                                                                 const std::vector<StaticLayout>& layouts) {
  std::vector<ml::RecordField> fields;
  std::uint64_t end = 0;
  std::uint8_t largest = 0;
  for (const StaticLayout& layout : layouts) {
    std::uint64_t offset = round_up(end, layout.alignment);
    fields.push_back(ml::RecordField{offset, layout.address});
    end = offset + layout.size;
    largest = std::max(largest, layout.alignment);
  }
  std::vector<std::byte> bytes(ml::LAYOUT_RECORD_BYTES + ml::RECORD_FIELD_BYTES * fields.size());
  std::uint64_t size = round_up(end, largest);
  ml::write_layout(bytes.data(), ml::RecordLayoutHeader{static_cast<std::uint32_t>(fields.size()), size});
  for (std::uint32_t i = 0; i < fields.size(); ++i) ml::write_field(bytes.data(), i, fields[i]);
  if (std::all_of(fields.begin(), fields.end(),
                  [&](const ml::RecordField& field) { return admits_values(context, field.layout); }))
    ml::mark_record_admits_values(bytes.data());
  auto placed = place_shared(context, bytes);
  if (!placed) return util::Err{std::move(placed).error()};
  return std::optional<StaticLayout>{StaticLayout{*placed, size, largest}};
}

LoweringResult<std::optional<StaticLayout>> static_record_layout(FunctionLowering& lowering,
                                                                 const layouts::shape::Record& record,
                                                                 EntityRef at) {
  std::vector<StaticLayout> fields;
  for (EntityRef element : record.elements) {
    auto layout = static_subtype_layout(lowering, element, at);
    if (!layout || !*layout) return layout;
    fields.push_back(**layout);
  }
  return placed_record_layout(lowering.context, fields);
}

// The layout of a scalar subtype whose element layout is `layout`, with its width and alignment.
LoweringResult<std::optional<StaticLayout>> scalar_static_layout(FunctionLowering& lowering,
                                                                 EntityRef subtype, std::uint64_t layout,
                                                                 EntityRef at) {
  auto access = layouts::scalar_access_type(lowering.context.store, subtype);
  if (!access.ok()) return util::Err{lowering.error_at(at, std::move(access).error().message)};
  return std::optional<StaticLayout>{
      StaticLayout{layout, mir::access_width(*access), layouts::access_alignment_log2(*access)}};
}

LoweringResult<std::optional<StaticLayout>> static_subtype_layout(FunctionLowering& lowering,
                                                                  EntityRef subtype, EntityRef at) {
  subtype = layouts::actual_subtype(lowering.context.store, subtype);
  environment::NodeStore& store = lowering.context.store;
  auto& cache = lowering.context.composite_layouts;
  if (auto found = cache.find(subtype); found != cache.end()) {
    if (!found->second.alignment) {
      auto alignment = layouts::alignment_log2(store, subtype);
      if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
      found->second.alignment = *alignment;
    }
    return std::optional<StaticLayout>{
        StaticLayout{found->second.address, found->second.size, *found->second.alignment}};
  }
  // A scalar subtype with an element layout passed the checks below when the layout was made.
  if (auto found = lowering.context.element_layouts.find(subtype);
      found != lowering.context.element_layouts.end())
    return scalar_static_layout(lowering, subtype, found->second, at);
  auto shape = layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (std::holds_alternative<layouts::shape::Scalar>(*shape)) {
    // A range that depends on generics has a layout of each instance's own, built when the code runs.
    if (!layouts::shape_is_access(store, subtype)) {
      vhdl_analyzer::Evaluator evaluator(store.context());
      if (!vhdl_analyzer::subtype_bounds(evaluator, subtype, 0)) return std::optional<StaticLayout>{};
    }
    auto layout = scalar_element_layout(lowering, subtype, at);
    if (!layout) return util::Err{std::move(layout).error()};
    return scalar_static_layout(lowering, subtype, *layout, at);
  }
  LoweringResult<std::optional<StaticLayout>> made = std::optional<StaticLayout>{};
  if (const auto* array = std::get_if<layouts::shape::Array>(&*shape))
    made = static_array_layout(lowering, subtype, *array, at);
  else if (const auto* record = std::get_if<layouts::shape::Record>(&*shape))
    made = static_record_layout(lowering, *record, at);
  else
    return util::Err{lowering.not_supported(
        at, std::string("values of a ") + std::string(std::get<layouts::shape::Other>(*shape).name))};
  if (made && *made) cache.emplace(subtype, CompositeLayout{(*made)->address, (*made)->size, std::nullopt});
  return made;
}

// The prefix of a type mark `x'SUBTYPE` or `x'ELEMENT` whose prefix is an object (`p.all` too): its value's
// layout holds the index ranges the attribute names, which the analyzer's recorded type (the type mark of the
// object's declaration) may leave open.
struct ObjectAttribute {
  EntityRef prefix;
  bool element = false;
};

std::optional<ObjectAttribute> object_attribute(environment::NodeStore& store, EntityRef subtype) {
  subtype = layouts::actual_subtype(store, subtype);
  const vhdl_ast::Node* node = store.vhdl_node(subtype);
  if (const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr) {
    if (indication->constraint.is_some() || indication->resolution_indication.is_some()) return std::nullopt;
    node = store.vhdl_node(EntityRef{subtype.unit, indication->type_mark});
  }
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr) return std::nullopt;
  auto kind = static_cast<expressions::PredefinedAttribute>(attribute->attribute.predefined);
  if (kind != expressions::PredefinedAttribute::Subtype && kind != expressions::PredefinedAttribute::Element)
    return std::nullopt;
  EntityRef prefix{subtype.unit, attribute->prefix};
  const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
  const auto* selected = prefix_node != nullptr ? prefix_node->get_if<vhdl_ast::SelectedName>() : nullptr;
  bool designated = selected != nullptr && selected->suffix_all;
  // `x'SUBTYPE'ELEMENT` reads the object's own subtype as well.
  if (!designated && !environment::is_object(store, environment::try_name_target(store, prefix)) &&
      !object_attribute(store, prefix))
    return std::nullopt;
  return ObjectAttribute{prefix, kind == expressions::PredefinedAttribute::Element};
}

// A subtype declared as `x'SUBTYPE` or `x'ELEMENT` of an object (through further subtype declarations that
// add nothing), named by a type mark without a constraint or by its declaration (the prefix of `T'LENGTH`).
std::optional<ObjectAttribute> declared_object_attribute(environment::NodeStore& store, EntityRef subtype) {
  if (const vhdl_ast::Node* node = store.vhdl_node(subtype); node != nullptr)
    if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      subtype = EntityRef{subtype.unit, declaration->subtype};
      if (std::optional<ObjectAttribute> attribute = object_attribute(store, subtype)) return attribute;
    }
  constexpr int MAX_DECLARATIONS = 64;
  for (int step = 0; step < MAX_DECLARATIONS; ++step) {
    subtype = layouts::actual_subtype(store, subtype);
    const vhdl_ast::Node* node = store.vhdl_node(subtype);
    const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr;
    if (indication == nullptr || indication->constraint.is_some() ||
        indication->resolution_indication.is_some())
      return std::nullopt;
    EntityRef denoted = layouts::denoted_entity(store, EntityRef{subtype.unit, indication->type_mark});
    const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
    const auto* named =
        declaration != nullptr ? declaration->get_if<vhdl_ast::SubtypeDeclaration>() : nullptr;
    if (named == nullptr) return std::nullopt;
    subtype = EntityRef{denoted.unit, named->subtype};
    if (std::optional<ObjectAttribute> attribute = object_attribute(store, subtype)) return attribute;
  }
  return std::nullopt;
}

LoweringResult<ScalarValue> object_attribute_layout(FunctionLowering& lowering, ObjectAttribute attribute);

// The attribute name that a subtype is written as or marked by (through subtype declarations that add
// nothing), such as `T'ELEMENT`; none for other subtypes.
std::optional<EntityRef> marking_attribute(environment::NodeStore& store, EntityRef subtype) {
  constexpr int MAX_DECLARATIONS = 64;
  for (int step = 0; step < MAX_DECLARATIONS; ++step) {
    subtype = layouts::actual_subtype(store, subtype);
    const vhdl_ast::Node* node = store.vhdl_node(subtype);
    if (node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName) return subtype;
    const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr;
    if (indication == nullptr || indication->constraint.is_some() ||
        indication->resolution_indication.is_some())
      return std::nullopt;
    EntityRef mark{subtype.unit, indication->type_mark};
    const vhdl_ast::Node* mark_node = store.vhdl_node(mark);
    if (mark_node != nullptr && mark_node->kind() == vhdl_ast::NodeKind::AttributeName) return mark;
    EntityRef denoted = layouts::denoted_entity(store, mark);
    const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
    const auto* named =
        declaration != nullptr ? declaration->get_if<vhdl_ast::SubtypeDeclaration>() : nullptr;
    if (named == nullptr) return std::nullopt;
    subtype = EntityRef{denoted.unit, named->subtype};
  }
  return std::nullopt;
}

}  // namespace

std::optional<LoweringResult<ScalarValue>> type_element_layout(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute == nullptr ||
      attribute->attribute.predefined != static_cast<std::uint8_t>(expressions::PredefinedAttribute::Element))
    return std::nullopt;
  EntityRef denoted = layouts::denoted_entity(store, EntityRef{name.unit, attribute->prefix});
  const vhdl_ast::Node* declaration = store.vhdl_node(denoted);
  if (declaration == nullptr || (declaration->kind() != vhdl_ast::NodeKind::TypeDeclaration &&
                                 declaration->kind() != vhdl_ast::NodeKind::SubtypeDeclaration))
    return std::nullopt;
  auto shape = layouts::resolve_shape(store, denoted);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr) return std::nullopt;
  auto made = subtype_layout(lowering, denoted, name, false);
  if (!made) return util::Err{std::move(made).error()};
  if (made->nested_open)
    return util::Err{
        lowering.error_at(name, "'ELEMENT of an array type whose element leaves its ranges open")};
  // An open array subtype's layout is already that of its elements.
  if (made->open) return LoweringResult<ScalarValue>{made->layout};
  ScalarValue element = made->layout;
  for (std::uint32_t d = 0; d < array->dimensions; ++d) element = inner_layout(lowering, element);
  return LoweringResult<ScalarValue>{element};
}

namespace {

// The layout of an array attribute's prefix: an array object, an array type or subtype, the subtype of an
// object named by `x'SUBTYPE` or `x'ELEMENT`, or the value of an attribute such as `T'IMAGE(x)`.
LoweringResult<ScalarValue> prefix_layout(FunctionLowering& lowering, EntityRef prefix) {
  if (std::optional<LoweringResult<ScalarValue>> element = type_element_layout(lowering, prefix))
    return std::move(*element);
  if (std::optional<ObjectAttribute> attribute = object_attribute(lowering.context.store, prefix))
    return object_attribute_layout(lowering, *attribute);
  if (expressions::is_value_attribute(lowering.context.store, prefix))
    return composite_value_layout(lowering, prefix);
  EntityRef denoted = layouts::denoted_entity(lowering.context.store, prefix);
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(denoted);
  if (node != nullptr && (node->kind() == vhdl_ast::NodeKind::TypeDeclaration ||
                          node->kind() == vhdl_ast::NodeKind::SubtypeDeclaration)) {
    auto layout = subtype_layout(lowering, denoted, prefix, false);
    if (!layout) return util::Err{std::move(layout).error()};
    if (layout->open) return util::Err{lowering.error_at(prefix, "the range of an unconstrained array type")};
    return layout->layout;
  }
  return composite_value_layout(lowering, prefix);
}

// The layout of `x'SUBTYPE` or `x'ELEMENT` of an object `x`.
LoweringResult<ScalarValue> object_attribute_layout(FunctionLowering& lowering, ObjectAttribute attribute) {
  auto layout = prefix_layout(lowering, attribute.prefix);
  if (!layout || !attribute.element) return layout;
  auto shape = layouts::resolve_shape(lowering.context.store, expression_type(lowering, attribute.prefix));
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr)
    return util::Err{lowering.error_at(attribute.prefix, "the prefix of 'ELEMENT is no array")};
  ScalarValue element = *layout;
  for (std::uint32_t d = 0; d < array->dimensions; ++d) element = inner_layout(lowering, element);
  return element;
}

}  // namespace

LoweringResult<ScalarValue> composite_value_layout(FunctionLowering& lowering, EntityRef name) {
  if (EntityRef declaration = signals::composite_signal_root(lowering, name); declaration.is_set())
    if (std::optional<signals::CompositeSignal> signal = signals::composite_signal(lowering, declaration))
      return signals::part_value_layout(lowering, name, declaration, *signal);
  auto value = lower_composite(lowering, name);
  if (!value) return util::Err{std::move(value).error()};
  return value->layout;
}

LoweringResult<RangeOperands> discrete_range(FunctionLowering& lowering, EntityRef range) {
  environment::NodeStore& store = lowering.context.store;
  vhdl_analyzer::Evaluator evaluator(store.context());
  if (std::optional<vhdl_analyzer::RangeBounds> bounds =
          vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(range), 0))
    return RangeOperands{word(values::scalar_word(bounds->left)), word(values::scalar_word(bounds->right)),
                         word(bounds->ascending() ? 1 : 0)};
  const vhdl_ast::Node* node = store.vhdl_node(range);
  if (node == nullptr) return util::Err{lowering.error_at(range, "a range does not resolve")};
  if (const auto* constraint = node->get_if<vhdl_ast::RangeConstraint>())
    return discrete_range(lowering, EntityRef{range.unit, constraint->range});
  if (const auto* explicit_range = node->get_if<vhdl_ast::ExplicitRange>()) {
    auto left = values::lower_scalar(lowering, EntityRef{range.unit, explicit_range->left});
    if (!left) return util::Err{std::move(left).error()};
    auto right = values::lower_scalar(lowering, EntityRef{range.unit, explicit_range->right});
    if (!right) return util::Err{std::move(right).error()};
    return RangeOperands{*left, *right,
                         word(explicit_range->direction == vhdl_ast::RangeDirection::To ? 1 : 0)};
  }
  if (const auto* attribute = node->get_if<vhdl_ast::AttributeName>()) {
    auto kind = static_cast<expressions::PredefinedAttribute>(attribute->attribute.predefined);
    if (kind == expressions::PredefinedAttribute::Range ||
        kind == expressions::PredefinedAttribute::ReverseRange) {
      auto prefix = prefix_layout(lowering, EntityRef{range.unit, attribute->prefix});
      if (!prefix) return util::Err{std::move(prefix).error()};
      auto layout = attribute_dimension_layout(lowering, *prefix, range);
      if (!layout) return util::Err{std::move(layout).error()};
      ScalarValue left = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Left);
      ScalarValue right = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Right);
      ScalarValue ascending = array_attribute(lowering, *layout, mir::ArrayAttributeKind::Ascending);
      if (kind == expressions::PredefinedAttribute::Range) return RangeOperands{left, right, ascending};
      if (ascending.is_immediate()) return RangeOperands{right, left, word(ascending.immediate_word() ^ 1)};
      mir::LocalIndex flipped = lowering.new_local();
      lowering.push(mir::ins::CallPredefined1sTo1s{mir::Predefined1sTo1s::BooleanNot, ascending, flipped});
      return RangeOperands{right, left, ScalarValue::local(flipped)};
    }
  }
  if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
      indication != nullptr && indication->constraint.is_some())
    return discrete_range(lowering, EntityRef{range.unit, indication->constraint});
  // A scalar subtype whose range is known only at run time: the bounds of its layout.
  EntityRef subtype =
      node->kind() == NodeKind::SubtypeIndication ? range : layouts::denoted_entity(store, range);
  const vhdl_ast::Node* declaration = store.vhdl_node(subtype);
  if (declaration != nullptr && (declaration->kind() == NodeKind::SubtypeDeclaration ||
                                 declaration->kind() == NodeKind::TypeDeclaration ||
                                 declaration->kind() == NodeKind::SubtypeIndication)) {
    auto layout = expressions::scalar_subtype_layout(lowering, subtype, range);
    if (!layout) return util::Err{std::move(layout).error()};
    return RangeOperands{array_attribute(lowering, *layout, mir::ArrayAttributeKind::Left),
                         array_attribute(lowering, *layout, mir::ArrayAttributeKind::Right),
                         array_attribute(lowering, *layout, mir::ArrayAttributeKind::Ascending)};
  }
  return util::Err{lowering.not_supported(range, "index ranges of this kind known only at run time")};
}

namespace {

// Caches the element layout of the subtype and records the range that a check against it admits.
void remember_element_layout(LoweringContext& context, EntityRef subtype, std::uint64_t address,
                             const ml::LayoutHeader& header) {
  context.element_layouts.emplace(subtype, address);
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header))
    context.static_scalar_ranges.emplace(
        address,
        StaticScalarSubtype{false, static_cast<std::uint64_t>(discrete->left),
                            static_cast<std::uint64_t>(discrete->right), discrete->ascending, address});
  else if (const auto* floating = std::get_if<ml::FpLayout>(&header))
    context.static_scalar_ranges.emplace(
        address,
        StaticScalarSubtype{true, std::bit_cast<std::uint64_t>(floating->left),
                            std::bit_cast<std::uint64_t>(floating->right), floating->ascending, address});
}

}  // namespace

LoweringResult<std::uint64_t> scalar_element_layout(FunctionLowering& lowering, EntityRef subtype,
                                                    EntityRef at) {
  subtype = layouts::actual_subtype(lowering.context.store, subtype);
  auto& cache = lowering.context.element_layouts;
  if (auto found = cache.find(subtype); found != cache.end()) return found->second;
  environment::NodeStore& store = lowering.context.store;
  auto access = layouts::scalar_access_type(store, subtype);
  if (!access.ok()) return util::Err{lowering.error_at(at, std::move(access).error().message)};
  ml::LayoutHeader header;
  if (layouts::shape_is_access(store, subtype)) {
    header = ml::DiscreteLayout{0, std::numeric_limits<std::int64_t>::max(), true, mir::AccessType::U64};
  } else {
    vhdl_analyzer::Evaluator evaluator(store.context());
    std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::subtype_bounds(evaluator, subtype, 0);
    if (!bounds)
      return util::Err{lowering.not_supported(at, "elements whose range is known only at run time")};
    if (bounds->left.is(vhdl_analyzer::ScalarKind::Real))
      header = ml::FpLayout{bounds->left.real_value(), bounds->right.real_value(), bounds->ascending()};
    else
      header = ml::DiscreteLayout{static_cast<std::int64_t>(values::scalar_word(bounds->left)),
                                  static_cast<std::int64_t>(values::scalar_word(bounds->right)),
                                  bounds->ascending(), *access};
  }
  // The module's own CHARACTER, STD_ULOGIC and BIT layouts are what the native operations recognise.
  runtime::module::Module& module = lowering.context.module;
  for (runtime::module::BuiltinLayout builtin :
       {runtime::module::BuiltinLayout::Character, runtime::module::BuiltinLayout::StdUlogic,
        runtime::module::BuiltinLayout::Bit}) {
    std::uint64_t address = read_only_address(module.builtin_layout(builtin));
    if (static_layout(lowering.context, word(address)) == header) {
      remember_element_layout(lowering.context, subtype, address, header);
      return address;
    }
  }
  auto placed = place_record(lowering.context, 0);
  if (!placed) return util::Err{std::move(placed).error()};
  ml::write_layout(placed->first, header);
  remember_element_layout(lowering.context, subtype, placed->second, header);
  return placed->second;
}

LoweringResult<SubtypeLayout> subtype_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at,
                                             bool durable) {
  if (std::optional<ObjectAttribute> attribute = object_attribute(lowering.context.store, subtype)) {
    auto layout = object_attribute_layout(lowering, *attribute);
    if (!layout) return util::Err{std::move(layout).error()};
    return SubtypeLayout{*layout, false};
  }
  if (std::optional<EntityRef> mark = marking_attribute(lowering.context.store, subtype))
    if (std::optional<LoweringResult<ScalarValue>> element = type_element_layout(lowering, *mark)) {
      if (!*element) return util::Err{std::move(*element).error()};
      return SubtypeLayout{**element, false};
    }
  auto known = static_subtype_layout(lowering, subtype, at);
  if (!known) return util::Err{std::move(known).error()};
  if (*known) return SubtypeLayout{word((*known)->address), false};
  // A subtype of a signal that the process names has that signal's layout in the process's instance.
  if (std::optional<std::uint64_t> twin = processes::signal_subtype_layout(lowering, subtype))
    return SubtypeLayout{word(*twin), false};
  environment::NodeStore& store = lowering.context.store;
  if (std::optional<ObjectAttribute> attribute = declared_object_attribute(store, subtype)) {
    auto layout = object_attribute_layout(lowering, *attribute);
    if (!layout) return util::Err{std::move(layout).error()};
    return SubtypeLayout{*layout, false};
  }
  auto shape = layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  // A composite subtype that the frame elaborated has the durable layout made there.
  if (!std::holds_alternative<layouts::shape::Scalar>(*shape))
    if (std::optional<ScalarValue> elaborated = layouts::elaborated_layout(lowering, subtype))
      return SubtypeLayout{*elaborated, false};
  if (const auto* array = std::get_if<layouts::shape::Array>(&*shape)) {
    auto element = subtype_layout(lowering, array->element, at, durable);
    if (!element) return element;
    if (element->open) return SubtypeLayout{ScalarValue::immediate(0), true, true};
    if (array->constraints.empty()) return SubtypeLayout{element->layout, true};
    if (array->constraints.size() != array->dimensions)
      return util::Err{lowering.not_supported(at, "arrays of more than one dimension")};
    // The last dimension holds the elements; each dimension before it holds the next one.
    ScalarValue layout = element->layout;
    for (std::size_t d = array->constraints.size(); d-- > 0;) {
      auto range = discrete_range(lowering, array->constraints[d]);
      if (!range) return util::Err{std::move(range).error()};
      layout = push_array_layout(lowering, layout, range->left, range->right, range->ascending, durable);
    }
    return SubtypeLayout{layout, false};
  }
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape)) {
    mir::ins::CreateRecordLayout create;
    for (EntityRef element : record->elements) {
      auto layout = subtype_layout(lowering, element, at, durable);
      if (!layout) return layout;
      if (layout->open) return SubtypeLayout{ScalarValue::immediate(0), true, true};
      auto alignment = layouts::alignment_log2(store, element);
      if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
      create.fields.push_back(
          mir::RecordFieldInfo{layout_size(lowering, layout->layout), *alignment, layout->layout});
    }
    create.storage = mir::Storage::temp_stack(durable);
    create.result = lowering.new_local();
    mir::LocalIndex result = create.result;
    lowering.push(std::move(create));
    return SubtypeLayout{ScalarValue::local(result), false};
  }
  if (std::holds_alternative<layouts::shape::Scalar>(*shape)) {
    auto layout = layouts::run_time_scalar_layout(lowering, subtype, at, durable);
    if (!layout) return util::Err{std::move(layout).error()};
    if (!*layout)
      return util::Err{lowering.not_supported(at, "elements whose range is known only at run time")};
    return SubtypeLayout{**layout, false};
  }
  return util::Err{lowering.error_at(at, "a scalar subtype has no static layout")};
}

LoweringResult<std::optional<std::uint64_t>> static_subtype_address(FunctionLowering& lowering,
                                                                    EntityRef subtype, EntityRef at) {
  auto known = static_subtype_layout(lowering, subtype, at);
  if (!known) return util::Err{std::move(known).error()};
  if (!*known) return std::optional<std::uint64_t>{};
  return std::optional<std::uint64_t>{(*known)->address};
}

namespace {

// One dimension over the static layout of what it holds, with bounds folded in an instance; none for bounds
// that a static layout refuses.
std::optional<StaticLayout> folded_dimension_layout(LoweringContext& context,
                                                    const vhdl_analyzer::RangeBounds& bounds,
                                                    StaticLayout element) {
  std::optional<DimensionBody> body = dimension_body(bounds, element.address, element.size);
  if (!body || (element.size != 0 && body->length > (std::uint64_t{1} << 40) / element.size))
    return std::nullopt;
  ArrayBounds key{element.address, body->layout.left, body->layout.right, bounds.ascending()};
  if (auto found = context.folded_array_layouts.find(key); found != context.folded_array_layouts.end())
    return StaticLayout{found->second.address, found->second.size, element.alignment};
  auto placed = place_array_body(context, body->layout);
  if (!placed) return std::nullopt;
  StaticLayout layout{*placed, body->length * element.size, element.alignment};
  context.folded_array_layouts.emplace(key, CompositeLayout{layout.address, layout.size, std::nullopt});
  return layout;
}

std::optional<StaticLayout> folded_subtype_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at,
                                                  vhdl_analyzer::Evaluator& evaluator);

// The layout of an array subtype of these index ranges over the static element layout, folded in the
// instance.
std::optional<StaticLayout> folded_ranges_layout(LoweringContext& context, std::span<const EntityRef> ranges,
                                                 StaticLayout element, vhdl_analyzer::Evaluator& evaluator) {
  std::optional<StaticLayout> layout = element;
  for (std::size_t d = ranges.size(); layout && d-- > 0;) {
    std::optional<vhdl_analyzer::RangeBounds> bounds = lowering::values::folded_range_bounds(
        context.folded_bounds, environment::substitute(ranges[d]), evaluator);
    if (!bounds) return std::nullopt;
    layout = folded_dimension_layout(context, *bounds, *layout);
  }
  return layout;
}

// What folded_subtype_layout finds of a subtype whose layout is not static: the array shape whose ranges
// fold, none for a subtype that never folds; `nested` says that the element layout is not static either,
// where the shape holds no element layout and the element folds in each instance.
struct FoldedShape {
  std::optional<FoldedArrayShape> array;
  EntityRef element;
};

std::optional<FoldedShape> folded_shape(FunctionLowering& lowering, EntityRef subtype, EntityRef at) {
  environment::NodeStore& store = lowering.context.store;
  if (declared_object_attribute(store, subtype)) return FoldedShape{};
  auto shape = layouts::resolve_shape(store, subtype);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr || array->dimensions == 0 || array->constraints.size() != array->dimensions)
    return FoldedShape{};
  if (object_attribute(store, array->element)) return FoldedShape{};
  auto element = static_subtype_layout(lowering, array->element, at);
  if (!element) return std::nullopt;
  if (!*element) return FoldedShape{FoldedArrayShape{{}, array->constraints}, array->element};
  return FoldedShape{
      FoldedArrayShape{CompositeLayout{(*element)->address, (*element)->size, (*element)->alignment},
                       array->constraints},
      {}};
}

// As folded_subtype_address, with the size and alignment of the layout. The shape of a subtype whose own
// layout is static is not remembered: its static layout is.
std::optional<StaticLayout> folded_subtype_layout(FunctionLowering& lowering, EntityRef subtype, EntityRef at,
                                                  vhdl_analyzer::Evaluator& evaluator) {
  LoweringContext& context = lowering.context;
  bool remembered = !environment::substitutes_any();
  if (remembered)
    if (auto found = context.folded_array_shapes.find(subtype); found != context.folded_array_shapes.end()) {
      if (!found->second) return std::nullopt;
      const CompositeLayout& element = found->second->element;
      return folded_ranges_layout(context, found->second->constraints,
                                  StaticLayout{element.address, element.size, *element.alignment}, evaluator);
    }
  if (object_attribute(context.store, subtype)) return std::nullopt;
  auto known = static_subtype_layout(lowering, subtype, at);
  if (!known) return std::nullopt;
  if (*known) return *known;
  std::optional<FoldedShape> shape = folded_shape(lowering, subtype, at);
  if (!shape) return std::nullopt;
  if (shape->element.is_set()) {
    std::optional<StaticLayout> element = folded_subtype_layout(lowering, shape->element, at, evaluator);
    if (!element) return std::nullopt;
    return folded_ranges_layout(context, shape->array->constraints, *element, evaluator);
  }
  if (remembered) context.folded_array_shapes.emplace(subtype, shape->array);
  if (!shape->array) return std::nullopt;
  const CompositeLayout& element = shape->array->element;
  return folded_ranges_layout(context, shape->array->constraints,
                              StaticLayout{element.address, element.size, *element.alignment}, evaluator);
}

}  // namespace

std::optional<std::uint64_t> folded_subtype_address(FunctionLowering& lowering, EntityRef subtype,
                                                    EntityRef at, vhdl_analyzer::Evaluator& evaluator) {
  // A subtype that an enclosing instance gave a generic type reads its names in that instance's scope, which
  // the evaluator's generic values are not.
  if (!lowering.context.subtype_actual_scopes.empty()) return std::nullopt;
  std::optional<StaticLayout> layout = folded_subtype_layout(lowering, subtype, at, evaluator);
  if (!layout) return std::nullopt;
  return layout->address;
}

LoweringResult<bool> has_run_time_constraints(FunctionLowering& lowering, EntityRef subtype, EntityRef at) {
  if (object_attribute(lowering.context.store, subtype)) return false;
  auto known = static_subtype_layout(lowering, subtype, at);
  if (!known) return util::Err{std::move(known).error()};
  if (*known) return false;
  auto open = layouts::is_unconstrained(lowering.context.store, subtype);
  if (!open.ok()) return util::Err{lowering.error_at(at, std::move(open).error().message)};
  return !*open;
}

namespace {

// How the layouts over a value's bounds are made: reusing each of the value's nodes that fits, or all new.
enum class Reuse : std::uint8_t { Fitting, None };

LoweringResult<ScalarValue> layout_over_bounds(FunctionLowering& lowering, EntityRef subtype,
                                               ScalarValue bounds, EntityRef at, bool durable, Reuse reuse);

// The layout of an array subtype over a value's layout, dimension by dimension from the last: each
// dimension's own index range or, where it is open, the value's.
LoweringResult<ScalarValue> array_layout_of_value(FunctionLowering& lowering,
                                                  const layouts::shape::Array& array, ScalarValue value,
                                                  EntityRef at, bool durable, Reuse reuse) {
  std::vector<ScalarValue> levels{value};
  for (std::uint64_t d = 0; d < array.dimensions; ++d)
    levels.push_back(inner_layout(lowering, levels.back()));
  auto layout = layout_over_bounds(lowering, array.element, levels.back(), at, durable, reuse);
  if (!layout) return layout;
  for (std::size_t d = array.dimensions; d-- > 0;) {
    if (d < array.constraints.size()) {
      auto range = discrete_range(lowering, array.constraints[d]);
      if (!range) return util::Err{std::move(range).error()};
      *layout = push_array_layout(lowering, *layout, range->left, range->right, range->ascending, durable);
    } else if (reuse == Reuse::None || !same_layout(*layout, levels[d + 1])) {
      *layout = push_array_layout(
          lowering, *layout, array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Left),
          array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Right),
          array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Ascending), durable);
    } else {
      *layout = levels[d];
    }
  }
  return layout;
}

// The layout of a record subtype over a value's layout: each field's own, or over the value's field.
LoweringResult<ScalarValue> record_layout_of_value(FunctionLowering& lowering,
                                                   const layouts::shape::Record& record, ScalarValue value,
                                                   EntityRef at, bool durable, Reuse reuse) {
  mir::ins::CreateRecordLayout create;
  bool same = reuse == Reuse::Fitting;
  for (std::uint32_t k = 0; k < record.elements.size(); ++k) {
    ScalarValue given = inner_layout(lowering, value, k);
    auto layout = layout_over_bounds(lowering, record.elements[k], given, at, durable, reuse);
    if (!layout) return layout;
    same = same && same_layout(*layout, given);
    auto alignment = layouts::alignment_log2(lowering.context.store, record.elements[k]);
    if (!alignment.ok()) return util::Err{lowering.error_at(at, std::move(alignment).error().message)};
    create.fields.push_back(mir::RecordFieldInfo{layout_size(lowering, *layout), *alignment, *layout});
  }
  if (same) return value;
  create.storage = mir::Storage::temp_stack(durable);
  create.result = lowering.new_local();
  mir::LocalIndex result = create.result;
  lowering.push(std::move(create));
  return ScalarValue::local(result);
}

LoweringResult<ScalarValue> layout_over_bounds(FunctionLowering& lowering, EntityRef subtype,
                                               ScalarValue bounds, EntityRef at, bool durable, Reuse reuse) {
  auto own = subtype_layout(lowering, subtype, at, durable);
  if (!own) return util::Err{std::move(own).error()};
  if (!own->open) return own->layout;
  auto shape = layouts::resolve_shape(lowering.context.store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (const auto* array = std::get_if<layouts::shape::Array>(&*shape))
    return array_layout_of_value(lowering, *array, bounds, at, durable, reuse);
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape))
    return record_layout_of_value(lowering, *record, bounds, at, durable, reuse);
  return util::Err{lowering.error_at(at, "an open subtype is neither an array nor a record")};
}

}  // namespace

LoweringResult<ScalarValue> layout_with_bounds_of(FunctionLowering& lowering, EntityRef subtype,
                                                  ScalarValue bounds, EntityRef at, bool durable) {
  return layout_over_bounds(lowering, subtype, bounds, at, durable, Reuse::Fitting);
}

LoweringResult<ScalarValue> new_layout_with_bounds_of(FunctionLowering& lowering, EntityRef subtype,
                                                      ScalarValue bounds, EntityRef at) {
  return layout_over_bounds(lowering, subtype, bounds, at, false, Reuse::None);
}

LoweringResult<ScalarValue> layout_of_value(FunctionLowering& lowering, EntityRef subtype, ScalarValue value,
                                            EntityRef at, bool durable) {
  // A subtype that fixes no index range takes the value's layout as it is.
  auto fixed = layouts::has_index_constraint(lowering.context.store, subtype);
  if (!fixed.ok()) return util::Err{lowering.error_at(at, std::move(fixed).error().message)};
  if (!*fixed) return value;
  return layout_with_bounds_of(lowering, subtype, value, at, durable);
}

ScalarValue push_array_layout(FunctionLowering& lowering, ScalarValue element, ScalarValue left,
                              ScalarValue right, ScalarValue ascending, bool durable) {
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::CreateArrayLayout{layout_size(lowering, element), left, right, ascending, element,
                                            mir::Storage::temp_stack(durable), lowering.site(), result});
  return ScalarValue::local(result);
}

LoweringResult<std::uint64_t> place_array_layout(LoweringContext& context, std::uint64_t element,
                                                 std::int64_t left, std::int64_t right, bool ascending) {
  std::uint64_t element_size = 0;
  ml::LayoutHeader header = ml::read_layout(context.module.read_only_heap.base() + ml::offset_of(element));
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header))
    element_size = mir::access_width(discrete->access_type);
  else if (std::holds_alternative<ml::FpLayout>(header))
    element_size = 8;
  else if (const auto* array = std::get_if<ml::ArrayLayout>(&header))
    element_size = array->size_direction >> 1;
  else
    element_size = std::get<ml::RecordLayoutHeader>(header).size;
  std::optional<DimensionBody> body = dimension_body(left, right, ascending, element, element_size);
  if (!body) return util::Err{LoweringError{runtime::module::OtherError{"an aggregate is too long"}}};
  return place_array_body(context, body->layout);
}

LoweringResult<std::uint64_t> place_array_body(LoweringContext& context, const ml::ArrayLayout& body) {
  std::array<std::byte, ml::LAYOUT_RECORD_BYTES> bytes;
  ml::write_array_layout(bytes.data(), body);
  return place_shared(context, bytes);
}

LoweringResult<std::uint64_t> place_record_layout(
    FunctionLowering& lowering, const std::vector<std::pair<std::uint64_t, std::uint8_t>>& fields) {
  std::vector<StaticLayout> layouts;
  for (auto [layout, alignment] : fields)
    layouts.push_back(StaticLayout{layout, layout_size(lowering, word(layout)).immediate_word(), alignment});
  auto placed = placed_record_layout(lowering.context, layouts);
  if (!placed) return util::Err{std::move(placed).error()};
  return (*placed)->address;
}

std::optional<ml::LayoutHeader> static_layout(LoweringContext& context, ScalarValue layout) {
  if (!layout.is_immediate()) return std::nullopt;
  std::uint64_t address = layout.immediate_word();
  if (address == 0 || ml::region_of(address) != ml::REGION_READ_ONLY) return std::nullopt;
  return ml::read_layout(context.module.read_only_heap.base() + ml::offset_of(address));
}

std::optional<std::uint64_t> fixed_record_layout(FunctionLowering& lowering, EntityRef subtype,
                                                 EntityRef at) {
  if (!subtype.is_set()) return std::nullopt;
  auto shape = layouts::resolve_shape(lowering.context.store, subtype);
  if (!shape.ok() || !std::holds_alternative<layouts::shape::Record>(*shape)) return std::nullopt;
  auto address = static_subtype_address(lowering, subtype, at);
  if (!address.ok() || !*address) return std::nullopt;
  const std::byte* record = lowering.context.module.read_only_heap.base() + ml::offset_of(**address);
  if (ml::layout_kind_word(record) != static_cast<std::uint32_t>(ml::LayoutKind::Record) ||
      !ml::record_admits_values(record))
    return std::nullopt;
  return *address;
}

bool equal_layouts(LoweringContext& context, ScalarValue a, ScalarValue b) {
  return layouts::same_layout_reference(design::layouts::ReadOnlyMemory(context.module), a, b);
}

ml::RecordField static_field(LoweringContext& context, ScalarValue layout, std::uint32_t index) {
  return ml::read_field(context.module.read_only_heap.base() + ml::offset_of(layout.immediate_word()), index);
}

ScalarValue layout_size(FunctionLowering& lowering, ScalarValue layout) {
  if (std::optional<ml::LayoutHeader> header = static_layout(lowering.context, layout)) {
    if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&*header))
      return word(mir::access_width(discrete->access_type));
    if (std::holds_alternative<ml::FpLayout>(*header)) return word(8);
    if (const auto* array = std::get_if<ml::ArrayLayout>(&*header)) return word(array->size_direction >> 1);
    return word(std::get<ml::RecordLayoutHeader>(*header).size);
  }
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::LayoutSize{layout, result});
  return ScalarValue::local(result);
}

ScalarValue array_attribute(FunctionLowering& lowering, ScalarValue layout, mir::ArrayAttributeKind kind) {
  if (std::optional<ml::LayoutHeader> header = static_layout(lowering.context, layout))
    if (std::optional<std::uint64_t> value = ml::attribute_value(*header, kind)) return word(*value);
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::ArrayAttribute{layout, kind, result});
  return ScalarValue::local(result);
}

ScalarValue inner_layout(FunctionLowering& lowering, ScalarValue layout, std::uint32_t index) {
  if (std::optional<ml::LayoutHeader> header = static_layout(lowering.context, layout)) {
    if (const auto* array = std::get_if<ml::ArrayLayout>(&*header)) return word(array->inner_layout);
    if (std::holds_alternative<ml::RecordLayoutHeader>(*header))
      return word(static_field(lowering.context, layout, index).layout);
  }
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::InnerLayout{layout, index, result});
  return ScalarValue::local(result);
}

LoweringResult<ScalarValue> attribute_dimension_layout(FunctionLowering& lowering, ScalarValue layout,
                                                       EntityRef attribute) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(attribute);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (name == nullptr || !name->expression.is_some()) return layout;
  std::optional<std::uint64_t> dimension =
      values::static_scalar(lowering, EntityRef{attribute.unit, name->expression});
  if (!dimension || *dimension == 0)
    return util::Err{lowering.error_at(attribute, "the dimension of an array attribute is not static")};
  for (std::uint64_t d = 1; d < *dimension; ++d) layout = inner_layout(lowering, layout);
  return layout;
}

}  // namespace lowering::composites
