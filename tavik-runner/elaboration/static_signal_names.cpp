// Static names of signals at elaboration.
#include "elaboration/static_signal_names.h"

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/composite_signals.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "mir/layouts/memory.h"
#include "mir/layouts/queries.h"
#include "platform/stack.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

using vhdl_ast::NodeKind;

bool calls_impure(Environment& environment, EntityRef expression) {
  const vhdl_analyzer::Context& context = environment.store.context();
  // The walk visits every node of the expression's tree: stopping early would call an impure call pure.
  std::vector<ast_core::NodeId> pending{expression.node};
  while (!pending.empty()) {
    EntityRef at{expression.unit, pending.back()};
    pending.pop_back();
    const vhdl_ast::Node* node = environment.store.vhdl_node(at);
    if (node == nullptr) continue;
    EntityRef callee = vhdl_analyzer::callee_of(context, at);
    // A name of a function without actuals calls it.
    if (!callee.is_set() && (node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName))
      callee = environment::follow_aliases(environment.store, vhdl_analyzer::name_entity(context, at));
    if (const vhdl_ast::Node* called = callee.is_set() ? environment.store.vhdl_node(callee) : nullptr) {
      bool impure = false;
      called->visit([&](const auto& payload) {
        if constexpr (requires { payload.purity; }) impure = payload.purity == vhdl_ast::Purity::Impure;
      });
      if (impure) return true;
    }
    vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) { pending.push_back(child); });
  }
  return false;
}

