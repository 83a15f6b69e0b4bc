// Names that denote a statement (through its label), a design unit or a component where a value is
// needed: the construct they name, for a diagnostic more telling than a missing overload.
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer::resolve {

using tracer::ApplicationRecord;
using tracer::Tracer;
using Tag = InterpretationResult::Tag;

namespace {

namespace construct = vhdl_parser::construct;

vhdl_ast::ConstructId construct_of(NodeKind kind) {
  switch (kind) {
    case NodeKind::EntityDeclaration:
      return construct::ENTITY_DECLARATION;
    case NodeKind::PackageDeclaration:
      return construct::PACKAGE_DECLARATION;
    case NodeKind::PackageInstantiationDeclaration:
      return construct::PACKAGE_INSTANTIATION_DECLARATION;
    case NodeKind::ComponentDeclaration:
      return construct::COMPONENT_DECLARATION;
    case NodeKind::ProcessStatement:
      return construct::PROCESS_STATEMENT;
    case NodeKind::BlockStatement:
      return construct::BLOCK_STATEMENT;
    case NodeKind::LoopStatement:
      return construct::LOOP_STATEMENT;
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return construct::GENERATE_STATEMENT;
    case NodeKind::ComponentInstantiationStatement:
      return construct::COMPONENT_INSTANTIATION_STATEMENT;
    case NodeKind::ConcurrentSimpleSignalAssignment:
    case NodeKind::ConcurrentConditionalSignalAssignment:
    case NodeKind::ConcurrentSelectedSignalAssignment:
      return construct::SIGNAL_ASSIGNMENT;
    case NodeKind::ConcurrentProcedureCallStatement:
      return construct::PROCEDURE_CALL;
    case NodeKind::ConcurrentAssertionStatement:
      return construct::ASSERTION_STATEMENT;
    default:
      return vhdl_ast::NO_CONSTRUCT;
  }
}

}  // namespace

EntityRef report_named_non_value(Context& context, Tracer& tracer) {
  if (tracer.kind.tag != tracer::TracerKind::Tag::Names &&
      tracer.kind.tag != tracer::TracerKind::Tag::Selection)
    return {};
  Expectation any = Expectation::of(Expectation::Tag::Any);
  tracer.constrain(context, std::span(&any, 1));
  if (tracer.candidates.empty()) return {};
  for (const Interpretation& candidate : tracer.candidates)
    if (candidate.result.tag != Tag::Entity ||
        construct_of(context.kind(candidate.result.entity)) == vhdl_ast::NO_CONSTRUCT)
      return {};
  EntityRef declaration = tracer.candidates.front().result.entity;
  RelatedDeclaration note{declaration, NoteLabel::TakenToDenote};
  EntityRef error = context.report_error(context.node_span(tracer.node), VhdlDiagnosticKind::NamedNotAValue,
                                         std::span(&note, 1),
                                         vhdl_diagnostic::Construct{construct_of(context.kind(declaration))});
  write_slot(context, tracer.node, error);
  return error;
}

EntityRef report_named_non_value_argument(Context& context, ApplicationRecord& record) {
  for (const auto& argument : record.arguments)
    if (argument)
      if (EntityRef error = report_named_non_value(context, *argument); error.is_set()) return error;
  return {};
}

}  // namespace vhdl_analyzer::resolve
