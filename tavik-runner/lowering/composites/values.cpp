// Composite values of expressions and the parts of objects that names reach.
#include "lowering/composites/values.h"

#include "lowering/access/access_values.h"
#include "lowering/composites/aggregate_indexes.h"
#include "lowering/composites/aggregates.h"
#include "lowering/composites/calls.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/operations.h"
#include "lowering/composites/static_data.h"
#include "lowering/composites/static_elements.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/instance_origins.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/images.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/package_actual_constants.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/queries.h"
#include "platform/stack.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using vhdl_ast::NodeKind;

ScalarValue word(std::uint64_t value) { return ScalarValue::immediate(value); }

// Whether arguments applied to the prefix index an array value (rather than call or convert).
bool applies_index(FunctionLowering& lowering, EntityRef name, EntityRef prefix) {
  environment::NodeStore& store = lowering.context.store;
  // The prefix names an object (or a part of one): its elements are indexed.
  const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
  if (prefix_node != nullptr &&
      (prefix_node->kind() == NodeKind::SimpleName || prefix_node->kind() == NodeKind::SelectedName) &&
      environment::is_object(store, environment::try_name_target(store, prefix)))
    return true;
  if (expressions::resolved_subprogram(lowering, name).is_set()) return false;
  if (expressions::is_value_attribute(store, prefix)) return true;
  const vhdl_ast::Node* target = store.vhdl_node(layouts::denoted_entity(store, prefix));
  if (target != nullptr &&
      (target->kind() == NodeKind::TypeDeclaration || target->kind() == NodeKind::SubtypeDeclaration))
    return false;
  return true;
}

// The record element that a selected name selects; none for an expanded name.
EntityRef selected_element(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || node->kind() != NodeKind::SelectedName) return {};
  EntityRef target = environment::substitute(vhdl_analyzer::name_entity(store.context(), name));
  // The formal part of an association (`cfg.width => 8`) names its field by the suffix alone.
  if (!target.is_set()) {
    const auto& selected = node->get<vhdl_ast::SelectedName>();
    EntityRef prefix_type = expression_type(lowering, EntityRef{name.unit, selected.prefix});
    if (!prefix_type.is_set()) return {};
    target = environment::substitute(
        vhdl_analyzer::record_element_by_name(store.context(), prefix_type, selected.suffix));
  }
  const vhdl_ast::Node* element = store.vhdl_node(target);
  return element != nullptr && element->kind() == NodeKind::ElementDeclaration ? target : EntityRef{};
}

// The element subtype of an element part: the type recorded for the name, else the one of the prefix.
EntityRef part_type(FunctionLowering& lowering, EntityRef name) {
  EntityRef type = expression_type(lowering, name);
  if (type.is_set()) return type;
  // Without a recorded type, an element has the element subtype of its prefix's type.
  if (std::optional<access::DesignatedField> field = access::designated_field(lowering, name))
    return field->subtype;
  if (std::optional<environment::Indexing> indexing = environment::indexing_of(lowering.context.store, name))
    return environment::substitute(vhdl_analyzer::element_subtype_of(lowering.context.store.context(),
                                                                     part_type(lowering, indexing->prefix)));
  return {};
}

LoweringResult<NamedPart> scalar_or_composite(FunctionLowering& lowering, EntityRef name,
                                              mir::CompositeSource place) {
  EntityRef type = part_type(lowering, name);
  if (!type.is_set()) return util::Err{lowering.error_at(name, "an element name has no type")};
  if (is_composite_type(lowering, type)) return NamedPart{place, false, mir::AccessType::U64};
  auto access = layouts::scalar_access_type(lowering.context.store, type);
  if (!access.ok()) return util::Err{lowering.error_at(name, std::move(access).error().message)};
  return NamedPart{place, true, *access};
}

// The element of a composite part at `index` (an array index or a field number).
mir::CompositeSource element_place(FunctionLowering& lowering, mir::CompositeSource prefix, ScalarValue index,
                                   bool field) {
  if (field) {
    if (std::optional<ml::LayoutHeader> header = static_layout(lowering.context, prefix.layout)) {
      ml::RecordField entry =
          static_field(lowering.context, prefix.layout, static_cast<std::uint32_t>(index.immediate_word()));
      if (entry.offset == 0) return mir::CompositeSource{prefix.base, word(entry.layout)};
      mir::LocalIndex address = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{prefix.base, word(entry.offset), address});
      return mir::CompositeSource{ScalarValue::local(address), word(entry.layout)};
    }
  }
  if (!field) return array_element(lowering, prefix, index);
  mir::CompositeTarget result{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::IndexLookup{prefix, index, lowering.site(), result});
  return mir::CompositeSource{ScalarValue::local(result.base), ScalarValue::local(result.layout)};
}

// The position of a record element among its record's elements.
LoweringResult<std::uint32_t> field_index(FunctionLowering& lowering, EntityRef name, EntityRef element) {
  EntityRef prefix_type = expression_type(
      lowering,
      EntityRef{name.unit, lowering.context.store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix});
  auto elements = vhdl_analyzer::elements_of_record(lowering.context.store.context(), prefix_type);
  for (std::uint32_t i = 0; i < elements.size(); ++i)
    if (environment::substitute(elements[i]) == element || elements[i] == element) return i;
  return util::Err{lowering.error_at(name, "a record element is not an element of its prefix's type")};
}

// The function that a name or call calls, also a method called without arguments (`object.method`); none
// for an object or an element of one.
EntityRef called_function(FunctionLowering& lowering, EntityRef expression) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return {};
  EntityRef callee = expressions::resolved_subprogram(lowering, expression);
  bool whole_name = node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName;
  EntityRef named = whole_name ? environment::try_name_target(store, expression) : EntityRef{};
  if (whole_name && environment::is_object(store, named)) return {};
  if (!callee.is_set() && whole_name) {
    const vhdl_ast::Node* declaration = store.vhdl_node(environment::follow_aliases(store, named));
    if (declaration != nullptr && (declaration->kind() == NodeKind::SubprogramDeclaration ||
                                   declaration->kind() == NodeKind::SubprogramBody))
      callee = named;
  }
  if (!callee.is_set() || is_element_name(lowering, expression)) return {};
  return callee;
}

LoweringResult<mir::CompositeSource> composite_prefix(FunctionLowering& lowering, EntityRef prefix) {
  // A prefix of an access type stands for the object it designates.
  if (auto designated = access::designated_composite(lowering, prefix)) return std::move(*designated);
  if (!called_function(lowering, prefix).is_set()) {
    const vhdl_ast::Node* node = lowering.context.store.vhdl_node(prefix);
    if (node != nullptr && (node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName ||
                            is_element_name(lowering, prefix))) {
      auto part = lower_name_part(lowering, prefix);
      if (!part) return util::Err{std::move(part).error()};
      if (part->scalar)
        return util::Err{lowering.error_at(prefix, "the prefix of an element name is a scalar")};
      return part->place;
    }
  }
  return lower_composite(lowering, prefix);
}

LoweringResult<ScalarValue> index_value(FunctionLowering& lowering, EntityRef index) {
  if (lowering.part_operands != nullptr)
    if (auto found = lowering.part_operands->find(index); found != lowering.part_operands->end())
      return found->second[0];
  auto value = values::lower_scalar(lowering, index);
  if (value && lowering.part_operands != nullptr)
    lowering.part_operands->emplace(index, std::array<ScalarValue, 3>{*value, *value, *value});
  return value;
}

