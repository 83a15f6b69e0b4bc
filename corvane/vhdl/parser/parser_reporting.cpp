// Syntax diagnostics: unexpected-token lists, one report per token, bracket upgrades and missing ends.
#include <algorithm>
#include <string>

#include "vhdl/parser/parser.h"

namespace vhdl_parser {

using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

TokenDescription describe_kind(TokenKind kind) {
  return description(kind).value_or(TokenDescription::of_text(spelling(kind)));
}

std::uint32_t capped_length(std::string_view text) {
  return text.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(text.size());
}

bool contains_all(TokenSet outer, TokenSet inner) { return (outer | inner) == outer; }

// The expected list of an unexpected-token diagnostic: constructs not subsumed by another, then the
// spellings of kinds that no kept construct begins with.
std::vector<TokenDescription> expected_list(const Failure& failure) {
  std::vector<ConstructId> constructs;
  for (ConstructId c : failure.constructs)
    if (c != NO_CONSTRUCT) constructs.push_back(c);
  for (std::size_t word = 0; word < 3; ++word) {
    std::uint64_t bits = failure.expected.words()[word];
    while (bits != 0) {
      unsigned bit = static_cast<unsigned>(__builtin_ctzll(bits));
      bits &= bits - 1;
      std::optional<TokenDescription> d = description(static_cast<TokenKind>(word * 64 + bit));
      if (d && d->tag == TokenDescription::Tag::Construct) constructs.push_back(d->construct);
    }
  }
  std::sort(constructs.begin(), constructs.end());
  constructs.erase(std::unique(constructs.begin(), constructs.end()), constructs.end());
  std::vector<ConstructId> kept;
  for (ConstructId c : constructs) {
    TokenSet first = construct_first_tokens(c);
    bool dropped = false;
    if (!first.empty()) {
      for (ConstructId e : constructs) {
        if (e == c) continue;
        TokenSet other = construct_first_tokens(e);
        if (contains_all(other, first) && (!(other == first) || c < e)) {
          dropped = true;
          break;
        }
      }
    }
    if (!dropped) kept.push_back(c);
  }
  std::vector<TokenDescription> list;
  for (ConstructId c : kept) list.push_back(TokenDescription::of_construct(c));
  TokenSet covered;
  for (ConstructId c : kept) covered.insert_all(construct_first_tokens(c));
  std::vector<std::string_view> spellings;
  for (std::size_t word = 0; word < 3; ++word) {
    std::uint64_t bits = failure.expected.words()[word];
    while (bits != 0) {
      unsigned bit = static_cast<unsigned>(__builtin_ctzll(bits));
      bits &= bits - 1;
      auto kind = static_cast<TokenKind>(word * 64 + bit);
      std::optional<TokenDescription> d = description(kind);
      if (!d || d->tag != TokenDescription::Tag::Text || covered.contains(kind)) continue;
      spellings.push_back(spelling(kind));
    }
  }
  std::sort(spellings.begin(), spellings.end());
  for (std::string_view s : spellings) list.push_back(TokenDescription::of_text(s));
  return list;
}

}  // namespace

source::file::Span Parser::previous_token_end_span() const {
  std::span<const source::file::Span> spans = document_.token_spans();
  if (cursor_ > 0 && cursor_ - 1 < spans.size()) return {spans[cursor_ - 1].end, spans[cursor_ - 1].end};
  if (cursor_ < spans.size()) return {spans[cursor_].start, spans[cursor_].start};
  std::uint32_t length = capped_length(document_.text());
  return {length, length};
}

source::file::Span Parser::current_token_span_or_end() const {
  std::span<const source::file::Span> spans = document_.token_spans();
  if (cursor_ < spans.size())
    return {spans[cursor_].start, std::max(spans[cursor_].start, spans[cursor_].end)};
  return previous_token_end_span();
}

Diagnostic Parser::failure_diagnostic(const Failure& failure) const {
  if (failure.kind != Failure::Kind::Token) return *failure.diagnostic;
  std::span<const source::file::Span> spans = document_.token_spans();
  vhdl_diagnostic::UnexpectedToken payload;
  TokenIndex at = failure.position;
  payload.found = describe_token(document_, at).value_or(TokenDescription::end_of_file());
  payload.context = failure.context;
  if (failure.has_expected) payload.expected = expected_list(failure);
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::UnexpectedToken;
  diagnostic.payload = std::move(payload);
  if (at < spans.size()) {
    diagnostic.span = {spans[at].start, std::max(spans[at].start, spans[at].end)};
  } else if (at > 0 && !spans.empty()) {
    std::uint32_t end = spans[std::min<std::size_t>(at, spans.size()) - 1].end;
    diagnostic.span = {end, end};
  } else {
    std::uint32_t length = capped_length(document_.text());
    diagnostic.span = {length, length};
  }
  return diagnostic;
}

Diagnostic Parser::unexpected_token() const { return failure_diagnostic(token_failure()); }

Diagnostic Parser::missing_token(TokenDescription description) const {
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::MissingToken;
  diagnostic.payload = vhdl_diagnostic::MissingToken{std::move(description), innermost_construct()};
  diagnostic.span = previous_token_end_span();
  return diagnostic;
}

