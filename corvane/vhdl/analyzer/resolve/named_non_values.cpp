// Names that denote a statement (through its label), a design unit or a component where a value is
// needed: the construct they name, for a diagnostic more telling than a missing overload.
#include "vhdl/analyzer/resolve/forms.h"

namespace vhdl_analyzer::resolve {

using tracer::ApplicationRecord;
using tracer::Tracer;
using Tag = InterpretationResult::Tag;

namespace {

// Codes of construct.h.
constexpr vhdl_ast::ConstructId ENTITY_DECLARATION = 23;
constexpr vhdl_ast::ConstructId PACKAGE_DECLARATION = 26;
constexpr vhdl_ast::ConstructId PACKAGE_INSTANTIATION_DECLARATION = 28;
constexpr vhdl_ast::ConstructId COMPONENT_DECLARATION = 32;
constexpr vhdl_ast::ConstructId PROCESS_STATEMENT = 50;
constexpr vhdl_ast::ConstructId BLOCK_STATEMENT = 51;
constexpr vhdl_ast::ConstructId LOOP_STATEMENT = 54;
constexpr vhdl_ast::ConstructId GENERATE_STATEMENT = 55;
constexpr vhdl_ast::ConstructId COMPONENT_INSTANTIATION_STATEMENT = 56;
constexpr vhdl_ast::ConstructId SIGNAL_ASSIGNMENT = 57;
constexpr vhdl_ast::ConstructId PROCEDURE_CALL = 59;
constexpr vhdl_ast::ConstructId ASSERTION_STATEMENT = 60;

vhdl_ast::ConstructId construct_of(NodeKind kind) {
  switch (kind) {
    case NodeKind::EntityDeclaration:
      return ENTITY_DECLARATION;
    case NodeKind::PackageDeclaration:
      return PACKAGE_DECLARATION;
    case NodeKind::PackageInstantiationDeclaration:
      return PACKAGE_INSTANTIATION_DECLARATION;
    case NodeKind::ComponentDeclaration:
      return COMPONENT_DECLARATION;
    case NodeKind::ProcessStatement:
      return PROCESS_STATEMENT;
    case NodeKind::BlockStatement:
      return BLOCK_STATEMENT;
    case NodeKind::LoopStatement:
      return LOOP_STATEMENT;
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return GENERATE_STATEMENT;
    case NodeKind::ComponentInstantiationStatement:
      return COMPONENT_INSTANTIATION_STATEMENT;
    case NodeKind::ConcurrentSimpleSignalAssignment:
    case NodeKind::ConcurrentConditionalSignalAssignment:
    case NodeKind::ConcurrentSelectedSignalAssignment:
      return SIGNAL_ASSIGNMENT;
    case NodeKind::ConcurrentProcedureCallStatement:
      return PROCEDURE_CALL;
    case NodeKind::ConcurrentAssertionStatement:
      return ASSERTION_STATEMENT;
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
