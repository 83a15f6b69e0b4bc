// Composite objects of a function and variable assignments to them.
#include "lowering/composites/objects.h"

#include <utility>

#include "lowering/composites/aggregates.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "lowering/values/subtype_checks.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

// Storage of the layout for a composite object: the function's own, or an allocator object when the
// function asks for one, which it is told of.
ScalarValue object_storage(FunctionLowering& lowering, ScalarValue layout) {
  if (lowering.object_allocation == nullptr)
    return ScalarValue::local(reserve_storage(lowering, layout_size(lowering, layout), true));
  mir::LocalIndex allocation = lowering.new_local();
  lowering.push(mir::ins::Allocate{layout, allocation});
  mir::CompositeTarget value{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::AllocationLookup{ScalarValue::local(allocation), value, mir::SiteId{}});
  *std::exchange(lowering.object_allocation, nullptr) =
      FunctionLowering::ObjectAllocation{allocation, value.base};
  return ScalarValue::local(value.base);
}

// Binds the declaration to storage of its layout holding the value (its default without one); a constant
// whose value lowering placed on the read-only heap needs no storage of its own.
void bind_object(FunctionLowering& lowering, EntityRef declaration, ScalarValue layout,
                 std::optional<mir::CompositeSource> value, bool constant) {
  if (constant && value && value->base.is_immediate() && same_layout(value->layout, layout)) {
    lowering.bindings.insert_or_assign(declaration, lowered::Composite{value->base, value->layout});
    return;
  }
  mir::CompositeSource place{object_storage(lowering, layout), layout};
  if (value)
    push_checked_copy(lowering, *value, place);
  else
    lowering.push(mir::ins::DefaultInit{place});
  lowering.bindings.insert_or_assign(declaration, lowered::Composite{place.base, place.layout});
}

// Whether the subtype written at `node` is a generic type, or is built on one: a subtype of it, an array of
// it or a record with a field of it.
bool built_on_generic_type(environment::NodeStore& store, EntityRef node, int depth) {
  const vhdl_ast::Node* written = node.is_set() && depth < 16 ? store.vhdl_node(node) : nullptr;
  if (written == nullptr) return false;
  auto below = [&](ast_core::NodeId id) {
    return built_on_generic_type(store, EntityRef{node.unit, id}, depth + 1);
  };
  if (const auto* indication = written->get_if<vhdl_ast::SubtypeIndication>())
    return built_on_generic_type(
        store, vhdl_analyzer::name_target(store.context(), EntityRef{node.unit, indication->type_mark}),
        depth + 1);
  if (const auto* subtype = written->get_if<vhdl_ast::SubtypeDeclaration>()) return below(subtype->subtype);
  if (const auto* type = written->get_if<vhdl_ast::TypeDeclaration>()) return below(type->definition);
  if (const auto* array = written->get_if<vhdl_ast::UnboundedArrayDefinition>())
    return below(array->element_subtype);
  if (const auto* array = written->get_if<vhdl_ast::ConstrainedArrayDefinition>())
    return below(array->element_subtype);
  if (const auto* record = written->get_if<vhdl_ast::RecordTypeDefinition>()) {
    for (ast_core::NodeId element : record->elements) {
      const auto* field = store.vhdl_node(EntityRef{node.unit, element});
      const auto* declaration = field != nullptr ? field->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
      if (declaration != nullptr && below(declaration->subtype)) return true;
    }
    return false;
  }
  return written->kind() == vhdl_ast::NodeKind::InterfaceTypeDeclaration;
}

// Whether the declaration, where it was written, takes its subtype from a generic type.
bool declared_of_generic_type(LoweringContext& context, EntityRef declaration) {
  environment::NodeStore& store = context.store;
  return built_on_generic_type(
      store, vhdl_analyzer::object_subtype(store.context(), context.written_at(declaration)), 0);
}

// Whether the subtype is (or is marked by) an attribute such as 'SUBTYPE, which takes an object's bounds.
bool names_object_subtype(environment::NodeStore& store, EntityRef subtype) {
  const vhdl_ast::Node* node = subtype.is_set() ? store.vhdl_node(subtype) : nullptr;
  if (const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr)
    node = store.vhdl_node(EntityRef{subtype.unit, indication->type_mark});
  return node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName;
}

}  // namespace

LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    ast_core::NodeId initial, bool constant) {
  EntityRef initial_ref = initial.is_some() ? EntityRef{declaration.unit, initial} : EntityRef{};
  return declare_composite_object(lowering, declaration, initial_ref, constant);
}

LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef initial, bool constant) {
  return declare_composite_object(lowering, declaration, values::object_subtype(lowering, declaration),
                                  initial, constant);
}

LoweringResult<util::Unit> declare_composite_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef subtype, EntityRef initial, bool constant) {
  auto layout = subtype_layout(lowering, subtype, declaration, true);
  if (!layout) return util::Err{std::move(layout).error()};
  std::optional<mir::CompositeSource> value;
  if (layout->open) {
    if (!initial.is_set() && declared_of_generic_type(lowering.context, declaration) &&
        !names_object_subtype(lowering.context.store, subtype))
      return util::Err{lowering.error_at(
          declaration,
          "the subtype of a variable must be fully constrained, and the actual of its generic type "
          "leaves index ranges open")};
    if (!initial.is_set())
      return util::Err{lowering.not_supported(
          declaration,
          "variables whose subtype takes its index ranges from an unconstrained object, such as 'SUBTYPE or "
          "'ELEMENT of an unconstrained parameter")};
    auto lowered = lower_composite(lowering, initial);
    if (!lowered) return util::Err{std::move(lowered).error()};
    value = *lowered;
    auto own = layout_of_value(lowering, subtype, value->layout, declaration, true);
    if (!own) return util::Err{std::move(own).error()};
    layout->layout = *own;
  } else if (initial.is_set()) {
    // A static constant stays on the read-only heap; other objects fill their own storage.
    if (!constant || !values::static_value(lowering, initial)) {
      auto fill = others_fill(lowering, initial, layout->layout);
      if (!fill) return util::Err{std::move(fill).error()};
      if (*fill) {
        mir::CompositeSource place{object_storage(lowering, layout->layout), layout->layout};
        if (auto filled = fill_others(lowering, **fill, place); !filled) return filled;
        lowering.bindings.insert_or_assign(declaration, lowered::Composite{place.base, place.layout});
        return util::Unit{};
      }
    }
    auto lowered = lower_composite(lowering, initial, layout->layout);
    if (!lowered) return util::Err{std::move(lowered).error()};
    value = *lowered;
  }
  bind_object(lowering, declaration, layout->layout, value, constant);
  return util::Unit{};
}

void declare_composite_of_layout(FunctionLowering& lowering, EntityRef declaration, ScalarValue layout) {
  bind_object(lowering, declaration, layout, std::nullopt, false);
}

LoweringResult<util::Unit> declare_composite_value(FunctionLowering& lowering, EntityRef declaration,
                                                   mir::CompositeSource value) {
  auto layout = layout_of_value(lowering, values::object_subtype(lowering, declaration), value.layout,
                                declaration, true);
  if (!layout) return util::Err{std::move(layout).error()};
  bind_object(lowering, declaration, *layout, value, true);
  return util::Unit{};
}

LoweringResult<util::Unit> check_scalar_alias(FunctionLowering& lowering, EntityRef alias) {
  environment::NodeStore& store = lowering.context.store;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  if (!declaration.subtype.is_some()) return util::Unit{};
  EntityRef alias_subtype{alias.unit, declaration.subtype};
  EntityRef aliased = environment::aliased_name(store, alias);
  EntityRef object_subtype =
      is_element_name(lowering, aliased)
          ? expression_type(lowering, aliased)
          : values::object_subtype(
                lowering, environment::follow_aliases(store, environment::try_name_target(store, aliased)));
  if (!object_subtype.is_set() || alias_subtype == object_subtype ||
      is_composite_type(lowering, alias_subtype))
    return util::Unit{};
  // A file or protected type has no range to match.
  if (auto shape = layouts::resolve_shape(store, alias_subtype);
      shape.ok() && std::holds_alternative<layouts::shape::Other>(*shape))
    return util::Unit{};
  // Every access value belongs to an access subtype that puts no constraint on the objects it designates.
  if (layouts::shape_is_access(store, alias_subtype)) {
    auto constraint = layouts::access_constraint_of(store, alias_subtype);
    if (constraint.ok() && !constraint->has_value()) return util::Unit{};
  }
  auto alias_range = values::static_scalar_subtype(lowering, alias_subtype);
  auto object_range = values::static_scalar_subtype(lowering, object_subtype);
  if (alias_range && object_range && alias_range->left == object_range->left &&
      alias_range->right == object_range->right && alias_range->ascending == object_range->ascending)
    return util::Unit{};
  auto alias_layout = expressions::scalar_subtype_layout(lowering, alias_subtype, alias);
  if (!alias_layout) return util::Err{std::move(alias_layout).error()};
  auto object_layout = expressions::scalar_subtype_layout(lowering, object_subtype, alias);
  if (!object_layout) return util::Err{std::move(object_layout).error()};
  lowering.push(mir::ins::CheckSameScalarRange{*alias_layout, *object_layout, lowering.site_at(alias)});
  return util::Unit{};
}

