// The process statement, with its sensitivity list parsed inside the bracket group of its parentheses.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;

// ( all | name { , name } ); the cursor is on the `(`. Nothing only under speculation.
std::optional<vhdl_ast::ProcessSensitivity> sensitivity(Parser& p) {
  using Kind = vhdl_ast::ProcessSensitivity::Kind;
  const TokenIndex opener = p.cursor();
  const TokenIndex outer_end = p.end();
  const std::optional<TokenIndex> partner = p.brackets().partner(opener);
  const bool real_closer = partner && *partner < outer_end;
  p.advance();
  const GroupState group = p.enter_group(opener, TokenSet{});
  const TokenIndex group_end = p.end();
  const bool all = p.accept(K::All);
  std::optional<NodeList> names;
  if (!all) names = parse_name_list(p);
  p.leave_group(group);

  if (!all && !names) {
    if (p.speculating()) return std::nullopt;
    const TokenIndex position = p.has_pending() ? p.pending_position() : p.cursor();
    p.report_pending_failure();
    p.skip_to(opener, std::max(position, p.cursor()), statement_sets::SENSITIVITY_RECOVERY);
    return vhdl_ast::ProcessSensitivity{};
  }
  const vhdl_ast::ProcessSensitivity result = all ? vhdl_ast::ProcessSensitivity{Kind::All, NodeList{}}
                                                  : vhdl_ast::ProcessSensitivity{Kind::List, *names};
  const bool closer_missing_at_line_end =
      p.cursor() < group_end && !partner && !p.speculating() && line_break_before(p.document(), p.cursor());
  if (closer_missing_at_line_end) return result;
  if (p.cursor() != group_end) {
    p.fail_expected(K::RightParenthesis);
    if (p.speculating()) return std::nullopt;
    p.report_pending_failure();
    p.set_cursor(group_end);
  }
  if (real_closer) p.advance();
  return result;
}

}  // namespace

NodeId process_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::PROCESS_STATEMENT, p.cursor());
  const bool postponed = p.accept(K::Postponed);
  if (!p.at(K::Process)) {
    p.note_failure();
    return {};
  }
  p.advance();
  vhdl_ast::ProcessSensitivity sensitivity_list;
  if (p.at(K::LeftParenthesis)) {
    const auto parsed = sensitivity(p);
    if (!parsed) return {};
    sensitivity_list = *parsed;
  }
  p.accept(K::Is);
  const auto declarations = declarative_part(p, DeclarativeRegion::Architecture);
  if (!declarations) return {};
  if (p.expect_or_skip(K::Begin, statement_sets::PROCESS_BODY)) return {};
  const auto statements = sequence_of_statements(p, TokenSet{K::End});
  if (!statements) return {};

  std::optional<EndLabel> end_label;
  bool end_postponed = false;
  TokenIndex postponed_token = 0;
  switch (p.expect_end()) {
    case EndResult::Failed:
      return {};
    case EndResult::Missing:
      break;
    case EndResult::AtEnd:
      p.advance();
      postponed_token = p.cursor();
      end_postponed = p.accept(K::Postponed);
      if (p.expect_keyword(K::Process, label)) return {};
      if (const auto closing = closing_simple_name(p)) end_label = end_label_of(*closing);
      if (p.expect_semicolon()) return {};
      break;
  }
  const NodeId node = p.builder().build(vhdl_ast::ProcessStatement{.name = label_designator(label),
                                                                   .postponed = postponed,
                                                                   .sensitivity = sensitivity_list,
                                                                   .declarations = *declarations,
                                                                   .statements = *statements},
                                        start, p.cursor());
  p.builder().check_end_postponed(node, postponed, end_postponed, postponed_token);
  p.builder().check_end_label(node, label, end_label);
  return node;
}

}  // namespace vhdl_parser