// The bounds of a slice's range, lowered once while a part name is walked through several views.
LoweringResult<RangeOperands> slice_bounds(FunctionLowering& lowering, EntityRef range) {
  if (lowering.part_operands != nullptr)
    if (auto found = lowering.part_operands->find(range); found != lowering.part_operands->end())
      return RangeOperands{found->second[0], found->second[1], found->second[2]};
  auto bounds = discrete_range(lowering, range);
  if (bounds && lowering.part_operands != nullptr)
    lowering.part_operands->emplace(
        range, std::array<ScalarValue, 3>{bounds->left, bounds->right, bounds->ascending});
  return bounds;
}

// A slice of a composite value or place.
// A slice with constant bounds inside a prefix of static layout, in the prefix's direction and not null:
// an offset into the prefix under a static layout. Other slices are looked up at run time, which checks them.
LoweringResult<std::optional<mir::CompositeSource>> static_slice(FunctionLowering& lowering,
                                                                 mir::CompositeSource prefix,
                                                                 const RangeOperands& bounds) {
  using Answer = std::optional<mir::CompositeSource>;
  std::optional<ml::LayoutHeader> header = static_layout(lowering.context, prefix.layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr || !bounds.left.is_immediate() || !bounds.right.is_immediate() ||
      !bounds.ascending.is_immediate())
    return Answer{};
  bool ascending = bounds.ascending.immediate_word() != 0;
  auto left = static_cast<std::int64_t>(bounds.left.immediate_word());
  auto right = static_cast<std::int64_t>(bounds.right.immediate_word());
  auto position = [&](std::int64_t at) { return array->ascending() ? at - array->left : array->left - at; };
  auto length = static_cast<std::int64_t>(ml::array_length(*array));
  if (ascending != array->ascending() || (ascending ? right < left : left < right) || position(left) < 0 ||
      position(right) >= length)
    return Answer{};
  ml::ArrayLayout body = *array;
  body.left = static_cast<std::int32_t>(left);
  body.right = static_cast<std::int32_t>(right);
  std::uint64_t stride = array->stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(array->stride)
                                           : static_cast<std::uint64_t>(array->stride);
  body.size_direction =
      static_cast<std::uint64_t>(position(right) - position(left) + 1) * stride * 2 + (ascending ? 1 : 0);
  auto layout = place_array_body(lowering.context, body);
  if (!layout) return util::Err{std::move(layout).error()};
  std::uint64_t offset = static_cast<std::uint64_t>(position(left)) * stride;
  if (offset == 0) return Answer{mir::CompositeSource{prefix.base, word(*layout)}};
  mir::LocalIndex address = lowering.new_local();
  lowering.push(mir::ins::OffsetPointer{prefix.base, word(offset), address});
  return Answer{mir::CompositeSource{ScalarValue::local(address), word(*layout)}};
}

LoweringResult<mir::CompositeSource> slice_place(FunctionLowering& lowering, mir::CompositeSource prefix,
                                                 EntityRef range) {
  auto bounds = slice_bounds(lowering, range);
  if (!bounds) return util::Err{std::move(bounds).error()};
  auto folded = static_slice(lowering, prefix, *bounds);
  if (!folded) return util::Err{std::move(folded).error()};
  if (*folded) return **folded;
  mir::CompositeTarget result{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::SliceLookup{prefix, bounds->left, bounds->right, bounds->ascending,
                                      mir::Storage::temp_stack(lowering.elaboration_mode), lowering.site(),
                                      result});
  return mir::CompositeSource{ScalarValue::local(result.base), ScalarValue::local(result.layout)};
}

// A constant of an outer region whose value analysis knows: that value under the constant's layout.
LoweringResult<std::optional<mir::CompositeSource>> static_constant(FunctionLowering& lowering,
                                                                    EntityRef constant);

// A layout with the index ranges of `own`, an array layout of `dimensions` dimensions, over the elements of
// `part`. Each dimension but the last holds the next one.
ScalarValue rebound_layout(FunctionLowering& lowering, ScalarValue own, ScalarValue part,
                           std::size_t dimensions) {
  if (same_layout(own, part)) return part;
  if (dimensions > 1) {
    ScalarValue inner =
        rebound_layout(lowering, inner_layout(lowering, own), inner_layout(lowering, part), dimensions - 1);
    return push_array_layout(lowering, inner, array_attribute(lowering, own, mir::ArrayAttributeKind::Left),
                             array_attribute(lowering, own, mir::ArrayAttributeKind::Right),
                             array_attribute(lowering, own, mir::ArrayAttributeKind::Ascending),
                             lowering.elaboration_mode);
  }
  std::optional<ml::LayoutHeader> own_header = static_layout(lowering.context, own);
  const auto* own_array = own_header ? std::get_if<ml::ArrayLayout>(&*own_header) : nullptr;
  if (std::optional<ml::LayoutHeader> part_header = static_layout(lowering.context, part))
    if (const auto* part_array = std::get_if<ml::ArrayLayout>(&*part_header);
        own_array != nullptr && part_array != nullptr && own_array->left == part_array->left &&
        own_array->right == part_array->right && own_array->ascending() == part_array->ascending())
      return part;
  return push_array_layout(
      lowering, inner_layout(lowering, part), array_attribute(lowering, own, mir::ArrayAttributeKind::Left),
      array_attribute(lowering, own, mir::ArrayAttributeKind::Right),
      array_attribute(lowering, own, mir::ArrayAttributeKind::Ascending), lowering.elaboration_mode);
}

LoweringResult<NamedPart> lower_part(FunctionLowering& lowering, EntityRef name);

// The part that an alias of an object names, seen with the index range of the alias's own array subtype
// when it gives one.
LoweringResult<NamedPart> alias_part(FunctionLowering& lowering, EntityRef alias) {
  environment::NodeStore& store = lowering.context.store;
  auto part = lower_name_part(lowering, environment::aliased_name(store, alias));
  if (!part || part->scalar) return part;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  if (!declaration.subtype.is_some()) return part;
  EntityRef subtype{alias.unit, declaration.subtype};
  auto own = subtype_layout(lowering, subtype, alias, true);
  if (!own) return util::Err{std::move(own).error()};
  auto shape = layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(alias, std::move(shape).error().message)};
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (own->open || array == nullptr || same_layout(own->layout, part->place.layout)) return part;
  lowering.push(mir::ins::CheckElementMatch{own->layout, part->place.layout, lowering.site()});
  part->place.layout = rebound_layout(lowering, own->layout, part->place.layout, array->dimensions);
  return part;
}

// A constant generic of a subprogram instance: its actual under the generic's subtype.
LoweringResult<mir::CompositeSource> generic_actual_value(FunctionLowering& lowering, EntityRef generic,
                                                          EntityRef actual) {
  EntityRef subtype = values::object_subtype(lowering, generic);
  auto layout = subtype_layout(lowering, subtype, generic, false);
  if (!layout) return util::Err{std::move(layout).error()};
  auto value = lower_composite(lowering, actual, layout->open ? std::nullopt : std::optional{layout->layout});
  if (!value) return value;
  if (layout->open) {
    auto own = layout_of_value(lowering, subtype, value->layout, generic, false);
    if (!own) return util::Err{std::move(own).error()};
    return mir::CompositeSource{value->base, *own};
  }
  if (!equal_layouts(lowering.context, layout->layout, value->layout)) {
    lowering.push(mir::ins::CheckElementMatch{layout->layout, value->layout, lowering.site()});
    lowering.push(mir::ins::CheckCompositeSubtype{*value, layout->layout, true, lowering.site()});
  }
  return mir::CompositeSource{value->base, layout->layout};
}