LoweringResult<util::Unit> declare_alias(FunctionLowering& lowering, EntityRef alias) {
  environment::NodeStore& store = lowering.context.store;
  const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
  EntityRef aliased{alias.unit, declaration.aliased_name};
  if (!environment::is_object(store, environment::try_name_target(store, aliased))) return util::Unit{};
  // Names read an external name's object through the slot that elaboration bound to it.
  if (const vhdl_ast::Node* named = store.vhdl_node(aliased);
      named != nullptr && named->kind() == vhdl_ast::NodeKind::ExternalName)
    return util::Unit{};
  if (auto checked = check_scalar_alias(lowering, alias); !checked) return checked;
  // Names of an alias of a signal, or of a part of an object, reach the signal or the part through the
  // aliased name at each use.
  EntityRef object = environment::follow_aliases(store, environment::try_name_target(store, aliased));
  auto bound = lowering.bindings.find(object);
  if (lowering.context.signals.count(object) ||
      (bound != lowering.bindings.end() &&
       (std::holds_alternative<lowered::SignalFormal>(own_view(bound->second)) ||
        std::holds_alternative<lowered::CompositeSignalFormal>(own_view(bound->second)))))
    return util::Unit{};
  if (is_element_name(lowering, aliased)) return util::Unit{};
  auto found = lowering.bindings.find(environment::try_name_target(store, aliased));
  if (found == lowering.bindings.end()) found = bound;
  if (found != lowering.bindings.end() &&
      !std::holds_alternative<lowered::Composite>(own_view(found->second))) {
    LoweredValue same = found->second;
    lowering.bindings.insert_or_assign(alias, std::move(same));
    return util::Unit{};
  }
  if (!is_composite_expression(lowering, aliased)) return util::Unit{};
  auto part = lower_name_part(lowering, aliased);
  if (!part) return util::Err{std::move(part).error()};
  if (part->scalar) return util::Unit{};
  ScalarValue layout = part->place.layout;
  if (declaration.subtype.is_some()) {
    auto own = subtype_layout(lowering, EntityRef{alias.unit, declaration.subtype}, alias, true);
    if (!own) return util::Err{std::move(own).error()};
    if (!own->open) {
      if (!same_layout(own->layout, layout))
        lowering.push(mir::ins::CheckElementMatch{own->layout, layout, lowering.site()});
      layout = own->layout;
    }
  }
  lowering.bindings.insert_or_assign(alias, lowered::Composite{part->place.base, layout});
  return util::Unit{};
}

LoweringResult<util::Unit> assign_variable(FunctionLowering& lowering, EntityRef target,
                                           EntityRef expression) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(target);
  if (node != nullptr && node->kind() == vhdl_ast::NodeKind::Aggregate)
    return assign_aggregate_target(lowering, target, expression);
  auto part = lower_name_part(lowering, target);
  if (!part) return util::Err{std::move(part).error()};
  if (part->scalar) {
    auto value = values::lower_scalar(lowering, expression);
    if (!value) return util::Err{std::move(value).error()};
    values::check_scalar(lowering, *value, values::value_subtype(lowering, expression), part->place.layout);
    lowering.push(mir::ins::Store{lowering.into_local(*value), part->place.base, part->access});
    return util::Unit{};
  }
  auto fill = others_fill(lowering, expression, part->place.layout);
  if (!fill) return util::Err{std::move(fill).error()};
  if (*fill) return fill_others(lowering, **fill, part->place);
  auto straight = assign_record_aggregate(lowering, target, expression, part->place);
  if (!straight) return util::Err{std::move(straight).error()};
  if (*straight) return util::Unit{};
  auto value = lower_composite(lowering, expression, part->place.layout);
  if (!value) return util::Err{std::move(value).error()};
  push_checked_copy(lowering, *value, part->place);
  return util::Unit{};
}

}  // namespace lowering::composites
