#include "vhdl/analyzer/declarations/object_constraints.h"

#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

constexpr int MAX_STEPS = 64;

enum class Constraint : std::uint8_t { Present, Absent, Unsure };

// Follows the subtype chain of an array or record subtype down to its type declaration: whether a
// constraint of the composite is met on the way.
Constraint top_constraint(const Context& context, EntityRef subtype) {
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    switch (node.kind()) {
      case NodeKind::TypeDeclaration: {
        const auto& declaration = node.get<vhdl_ast::TypeDeclaration>();
        NodeKind definition = context.kind(EntityRef{at.unit, declaration.definition});
        if (definition == NodeKind::UnboundedArrayDefinition || definition == NodeKind::RecordTypeDefinition)
          return Constraint::Absent;
        if (definition == NodeKind::ConstrainedArrayDefinition) return Constraint::Present;
        return Constraint::Unsure;
      }
      case NodeKind::SubtypeIndication: {
        const auto& indication = node.get<vhdl_ast::SubtypeIndication>();
        if (indication.constraint.is_some())
          return is_constraint_of_composite(context, EntityRef{at.unit, indication.constraint})
                     ? Constraint::Present
                     : Constraint::Unsure;
        EntityRef mark{at.unit, indication.type_mark};
        NodeKind mark_kind = context.kind(mark);
        if (mark_kind != NodeKind::SimpleName && mark_kind != NodeKind::SelectedName)
          return Constraint::Unsure;
        at = type_mark_entity(context, mark);
        continue;
      }
      case NodeKind::AnonymousSubtype: {
        const auto& anonymous = node.get<vhdl_ast::AnonymousSubtype>();
        if (is_constraint_of_composite(context, anonymous.constraint.ref)) return Constraint::Present;
        at = anonymous.base.ref;
        continue;
      }
      case NodeKind::SubtypeDeclaration:
        at = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
        continue;
      case NodeKind::AliasDeclaration:
        at = name_target(context, EntityRef{at.unit, node.get<vhdl_ast::AliasDeclaration>().aliased_name});
        continue;
      default:
        return Constraint::Unsure;
    }
  }
  return Constraint::Unsure;
}

bool index_constrained_chain(const Context& context, EntityRef subtype) {
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    switch (node.kind()) {
      case NodeKind::TypeDeclaration:
        return context.kind(EntityRef{at.unit, node.get<vhdl_ast::TypeDeclaration>().definition}) ==
               NodeKind::ConstrainedArrayDefinition;
      case NodeKind::SubtypeIndication: {
        const auto& indication = node.get<vhdl_ast::SubtypeIndication>();
        if (indication.constraint.is_some()) {
          const auto* array =
              context.node(EntityRef{at.unit, indication.constraint}).get_if<vhdl_ast::ArrayConstraint>();
          if (array == nullptr) return false;
          if (array->index_ranges.present && array->index_ranges.size > 0) return true;
        }
        EntityRef mark{at.unit, indication.type_mark};
        NodeKind mark_kind = context.kind(mark);
        if (mark_kind != NodeKind::SimpleName && mark_kind != NodeKind::SelectedName) return false;
        at = type_mark_entity(context, mark);
        continue;
      }
      case NodeKind::AnonymousSubtype: {
        const auto& anonymous = node.get<vhdl_ast::AnonymousSubtype>();
        const auto* array = context.node(anonymous.constraint.ref).get_if<vhdl_ast::ArrayConstraint>();
        if (array != nullptr && array->index_ranges.present && array->index_ranges.size > 0) return true;
        at = anonymous.base.ref;
        continue;
      }
      case NodeKind::SubtypeDeclaration:
        at = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
        continue;
      case NodeKind::AliasDeclaration:
        at = name_target(context, EntityRef{at.unit, node.get<vhdl_ast::AliasDeclaration>().aliased_name});
        continue;
      default:
        return false;
    }
  }
  return false;
}

// A bare `(open)`: it leaves the element as the record type declares it.
bool is_bare_open(const Context& context, EntityRef constraint) {
  const auto* array = context.node(constraint).get_if<vhdl_ast::ArrayConstraint>();
  return array != nullptr && !array->index_ranges.present && !array->element_constraint.is_some();
}

// What the record constraints on a subtype chain do to an element: whether the chain was followed to the
// record type, how many of them name the element other than with `(open)`, and the last such constraint.
struct ElementConstraints {
  bool followed = false;
  int named = 0;
  EntityRef constraint;
};

// Whether a record constraint names the element other than with `(open)`; the constraint it gives it.
EntityRef constraint_naming(const Context& context, EntityRef record_constraint, const Designator& name) {
  const auto& record = context.node(record_constraint).get<vhdl_ast::RecordConstraint>();
  for (NodeId entry : record.elements) {
    const auto* named =
        context.node(EntityRef{record_constraint.unit, entry}).get_if<vhdl_ast::RecordElementConstraint>();
    if (named == nullptr) return record_constraint;
    EntityRef given{record_constraint.unit, named->constraint};
    if (names_element(named->element_name, name) && !is_bare_open(context, given)) return given;
  }
  return {};
}