LoweringResult<NamedPart> lower_part(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  FunctionLowering::LocationScope location(lowering, name);
  // An element of a designated record is the element itself, also when it is an access value.
  if (std::optional<access::DesignatedField> field = access::designated_field(lowering, name)) {
    EntityRef prefix{name.unit, store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix};
    auto record = access::designated_composite(lowering, prefix);
    if (!record) return util::Err{lowering.error_at(name, "a record element of no designated record")};
    if (!*record) return util::Err{std::move(*record).error()};
    return scalar_or_composite(lowering, name,
                               element_place(lowering, **record, word(field->position), true));
  }
  // A name of an access value denotes the value itself; only a dereference denotes the designated object.
  if (is_dereference(store.vhdl_node(name)))
    if (auto designated = access::designated_composite(lowering, name)) {
      if (!*designated) return util::Err{std::move(*designated).error()};
      return NamedPart{**designated, false, mir::AccessType::U64};
    }
  if (std::optional<LoweringResult<mir::CompositeSource>> part =
          signals::composite_signal_part_value(lowering, name)) {
    if (!*part) return util::Err{std::move(*part).error()};
    return NamedPart{**part, false, mir::AccessType::U64};
  }
  if (EntityRef element = selected_element(lowering, name); element.is_set()) {
    EntityRef prefix{name.unit, store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix};
    auto base = composite_prefix(lowering, prefix);
    if (!base) return util::Err{std::move(base).error()};
    auto index = field_index(lowering, name, element);
    if (!index) return util::Err{std::move(index).error()};
    return scalar_or_composite(lowering, name, element_place(lowering, *base, word(*index), true));
  }
  if (std::optional<environment::Indexing> indexing = environment::indexing_of(lowering.context.store, name);
      indexing && applies_index(lowering, name, indexing->prefix)) {
    auto base = composite_prefix(lowering, indexing->prefix);
    if (!base) return util::Err{std::move(base).error()};
    if (indexing->indexes.empty()) return util::Err{lowering.error_at(name, "indexed name without an index")};
    // An array of several dimensions is indexed one dimension after the other.
    mir::CompositeSource place = *base;
    for (EntityRef expression : indexing->indexes) {
      auto index = index_value(lowering, expression);
      if (!index) return util::Err{std::move(index).error()};
      place = element_place(lowering, place, *index, false);
    }
    // An element of an array that an access value designates is a variable's: a record of a type of one
    // static layout has it, and its fields lie at offsets known here.
    EntityRef array_type = expression_type(lowering, indexing->prefix);
    if ((array_type.is_set() && access::is_access_type(store, array_type)) ||
        is_dereference(store.vhdl_node(indexing->prefix)))
      if (std::optional<std::uint64_t> fixed = fixed_record_layout(lowering, part_type(lowering, name), name))
        place.layout = ScalarValue::immediate(*fixed);
    return scalar_or_composite(lowering, name, place);
  }
  if (std::optional<std::pair<EntityRef, EntityRef>> slice =
          environment::slice_of(lowering.context.store, name)) {
    auto base = composite_prefix(lowering, slice->first);
    if (!base) return util::Err{std::move(base).error()};
    auto place = slice_place(lowering, *base, slice->second);
    if (!place) return util::Err{std::move(place).error()};
    return NamedPart{*place, false, mir::AccessType::U64};
  }
  // An alias bound in this function has a layout of its own; others stand for the part they name.
  EntityRef target = environment::try_name_target(store, name);
  if (lowering.bindings.find(target) == lowering.bindings.end()) {
    if (EntityRef alias = environment::object_alias(store, name); alias.is_set())
      return alias_part(lowering, alias);
    target = environment::follow_aliases(store, target);
  }
  if (target.is_set()) {
    if (std::optional<LoweredValue> found = bound_value(lowering, target)) {
      if (const auto* composite = std::get_if<lowered::Composite>(&*found))
        return NamedPart{mir::CompositeSource{composite->base, composite->layout}, false,
                         mir::AccessType::U64};
    }
    if (std::optional<signals::CompositeSignal> signal = signals::composite_signal_of_name(lowering, name))
      return NamedPart{signals::read_composite_signal(lowering, *signal), false, mir::AccessType::U64};
    if (auto constant = lowering.context.constants.find(target);
        constant != lowering.context.constants.end()) {
      if (std::optional<mir::CompositeSource> held =
              values::package_actual_constant(lowering, name, target, constant->second))
        return NamedPart{*held, false, mir::AccessType::U64};
      return NamedPart{lookup_constant(lowering, constant->second), false, mir::AccessType::U64};
    }
    auto placed = static_constant(lowering, target);
    if (!placed) return util::Err{std::move(placed).error()};
    if (*placed) return NamedPart{**placed, false, mir::AccessType::U64};
    if (EntityRef actual = environment::instance_generic_actual(store, target); actual.is_set()) {
      auto value = generic_actual_value(lowering, target, actual);
      if (!value) return util::Err{std::move(value).error()};
      return NamedPart{*value, false, mir::AccessType::U64};
    }
  } else if (auto viewed = lowering.bindings.find(name);
             viewed != lowering.bindings.end() &&
             std::holds_alternative<lowered::Composite>(viewed->second)) {
    // A view of a composite implicit signal's IDs or drivers, bound under its attribute name.
    const auto& composite = std::get<lowered::Composite>(viewed->second);
    return NamedPart{mir::CompositeSource{composite.base, composite.layout}, false, mir::AccessType::U64};
  } else if (std::optional<signals::CompositeSignal> implicit =
                 signals::composite_signal_of_name(lowering, name)) {
    // A composite 'DELAYED is entered under its attribute name.
    return NamedPart{signals::read_composite_signal(lowering, *implicit), false, mir::AccessType::U64};
  }
  return util::Err{lowering.not_supported(name, "names of composite objects of this kind")};
}

// Whether the expression is a concatenation by the predefined `&`.
bool is_predefined_concatenation(FunctionLowering& lowering, EntityRef expression) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
  const auto* operation = node != nullptr ? node->get_if<vhdl_ast::BinaryOperation>() : nullptr;
  if (operation == nullptr || operation->op != names::Operator::Concat) return false;
  EntityRef callee = called_function(lowering, expression);
  return callee.is_set() && expressions::is_predefined(lowering, callee);
}

// The number of dimensions of an array type; 0 for other types.
std::uint64_t array_dimensions(FunctionLowering& lowering, EntityRef type) {
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  return array != nullptr ? array->dimensions : 0;
}

// Whether each of the `levels` nested arrays of the value, by its first row, has the length of that level of
// the static layout.
bool fits_levels(LoweringContext& context, const vhdl_analyzer::StaticValue& value, std::uint64_t layout,
                 std::uint64_t levels) {
  const vhdl_analyzer::StaticValue* level = &value;
  for (std::uint64_t d = 0; d < levels; ++d) {
    std::optional<ml::LayoutHeader> header = static_layout(context, ScalarValue::immediate(layout));
    const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
    if (array == nullptr || !level->is_array() || ml::array_length(*array) != level->size()) return false;
    if (level->size() == 0) return true;
    level = &level->elements()[0];
    layout = array->inner_layout;
  }
  return true;
}

