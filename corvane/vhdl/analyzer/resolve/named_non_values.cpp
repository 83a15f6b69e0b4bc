// Names that denote a statement (through its label), a design unit, a component or an attribute where a
// value is needed: the construct they name, for a diagnostic more telling than a missing overload.
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer::resolve {

using tracer::ApplicationRecord;
using tracer::Tracer;
using Tag = InterpretationResult::Tag;

namespace {

namespace construct = vhdl_parser::construct;

// Codes of construct.h for the sequential statements that the statement rules open.
constexpr vhdl_ast::ConstructId VARIABLE_ASSIGNMENT = 58;
constexpr vhdl_ast::ConstructId REPORT_STATEMENT = 61;
constexpr vhdl_ast::ConstructId WAIT_STATEMENT = 62;
constexpr vhdl_ast::ConstructId NEXT_STATEMENT = 63;
constexpr vhdl_ast::ConstructId EXIT_STATEMENT = 64;
constexpr vhdl_ast::ConstructId RETURN_STATEMENT = 65;
constexpr vhdl_ast::ConstructId NULL_STATEMENT = 66;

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
    case NodeKind::AttributeDeclaration:
      return construct::ATTRIBUTE_DECLARATION;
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
    case NodeKind::SimpleWaveformAssignment:
    case NodeKind::SimpleForceAssignment:
    case NodeKind::SimpleReleaseAssignment:
    case NodeKind::ConditionalWaveformAssignment:
    case NodeKind::ConditionalForceAssignment:
    case NodeKind::SelectedWaveformAssignment:
    case NodeKind::SelectedForceAssignment:
      return construct::SIGNAL_ASSIGNMENT;
    case NodeKind::SimpleVariableAssignment:
    case NodeKind::ConditionalVariableAssignment:
    case NodeKind::SelectedVariableAssignment:
      return VARIABLE_ASSIGNMENT;
    case NodeKind::ConcurrentProcedureCallStatement:
    case NodeKind::ProcedureCallStatement:
      return construct::PROCEDURE_CALL;
    case NodeKind::ConcurrentAssertionStatement:
    case NodeKind::AssertionStatement:
      return construct::ASSERTION_STATEMENT;
    case NodeKind::IfStatement:
      return construct::IF_STATEMENT;
    case NodeKind::CaseStatement:
      return construct::CASE_STATEMENT;
    case NodeKind::ReportStatement:
      return REPORT_STATEMENT;
    case NodeKind::WaitStatement:
      return WAIT_STATEMENT;
    case NodeKind::NextStatement:
      return NEXT_STATEMENT;
    case NodeKind::ExitStatement:
      return EXIT_STATEMENT;
    case NodeKind::ReturnStatement:
      return RETURN_STATEMENT;
    case NodeKind::NullStatement:
      return NULL_STATEMENT;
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
