// Builder state: spans of token ranges, node pushes under the access flag, Error nodes and diagnostics.
#include "vhdl/parser/builder.h"

#include <algorithm>

#include "util/fatal.h"

namespace vhdl_parser {

using vhdl_diagnostic::Diagnostic;

Builder::ArenaWrite::ArenaWrite(std::int32_t& flag) : flag_(flag) {
  if (flag_ != 0) util::fatal("already borrowed");
  flag_ = -1;
}

// A unit makes about five nodes for eight tokens; reserving for that, within a bound, spares the node
// arrays their regrowth and the fresh pages each regrowth touches.
constexpr std::size_t NODES_RESERVED_MAX = 1u << 16;

Builder::Builder(const vhdl_lexer::Document& document) : document_(&document) {
  unit_.reserve(std::min<std::size_t>(std::size_t{document.token_count()} * 5 / 8, NODES_RESERVED_MAX));
}

namespace {

std::uint32_t text_length(const vhdl_lexer::Document& document) {
  std::size_t length = document.text().size();
  return length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(length);
}

}  // namespace

Span Builder::span_of_tokens(TokenIndex first, TokenIndex end) const {
  std::span<const Span> spans = document_->token_spans();
  if (first >= spans.size()) {
    std::uint32_t length = text_length(*document_);
    return {length, length};
  }
  std::uint32_t start = spans[first].start;
  if (end <= first || end - 1 >= spans.size()) return {start, start};
  return {start, std::max(start, spans[end - 1].end)};
}

Span Builder::error_span(TokenIndex first, TokenIndex end) const {
  std::span<const Span> spans = document_->token_spans();
  if (end <= first && first != 0 && first - 1 < spans.size()) {
    std::uint32_t at = spans[first - 1].end;
    return {at, at};
  }
  return span_of_tokens(first, end);
}

vhdl_ast::NodeList Builder::list(std::span<const NodeId> ids) {
  ArenaWrite guard(arena_flag_);
  return unit_.list(ids);
}

std::string_view Builder::text(std::string_view text) {
  ArenaWrite guard(arena_flag_);
  return unit_.text(text);
}

names::Identifier Builder::identifier(names::Identifier id) {
  ArenaWrite guard(arena_flag_);
  return id.copy_to(unit_.arena());
}

vhdl_ast::Designator Builder::designator(vhdl_ast::Designator designator) {
  if (designator.kind == vhdl_ast::Designator::Kind::Identifier)
    designator.identifier = identifier(designator.identifier);
  return designator;
}

const vhdl_ast::Node& Builder::node(NodeId id) const {
  if (arena_flag_ == -1) util::fatal("already mutably borrowed");
  return unit_.node(id);
}

Span Builder::node_span(NodeId id) const {
  if (arena_flag_ == -1) util::fatal("already mutably borrowed");
  return unit_.span(id);
}

void Builder::set_designator_span(NodeId node, TokenIndex token) {
  record_designator_span(node, NAME_SLOT, token, token + 1);
}

void Builder::record_designator_span(NodeId node, std::uint8_t slot, TokenIndex first, TokenIndex end) {
  Span span = span_of_tokens(first, end);
  ArenaWrite guard(arena_flag_);
  if (unit_.node(node).kind() == vhdl_ast::NodeKind::Error) return;
  designator_entries_.push_back({{node.value, slot}, span});
}

const DesignatorSpans& Builder::designator_spans() const {
  designator_spans_.clear();
  for (const auto& [key, span] : designator_entries_) designator_spans_[key] = span;
  return designator_spans_;
}

NodeId Builder::build_error(DiagnosticIndex index, TokenIndex first, TokenIndex end) {
  Span span = error_span(first, end);
  vhdl_ast::DiagnosticId key = vhdl_ast::DiagnosticId::from_index(index);
  return push(vhdl_ast::Error{key}, span);
}

NodeId Builder::build_error_with(Diagnostic diagnostic, TokenIndex first, TokenIndex end) {
  Span span = span_of_tokens(first, end);
  vhdl_ast::DiagnosticId key = vhdl_ast::DiagnosticId::from_index(diagnostics_.size());
  NodeId node = push(vhdl_ast::Error{key}, span);
  diagnostic.span = span;
  push_diagnostic(node, std::move(diagnostic));
  return node;
}

NodeOutcome Builder::node_or_error(vhdl_ast::ConstructId context, NodeOutcome outcome) {
  if (outcome.ok() || context == 254) return outcome;
  ParseFailure failure = outcome.error();
  Diagnostic diagnostic;
  diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::InvalidConstruct;
  diagnostic.payload = vhdl_diagnostic::InvalidConstruct{failure.expected, context};
  diagnostic.span = span_of_tokens(failure.first, failure.end);
  DiagnosticIndex index = push_diagnostic(NodeId::none(), std::move(diagnostic));
  return build_error(index, failure.first, failure.end);
}

DiagnosticIndex Builder::push_diagnostic(NodeId node, Diagnostic diagnostic) {
  if (diagnostics_flag_ != 0) util::fatal("already borrowed");
  diagnostics_flag_ = -1;
  diagnostics_.push_back({node, std::move(diagnostic)});
  diagnostics_flag_ = 0;
  return static_cast<DiagnosticIndex>(diagnostics_.size() - 1);
}

void Builder::replace_diagnostic(DiagnosticIndex index, Diagnostic diagnostic) {
  if (diagnostics_flag_ != 0) util::fatal("already borrowed");
  TAVIK_ASSERT(index < diagnostics_.size(), "a replaced diagnostic exists");
  diagnostics_[index].diagnostic = std::move(diagnostic);
}

std::optional<std::pair<vhdl_diagnostic::VhdlDiagnosticKind, vhdl_diagnostic::Payload>>
Builder::diagnostic_kind(DiagnosticIndex index) const {
  if (diagnostics_flag_ == -1) util::fatal("already mutably borrowed");
  if (index >= diagnostics_.size()) return std::nullopt;
  const Diagnostic& d = diagnostics_[index].diagnostic;
  return std::pair{d.kind, d.payload};
}

const Diagnostic& Builder::diagnostic(DiagnosticIndex index) const {
  TAVIK_ASSERT(index < diagnostics_.size(), "a diagnostic index is below the list's length");
  return diagnostics_[index].diagnostic;
}

void Builder::report_unexpected(NodeId node, vhdl_diagnostic::TokenDescription found,
                                std::vector<vhdl_diagnostic::TokenDescription> expected,
                                vhdl_ast::ConstructId context, Span span) {
  Diagnostic diagnostic;
  diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::UnexpectedToken;
  diagnostic.payload = vhdl_diagnostic::UnexpectedToken{std::move(found), std::move(expected), context};
  diagnostic.span = span;
  push_diagnostic(node, std::move(diagnostic));
}

BuiltUnit Builder::take() && {
  return BuiltUnit{std::move(unit_), std::move(diagnostics_), DesignatorSpans{},
                   std::move(designator_entries_)};
}

}  // namespace vhdl_parser