// A value of several dimensions is placed under the context's layout or else its type's, when that has its
// lengths in every dimension; an aggregate with `others` under a context of other lengths takes them at run
// time.
LoweringResult<std::optional<ScalarValue>> static_matrix_layout(FunctionLowering& lowering,
                                                                EntityRef expression, EntityRef type,
                                                                const vhdl_analyzer::StaticValue& value,
                                                                std::optional<ScalarValue> context,
                                                                std::uint64_t dimensions) {
  auto fits = [&](ScalarValue layout) {
    return layout.is_immediate() && static_layout(lowering.context, layout) &&
           fits_levels(lowering.context, value, layout.immediate_word(), dimensions);
  };
  if (context) {
    if (fits(*context)) return context;
    if (has_others_choice(lowering, expression)) return std::optional<ScalarValue>{};
  }
  auto run_time = has_run_time_constraints(lowering, type, expression);
  if (!run_time) return util::Err{std::move(run_time).error()};
  if (*run_time) return std::optional<ScalarValue>{};
  auto built = subtype_layout(lowering, type, expression, false);
  if (!built) return util::Err{std::move(built).error()};
  if (built->open || built->nested_open || !fits(built->layout)) return std::optional<ScalarValue>{};
  return std::optional<ScalarValue>{built->layout};
}

// The layout a static composite value is placed under: the context's when that is static with as many
// elements, else its own from the index subtype of its type; none when its bounds come at run time.
LoweringResult<std::optional<ScalarValue>> static_composite_layout(FunctionLowering& lowering,
                                                                   EntityRef expression,
                                                                   const vhdl_analyzer::StaticValue& value,
                                                                   std::optional<ScalarValue> context) {
  EntityRef type = expression_type(lowering, expression);
  if (!type.is_set()) return std::optional<ScalarValue>{};
  if (std::uint64_t dimensions = array_dimensions(lowering, type); dimensions > 1)
    return static_matrix_layout(lowering, expression, type, value, context, dimensions);
  if (context) {
    if (static_layout(lowering.context, *context) &&
        fits_static_layout(lowering.context, value, context->immediate_word()))
      return std::optional<ScalarValue>{*context};
    // Analysis evaluates an aggregate with `others` for the target's declared subtype; a slice target gives
    // it other bounds (`v(1 to 2) := (others => 0)`), which the aggregate takes at run time.
    if (has_others_choice(lowering, expression)) return std::optional<ScalarValue>{};
  }
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
  // Literals and images take their bounds from the index subtype.
  const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  bool literal =
      node != nullptr &&
      (node->kind() == NodeKind::StringLiteral || node->kind() == NodeKind::BitStringLiteral ||
       (attribute != nullptr && attribute->attribute.predefined ==
                                    static_cast<std::uint8_t>(expressions::PredefinedAttribute::Image)));
  // A type whose bounds are known only at run time gives no static layout, and its own is not built here:
  // the declaration that gives the value its context built it already, once.
  auto run_time = has_run_time_constraints(lowering, type, expression);
  if (!run_time) return util::Err{std::move(run_time).error()};
  if (*run_time && !value.is_array()) return std::optional<ScalarValue>{};
  SubtypeLayout layout{ScalarValue::immediate(0), false};
  if (!*run_time) {
    auto built = subtype_layout(lowering, type, expression, false);
    if (!built) return util::Err{std::move(built).error()};
    layout = *built;
  }
  // Elements that leave index ranges open take them from their own expressions, evaluated at run time.
  if (layout.nested_open) return std::optional<ScalarValue>{};
  ScalarValue own = layout.layout;
  if (layout.open || value.is_array()) {
    std::optional<ml::LayoutHeader> header = *run_time ? std::nullopt : static_layout(lowering.context, own);
    bool fits = !layout.open && header && std::holds_alternative<ml::ArrayLayout>(*header) &&
                ml::array_length(std::get<ml::ArrayLayout>(*header)) == value.size();
    if (!fits) {
      // Literals, positional aggregates and predefined concatenations that are not null take the left
      // bound and direction of the index subtype.
      bool concatenation = !literal && !is_positional_aggregate(lowering, expression) && value.size() > 0 &&
                           is_predefined_concatenation(lowering, expression);
      if (!literal && !concatenation && !is_positional_aggregate(lowering, expression))
        return std::optional<ScalarValue>{};
      // An index subtype whose bounds are known only at run time gives the value its bounds then.
      if (!static_index_range(lowering, type)) return std::optional<ScalarValue>{};
      auto made = literal_layout(lowering, type, value.size(), expression);
      // A concatenation whose index subtype or element is known only at run time is built then.
      if (!made && concatenation) return std::optional<ScalarValue>{};
      if (!made) return util::Err{std::move(made).error()};
      own = *made;
    }
  }
  if (!static_layout(lowering.context, own)) return std::optional<ScalarValue>{};
  // A value whose subelements have other lengths than the subtype's (`(a => "101")` for a field of four
  // elements) is built at run time, where its conversion to the target's subtype fails if ever it runs.
  if (!fits_static_layout(lowering.context, value, own.immediate_word())) return std::optional<ScalarValue>{};
  return std::optional<ScalarValue>{own};
}

// A static value placed on the read-only heap under the layout it takes.
LoweringResult<std::optional<mir::CompositeSource>> static_composite(FunctionLowering& lowering,
                                                                     EntityRef expression,
                                                                     std::optional<ScalarValue> context) {
  std::optional<vhdl_analyzer::StaticValue> value = values::static_value(lowering, expression);
  if (!value || !value->is_composite()) return std::optional<mir::CompositeSource>{};
  auto layout = static_composite_layout(lowering, expression, *value, context);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!*layout) return std::optional<mir::CompositeSource>{};
  auto placed = place_static_value(lowering, *value, **layout, expression);
  if (!placed) return util::Err{std::move(placed).error()};
  return std::optional<mir::CompositeSource>{*placed};
}

// The value of a constant declaration that analysis knows, with the layout it is placed under.
struct StaticConstant {
  vhdl_analyzer::StaticValue value;
  ScalarValue layout;
  EntityRef expression;
};

// The composite value of a constant's value expression, folded once per elaboration: the fold does not
// depend on the instance, only on the expression that the substitution gives.
std::optional<vhdl_analyzer::StaticValue> constant_value(FunctionLowering& lowering, EntityRef expression) {
  auto& known = lowering.context.constant_values;
  EntityRef key = environment::substitute(expression);
  if (auto found = known.find(key); found != known.end()) return found->second;
  std::optional<vhdl_analyzer::StaticValue> value = values::static_value(lowering, expression);
  if (!value || !value->is_composite()) return std::nullopt;
  known.emplace(key, *value);
  return value;
}

LoweringResult<std::optional<StaticConstant>> static_constant_value(FunctionLowering& lowering,
                                                                    EntityRef constant) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(constant);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::ConstantDeclaration>() : nullptr;
  if (declaration == nullptr || !declaration->value.is_some()) return std::optional<StaticConstant>{};
  EntityRef expression{constant.unit, declaration->value};
  std::optional<vhdl_analyzer::StaticValue> value = constant_value(lowering, expression);
  if (!value) return std::optional<StaticConstant>{};
  auto declared = subtype_layout(lowering, values::object_subtype(lowering, constant), constant, true);
  if (!declared) return util::Err{std::move(declared).error()};
  std::optional<ScalarValue> context;
  if (!declared->open) context = declared->layout;
  // A subtype whose bounds only elaboration knows gives the value its bounds then.
  if (context && !static_layout(lowering.context, *context)) return std::optional<StaticConstant>{};
  auto layout = static_composite_layout(lowering, expression, *value, context);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!*layout) return std::optional<StaticConstant>{};
  return std::optional<StaticConstant>{StaticConstant{std::move(*value), **layout, expression}};
}

