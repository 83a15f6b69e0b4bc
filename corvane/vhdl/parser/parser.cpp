// Parser state: token cursor, expected information, furthest failure, speculation, stacks and groups.
#include "vhdl/parser/parser.h"

#include <algorithm>

#include "vhdl/lexer/token_value.h"

namespace vhdl_parser {

using vhdl_diagnostic::VhdlDiagnosticKind;

Parser::Parser(const vhdl_lexer::Document& document, const BracketTable& brackets, TokenIndex unit_start)
    : document_(document),
      brackets_(brackets),
      tokens_(document.tokens().data()),
      token_count_(document.token_count()),
      expected_position_(unit_start),
      builder_(document),
      cursor_(unit_start),
      end_(document.token_count()),
      unit_start_(unit_start) {
  expected_constructs_.fill(NO_CONSTRUCT);
}

void Parser::set_cursor(TokenIndex index) { cursor_ = index; }

std::optional<TokenKind> Parser::kind_at(TokenIndex i) const {
  if (i >= end_) return std::nullopt;
  return tokens_[i].kind;
}

source::file::Span Parser::token_span(TokenIndex i) const { return document_.token_spans()[i]; }

// ---- Expected information -----------------------------------------------------------------------------

void Parser::clear_expected() {
  expected_position_ = cursor_;
  expected_ = TokenSet{};
  expected_constructs_.fill(NO_CONSTRUCT);
}

void Parser::note_expected(TokenSet set) {
  reset_expected();
  expected_.insert_all(set);
}

void Parser::note_end_keyword(TokenKind keyword, bool designator) {
  note(keyword);
  if (designator) note_construct(construct::DESIGNATOR);
}

// ---- Token primitives ---------------------------------------------------------------------------------

bool Parser::expect(TokenKind kind, TokenSet recovery) {
  note(kind);
  if (current_kind_byte() == index(kind)) {
    advance();
    return false;
  }
  if (!speculating() && can_take_as_missing(recovery)) {
    report_missing(description(kind).value_or(TokenDescription::of_text(spelling(kind))));
    return false;
  }
  note_failure();
  return true;
}

bool Parser::expect_no_insert(TokenKind kind) {
  note(kind);
  if (current_kind_byte() == index(kind)) {
    advance();
    return false;
  }
  note_failure();
  return true;
}

std::optional<vhdl_tokenizer::Token> Parser::expect_token(TokenKind kind) {
  note(kind);
  if (current_kind_byte() == index(kind)) {
    advance();
    return tokens_[cursor_ - 1];
  }
  note_failure();
  return std::nullopt;
}

void Parser::fail_expected(TokenKind kind) {
  note(kind);
  note_failure();
}

Failure Parser::token_failure() const {
  Failure failure;
  failure.kind = Failure::Kind::Token;
  failure.position = cursor_;
  failure.has_expected = expected_position_ == cursor_;
  if (failure.has_expected) {
    failure.expected = expected_;
    failure.constructs = expected_constructs_;
  } else {
    failure.constructs.fill(NO_CONSTRUCT);
  }
  failure.context = innermost_construct();
  return failure;
}

void Parser::note_failure() { record_failure(token_failure()); }

void Parser::fail_missing(TokenDescription description) {
  Failure failure;
  failure.kind = Failure::Kind::Other;
  failure.position = cursor_;
  failure.diagnostic = missing_token(std::move(description));
  record_failure(std::move(failure));
}

void Parser::fail_construct(ConstructId construct, TokenIndex first, TokenIndex end) {
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::InvalidConstruct;
  diagnostic.payload = vhdl_diagnostic::InvalidConstruct{construct, innermost_construct()};
  diagnostic.span = builder_.span_of_tokens(first, end);
  Failure failure;
  failure.kind = Failure::Kind::Other;
  failure.construct_failure = true;
  failure.position = cursor_;
  failure.diagnostic = std::move(diagnostic);
  record_failure(std::move(failure));
}

void Parser::fail_nesting_too_deep() {
  Diagnostic diagnostic;
  diagnostic.kind = VhdlDiagnosticKind::NestingTooDeep;
  diagnostic.span = current_token_span_or_end();
  Failure failure;
  failure.kind = Failure::Kind::NestingTooDeep;
  failure.position = cursor_;
  failure.diagnostic = std::move(diagnostic);
  record_failure(std::move(failure));
}

bool Parser::at_follow(TokenSet set, bool package_allowed) {
  if (cursor_ >= end_) return true;
  note_expected(set);
  std::uint8_t kind = current_kind_byte();
  if (set.contains_byte(kind)) return true;
  if (speculating()) return false;
  if (innermost_recovery().contains_byte(kind)) return true;
  if (!package_allowed && kind == index(TokenKind::Package)) return false;
  return starts_design_unit(document_, cursor_);
}

bool Parser::at_stray_end() const {
  if (speculating() || current_kind_byte() != index(TokenKind::End)) return false;
  std::optional<std::size_t> c = innermost_with_end_keywords();
  if (!c || *c != 0) return false;
  std::uint8_t next = kind_byte_at(cursor_ + 1);
  if (!token_sets::END_KEYWORDS.contains_byte(next)) return false;
  for (const OpenConstruct& open : constructs_)
    if (construct_end_keywords(open.construct).contains_byte(next)) return false;
  return true;
}

bool Parser::expect_terminator(TokenSet set) {
  if (speculating()) return false;
  note_expected(set);
  if (set.contains_byte(current_kind_byte())) return false;
  if (at(TokenKind::Semicolon)) return false;
  if (can_take_as_missing(token_sets::DECLARATION_START)) return false;
  note_failure();
  return true;
}

bool Parser::check_construct_end(TokenSet set) {
  note_expected(set);
  note(TokenKind::Semicolon);
  std::uint8_t kind = current_kind_byte();
  if (set.contains_byte(kind) || kind == index(TokenKind::Semicolon)) return false;
  if (speculating() || can_take_as_missing(token_sets::DECLARATION_START)) return false;
  note_failure();
  return true;
}

bool Parser::end_label_is_name(names::Identifier name) const {
  return current_kind_byte() == index(TokenKind::Identifier) && token_spells(cursor_, name) &&
         kind_byte_at(cursor_ + 1) == index(TokenKind::Semicolon);
}

// ---- Furthest failure ---------------------------------------------------------------------------------

bool Parser::pending_is_nesting_too_deep() const {
  return pending_ && pending_->kind == Failure::Kind::NestingTooDeep;
}

std::optional<Diagnostic> Parser::pending_failure() const {
  if (!pending_) return std::nullopt;
  return failure_diagnostic(*pending_);
}

std::optional<Diagnostic> Parser::take_pending() {
  if (!pending_) return std::nullopt;
  Diagnostic diagnostic = failure_diagnostic(*pending_);
  pending_.reset();
  return diagnostic;
}

void Parser::record_failure(Diagnostic failure, TokenIndex position) {
  Failure f;
  f.kind = failure.kind == VhdlDiagnosticKind::NestingTooDeep ? Failure::Kind::NestingTooDeep
                                                              : Failure::Kind::Other;
  f.construct_failure = failure.kind == VhdlDiagnosticKind::InvalidConstruct;
  f.position = position;
  f.diagnostic = std::move(failure);
  record_failure(std::move(f));
}

void Parser::record_failure(Failure failure) {
  if (pending_) {
    if (pending_->kind == Failure::Kind::NestingTooDeep || failure.position < pending_->position) return;
  }
  pending_ = std::move(failure);
}

// ---- Speculation --------------------------------------------------------------------------------------

Checkpoint Parser::begin_speculation() {
  Checkpoint checkpoint;
  checkpoint.cursor = cursor_;
  checkpoint.expected_position = expected_position_;
  checkpoint.expected = expected_;
  checkpoint.constructs = expected_constructs_;
  checkpoint.pending = std::move(pending_);
  pending_.reset();
  ++speculation_depth_;
  return checkpoint;
}

void Parser::end_speculation(const Checkpoint& checkpoint, bool keep) {
  TAVIK_ASSERT(speculation_depth_ > 0, "speculation ends after it began");
  --speculation_depth_;
  if (keep) return;
  cursor_ = checkpoint.cursor;
  expected_position_ = checkpoint.expected_position;
  expected_ = checkpoint.expected;
  expected_constructs_ = checkpoint.constructs;
}

void Parser::restore_pending(const Checkpoint& checkpoint) { pending_ = checkpoint.pending; }

void Parser::merge_pending(const Checkpoint& checkpoint) {
  if (!checkpoint.pending) return;
  if (!pending_ || checkpoint.pending->kind == Failure::Kind::NestingTooDeep ||
      pending_->position < checkpoint.pending->position)
    pending_ = checkpoint.pending;
}

// ---- Stacks -------------------------------------------------------------------------------------------

void Parser::push_construct(ConstructId construct, TokenIndex start) {
  constructs_.push_back({construct, start});
}

void Parser::pop_construct() {
  if (!constructs_.empty()) constructs_.pop_back();
}

ConstructId Parser::innermost_construct() const {
  return constructs_.empty() ? NO_CONSTRUCT : constructs_.back().construct;
}

void Parser::push_recovery(TokenSet set) { recovery_sets_.push_back(set); }

void Parser::pop_recovery() {
  if (!recovery_sets_.empty()) recovery_sets_.pop_back();
}

TokenSet Parser::innermost_recovery() const {
  return recovery_sets_.empty() ? TokenSet{} : recovery_sets_.back();
}

std::optional<std::size_t> Parser::innermost_with_end_keywords() const {
  for (std::size_t i = constructs_.size(); i-- > 0;)
    if (!construct_end_keywords(constructs_[i].construct).empty()) return i;
  return std::nullopt;
}

// ---- Nesting depth ------------------------------------------------------------------------------------

bool Parser::enter_nesting() {
  std::uint32_t& depth = builder_.nesting_depth();
  if (depth >= MAX_NESTING_DEPTH) {
    fail_nesting_too_deep();
    return false;
  }
  ++depth;
  return true;
}

void Parser::leave_nesting() {
  std::uint32_t& depth = builder_.nesting_depth();
  if (depth > 0) --depth;
}

std::uint32_t Parser::nesting_depth() const { return builder_.nesting_depth(); }

// ---- Bracket groups -----------------------------------------------------------------------------------

GroupState Parser::enter_group(TokenIndex opener, TokenSet recovery) {
  GroupState saved{end_, group_opener_, group_closer_, recovery_sets_.size()};
  bool bracket = opener < token_count_ && tokens_[opener].kind == TokenKind::LeftBracket;
  group_closer_ = bracket ? TokenKind::RightBracket : TokenKind::RightParenthesis;
  if (std::optional<TokenIndex> limit = delimiter_match(opener)) end_ = std::min(end_, *limit);
  group_opener_ = opener;
  push_recovery(recovery);
  return saved;
}

void Parser::leave_group(const GroupState& state) {
  recovery_sets_.resize(std::min(recovery_sets_.size(), state.recovery_depth));
  if (group_opener_ && !speculating() && cursor_ < end_ && !brackets_.partner(*group_opener_) &&
      line_break_before(document_, cursor_))
    note_missing_closer(cursor_, *group_opener_);
  end_ = state.end;
  group_opener_ = state.opener;
  group_closer_ = state.closer;
}

std::optional<TokenIndex> Parser::delimiter_match(TokenIndex opener) const {
  if (std::optional<std::uint32_t> partner = brackets_.partner(opener)) return *partner;
  return brackets_.forced_close_of(opener);
}

TokenIndex Parser::step_over(TokenIndex i) const {
  TokenIndex next = i + 1;
  if (i < token_count_) {
    TokenKind kind = tokens_[i].kind;
    if (kind == TokenKind::LeftParenthesis || kind == TokenKind::LeftBracket) {
      if (std::optional<std::uint32_t> partner = brackets_.partner(i)) {
        if (*partner > i) next = *partner + 1;
      } else if (std::optional<std::uint32_t> forced = brackets_.forced_close_of(i)) {
        next = std::max<TokenIndex>(*forced, i + 1);
      }
    }
  }
  return i < end_ ? std::min(next, end_) : i + 1;
}

void Parser::note_missing_closer(TokenIndex position, TokenIndex opener) {
  missing_closers_[position] = opener;
}

Builder Parser::finish() && { return std::move(builder_); }

}  // namespace vhdl_parser