namespace {

namespace ml = mir::layouts;
using Answer = util::Result<StaticSignalName, ElaborationError>;
using Kind = StaticSignalName::Kind;

constexpr int MAX_DEPTH = 64;

StaticSignalName of_kind(Kind kind) { return StaticSignalName{kind, {}}; }

StaticSignalName leaves(const StaticLeaves& named) { return StaticSignalName{Kind::Leaves, named}; }

bool is_static(Environment& environment, EntityRef expression) {
  return vhdl_analyzer::staticness::expression_level(environment.store.context(),
                                                     environment::substitute(expression)) >=
             vhdl_analyzer::staticness::GLOBALLY_STATIC &&
         !calls_impure(environment, expression);
}

// A bound of a slice, null or not, that no index of a 32-bit index type can hold.
std::optional<std::int64_t> bound_beyond_index_types(const function0::RangeBounds& bounds) {
  for (std::int64_t bound : {bounds.left, bounds.right})
    if (bound < INT32_MIN || bound > INT32_MAX) return bound;
  return std::nullopt;
}

std::string range_text(const ml::ArrayLayout& array) {
  return std::to_string(array.left) + (array.ascending() ? " to " : " downto ") + std::to_string(array.right);
}

// "static name of signal "s": <detail>", or "static signal name: <detail>" for a signal that no signal or
// port declaration declares.
ElaborationError name_error(Environment& environment, std::uint32_t scope, EntityRef at,
                            design::SignalObjectId signal, const std::string& detail) {
  std::uint32_t key = environment.design.signal_origins[design::index_of(signal)].declaration;
  const vhdl_ast::Node* node = key < environment.declarations.size()
                                   ? environment.store.vhdl_node(environment.declarations[key])
                                   : nullptr;
  if (node != nullptr &&
      (node->kind() == NodeKind::SignalDeclaration || node->kind() == NodeKind::InterfaceObjectDeclaration)) {
    std::optional<vhdl_ast::Designator> name = node->declared_name();
    if (name && name->kind == vhdl_ast::Designator::Kind::Identifier)
      return environment.lowering.error_at(
          at, scope,
          "static name of signal \"" + environment::identifier_text(name->identifier) + "\": " + detail);
  }
  return environment.lowering.error_at(at, scope, "static signal name: " + detail);
}

// The whole signal object bound to a declaration or an implicit signal's attribute name.
StaticSignalName whole_signal(Environment& environment, EntityRef bound) {
  auto found = environment.signal_objects.find(bound);
  if (found == environment.signal_objects.end()) return of_kind(Kind::NoSignal);
  if (auto part = environment.external_parts.find(bound); part != environment.external_parts.end())
    return leaves({found->second.object, part->second.first, part->second.count, part->second.layout});
  const design::SignalInfo& info = environment.design.signal(found->second.object);
  auto slot = environment.lowering.signals.find(bound);
  std::uint64_t layout = slot != environment.lowering.signals.end() ? slot->second.value_layout : 0;
  return leaves({found->second.object, 0, info.count, layout});
}

Answer leaves_of(Environment& environment, std::uint32_t scope, EntityRef name, int depth);

// The leaves of the prefix of a part name, which must name a composite part of a signal.
Answer composite_prefix(Environment& environment, std::uint32_t scope, EntityRef prefix, int depth) {
  auto named = leaves_of(environment, scope, prefix, depth + 1);
  if (!named || named->kind != Kind::Leaves) return named;
  if (named->leaves.layout == 0) return of_kind(Kind::NoSignal);
  return named;
}

// The position of the element among the elements of its record type: the prefix's recorded type, or, for
// a prefix without one (an alias of an external name), the record type definition that declares it.
std::optional<std::uint32_t> element_position(Environment& environment, EntityRef prefix, EntityRef element) {
  environment::NodeStore& store = environment.store;
  vhdl_analyzer::Context& context = store.context();
  EntityRef type =
      environment::substitute(vhdl_analyzer::recorded_type(context, environment::substitute(prefix)));
  auto elements = vhdl_analyzer::elements_of_record(context, type);
  for (std::uint32_t i = 0; i < elements.size(); ++i)
    if (environment::substitute(elements[i]) == element || elements[i] == element) return i;
  if (!elements.empty()) return std::nullopt;
  const vhdl_ast::DesignUnit* unit = store.unit(element.unit);
  const vhdl_ast::Node* parent =
      unit != nullptr ? store.vhdl_node({element.unit, unit->parent(element.node)}) : nullptr;
  const auto* record = parent != nullptr ? parent->get_if<vhdl_ast::RecordTypeDefinition>() : nullptr;
  if (record == nullptr) return std::nullopt;
  std::uint32_t position = 0;
  for (ast_core::NodeId id : record->elements) {
    if (store.vhdl_node({element.unit, id})->kind() != NodeKind::ElementDeclaration) continue;
    if (id == element.node) return position;
    ++position;
  }
  return std::nullopt;
}

Answer record_field(Environment& environment, std::uint32_t scope, EntityRef name, EntityRef element,
                    int depth) {
  EntityRef prefix{name.unit, environment.store.vhdl_node(name)->get<vhdl_ast::SelectedName>().prefix};
  auto named = composite_prefix(environment, scope, prefix, depth);
  if (!named || named->kind != Kind::Leaves) return named;
  std::optional<std::uint32_t> position = element_position(environment, prefix, element);
  if (!position) return util::Err{internal_error("a record element is not an element of its prefix's type")};
  std::optional<design::layouts::LeafRange> range =
      design::layouts::element_leaves(environment.module, named->leaves.layout, *position);
  if (!range) return util::Err{internal_error("a record element is not an element of its prefix's type")};
  const StaticLeaves& outer = named->leaves;
  return leaves({outer.signal, outer.first + range->first, range->count, range->layout});
}

Answer indexed(Environment& environment, std::uint32_t scope, EntityRef prefix,
               const std::vector<EntityRef>& indexes, int depth) {
  auto named = composite_prefix(environment, scope, prefix, depth);
  if (!named || named->kind != Kind::Leaves) return named;
  for (EntityRef index : indexes)
    if (!is_static(environment, index)) return of_kind(Kind::NotStatic);
  StaticLeaves part = named->leaves;
  for (EntityRef index : indexes) {
    if (part.layout == 0) return of_kind(Kind::NoSignal);
    auto value = function0::evaluate_scalar(environment, scope, index);
    if (!value) return util::Err{std::move(value).error()};
    std::optional<design::layouts::LeafRange> range =
        design::layouts::element_leaves(environment.module, part.layout, *value);
    if (!range) {
      ml::LayoutHeader header =
          ml::read_layout(design::layouts::ReadOnlyMemory(environment.module), part.layout);
      const auto* array = std::get_if<ml::ArrayLayout>(&header);
      if (array == nullptr) return of_kind(Kind::NoSignal);
      return util::Err{name_error(
          environment, scope, index, part.signal,
          "index " + std::to_string(*value) + " does not belong to the index range " + range_text(*array))};
    }
    part = {part.signal, part.first + range->first, range->count, range->layout};
  }
  return leaves(part);
}

Answer slice(Environment& environment, std::uint32_t scope, EntityRef prefix, EntityRef range, int depth) {
  auto named = composite_prefix(environment, scope, prefix, depth);
  if (!named || named->kind != Kind::Leaves) return named;
  const vhdl_ast::Node* node = environment.store.vhdl_node(range);
  if (const auto* bounds = node != nullptr ? node->get_if<vhdl_ast::ExplicitRange>() : nullptr)
    if (!is_static(environment, EntityRef{range.unit, bounds->left}) ||
        !is_static(environment, EntityRef{range.unit, bounds->right}))
      return of_kind(Kind::NotStatic);
  auto bounds = function0::evaluate_range(environment, scope, range);
  if (!bounds) return util::Err{std::move(bounds).error()};
  if (!*bounds) return of_kind(Kind::NotStatic);
  const StaticLeaves& outer = named->leaves;
  ml::LayoutHeader header =
      ml::read_layout(design::layouts::ReadOnlyMemory(environment.module), outer.layout);
  const auto* array = std::get_if<ml::ArrayLayout>(&header);
  if (array == nullptr) return of_kind(Kind::NoSignal);
  std::optional<design::layouts::LeafRange> part = design::layouts::slice_leaves(
      environment.module, outer.layout, (*bounds)->left, (*bounds)->right, (*bounds)->ascending);
  if (std::optional<std::int64_t> beyond = bound_beyond_index_types(**bounds))
    return util::Err{name_error(environment, scope, range, outer.signal,
                                "slice bound " + std::to_string(*beyond) + " is outside its index type")};
  if (part) {
    auto layout = lowering::composites::place_array_layout(
        environment.lowering, array->inner_layout, (*bounds)->left, (*bounds)->right, (*bounds)->ascending);
    if (!layout) return util::Err{std::move(layout).error()};
    StaticLeaves slice{outer.signal, outer.first + part->first, part->count, 0};
    slice.slice_layout = *layout;
    return leaves(slice);
  }
  ml::SliceCheck check = ml::check_slice({array->left, array->right, array->ascending()},
                                         {(*bounds)->left, (*bounds)->right, (*bounds)->ascending});
  if (check.kind == ml::SliceCheck::Kind::Ok)
    return util::Err{internal_error("a slice within its prefix's index range names no leaves")};
  if (check.kind == ml::SliceCheck::Kind::DirectionMismatch)
    return util::Err{name_error(environment, scope, range, outer.signal,
                                "slice direction differs from the prefix's direction")};
  return util::Err{name_error(environment, scope, range, outer.signal,
                              "slice bound " + std::to_string(check.bound) +
                                  " does not belong to the index range " + range_text(*array))};
}

// The leaves of the part that an alias names, with the layout of the alias's own subtype when it gives a
// constrained composite one; an alias of a slice gets the slice's layout, so that its elements can be named.
Answer alias_leaves(Environment& environment, std::uint32_t scope, EntityRef alias, int depth) {
  environment::NodeStore& store = environment.store;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  EntityRef aliased = environment::aliased_name(store, alias);
  auto named = leaves_of(environment, scope, aliased, depth + 1);
  if (!named || named->kind != Kind::Leaves) return named;
  EntityRef subtype{alias.unit, declaration.subtype};
  if (declaration.subtype.is_some() && lowering::layouts::shape_is_composite(store, subtype)) {
    auto open = lowering::layouts::is_unconstrained(store, subtype);
    if (open.ok() && !*open) {
      auto layout = subtype_value_layout(environment, alias, scope, subtype);
      if (!layout) return util::Err{std::move(layout).error()};
      named->leaves.layout = *layout;
      return named;
    }
  }
  if (named->leaves.layout != 0) return named;
  const vhdl_ast::Node* node = store.vhdl_node(aliased);
  EntityRef prefix;
  EntityRef range;
  if (const auto* sliced = node->get_if<vhdl_ast::SliceName>()) {
    prefix = EntityRef{aliased.unit, sliced->prefix};
    range = EntityRef{aliased.unit, sliced->range};
  } else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) {
    prefix = EntityRef{aliased.unit, slicing->prefix};
    range = EntityRef{aliased.unit, slicing->range};
  } else {
    return named;
  }
  auto outer = composite_prefix(environment, scope, prefix, depth + 1);
  if (!outer || outer->kind != Kind::Leaves) return named;
  ml::LayoutHeader header =
      ml::read_layout(design::layouts::ReadOnlyMemory(environment.module), outer->leaves.layout);
  const auto* array = std::get_if<ml::ArrayLayout>(&header);
  auto bounds = function0::evaluate_range(environment, scope, range);
  if (array == nullptr || !bounds || !*bounds) return named;
  if (std::optional<std::int64_t> beyond = bound_beyond_index_types(**bounds))
    return util::Err{name_error(environment, scope, range, named->leaves.signal,
                                "slice bound " + std::to_string(*beyond) + " is outside its index type")};
  auto layout = lowering::composites::place_array_layout(
      environment.lowering, array->inner_layout, (*bounds)->left, (*bounds)->right, (*bounds)->ascending);
  if (!layout) return util::Err{std::move(layout).error()};
  named->leaves.layout = *layout;
  return named;
}