Diagnostic Parser::unclosed_delimiter(TokenIndex opener) const {
  std::span<const source::file::Span> spans = document_.token_spans();
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::UnclosedDelimiter;
  diagnostic.payload =
      vhdl_diagnostic::Delimiter{describe_token(document_, opener).value_or(TokenDescription::end_of_file())};
  if (opener < spans.size())
    diagnostic.span = {spans[opener].start, std::max(spans[opener].start, spans[opener].end)};
  if (std::optional<std::uint32_t> forced = brackets_.forced_close_of(opener);
      forced && *forced < spans.size())
    diagnostic.notes.push_back(
        {{spans[*forced].start, std::max(spans[*forced].start, spans[*forced].end)}, NO_CONSTRUCT});
  return diagnostic;
}

Diagnostic Parser::unexpected_or_unclosed() const {
  if (group_opener_ && !brackets_.partner(*group_opener_)) return unclosed_delimiter(*group_opener_);
  return unexpected_token();
}

DiagnosticIndex Parser::report(TokenIndex position, Diagnostic diagnostic) {
  if (memo_set_ && memo_position_ == position) return memo_diagnostic_;
  bool unexpected = diagnostic.kind == VhdlDiagnosticKind::UnexpectedToken;
  bool missing = diagnostic.kind == VhdlDiagnosticKind::MissingToken;
  if (unexpected && brackets_.is_unmatched_closer(position)) {
    std::span<const source::file::Span> spans = document_.token_spans();
    Diagnostic upgraded;
    upgraded.kind = VhdlDiagnosticKind::UnmatchedDelimiter;
    upgraded.payload = vhdl_diagnostic::Delimiter{
        describe_token(document_, position).value_or(TokenDescription::end_of_file())};
    if (position < spans.size())
      upgraded.span = {spans[position].start, std::max(spans[position].start, spans[position].end)};
    diagnostic = std::move(upgraded);
  } else if (unexpected || missing) {
    std::optional<TokenIndex> opener = brackets_.opener_closed_at(position);
    if (!opener) {
      auto it = missing_closers_.find(position);
      if (it != missing_closers_.end()) opener = it->second;
    }
    if (opener && *opener >= unit_start_) diagnostic = unclosed_delimiter(*opener);
  }
  DiagnosticIndex index = builder_.push_diagnostic(NodeId::none(), std::move(diagnostic));
  memo_set_ = true;
  memo_position_ = position;
  memo_diagnostic_ = index;
  return index;
}

DiagnosticIndex Parser::report_missing(TokenDescription description) {
  return report(cursor_, missing_token(std::move(description)));
}

DiagnosticIndex Parser::report_trailing_separator() {
  std::span<const source::file::Span> spans = document_.token_spans();
  TokenIndex at = cursor_ > 0 ? cursor_ - 1 : 0;
  vhdl_diagnostic::UnexpectedToken payload;
  payload.found = describe_token(document_, at).value_or(TokenDescription::end_of_file());
  payload.expected.push_back(describe_kind(group_closer_));
  payload.context = innermost_construct();
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::UnexpectedToken;
  diagnostic.payload = std::move(payload);
  if (at < spans.size()) {
    diagnostic.span = {spans[at].start, std::max(spans[at].start, spans[at].end)};
  } else {
    std::uint32_t length = capped_length(document_.text());
    diagnostic.span = {length, length};
  }
  return report(at, std::move(diagnostic));
}

DiagnosticIndex Parser::report_furthest_failure() {
  note_failure();
  return report_pending_failure();
}

DiagnosticIndex Parser::report_pending_failure() {
  if (!pending_) return report(cursor_, unexpected_token());
  TokenIndex position = pending_->position;
  Diagnostic diagnostic = failure_diagnostic(*pending_);
  pending_.reset();
  return report(position, std::move(diagnostic));
}

NodeId Parser::report_failure_node() {
  DiagnosticIndex index = report_furthest_failure();
  return builder_.build_error(index, cursor_, cursor_);
}

DiagnosticIndex Parser::report_missing_end(std::size_t stack_index) {
  TAVIK_ASSERT(stack_index < constructs_.size(), "missing-end names an open construct");
  const OpenConstruct& open = constructs_[stack_index];
  std::span<const source::file::Span> spans = document_.token_spans();
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::MissingEnd;
  diagnostic.payload = vhdl_diagnostic::Construct{open.construct};
  if (open.start < spans.size())
    diagnostic.notes.push_back(
        {{spans[open.start].start, std::max(spans[open.start].start, spans[open.start].end)},
         open.construct});
  bool at_gap = cursor_ >= end_ || starts_design_unit(document_, cursor_);
  diagnostic.span = at_gap ? previous_token_end_span() : current_token_span_or_end();
  if (memo_set_ && memo_position_ == cursor_ &&
      builder_.diagnostic(memo_diagnostic_).kind == VhdlDiagnosticKind::MissingToken) {
    builder_.replace_diagnostic(memo_diagnostic_, std::move(diagnostic));
    return memo_diagnostic_;
  }
  DiagnosticIndex index = builder_.push_diagnostic(NodeId::none(), std::move(diagnostic));
  memo_set_ = true;
  memo_position_ = cursor_;
  memo_diagnostic_ = index;
  return index;
}

}  // namespace vhdl_parser
