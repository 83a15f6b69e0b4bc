#include "vhdl/analyzer/declarations/subprograms.h"

#include <vector>

#include "vhdl/analyzer/conformance.h"
#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/declarations/operator_designators.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

struct Specification {
  Designator name;
  std::vector<NodeId> generics;
  std::vector<NodeId> parameters;
  NodeId return_type;
  bool is_function = false;
  bool pure = false;
};

template <class P>
Specification specification_of(const P& payload) {
  return {payload.name,
          {payload.generics.begin(), payload.generics.end()},
          {payload.parameters.begin(), payload.parameters.end()},
          payload.return_type,
          payload.is_function,
          payload.is_function && payload.purity != vhdl_ast::Purity::Impure};
}

void analyze_specification(Context& context, const Specification& specification) {
  analyze_interface_list(context, specification.generics, InterfaceListKind::Generic);
  analyze_interface_list(context, specification.parameters,
                         specification.is_function ? InterfaceListKind::FunctionParameters
                                                   : InterfaceListKind::ProcedureParameters);
  if (specification.return_type.is_some()) analyze_subtype_indication(context, specification.return_type);
}

bool in_ieee_library(Context& context) {
  LibraryId library = context.current().library();
  if (!library.is_some()) return false;
  names::Identifier name = context.loader().library(library).name;
  return !name.is_extended() && name.eq_ignore_case(names::Identifier::basic("ieee"));
}

// No function returns a file or protected type; a pure one returns no access value, not even inside a
// composite (relaxable, and left alone in library IEEE). Checked once, where the subprogram is declared.
void check_result_type(Context& context, const Specification& specification) {
  if (!specification.return_type.is_some()) return;
  EntityRef type = type_mark_entity(context, context.here(specification.return_type));
  DefinitionCode code = base_type_definition(context, type).code;
  source::file::Span span = context.node_span(specification.return_type);
  if (code == DefinitionCode::File || code == DefinitionCode::Protected) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::TypeNotAllowed));
  } else if (specification.pure && !in_ieee_library(context) && contains_access_type(context, type, 0)) {
    context.push_relaxable_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::TypeNotAllowed));
  }
}

// Whether the body completes the declaration: equal type profiles, or, while a profile is not known,
// a specification that conforms lexically.
bool completes(Context& context, EntityRef body, EntityRef declaration) {
  const auto* subprogram = context.node(declaration).get_if<vhdl_ast::SubprogramDeclaration>();
  if (subprogram == nullptr) return false;
  TypeProfile mine = type_profile(context, body, 0);
  TypeProfile theirs = type_profile(context, declaration, 0);
  // The generic types of a generic subprogram's declaration and body are declared twice: the texts tell.
  if (mine.complete && theirs.complete && subprogram->generics.empty()) {
    if (mine.parameters.size() != theirs.parameters.size() || !(mine.result == theirs.result)) return false;
    for (std::size_t i = 0; i < mine.parameters.size(); ++i)
      if (!(mine.parameters[i] == theirs.parameters[i])) return false;
    return true;
  }
  const auto& own = context.node(body).get<vhdl_ast::SubprogramBody>();
  if (own.is_function != subprogram->is_function || own.parameters.size != subprogram->parameters.size)
    return false;
  const vhdl_ast::DesignUnit* unit = context.unit(declaration.unit);
  return unit != nullptr && lexical_conformance(context, {declaration.unit, unit->span(declaration.node)},
                                                {body.unit, context.node_span(body.node)}, true);
}

}  // namespace

void check_conformance(Context& context, NodeId node, EntityRef earlier) {
  if (in_ieee_library(context)) return;
  const vhdl_ast::DesignUnit* unit = context.unit(earlier.unit);
  if (unit == nullptr) return;
  if (lexical_conformance(context, {earlier.unit, unit->span(earlier.node)},
                          {context.unit_id(), context.node_span(node)}, true))
    return;
  RelatedDeclaration note{earlier, NoteLabel::PreviousDeclaration};
  context.push_diagnostic(context.make_diagnostic(
      context.node_span(node), VhdlDiagnosticKind::NonconformingBody, std::span(&note, 1)));
}

void analyze_subprogram_declaration(Context& context, NodeId node) {
  Specification specification =
      specification_of(context.current().node(node).get<vhdl_ast::SubprogramDeclaration>());
  check_operator_designator(context, 0, node, specification.is_function, specification.name,
                            specification.parameters.size());
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  context.regions().innermost().begin_declaration(specification.name, self, 1);
  analyze_specification(context, specification);
  check_result_type(context, specification);
  RegionStack::pop(context, node);
  declare_node(context, node);
}

void analyze_subprogram_body(Context& context, NodeId node) {
  const auto& body = context.current().node(node).get<vhdl_ast::SubprogramBody>();
  Specification specification = specification_of(body);
  std::vector<NodeId> items(body.declarations.begin(), body.declarations.end());
  std::vector<NodeId> statements(body.statements.begin(), body.statements.end());
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  context.regions().innermost().begin_declaration(specification.name, self, 1);
  analyze_specification(context, specification);
  context.regions().innermost().end_declaration(specification.name);

  EntityRef declaration;
  if (DeclarativeRegion* enclosing = context.regions().at_depth(1)) {
    std::vector<EntityRef> candidates;
    for (EntityRef entry : enclosing->lookup(specification.name)) candidates.push_back(entry);
    for (EntityRef candidate : candidates) {
      if (completes(context, self, candidate)) {
        declaration = candidate;
        break;
      }
    }
  }
  if (declaration.is_set()) {
    check_conformance(context, node, declaration);
    context.regions().innermost().owners.push_back(declaration);
    if (context.mark_completed(declaration)) {
      RelatedDeclaration note{declaration, NoteLabel::PreviousDeclaration};
      context.push_diagnostic(context.make_diagnostic(
          context.node_span(node), VhdlDiagnosticKind::DuplicateDeclaration, std::span(&note, 1)));
    }
  } else {
    check_operator_designator(context, 1, node, specification.is_function, specification.name,
                              specification.parameters.size());
    check_result_type(context, specification);
    declare(context, 1, specification.name, self);
  }
  context.current().node_mut(node).get<vhdl_ast::SubprogramBody>().reference =
      declaration.is_set() ? declaration : self;
  const auto& completed = context.current().node(node).get<vhdl_ast::SubprogramBody>();
  bool is_function = completed.is_function;
  bool pure = is_function && completed.purity != vhdl_ast::Purity::Impure;
  EntityRef return_type =
      is_function ? type_mark_entity(context, context.here(completed.return_type)) : EntityRef{};
  push_statement_context(context, node,
                         is_function ? StatementContextKind::Function : StatementContextKind::Procedure,
                         return_type, pure);
  declare_statement_labels(context, statements);
  for (NodeId item : items) analyze_declarative_item(context, item);
  analyze_sequential_statements(context, statements);
  pop_statement_context(context);
  RegionStack::pop(context, node);
}

}  // namespace vhdl_analyzer::declarations