// The index expressions of an association list, or of a plain list of expressions.
std::vector<EntityRef> index_list(Environment& environment, ast_core::UnitId unit,
                                  const vhdl_ast::NodeList& list) {
  std::vector<EntityRef> indexes;
  for (ast_core::NodeId id : list) {
    const vhdl_ast::Node* element = environment.store.vhdl_node(EntityRef{unit, id});
    const auto* association = element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr;
    indexes.push_back(EntityRef{unit, association != nullptr ? association->actual : id});
  }
  return indexes;
}

Answer leaves_of(Environment& environment, std::uint32_t scope, EntityRef name, int depth) {
  if (depth > MAX_DEPTH) return of_kind(Kind::NoSignal);
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return of_kind(Kind::NoSignal);
  switch (node->kind()) {
    case NodeKind::AttributeName:
      return whole_signal(environment, name);
    case NodeKind::ExternalName:
      return whole_signal(environment, name);
    case NodeKind::SelectedName: {
      EntityRef element = environment::substitute(vhdl_analyzer::name_entity(store.context(), name));
      const vhdl_ast::Node* declaration = store.vhdl_node(element);
      if (declaration != nullptr && declaration->kind() == NodeKind::ElementDeclaration)
        return record_field(environment, scope, name, element, depth);
      [[fallthrough]];
    }
    case NodeKind::SimpleName: {
      EntityRef target = environment::try_name_target(store, name);
      const vhdl_ast::Node* declaration = store.vhdl_node(target);
      // An alias of a part of a signal names that part.
      if (declaration != nullptr && declaration->kind() == NodeKind::AliasDeclaration)
        return alias_leaves(environment, scope, target, depth);
      return whole_signal(environment, environment::follow_aliases(store, target));
    }
    case NodeKind::IndexedName: {
      const auto& indexed_name = node->get<vhdl_ast::IndexedName>();
      return indexed(environment, scope, EntityRef{name.unit, indexed_name.prefix},
                     index_list(environment, name.unit, indexed_name.indexes), depth);
    }
    case NodeKind::ApplyArguments: {
      const auto& applied = node->get<vhdl_ast::ApplyArguments>();
      return indexed(environment, scope, EntityRef{name.unit, applied.prefix},
                     index_list(environment, name.unit, applied.arguments), depth);
    }
    case NodeKind::FunctionCall: {
      const auto& call = node->get<vhdl_ast::FunctionCall>();
      return indexed(environment, scope, EntityRef{name.unit, call.function_name},
                     index_list(environment, name.unit, call.parameters), depth);
    }
    case NodeKind::SliceName: {
      const auto& sliced = node->get<vhdl_ast::SliceName>();
      return slice(environment, scope, EntityRef{name.unit, sliced.prefix},
                   EntityRef{name.unit, sliced.range}, depth);
    }
    case NodeKind::Slicing: {
      const auto& sliced = node->get<vhdl_ast::Slicing>();
      return slice(environment, scope, EntityRef{name.unit, sliced.prefix},
                   EntityRef{name.unit, sliced.range}, depth);
    }
    default:
      return of_kind(Kind::NoSignal);
  }
}

}  // namespace

util::Result<StaticSignalName, ElaborationError> static_signal_leaves(Environment& environment,
                                                                      std::uint32_t scope, EntityRef name) {
  return platform::stack::guarded([&] { return leaves_of(environment, scope, name, 0); });
}

util::Result<StaticSignalName, ElaborationError> alias_signal_leaves(Environment& environment,
                                                                     std::uint32_t scope, EntityRef alias) {
  return platform::stack::guarded([&] { return alias_leaves(environment, scope, alias, 0); });
}

}  // namespace elaboration