ElementConstraints element_constraints(const Context& context, EntityRef subtype, EntityRef element) {
  ElementConstraints found;
  const auto* declared = context.node(element).get_if<vhdl_ast::ElementDeclaration>();
  if (declared == nullptr) return found;
  EntityRef at = subtype;
  for (int step = 0; step < MAX_STEPS && at.is_set(); ++step) {
    const Node& node = context.node(at);
    switch (node.kind()) {
      case NodeKind::TypeDeclaration:
        found.followed = context.kind(EntityRef{at.unit, node.get<vhdl_ast::TypeDeclaration>().definition}) ==
                         NodeKind::RecordTypeDefinition;
        return found;
      case NodeKind::SubtypeIndication: {
        const auto& indication = node.get<vhdl_ast::SubtypeIndication>();
        if (indication.constraint.is_some()) {
          EntityRef constraint{at.unit, indication.constraint};
          if (context.kind(constraint) != NodeKind::RecordConstraint) return found;
          EntityRef given = constraint_naming(context, constraint, declared->name);
          if (given == constraint) return found;
          if (given.is_set()) {
            ++found.named;
            found.constraint = given;
          }
        }
        EntityRef mark{at.unit, indication.type_mark};
        NodeKind mark_kind = context.kind(mark);
        if (mark_kind != NodeKind::SimpleName && mark_kind != NodeKind::SelectedName) return found;
        at = type_mark_entity(context, mark);
        continue;
      }
      case NodeKind::SubtypeDeclaration:
        at = EntityRef{at.unit, node.get<vhdl_ast::SubtypeDeclaration>().subtype};
        continue;
      default:
        return found;
    }
  }
  return found;
}

}  // namespace

bool surely_unconstrained(const Context& context, EntityRef subtype, int depth);

namespace {

// Whether a record element of subtype `element_subtype`, constrained by the record constraint
// `constraint`, surely leaves one of its own elements unconstrained: one that neither the constraint
// nor the element's subtype names.
bool nested_left_unconstrained(const Context& context, EntityRef constraint, EntityRef element_subtype,
                               int depth) {
  if (context.kind(constraint) != NodeKind::RecordConstraint ||
      base_type_definition(context, element_subtype).code != DefinitionCode::Record)
    return false;
  for (EntityRef inner : elements_of_record(context, element_subtype)) {
    const auto* declared = context.node(inner).get_if<vhdl_ast::ElementDeclaration>();
    if (declared == nullptr) return false;
    EntityRef given = constraint_naming(context, constraint, declared->name);
    if (given == constraint) return false;
    if (given.is_set()) continue;
    ElementConstraints found = element_constraints(context, element_subtype, inner);
    if (!found.followed || found.named != 0) continue;
    if (surely_unconstrained(context, object_subtype(context, inner), depth + 1)) return true;
  }
  return false;
}

}  // namespace

bool has_index_constraint(const Context& context, EntityRef subtype) {
  if (index_constrained_chain(context, subtype)) return true;
  if (base_type_definition(context, subtype).code != DefinitionCode::Access) return false;
  return index_constrained_chain(context, designated_subtype(context, subtype));
}

bool surely_index_unconstrained(const Context& context, EntityRef subtype) {
  return subtype.is_set() && base_type_definition(context, subtype).code == DefinitionCode::Array &&
         top_constraint(context, subtype) == Constraint::Absent;
}

bool surely_unconstrained(const Context& context, EntityRef subtype, int depth) {
  if (depth > MAX_STEPS || !subtype.is_set()) return false;
  TypeDefinitionView view = base_type_definition(context, subtype);
  if (view.code != DefinitionCode::Array && view.code != DefinitionCode::Record) return false;
  Constraint constraint = top_constraint(context, subtype);
  if (constraint == Constraint::Unsure) return false;
  if (view.code == DefinitionCode::Array) {
    if (constraint == Constraint::Absent) return true;
    // An element constraint on the way may constrain the element; only a bare element subtype is judged.
    if (nearest_element_constraint(context, subtype).is_set()) return false;
    return surely_unconstrained(context, view.element, depth + 1);
  }
  // A record constraint constrains the elements it names other than with `(open)`.
  // A record element named by one record constraint is judged by what that constraint leaves open.
  for (EntityRef element : elements_of_record(context, subtype)) {
    EntityRef element_subtype = object_subtype(context, element);
    if (!element_subtype.is_set()) continue;
    if (constraint == Constraint::Present) {
      ElementConstraints found = element_constraints(context, subtype, element);
      if (!found.followed || found.named > 1) continue;
      if (found.named == 1) {
        if (nested_left_unconstrained(context, found.constraint, element_subtype, depth + 1)) return true;
        continue;
      }
    }
    if (surely_unconstrained(context, element_subtype, depth + 1)) return true;
  }
  return false;
}

}  // namespace vhdl_analyzer::declarations
