#include "lowering/layouts/type_environment.h"

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::layouts {

namespace {

using vhdl_analyzer::DefinitionCode;
using vhdl_ast::NodeKind;

// Loads the unit of a reference into the store's context, so the analyzer's queries see it.
bool load(NodeStore& store, EntityRef ref) { return ref.is_set() && store.vhdl_node(ref) != nullptr; }

bool is_composite(NodeStore& store, EntityRef subtype) {
  DefinitionCode code = vhdl_analyzer::base_type_definition(store.context(), subtype).code;
  return code == DefinitionCode::Array || code == DefinitionCode::Record;
}

}  // namespace

EntityRef denoted_entity(NodeStore& store, EntityRef name) {
  if (!load(store, name)) return {};
  EntityRef target = vhdl_analyzer::name_target(store.context(), name);
  if (!target.is_set()) return {};
  target = environment::selected_generic(store, name, environment::substitute(target));
  load(store, target);
  return target;
}

Internal<EntityRef> denoted_subtype(NodeStore& store, EntityRef mark) {
  auto node = read_node(store, mark);
  if (!node.ok()) return util::Err{std::move(node).error()};
  EntityRef target = denoted_entity(store, mark);
  if (!target.is_set())
    return util::Err{InternalError{environment::node_reference_text(mark) + " denotes no subtype"}};
  return target;
}

std::optional<EntityRef> generic_type_actual(NodeStore& store, EntityRef declaration) {
  EntityRef actual = environment::substitute(declaration);
  if (actual != declaration && load(store, actual)) return actual;
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  const auto* generic = node != nullptr ? node->get_if<vhdl_ast::InterfaceTypeDeclaration>() : nullptr;
  if (generic == nullptr || generic->resolution.state != 1 || !generic->resolution.ref.is_set()) return {};
  if (generic->resolution.ref == declaration || !load(store, generic->resolution.ref)) return {};
  return generic->resolution.ref;
}

EntityRef actual_subtype(NodeStore& store, EntityRef subtype) {
  // Without a substitution the walk below reads only what analysis recorded: a subtype that stands for
  // itself does so every time it is asked.
  bool remembered = !environment::substitutes_any();
  if (remembered && store.self_actual_subtypes().contains(subtype)) return subtype;
  subtype = environment::substitute(subtype);
  // Unconstrained indications, subtype declarations and aliases that lead to a generic type stand for it;
  // an alias stands for the subtype it denotes.
  constexpr int MAX_STEPS = 16;
  EntityRef at = subtype;
  bool through_alias = false;
  bool through_attribute = false;
  for (int step = 0; step < MAX_STEPS && load(store, at); ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
        indication != nullptr && !indication->constraint.is_some() &&
        !indication->resolution_indication.is_some()) {
      EntityRef mark{at.unit, indication->type_mark};
      through_attribute = through_attribute || store.vhdl_node(mark)->kind() == NodeKind::AttributeName;
      at = vhdl_analyzer::name_target(store.context(), mark);
    } else if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      at = EntityRef{at.unit, declaration->subtype};
    } else if (const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>()) {
      at = denoted_entity(store, EntityRef{at.unit, alias->aliased_name});
      through_alias = true;
    } else if (node->kind() == NodeKind::InterfaceTypeDeclaration) {
      std::optional<EntityRef> actual = generic_type_actual(store, at);
      // `x'SUBTYPE` of a composite object holds the object's own index ranges, which the actual of its
      // generic type may leave open.
      if (actual && through_attribute && is_composite(store, *actual)) return subtype;
      return actual ? *actual : subtype;
    } else {
      if (through_alias) return at;
      if (remembered) store.self_actual_subtypes().insert(subtype);
      return subtype;
    }
  }
  return subtype;
}

EntityRef base_type_of(NodeStore& store, EntityRef type) {
  for (int step = 0; step < 64 && load(store, type); ++step) {
    EntityRef base = vhdl_analyzer::base_type(store.context(), type);
    if (!base.is_set()) return {};
    load(store, base);
    if (store.vhdl_node(base)->kind() != NodeKind::InterfaceTypeDeclaration) return base;
    std::optional<EntityRef> actual = generic_type_actual(store, base);
    if (!actual) return base;
    type = *actual;
  }
  return {};
}

Internal<std::optional<ScalarSubtype>> subtype_of_name(NodeStore& store, EntityRef subtype) {
  auto node = read_node(store, subtype);
  if (!node.ok()) return util::Err{std::move(node).error()};
  EntityRef base = base_type_of(store, subtype);
  if (!base.is_set())
    return util::Err{
        InternalError{"the base type of " + environment::node_reference_text(subtype) + " is not resolved"}};
  vhdl_analyzer::TypeDefinitionView view = vhdl_analyzer::definition_of_base_type(store.context(), base);
  ScalarSubtype scalar;
  scalar.base = base;
  scalar.marker = store.vhdl_node(base)->intrinsic();
  switch (view.code) {
    case DefinitionCode::Enumeration:
      scalar.scalar_class = ScalarClass::Enumeration;
      scalar.literals = vhdl_analyzer::enumeration_literal_count(store.context(), base);
      return std::optional<ScalarSubtype>(scalar);
    case DefinitionCode::Integer:
    case DefinitionCode::UniversalInteger:
      scalar.scalar_class = ScalarClass::Integer;
      return std::optional<ScalarSubtype>(scalar);
    case DefinitionCode::Floating:
    case DefinitionCode::UniversalReal:
      scalar.scalar_class = ScalarClass::Floating;
      return std::optional<ScalarSubtype>(scalar);
    case DefinitionCode::Physical:
      scalar.scalar_class = ScalarClass::Physical;
      return std::optional<ScalarSubtype>(scalar);
    default:
      return std::optional<ScalarSubtype>();
  }
}

std::optional<vhdl_analyzer::RangeBounds> static_subtype_range(NodeStore& store, EntityRef subtype) {
  if (!load(store, subtype)) return {};
  vhdl_analyzer::Evaluator evaluator(store.context());
  return vhdl_analyzer::subtype_bounds(evaluator, subtype, 0);
}

std::optional<vhdl_analyzer::RangeBounds> static_range(NodeStore& store, EntityRef range) {
  if (!load(store, range)) return {};
  vhdl_analyzer::Evaluator evaluator(store.context());
  return vhdl_analyzer::range_node_bounds(evaluator, range, 0);
}

std::optional<vhdl_analyzer::StaticValue> static_expression(NodeStore& store, EntityRef expression) {
  if (!load(store, expression)) return {};
  vhdl_analyzer::StaticResult value = vhdl_analyzer::evaluate_static(store.context(), expression);
  if (!value.ok()) return {};
  return std::move(value).value();
}

}  // namespace lowering::layouts