LoweringResult<std::optional<mir::CompositeSource>> static_constant(FunctionLowering& lowering,
                                                                    EntityRef constant) {
  auto found = static_constant_value(lowering, constant);
  if (!found) return util::Err{std::move(found).error()};
  if (!*found) return std::optional<mir::CompositeSource>{};
  const ScalarValue layout = (*found)->layout;
  PlacedConstantKey key{environment::substitute((*found)->expression),
                        layout.is_immediate() ? layout.immediate_word() : 0};
  auto& placed_constants = lowering.context.placed_constants;
  if (auto known = placed_constants.find(key); known != placed_constants.end())
    return std::optional<mir::CompositeSource>{known->second};
  auto placed = place_static_value(lowering, (*found)->value, layout, (*found)->expression);
  if (!placed) return util::Err{std::move(placed).error()};
  placed_constants.emplace(key, *placed);
  return std::optional<mir::CompositeSource>{*placed};
}

// The operand of a conversion to an unconstrained array type keeps its bounds where the index types are
// closely related, and they must belong to the index subtypes of the type; an operand of the same index
// subtypes needs no check.
LoweringResult<util::Unit> check_bounds_in_index_subtypes(FunctionLowering& lowering, EntityRef at,
                                                          EntityRef type, EntityRef operand_type,
                                                          ScalarValue layout) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, type);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr || !operand_type.is_set()) return util::Unit{};
  ScalarValue level = layout;
  for (std::uint64_t d = 0; d < array->dimensions; ++d) {
    if (d > 0) level = inner_layout(lowering, level);
    auto index = layouts::array_index_subtype(store, type, d);
    if (!index.ok()) return util::Err{lowering.error_at(at, std::move(index).error().message)};
    auto own = layouts::array_index_subtype(store, operand_type, d);
    if (!own.ok() || *own == *index || !vhdl_analyzer::closely_related(store.context(), *own, *index))
      continue;
    auto index_layout = expressions::scalar_subtype_layout(lowering, *index, at);
    if (!index_layout) return util::Err{std::move(index_layout).error()};
    lowering.push(mir::ins::CheckBounds{level, *index_layout, true, lowering.site()});
  }
  return util::Unit{};
}

// The layout of the operand of a conversion to an array type that leaves its index ranges open, from
// dimension `d` on. A dimension keeps the operand's range where the index types are closely related; else
// the range starts at the left bound of the target's index subtype, in its direction, with the operand's
// length, and must fit into that subtype. The innermost dimension holds `element_layout` where it is given,
// else the operand's elements.
LoweringResult<ScalarValue> converted_layout(FunctionLowering& lowering, EntityRef at, EntityRef type,
                                             EntityRef operand_type, ScalarValue level, std::uint32_t d,
                                             std::uint64_t dimensions,
                                             std::optional<ScalarValue> element_layout) {
  environment::NodeStore& store = lowering.context.store;
  ScalarValue element = inner_layout(lowering, level);
  ScalarValue converted_element = element_layout.value_or(element);
  if (d + 1 < dimensions) {
    auto inner =
        converted_layout(lowering, at, type, operand_type, element, d + 1, dimensions, element_layout);
    if (!inner) return inner;
    converted_element = *inner;
  }
  auto index = layouts::array_index_subtype(store, type, d);
  if (!index.ok()) return util::Err{lowering.error_at(at, std::move(index).error().message)};
  auto own = layouts::array_index_subtype(store, operand_type, d);
  bool keeps = !own.ok() || vhdl_analyzer::closely_related(store.context(), *own, *index);
  if (keeps) {
    if (same_layout(converted_element, element)) return level;
    return push_array_layout(lowering, converted_element,
                             array_attribute(lowering, level, mir::ArrayAttributeKind::Left),
                             array_attribute(lowering, level, mir::ArrayAttributeKind::Right),
                             array_attribute(lowering, level, mir::ArrayAttributeKind::Ascending), false);
  }
  auto index_layout = expressions::scalar_subtype_layout(lowering, *index, at);
  if (!index_layout) return util::Err{std::move(index_layout).error()};
  ScalarValue left = array_attribute(lowering, *index_layout, mir::ArrayAttributeKind::Left);
  ScalarValue ascending = array_attribute(lowering, *index_layout, mir::ArrayAttributeKind::Ascending);
  ScalarValue length = array_attribute(lowering, level, mir::ArrayAttributeKind::Length);
  ScalarValue last = length.is_immediate()
                         ? ScalarValue::immediate(length.immediate_word() - 1)
                         : expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, length,
                                                    ScalarValue::immediate(1));
  ScalarValue right = offset_index(lowering, *index_layout, last);
  ScalarValue made;
  if (converted_element.is_immediate() && left.is_immediate() && right.is_immediate() &&
      ascending.is_immediate()) {
    auto placed = place_array_layout(lowering.context, converted_element.immediate_word(),
                                     static_cast<std::int64_t>(left.immediate_word()),
                                     static_cast<std::int64_t>(right.immediate_word()),
                                     ascending.immediate_word() != 0);
    if (!placed) return util::Err{std::move(placed).error()};
    made = ScalarValue::immediate(*placed);
  } else {
    made = push_array_layout(lowering, converted_element, left, right, ascending, false);
  }
  lowering.push(mir::ins::CheckBounds{made, *index_layout, true, lowering.site()});
  return made;
}

// Whether the scalar elements of two closely related array types are one of an integer or physical type
// and one of a floating-point type, or of two integer types stored in different widths (`integer` and a
// type of range 0 to 100), at any depth of arrays of arrays.
bool elements_change_kind(environment::NodeStore& store, EntityRef target, EntityRef operand) {
  for (int depth = 0; depth < 64 && target.is_set() && operand.is_set(); ++depth) {
    strings::TypeClass a = vhdl_analyzer::type_class_of(store.context(), target);
    strings::TypeClass b = vhdl_analyzer::type_class_of(store.context(), operand);
    if (a == strings::TypeClass::Integer && b == strings::TypeClass::Integer) {
      auto x = layouts::scalar_access_type(store, target);
      auto y = layouts::scalar_access_type(store, operand);
      return x.ok() && y.ok() && *x != *y;
    }
    if (a != strings::TypeClass::Array || b != strings::TypeClass::Array)
      return (a == strings::TypeClass::Floating) != (b == strings::TypeClass::Floating);
    target = environment::substitute(vhdl_analyzer::array_element_subtype(store.context(), target));
    operand = environment::substitute(vhdl_analyzer::array_element_subtype(store.context(), operand));
  }
  return false;
}

