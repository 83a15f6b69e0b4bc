// Builder end checks: names and labels after `end`, end words, operator-symbol strings, alternative labels.
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;
using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

constexpr vhdl_ast::ConstructId SUBPROGRAM_BODY = 30;
constexpr vhdl_ast::ConstructId SUBPROGRAM_SPECIFICATION = 31;
constexpr vhdl_ast::ConstructId IDENTIFIER = 0;
constexpr vhdl_ast::ConstructId PROCESS_STATEMENT = 50;
constexpr vhdl_ast::ConstructId CASE_STATEMENT = 53;

bool same_designator(const vhdl_ast::Designator& a, const vhdl_ast::Designator& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case vhdl_ast::Designator::Kind::None:
      return true;
    case vhdl_ast::Designator::Kind::Identifier:
      return a.identifier == b.identifier;
    case vhdl_ast::Designator::Kind::Character:
      return a.character == b.character;
    case vhdl_ast::Designator::Kind::Operator:
      return a.op == b.op;
  }
  return false;
}

Diagnostic with_text(VhdlDiagnosticKind kind, std::string text, Span span) {
  Diagnostic d;
  d.kind = kind;
  d.payload = vhdl_diagnostic::Text{std::move(text)};
  d.span = span;
  return d;
}

}  // namespace

void Builder::check_end_name(NodeId node, vhdl_ast::Designator declared, std::optional<EndName> end_name) {
  if (!end_name) return;
  if (same_designator(declared, end_name->designator)) {
    record_designator_span(node, END_NAME_SLOT, end_name->first, end_name->end);
    return;
  }
  // A declaration without a designator has no name that `end` must repeat.
  if (!declared.is_some()) return;
  push_diagnostic(node, Diagnostic::error(VhdlDiagnosticKind::EndNameMismatch,
                                          span_of_tokens(end_name->first, end_name->end),
                                          vhdl_diagnostic::Name{vhdl_ast::owned_designator(declared)}));
}

void Builder::check_end_label(NodeId node, std::optional<names::Identifier> label,
                              std::optional<EndLabel> end_label) {
  if (!end_label) return;
  Span span = span_of_tokens(end_label->first, end_label->end);
  if (!label || label->empty()) {
    Diagnostic d;
    d.kind = VhdlDiagnosticKind::UnexpectedEndLabel;
    d.span = span;
    push_diagnostic(node, std::move(d));
    return;
  }
  if (*label == end_label->identifier) {
    record_designator_span(node, END_NAME_SLOT, end_label->first, end_label->end);
    return;
  }
  push_diagnostic(node, Diagnostic::error(VhdlDiagnosticKind::EndNameMismatch, span,
                                          vhdl_diagnostic::Name{names::OwnedDesignator::of(*label)}));
}

void Builder::check_end_subprogram_kind(NodeId node, bool is_function, std::optional<EndWord> end_word) {
  if (!end_word || end_word->is_function == is_function) return;
  auto word = [](bool function) { return TokenDescription::of_text(function ? "function" : "procedure"); };
  report_unexpected(node, word(end_word->is_function), {word(is_function)}, SUBPROGRAM_BODY,
                    span_of_tokens(end_word->first, end_word->end));
}

void Builder::check_end_postponed(NodeId node, bool process_postponed, bool end_postponed, TokenIndex token) {
  if (!end_postponed || process_postponed) return;
  report_unexpected(node, TokenDescription::of_text("postponed"), {TokenDescription::of_text("process")},
                    PROCESS_STATEMENT, single_token_span(token));
}

void Builder::check_end_case_marker(NodeId node, bool matching, bool end_marked, TokenIndex token) {
  if (matching == end_marked) return;
  TokenDescription found = describe_token(*document_, token).value_or(TokenDescription::end_of_file());
  std::vector<TokenDescription> expected;
  if (matching) {
    expected.push_back(TokenDescription::of_text("?"));
  } else {
    expected.push_back(TokenDescription::of_text(";"));
    expected.push_back(TokenDescription::of_construct(IDENTIFIER));
  }
  report_unexpected(node, std::move(found), std::move(expected), CASE_STATEMENT, single_token_span(token));
}

void Builder::report_instance_purity(NodeId node, TokenIndex token) {
  TokenDescription found = describe_token(*document_, token).value_or(TokenDescription::end_of_file());
  report_unexpected(node, std::move(found), {TokenDescription::of_text("function")}, SUBPROGRAM_SPECIFICATION,
                    single_token_span(token));
}

void Builder::report_invalid_operator_symbol(NodeId node, std::optional<InvalidOperatorText> text) {
  if (!text) return;
  push_diagnostic(node, with_text(VhdlDiagnosticKind::InvalidOperatorSymbol, std::string(text->text),
                                  span_of_tokens(text->first, text->end)));
}

void Builder::check_duplicate_alternative_labels(NodeId node,
                                                 std::span<const AlternativeLabel> alternatives) {
  std::vector<const AlternativeLabel*> labelled;
  for (const AlternativeLabel& alternative : alternatives)
    if (alternative.label) labelled.push_back(&alternative);
  for (std::size_t i = 1; i < labelled.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (*labelled[j]->label == *labelled[i]->label) {
        Diagnostic d;
        d.kind = VhdlDiagnosticKind::DuplicateDeclaration;
        d.span = single_token_span(labelled[i]->token);
        push_diagnostic(node, std::move(d));
        break;
      }
    }
  }
}

}  // namespace vhdl_parser
