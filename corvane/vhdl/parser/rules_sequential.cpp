// The sequential statement rule: label, dispatch and the simple statements.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace compound {
NodeId if_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
NodeId case_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
NodeId loop_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
NodeId selected_assignment(Parser& p, TokenIndex start, std::optional<names::Identifier> label);
}  // namespace compound

namespace {

using statement_sets::K;
const TokenSet& ITEM_FOLLOW = token_sets::STATEMENT_OR_DECLARATION_START;

// The `;` that ends a simple statement; true when it failed.
bool expect_semicolon(Parser& p) { return p.expect(K::Semicolon, ITEM_FOLLOW); }

NodeId null_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  {
    ConstructScope scope(p, statement_construct::NULL_STATEMENT, p.cursor());
    p.advance();
    if (expect_semicolon(p)) return {};
  }
  return p.builder().build(vhdl_ast::NullStatement{.name = label_designator(label)}, start, p.cursor());
}

NodeId return_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, statement_construct::RETURN_STATEMENT, p.cursor());
  p.advance();
  NodeId value;
  if (!p.at(K::Semicolon)) {
    value = expression(p);
    if (!value) return {};
  }
  if (expect_semicolon(p)) return {};
  return p.builder().build(vhdl_ast::ReturnStatement{.name = label_designator(label), .expression = value},
                           start, p.cursor());
}

NodeId report_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, statement_construct::REPORT_STATEMENT, p.cursor());
  p.advance();
  const NodeId report = expression(p);
  if (!report) return {};
  NodeId severity;
  if (p.accept(K::Severity)) {
    severity = expression(p);
    if (!severity) return {};
  }
  if (expect_semicolon(p)) return {};
  return p.builder().build(
      vhdl_ast::ReportStatement{.name = label_designator(label), .report = report, .severity = severity},
      start, p.cursor());
}

NodeId assertion_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  const AssertionParts parts = assertion(p);
  if (!parts.condition) return {};
  return p.builder().build(vhdl_ast::AssertionStatement{.name = label_designator(label),
                                                        .condition = parts.condition,
                                                        .report = parts.report,
                                                        .severity = parts.severity},
                           start, p.cursor());
}

NodeId wait_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, statement_construct::WAIT_STATEMENT, p.cursor());
  p.advance();
  NodeList sensitivity;
  if (p.accept(K::On)) {
    auto names = parse_name_list(p);
    if (!names) return {};
    sensitivity = *names;
  }
  NodeId condition;
  if (p.accept(K::Until)) {
    condition = expression(p);
    if (!condition) return {};
  }
  NodeId timeout;
  if (p.accept(K::For)) {
    timeout = expression(p);
    if (!timeout) return {};
  }
  if (expect_semicolon(p)) return {};
  return p.builder().build(vhdl_ast::WaitStatement{.name = label_designator(label),
                                                   .sensitivity = sensitivity,
                                                   .condition = condition,
                                                   .timeout = timeout},
                           start, p.cursor());
}

// next [label] [when condition] ;  /  exit [label] [when condition] ;
template <class Statement>
NodeId loop_control_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label,
                              ConstructId construct) {
  ConstructScope scope(p, construct, p.cursor());
  p.advance();
  NodeId loop_label;
  if (p.is_kind_at(p.cursor(), K::Identifier)) {
    const TokenIndex token = p.cursor();
    p.advance();
    loop_label = p.builder().build(vhdl_ast::SimpleName{.identifier = p.builder().token_identifier(token)},
                                   token, token + 1);
  }
  NodeId condition;
  if (p.accept(K::When)) {
    condition = expression(p);
    if (!condition) return {};
  }
  if (expect_semicolon(p)) return {};
  return p.builder().build(
      Statement{.name = label_designator(label), .loop_label = loop_label, .condition = condition}, start,
      p.cursor());
}

// A procedure call or an assignment whose target is a name.
NodeId name_started_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  const NodeId target = name(p);
  if (!target) return {};
  if (!p.line_break_test()) return assignment_tail(p, start, label, target);
  {
    ConstructScope scope(p, construct::PROCEDURE_CALL, p.cursor());
    if (expect_semicolon(p)) return {};
  }
  return p.builder().build(vhdl_ast::ProcedureCallStatement{.name = label_designator(label), .call = target},
                           start, p.cursor());
}

NodeId statement_alternative(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  switch (p.current_kind().value_or(K::Invalid)) {
    case K::Null:
      return null_statement(p, start, label);
    case K::Return:
      return return_statement(p, start, label);
    case K::Report:
      return report_statement(p, start, label);
    case K::Assert:
      return assertion_statement(p, start, label);
    case K::Wait:
      return wait_statement(p, start, label);
    case K::Next:
      return loop_control_statement<vhdl_ast::NextStatement>(p, start, label,
                                                             statement_construct::NEXT_STATEMENT);
    case K::Exit:
      return loop_control_statement<vhdl_ast::ExitStatement>(p, start, label,
                                                             statement_construct::EXIT_STATEMENT);
    case K::If:
      return compound::if_statement(p, start, label);
    case K::Case:
      return compound::case_statement(p, start, label);
    case K::Loop:
    case K::For:
    case K::While:
      return compound::loop_statement(p, start, label);
    case K::With:
      return compound::selected_assignment(p, start, label);
    case K::LeftParenthesis: {
      const NodeId target = aggregate_target(p);
      if (!target) return {};
      return assignment_tail(p, start, label, target);
    }
    default:
      return name_started_statement(p, start, label);
  }
}

}  // namespace

NodeId sequential_statement(Parser& p) {
  const TokenIndex start = p.cursor();
  std::optional<names::Identifier> label;
  if (p.is_kind_at(start, K::Identifier) && p.is_kind_at(start + 1, K::Colon)) {
    if (!p.expect_token(K::Identifier)) return {};
    label = p.builder().token_identifier(start);
    p.advance();
  }
  if (!p.at_construct(construct::SEQUENTIAL_STATEMENT)) {
    p.note_failure();
    return {};
  }
  const NodeId node = statement_alternative(p, start, label);
  if (node && label) p.builder().set_designator_span(node, start);
  return node;
}

}  // namespace vhdl_parser