// The layout of T(x) for an array subtype T that leaves index ranges open, over an operand of type
// `operand_type` and layout `layout`. At each level of arrays of arrays the index ranges are those that T
// gives, else the operand's (checked against, or moved onto, T's index subtypes); elements that T
// constrains take T's element subtype; scalar elements are T's where they are converted (`convert`), else
// the operand's.
LoweringResult<ScalarValue> open_target_layout(FunctionLowering& lowering, EntityRef at, EntityRef subtype,
                                               EntityRef operand_type, ScalarValue layout, bool convert) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr || !operand_type.is_set()) return layout;
  ScalarValue operand_element = layout;
  for (std::uint64_t d = 0; d < array->dimensions; ++d)
    operand_element = inner_layout(lowering, operand_element);
  EntityRef element = array->element;
  auto own = subtype_layout(lowering, element, at, false);
  if (!own) return util::Err{std::move(own).error()};
  ScalarValue element_layout = operand_element;
  if (own->open) {
    // A record of open fields is of the operand's own element type, and keeps its layout.
    auto element_shape = layouts::resolve_shape(store, element);
    if (!element_shape.ok())
      return util::Err{lowering.error_at(at, std::move(element_shape).error().message)};
    if (std::holds_alternative<layouts::shape::Array>(*element_shape)) {
      EntityRef operand_element_type =
          environment::substitute(vhdl_analyzer::array_element_subtype(store.context(), operand_type));
      auto inner = open_target_layout(lowering, at, element, operand_element_type, operand_element, convert);
      if (!inner) return inner;
      element_layout = *inner;
    }
  } else if (convert || is_composite_type(lowering, element)) {
    element_layout = own->layout;
  }
  if (array->constraints.empty()) {
    auto checked = check_bounds_in_index_subtypes(lowering, at, subtype, operand_type, layout);
    if (!checked) return util::Err{std::move(checked).error()};
    // The operand's own elements are read again level by level, so that an unchanged run-time layout is
    // seen as the same.
    std::optional<ScalarValue> given;
    if (!same_layout(element_layout, operand_element)) given = element_layout;
    return converted_layout(lowering, at, subtype, operand_type, layout, 0, array->dimensions, given);
  }
  ScalarValue made = element_layout;
  for (std::size_t d = array->constraints.size(); d-- > 0;) {
    auto range = discrete_range(lowering, array->constraints[d]);
    if (!range) return util::Err{std::move(range).error()};
    made = push_array_layout(lowering, made, range->left, range->right, range->ascending, false);
  }
  return made;
}

// T(x) whose scalar elements change between integer and floating point: each element converted, rounded
// to the nearest integer where it becomes one, into new storage under T's layout and checked against T's
// element subtype.
LoweringResult<mir::CompositeSource> lower_element_conversion(FunctionLowering& lowering, EntityRef at,
                                                              EntityRef subtype, EntityRef operand,
                                                              mir::CompositeSource value,
                                                              SubtypeLayout layout) {
  ScalarValue target = layout.layout;
  if (layout.open) {
    auto moved =
        open_target_layout(lowering, at, subtype, expression_type(lowering, operand), value.layout, true);
    if (!moved) return util::Err{std::move(moved).error()};
    target = *moved;
  }
  lowering.push(mir::ins::CheckElementMatch{target, value.layout, lowering.site()});
  mir::CompositeSource result{
      ScalarValue::local(reserve_storage(lowering, layout_size(lowering, target), false)), target};
  lowering.push(mir::ins::Convert{value, result, lowering.site()});
  return result;
}

// T(x) of an array type T: the operand's elements under T's layout (its own index range when T leaves it
// open, moved onto T's index subtypes where their types differ); elements of closely related arrays share
// their storage unless they change between integer and floating point or between integer widths, which
// converts each one.
LoweringResult<mir::CompositeSource> lower_array_conversion(FunctionLowering& lowering, EntityRef at,
                                                            EntityRef type_mark, EntityRef operand) {
  auto subtype = layouts::denoted_subtype(lowering.context.store, type_mark);
  if (!subtype.ok()) return util::Err{lowering.error_at(at, std::move(subtype).error().message)};
  auto value = lower_composite(lowering, operand);
  if (!value) return value;
  auto layout = subtype_layout(lowering, *subtype, at, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (elements_change_kind(lowering.context.store, *subtype, expression_type(lowering, operand)))
    return lower_element_conversion(lowering, at, *subtype, operand, *value, *layout);
  if (layout->open) {
    auto moved =
        open_target_layout(lowering, at, *subtype, expression_type(lowering, operand), value->layout, false);
    if (!moved) return util::Err{std::move(moved).error()};
    if (!same_layout(*moved, value->layout))
      lowering.push(mir::ins::CheckElementMatch{*moved, value->layout, lowering.site()});
    return mir::CompositeSource{value->base, *moved};
  }
  if (!equal_layouts(lowering.context, layout->layout, value->layout)) {
    lowering.push(mir::ins::CheckElementMatch{layout->layout, value->layout, lowering.site()});
    lowering.push(mir::ins::CheckCompositeSubtype{*value, layout->layout, true, lowering.site()});
  }
  return mir::CompositeSource{value->base, layout->layout};
}

LoweringResult<mir::CompositeSource> lower_qualified(FunctionLowering& lowering, EntityRef at,
                                                     const vhdl_ast::QualifiedExpression& qualified,
                                                     std::optional<ScalarValue> context) {
  EntityRef mark{at.unit, qualified.type_mark};
  const vhdl_ast::Node* mark_node = lowering.context.store.vhdl_node(mark);
  // `x'SUBTYPE'(...)` and `x'ELEMENT'(...)` take their layout from the attribute name itself.
  bool attribute = mark_node != nullptr && mark_node->kind() == vhdl_ast::NodeKind::AttributeName;
  EntityRef subtype = mark;
  if (!attribute) {
    auto denoted = layouts::denoted_subtype(lowering.context.store, mark);
    if (!denoted.ok()) return util::Err{lowering.error_at(at, std::move(denoted).error().message)};
    subtype = *denoted;
  }
  auto layout = subtype_layout(lowering, subtype, at, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!layout->open) context = layout->layout;
  EntityRef operand{at.unit, qualified.operand};
  auto value = lower_composite(lowering, operand, context);
  if (!value) return value;
  // The value takes the index ranges that the subtype constrains, at every level.
  auto shape = layouts::resolve_shape(lowering.context.store, subtype);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (layout->open) {
    if (array == nullptr || layout->nested_open || !is_composite_type(lowering, array->element)) return value;
    auto moved =
        open_target_layout(lowering, at, subtype, expression_type(lowering, operand), value->layout, false);
    if (!moved) return util::Err{std::move(moved).error()};
    if (same_layout(*moved, value->layout)) return value;
    lowering.push(mir::ins::CheckElementMatch{*moved, value->layout, lowering.site()});
    return mir::CompositeSource{value->base, *moved};
  }
  if (equal_layouts(lowering.context, layout->layout, value->layout)) return value;
  lowering.push(mir::ins::CheckElementMatch{layout->layout, value->layout, lowering.site()});
  lowering.push(mir::ins::CheckCompositeSubtype{*value, layout->layout, true, lowering.site()});
  return mir::CompositeSource{value->base, layout->layout};
}

LoweringResult<mir::CompositeSource> lower_node(FunctionLowering& lowering, EntityRef expression,
                                                std::optional<ScalarValue> context) {
  auto placed = static_composite(lowering, expression, context);
  if (!placed) return util::Err{std::move(placed).error()};
  if (*placed) return **placed;
  auto read = lowering.node(expression);
  if (!read) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& node = **read;
  FunctionLowering::LocationScope location(lowering, expression);
  switch (node.kind()) {
    case NodeKind::ParenthesizedExpression:
      return lower_composite(
          lowering, EntityRef{expression.unit, node.get<vhdl_ast::ParenthesizedExpression>().expression},
          context);
    case NodeKind::Aggregate: {
      // A table too large to fold whole is written element by element when each element is static.
      auto written = place_static_elements(lowering, expression, context);
      if (!written) return util::Err{std::move(written).error()};
      if (*written) return **written;
      return lower_aggregate(lowering, expression, context);
    }
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral: {
      // A literal whose index subtype has bounds known only at run time takes them then.
      std::optional<vhdl_analyzer::StaticValue> value = values::static_value(lowering, expression);
      if (!value || !value->is_array())
        return util::Err{lowering.not_supported(expression, "string literals without a value")};
      return place_literal(lowering, *value, expression_type(lowering, expression), expression);
    }
    case NodeKind::QualifiedExpression:
      return lower_qualified(lowering, expression, node.get<vhdl_ast::QualifiedExpression>(), context);
    case NodeKind::TypeConversion: {
      const auto& conversion = node.get<vhdl_ast::TypeConversion>();
      return lower_array_conversion(lowering, expression, EntityRef{expression.unit, conversion.type_mark},
                                    EntityRef{expression.unit, conversion.operand});
    }
    case NodeKind::AttributeName:
      return lower_composite_attribute(lowering, expression);
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
    case NodeKind::IndexedName:
    case NodeKind::ApplyArguments:
    case NodeKind::SliceName:
    case NodeKind::Slicing:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::FunctionCall:
    case NodeKind::CallFunction:
    case NodeKind::OperatorSymbol:
    case NodeKind::ExternalName: {
      if (EntityRef callee = called_function(lowering, expression); callee.is_set())
        return lower_composite_call(lowering, expression, callee);
      if (node.kind() == NodeKind::ApplyArguments) {
        const auto& applied = node.get<vhdl_ast::ApplyArguments>();
        EntityRef prefix{expression.unit, applied.prefix};
        if (!applies_index(lowering, expression, prefix) && applied.arguments.size == 1)
          return lower_array_conversion(lowering, expression, prefix,
                                        EntityRef{expression.unit, applied.arguments[0]});
      }
      // An access value where a composite is expected stands for the object it designates.
      if (auto designated = access::designated_composite(lowering, expression)) return std::move(*designated);
      auto part = lower_name_part(lowering, expression);
      if (!part) return util::Err{std::move(part).error()};
      if (part->scalar) return util::Err{lowering.error_at(expression, "a scalar is no composite value")};
      return part->place;
    }
    default:
      return util::Err{lowering.error_at(
          expression, std::string(vhdl_ast::kind_name(node.kind())) + " is not a composite expression")};
  }
}

}  // namespace

