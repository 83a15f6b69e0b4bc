#include "vhdl/analyzer/declarations/operator_designators.h"

namespace vhdl_analyzer::declarations {

namespace {

enum class Arity : std::uint8_t { Unary, UnaryOrBinary, Binary };

Arity arity_of(names::Operator op) {
  using names::Operator;
  switch (op) {
    case Operator::Condition:
    case Operator::Abs:
    case Operator::Not:
      return Arity::Unary;
    case Operator::Plus:
    case Operator::Minus:
    case Operator::And:
    case Operator::Or:
    case Operator::Nand:
    case Operator::Nor:
    case Operator::Xor:
    case Operator::Xnor:
      return Arity::UnaryOrBinary;
    default:
      return Arity::Binary;
  }
}

}  // namespace

void check_operator_designator(Context& context, std::size_t depth, NodeId node, bool is_function,
                               const Designator& designator, std::size_t count) {
  if (designator.kind != Designator::Kind::Operator) return;
  source::file::Span span = context.node_span(node);
  if (!is_function) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::ProcedureOperatorSymbol));
    return;
  }
  if (DeclarativeRegion* region = context.regions().at_depth(depth)) {
    for (EntityRef owner : region->owners) {
      NodeKind kind = context.kind(owner);
      if (kind == NodeKind::ProtectedTypeDeclaration || kind == NodeKind::ProtectedTypeBody) {
        ++count;
        break;
      }
    }
  }
  bool fits = false;
  switch (arity_of(designator.op)) {
    case Arity::Unary:
      fits = count == 1;
      break;
    case Arity::UnaryOrBinary:
      fits = count == 1 || count == 2;
      break;
    case Arity::Binary:
      fits = count == 2;
      break;
  }
  if (!fits) context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::OperatorArity));
}

}  // namespace vhdl_analyzer::declarations
