#include "vhdl/analyzer/declarations/subtype_indications.h"

#include "vhdl/analyzer/declarations/constraints.h"
#include "vhdl/analyzer/declarations/object_constraints.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::declarations {

namespace {

// Binds a type mark and checks what it names.
EntityRef bind_type_mark(Context& context, NodeId mark, bool in_access_definition) {
  EntityRef type = bind_name_by_lookup(context, mark);
  const Node& node = context.current().node(mark);
  if (!type.is_set()) {
    if (node.kind() == NodeKind::SelectedName) {
      // An expanded name that names nothing is reported as in an expression.
      Expectation type_mark = Expectation::of(Expectation::Tag::Type);
      InterpretationResult meaning = resolve::resolve_expression(context, mark, std::span(&type_mark, 1));
      if (meaning.tag == InterpretationResult::Tag::Type) return meaning.entity;
      return resolve::bound_error(context, mark);
    }
    const auto* simple = node.get_if<vhdl_ast::SimpleName>();
    if (simple == nullptr) return type;
    Designator designator = Designator::of(simple->identifier);
    visibility::LookupResult found = visibility::lookup(context, designator, false);
    if (found.outcome == visibility::LookupResult::Outcome::NotFound && !found.in_progress &&
        lookup_is_complete(context))
      return report_undefined_name(context, mark, designator);
    return type;
  }
  if (context.error_node(type)) return type;
  if (!context.type_entity(type)) {
    // Only a name bound to a declaration that is surely no type is reported.
    NodeKind kind = context.kind(type);
    bool object = kind == NodeKind::ConstantDeclaration || kind == NodeKind::SignalDeclaration ||
                  kind == NodeKind::VariableDeclaration || kind == NodeKind::FileDeclaration ||
                  kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::SubprogramDeclaration ||
                  kind == NodeKind::SubprogramBody || kind == NodeKind::EnumerationLiteral ||
                  kind == NodeKind::PackageDeclaration || kind == NodeKind::ComponentDeclaration;
    if (object) {
      EntityRef error = context.report_error(context.node_span(mark), VhdlDiagnosticKind::NotAType);
      set_name_target(context, mark, error);
      return error;
    }
    return type;
  }
  if (!in_access_definition && base_type_definition(context, type).code == DefinitionCode::Incomplete)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(mark), VhdlDiagnosticKind::TypeNotAllowed));
  return type;
}

// An index constraint on a type mark whose index ranges are already fixed.
void check_already_constrained(Context& context, NodeId constraint, EntityRef mark) {
  if (!constraint.is_some()) return;
  const auto* array = context.current().node(constraint).get_if<vhdl_ast::ArrayConstraint>();
  if (array == nullptr || !array->index_ranges.present || array->index_ranges.size == 0) return;
  if (has_index_constraint(context, mark))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(constraint), VhdlDiagnosticKind::AlreadyConstrained));
}

}  // namespace

EntityRef analyze_subtype_indication(Context& context, NodeId node, bool in_access_definition) {
  if (!node.is_some()) return EntityRef{};
  const Node& record = context.current().node(node);
  if (const auto* indication = record.get_if<vhdl_ast::SubtypeIndication>()) {
    NodeId mark = indication->type_mark;
    if (!mark.is_some()) return EntityRef{};
    NodeId constraint = indication->constraint;
    EntityRef type = bind_type_mark(context, mark, in_access_definition);
    if (type.is_set() && context.type_entity(type) && !context.error_node(type)) {
      auto& payload = context.current().node_mut(node).get<vhdl_ast::SubtypeIndication>();
      payload.reference = type;
      apply_constraint(context, constraint, type);
      check_already_constrained(context, constraint, type);
    }
    return type;
  }
  switch (record.kind()) {
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
      return bind_type_mark(context, node, in_access_definition);
    default:
      return bind_name_by_lookup(context, node);
  }
}

}  // namespace vhdl_analyzer::declarations