std::optional<std::uint32_t> selected_field_position(FunctionLowering& lowering, EntityRef name) {
  EntityRef element = selected_element(lowering, name);
  if (!element.is_set()) return std::nullopt;
  auto index = field_index(lowering, name, element);
  return index ? std::optional{*index} : std::nullopt;
}

bool is_dereference(const vhdl_ast::Node* node) {
  if (node == nullptr) return false;
  if (node->kind() == vhdl_ast::NodeKind::Dereference ||
      node->kind() == vhdl_ast::NodeKind::ImplicitDereference)
    return true;
  const auto* selected = node->get_if<vhdl_ast::SelectedName>();
  return selected != nullptr && selected->suffix_all;
}

EntityRef expression_type(FunctionLowering& lowering, EntityRef expression) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef type = environment::substitute(
      vhdl_analyzer::recorded_type(store.context(), environment::substitute(expression)));
  if (type.is_set()) return type;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (const auto* inner = node != nullptr ? node->get_if<vhdl_ast::ParenthesizedExpression>() : nullptr)
    return expression_type(lowering, EntityRef{expression.unit, inner->expression});
  // A call without a recorded type has its function's result type; an object its subtype.
  bool whole = node != nullptr &&
               (node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName) &&
               !selected_element(lowering, expression).is_set();
  EntityRef object = whole ? environment::try_name_target(store, expression) : EntityRef{};
  if (whole && environment::is_object(store, object)) {
    const vhdl_ast::Node* declaration = store.vhdl_node(object);
    if (const auto* alias =
            declaration != nullptr ? declaration->get_if<vhdl_ast::AliasDeclaration>() : nullptr)
      return alias->subtype.is_some() ? EntityRef{object.unit, alias->subtype}
                                      : expression_type(lowering, environment::aliased_name(store, object));
    EntityRef subtype = values::object_subtype(store, environment::follow_aliases(store, object));
    if (subtype.is_set()) return subtype;
  }
  if (EntityRef element = selected_element(lowering, expression); element.is_set()) {
    EntityRef prefix{expression.unit, node->get<vhdl_ast::SelectedName>().prefix};
    EntityRef constrained = environment::substitute(
        vhdl_analyzer::record_element_subtype(store.context(), expression_type(lowering, prefix), element));
    return constrained.is_set() ? constrained : values::object_subtype(store, element);
  }
  // A slice without a recorded type has the type of its prefix, an element the element subtype of its
  // prefix's type.
  if (std::optional<std::pair<EntityRef, EntityRef>> slice =
          environment::slice_of(lowering.context.store, expression))
    return expression_type(lowering, slice->first);
  if (std::optional<environment::Indexing> indexing =
          environment::indexing_of(lowering.context.store, expression);
      indexing && applies_index(lowering, expression, indexing->prefix))
    return environment::substitute(
        vhdl_analyzer::element_subtype_of(store.context(), expression_type(lowering, indexing->prefix)));
  EntityRef function = expressions::resolved_subprogram(lowering, expression);
  if (EntityRef result = function_result_type(store, function); result.is_set()) return result;
  // A copy of a package instance calls `T'IMAGE` in place of a generic function: its result is a string.
  const vhdl_ast::Node* callee = function.is_set() ? store.vhdl_node(function) : nullptr;
  const auto* attribute = callee != nullptr ? callee->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (attribute != nullptr &&
      attribute->attribute.predefined == static_cast<std::uint8_t>(expressions::PredefinedAttribute::Image))
    return store.context().standard(vhdl_analyzer::StandardSlot::String);
  return {};
}

EntityRef function_result_type(environment::NodeStore& store, EntityRef function) {
  EntityRef callee = environment::follow_aliases(store, function);
  const vhdl_ast::Node* declaration = store.vhdl_node(callee);
  if (declaration == nullptr) return {};
  if (const auto* implicit = declaration->get_if<vhdl_ast::ImplicitSubprogram>()) return implicit->reference;
  vhdl_ast::NodeId mark;
  if (const auto* subprogram = declaration->get_if<vhdl_ast::SubprogramDeclaration>())
    mark = subprogram->return_type;
  if (const auto* body = declaration->get_if<vhdl_ast::SubprogramBody>()) mark = body->return_type;
  if (!mark.is_some()) return {};
  auto subtype = layouts::denoted_subtype(store, EntityRef{callee.unit, mark});
  return subtype.ok() ? *subtype : EntityRef{};
}

bool is_composite_type(FunctionLowering& lowering, EntityRef type) {
  return type.is_set() && layouts::shape_is_composite(lowering.context.store, type);
}

bool is_composite_expression(FunctionLowering& lowering, EntityRef expression) {
  return is_composite_type(lowering, expression_type(lowering, expression));
}

bool is_element_name(FunctionLowering& lowering, EntityRef name) {
  if (selected_element(lowering, name).is_set()) return true;
  if (access::designated_field(lowering, name)) return true;
  if (environment::slice_of(lowering.context.store, name)) return true;
  if (std::optional<environment::Indexing> indexing = environment::indexing_of(lowering.context.store, name))
    return applies_index(lowering, name, indexing->prefix);
  // An alias that the function did not bind names what its aliased name names, in its own index range.
  environment::NodeStore& store = lowering.context.store;
  EntityRef alias = environment::object_alias(store, name);
  if (!alias.is_set() || lowering.bindings.contains(alias)) return false;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  if (declaration.subtype.is_some() &&
      is_composite_type(lowering, EntityRef{alias.unit, declaration.subtype}))
    return true;
  return is_element_name(lowering, environment::aliased_name(store, alias));
}

LoweringResult<NamedPart> lower_name_part(FunctionLowering& lowering, EntityRef name) {
  return platform::stack::guarded([&] { return lower_part(lowering, name); });
}

LoweringResult<util::Unit> lower_part_operands(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<EntityRef> parts;
  for (int depth = 0; depth < 64; ++depth) {
    parts.push_back(name);
    if (std::optional<environment::Indexing> indexing = environment::indexing_of(store, name);
        indexing && applies_index(lowering, name, indexing->prefix)) {
      name = indexing->prefix;
    } else if (std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(store, name)) {
      name = slice->first;
    } else if (selected_element(lowering, name).is_set()) {
      name = EntityRef{name.unit, store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix};
    } else {
      break;
    }
  }
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (std::optional<environment::Indexing> indexing = environment::indexing_of(store, *part);
        indexing && applies_index(lowering, *part, indexing->prefix)) {
      for (EntityRef expression : indexing->indexes)
        if (auto index = index_value(lowering, expression); !index)
          return util::Err{std::move(index).error()};
    } else if (std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(store, *part)) {
      if (auto bounds = slice_bounds(lowering, slice->second); !bounds)
        return util::Err{std::move(bounds).error()};
    }
  }
  return util::Unit{};
}

LoweringResult<ScalarValue> lower_scalar_element(FunctionLowering& lowering, EntityRef name) {
  // A word element of a designated record sits at a fixed offset in the object.
  if (std::optional<LoweringResult<ScalarValue>> designated = values::read_designated_scalar(lowering, name))
    return std::move(*designated);
  // A scalar element of a composite signal declared outside the function reads that leaf alone.
  if (EntityRef declaration = signals::composite_signal_root(lowering, name);
      declaration.is_set() && !lowering.bindings.contains(declaration) &&
      !signals::part_reads_its_signal(lowering, name, declaration)) {
    if (std::optional<SignalSlot> element = signals::composite_signal_element(lowering, name))
      return signals::read_signal(lowering, *element);
  }
  // One element of an array of scalars read with a run-time index: a single lookup that loads it.
  if (std::optional<environment::Indexing> indexing = environment::indexing_of(lowering.context.store, name);
      indexing && indexing->indexes.size() == 1 && applies_index(lowering, name, indexing->prefix)) {
    EntityRef type = expression_type(lowering, name);
    if (type.is_set() && !is_composite_type(lowering, type)) {
      auto access = layouts::scalar_access_type(lowering.context.store, type);
      if (!access.ok()) return util::Err{lowering.error_at(name, std::move(access).error().message)};
      FunctionLowering::LocationScope location(lowering, name);
      auto prefix = composite_prefix(lowering, indexing->prefix);
      if (!prefix) return util::Err{std::move(prefix).error()};
      auto index = index_value(lowering, indexing->indexes[0]);
      if (!index) return util::Err{std::move(index).error()};
      mir::LocalIndex result = lowering.new_local();
      lowering.push(mir::ins::IndexLookupScalar{*prefix, *index, *access, lowering.site(), result});
      return ScalarValue::local(result);
    }
  }
  auto part = lower_name_part(lowering, name);
  if (!part) return util::Err{std::move(part).error()};
  if (!part->scalar) return util::Err{lowering.error_at(name, "a composite value is no scalar expression")};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::Load{part->place.base, part->access, result});
  return ScalarValue::local(result);
}

bool reads_static_value(FunctionLowering& lowering, EntityRef constant) {
  auto found = static_constant_value(lowering, constant);
  return found && found->has_value();
}

LoweringResult<mir::CompositeSource> lower_composite(FunctionLowering& lowering, EntityRef expression,
                                                     std::optional<ScalarValue> context) {
  // Each link of an operator chain asks for the static value of the chain below it.
  values::SharedEvaluation evaluation(lowering.context.store);
  return platform::stack::guarded([&] { return lower_node(lowering, expression, context); });
}

mir::CompositeSource lookup_constant(FunctionLowering& lowering, std::uint32_t constant) {
  mir::LocalIndex base = lowering.new_local();
  mir::LocalIndex layout = lowering.new_local();
  lowering.push(
      mir::ins::ConstantLookup{ScalarValue::immediate(constant), mir::CompositeTarget{base, layout}});
  return mir::CompositeSource{ScalarValue::local(base), ScalarValue::local(layout)};
}

mir::LocalIndex reserve_storage(FunctionLowering& lowering, ScalarValue size, bool durable) {
  mir::LocalIndex base = lowering.new_local();
  if (size.is_immediate() && !lowering.elaboration_mode) {
    std::uint64_t bytes = size.immediate_word();
    std::uint64_t footprint = (bytes + 7) / 8 * 8 + ml::LAYOUT_RECORD_BYTES;
    if (bytes != 0 && bytes <= expressions::FRAME_BUFFER_BYTES &&
        lowering.frame_buffer_bytes + footprint <= expressions::FRAME_BUFFER_TOTAL) {
      lowering.frame_buffer_bytes += static_cast<std::uint32_t>(footprint);
      auto words = static_cast<std::uint32_t>((bytes + 7) / 8);
      std::uint32_t first = lowering.builder.locals;
      lowering.builder.locals += words;
      lowering.builder.reserve_frame_words(first, words, base);
      return base;
    }
  }
  lowering.push(mir::ins::ReserveTsp{size, durable, lowering.site(), base});
  return base;
}

void push_assignment_checks(FunctionLowering& lowering, mir::CompositeSource value, ScalarValue layout) {
  if (!equal_layouts(lowering.context, value.layout, layout)) {
    std::optional<ml::LayoutHeader> from = static_layout(lowering.context, value.layout);
    std::optional<ml::LayoutHeader> to = static_layout(lowering.context, layout);
    // A native IEEE result of the target's length: its elements belong to the element subtype of its
    // type, which is the target's.
    if (value.layout.is_local() && to && std::holds_alternative<ml::ArrayLayout>(*to))
      if (auto known = lowering.static_lengths.find(value.layout.local_index().value);
          known != lowering.static_lengths.end() &&
          known->second == ml::array_length(std::get<ml::ArrayLayout>(*to)))
        return;
    bool same_length =
        from && to && std::holds_alternative<ml::ArrayLayout>(*from) &&
        std::holds_alternative<ml::ArrayLayout>(*to) &&
        ml::array_length(std::get<ml::ArrayLayout>(*from)) ==
            ml::array_length(std::get<ml::ArrayLayout>(*to)) &&
        std::get<ml::ArrayLayout>(*from).inner_layout == std::get<ml::ArrayLayout>(*to).inner_layout;
    if (!same_length) {
      lowering.push(mir::ins::CheckElementMatch{layout, value.layout, lowering.site()});
      lowering.push(mir::ins::CheckCompositeSubtype{value, layout, true, lowering.site()});
    }
  }
}

void push_checked_copy(FunctionLowering& lowering, mir::CompositeSource value, mir::CompositeSource place) {
  push_assignment_checks(lowering, value, place.layout);
  // Two static layouts of equal records, such as those of two signals of one subtype: the copy names one,
  // which it then knows to share its storage without comparing the two.
  if (value.layout.is_immediate() && place.layout.is_immediate() && value.layout != place.layout &&
      equal_layouts(lowering.context, value.layout, place.layout))
    place.layout = value.layout;
  lowering.push(mir::ins::Copy{value, place});
}

}  // namespace lowering::composites
