// Error recovery: missing versus unexpected tokens, skipping, misspelled end keywords, ends and Error nodes.
#include <algorithm>
#include <array>
#include <string>

#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/parser.h"

namespace vhdl_parser {

using K = TokenKind;

namespace {

TokenDescription describe_kind(TokenKind kind) {
  return description(kind).value_or(TokenDescription::of_text(spelling(kind)));
}

// Optimal-string-alignment distance (adjacent transpositions count 1).
std::size_t osa_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous2(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], previous2[j - 2] + 1);
    }
    std::swap(previous2, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace

bool Parser::can_take_as_missing(TokenSet recovery) const {
  if (cursor_ >= end_) return true;
  std::uint8_t kind = current_kind_byte();
  if (recovery.contains_byte(kind) || innermost_recovery().contains_byte(kind)) return true;
  if (cursor_ == 0 || starts_design_unit(document_, cursor_)) return true;
  if (cursor_ >= document_.token_spans().size()) return true;
  return line_break_before(document_, cursor_);
}

bool Parser::expect_or_skip(TokenKind kind, TokenSet recovery) {
  note(kind);
  if (current_kind_byte() == index(kind)) {
    ++cursor_;
    return false;
  }
  if (speculating()) {
    note_failure();
    return true;
  }
  if (can_take_as_missing(recovery)) {
    report_missing(describe_kind(kind));
    return false;
  }
  report_furthest_failure();
  TokenSet stop = innermost_recovery();
  stop.insert(K::Semicolon);
  TokenIndex start = cursor_;
  TokenIndex j = cursor_;
  while (j < end_) {
    std::uint8_t k = kind_byte_at(j);
    if (k == index(kind)) {
      cursor_ = j + 1;
      return false;
    }
    if (stop.contains_byte(k) || (j > start && starts_design_unit(document_, j))) break;
    j = step_over(j);
  }
  cursor_ = std::min(j, end_);
  return false;
}

bool Parser::expect_semicolon() {
  if (constructs_.size() > 1 || speculating())
    return expect_or_skip(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START);
  note(K::Semicolon);
  if (accept(K::Semicolon)) return false;
  if (cursor_ >= end_ || starts_design_unit(document_, cursor_) ||
      token_sets::UNIT_KEYWORDS.contains_byte(current_kind_byte())) {
    report_missing(describe_kind(K::Semicolon));
    return false;
  }
  report_furthest_failure();
  TokenIndex j = cursor_;
  while (j < end_) {
    if (starts_design_unit(document_, j) || token_sets::UNIT_KEYWORDS.contains_byte(kind_byte_at(j))) break;
    cursor_ = j;
    note(K::Semicolon);
    if (kind_byte_at(j) == index(K::Semicolon)) {
      cursor_ = j + 1;
      return false;
    }
    j = step_over(j);
  }
  cursor_ = std::min(j, end_);
  return false;
}

bool Parser::line_break_test() {
  if (at(K::Semicolon)) return true;
  if (speculating()) return false;
  return line_break_before(document_, cursor_) &&
         token_sets::STATEMENT_START.contains_byte(current_kind_byte());
}

bool Parser::misspelling_allowed() const {
  if (speculating()) return true;
  if (cursor_ >= document_.token_spans().size()) return true;
  if (!line_break_before(document_, cursor_)) return true;
  return kind_byte_at(cursor_ + 1) == index(K::Semicolon);
}

bool Parser::is_misspelled_keyword(TokenIndex i, TokenKind keyword,
                                   std::optional<names::Identifier> name) const {
  if (kind_byte_at(i) != index(K::Identifier)) return false;
  if (name && token_spells(i, *name)) return false;
  std::span<const source::file::Span> spans = document_.token_spans();
  std::string_view text;
  if (i < spans.size() && spans[i].start <= spans[i].end && spans[i].end <= document_.text().size())
    text = document_.text().substr(spans[i].start, spans[i].end - spans[i].start);
  if (text.empty() || !((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
    return false;
  std::string_view word = keyword_text(keyword);
  if (word.empty()) return false;
  std::size_t allowed = word.size() < 5 ? 1 : 2;
  std::size_t difference = text.size() > word.size() ? text.size() - word.size() : word.size() - text.size();
  if (difference > allowed) return false;
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return osa_distance(lower, word) <= allowed;
}

bool Parser::accept_misspelled_keyword(TokenKind keyword, std::optional<names::Identifier> name) {
  if (!misspelling_allowed() || !is_misspelled_keyword(cursor_, keyword, name)) return false;
  source::file::Span span = token_span(cursor_);
  span.end = std::max(span.start, span.end);
  vhdl_diagnostic::UnexpectedToken payload;
  payload.found = TokenDescription::of_text(document_.text().substr(span.start, span.end - span.start));
  payload.expected.push_back(describe_kind(keyword));
  payload.context = innermost_construct();
  Diagnostic diagnostic;
  diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::UnexpectedToken;
  diagnostic.payload = std::move(payload);
  diagnostic.span = span;
  report(cursor_, std::move(diagnostic));
  ++cursor_;
  return true;
}

std::optional<names::Identifier> Parser::keyword_as_name(ConstructId construct, TokenSet follow) {
  if (speculating() || cursor_ >= end_) return std::nullopt;
  TokenKind kind = tokens_[cursor_].kind;
  if (!is_reserved_word(kind) || !follow.contains_byte(kind_byte_at(cursor_ + 1))) return std::nullopt;
  at_construct(construct);
  report_furthest_failure();
  ++cursor_;
  return names::Identifier::basic(keyword_text(kind));
}

bool Parser::token_spells(TokenIndex i, names::Identifier name) const {
  if (i >= token_count_) return false;
  const vhdl_tokenizer::Token& token = tokens_[i];
  if (token.kind == K::Identifier) {
    if (std::optional<names::Identifier> view = vhdl_lexer::identifier_view(document_, token))
      return *view == name;
    if (std::optional<vhdl_lexer::IdentifierValue> value = vhdl_lexer::identifier_of(document_, token))
      return value->view() == name;
    return false;
  }
  if (is_reserved_word(token.kind)) return names::Identifier::basic(keyword_text(token.kind)) == name;
  return false;
}

bool Parser::keyword_names_unit(std::optional<names::Identifier> name) const {
  if (!name || cursor_ >= end_ || !is_reserved_word(tokens_[cursor_].kind)) return false;
  return kind_byte_at(cursor_ + 1) == index(K::Semicolon) && token_spells(cursor_, *name);
}

bool Parser::accept_keyword(TokenKind keyword, std::optional<names::Identifier> name) {
  if (accept(keyword)) return true;
  if (speculating()) return false;
  if (accept_misspelled_keyword(keyword, name)) return true;
  if (token_sets::END_KEYWORDS.contains_byte(current_kind_byte()) && !keyword_names_unit(name)) {
    report_furthest_failure();
    ++cursor_;
  }
  return false;
}

bool Parser::expect_keyword(TokenKind keyword, std::optional<names::Identifier> name) {
  if (accept(keyword)) return false;
  if (speculating()) {
    note_failure();
    return true;
  }
  if (accept_misspelled_keyword(keyword, name)) return false;
  std::uint8_t kind = current_kind_byte();
  if (kind == index(K::Semicolon) || kind == index(K::Identifier) || keyword_names_unit(name)) {
    report_missing(describe_kind(keyword));
    return false;
  }
  report_furthest_failure();
  if (token_sets::END_KEYWORDS.contains_byte(current_kind_byte())) ++cursor_;
  return false;
}

EndResult Parser::expect_end() {
  std::optional<std::size_t> c = innermost_with_end_keywords();
  note(K::End);
  std::uint8_t kind = current_kind_byte();
  if (kind == index(K::End)) {
    std::uint8_t next = kind_byte_at(cursor_ + 1);
    if (next == NO_TOKEN_KIND || !c || speculating() ||
        construct_end_keywords(constructs_[*c].construct).contains_byte(next))
      return EndResult::AtEnd;
    for (std::size_t i = 0; i < *c; ++i) {
      if (construct_end_keywords(constructs_[i].construct).contains_byte(next)) {
        report_missing_end(*c);
        return EndResult::Missing;
      }
    }
    return EndResult::AtEnd;
  }
  if (speculating()) {
    note_failure();
    return EndResult::Failed;
  }
  auto opens_process_or_block = [](std::uint8_t k) {
    return k == index(K::Block) || k == index(K::Process) || k == index(K::Postponed);
  };
  bool labelled = kind == index(K::Identifier) && kind_byte_at(cursor_ + 1) == index(K::Colon) &&
                  opens_process_or_block(kind_byte_at(cursor_ + 2));
  if (innermost_recovery().contains_byte(kind) || starts_design_unit(document_, cursor_) ||
      opens_process_or_block(kind) || labelled) {
    if (c) report_missing_end(*c);
    return EndResult::Missing;
  }
  report_furthest_failure();
  if (c && *c != 0) return EndResult::Missing;
  TokenIndex j = cursor_;
  while (j < end_) {
    if (starts_design_unit(document_, j)) {
      cursor_ = j;
      return EndResult::Missing;
    }
    if (kind_byte_at(j) == index(K::End)) {
      cursor_ = j;
      return EndResult::AtEnd;
    }
    j = step_over(j);
  }
  cursor_ = std::max(cursor_, std::min(j, end_));
  return EndResult::Missing;
}

void Parser::skip_to(TokenIndex start, TokenIndex limit, TokenSet follow) {
  TokenIndex j = start;
  TokenIndex bound = std::min(limit, end_);
  while (j < bound) j = step_over(j);
  j = std::max(j, cursor_);
  TokenSet stop = follow | innermost_recovery();
  while (j < end_) {
    if (stop.contains_byte(kind_byte_at(j)) || (j > start && starts_design_unit(document_, j))) break;
    j = step_over(j);
  }
  cursor_ = std::max(cursor_, std::min(j, end_));
}

TokenIndex Parser::skip_nested_too_deep(TokenIndex start) const {
  std::uint32_t depth = 0;
  std::uint8_t previous = start > 0 && start - 1 < token_count_
                              ? static_cast<std::uint8_t>(tokens_[start - 1].kind)
                              : NO_TOKEN_KIND;
  TokenIndex j = start;
  while (j < end_) {
    std::uint8_t kind = kind_byte_at(j);
    if (kind == NO_TOKEN_KIND) break;
    bool is_end = kind == index(K::End);
    if ((kind == index(K::Semicolon) || is_end) && depth == 0) break;
    TokenIndex next = j + 1;
    if (is_end) {
      --depth;
    } else if (token_sets::NESTED_STATEMENT_OPENERS.contains_byte(kind) &&
               (previous == NO_TOKEN_KIND ||
                token_sets::STATEMENT_BEGIN_PREDECESSORS.contains_byte(previous))) {
      ++depth;
    } else {
      next = step_over(j);
    }
    previous = static_cast<std::uint8_t>(tokens_[next - 1].kind);
    j = next;
  }
  return j;
}

void Parser::scan_construct_end(TokenIndex start, TokenIndex& furthest) {
  auto kind = [&](TokenIndex i) { return kind_byte_at(i); };
  std::uint8_t closer = NO_TOKEN_KIND;
  TokenIndex from = start;
  if (kind(start) == index(K::Component)) {
    closer = index(K::Component);
  } else if (kind(start) == index(K::Type) && kind(start + 2) == index(K::Is)) {
    std::uint8_t word = kind(start + 3);
    if (word == index(K::Protected) || word == index(K::Record)) {
      closer = word;
      from = start + 3;
    } else if (word == index(K::Range)) {
      TokenIndex j = start + 3;
      while (j < end_ && kind(j) != index(K::Units) && kind(j) != index(K::Semicolon)) j = step_over(j);
      if (j < end_ && kind(j) == index(K::Units)) {
        closer = index(K::Units);
        from = j;
      } else {
        recovery_scan_mark_ = std::max(recovery_scan_mark_, j);
        return;
      }
    }
  }
  if (closer == NO_TOKEN_KIND) return;
  TokenSet open_end_keywords;
  for (const OpenConstruct& open : constructs_)
    open_end_keywords.insert_all(construct_end_keywords(open.construct));
  std::uint32_t depth = 0;
  TokenIndex j = from;
  while (j < end_) {
    std::uint8_t k = kind(j);
    if (k == closer) {
      ++depth;
      ++j;
      continue;
    }
    if (k == index(K::End)) {
      std::uint8_t next = kind(j + 1);
      if (next == closer) {
        if (depth > 0) --depth;
        if (depth == 0) {
          if (furthest <= j) furthest = j + 2;
          return;
        }
        j += 2;
        continue;
      }
      if (open_end_keywords.contains_byte(next)) break;
    }
    if (j > start && starts_design_unit(document_, j)) break;
    j = step_over(j);
  }
  recovery_scan_mark_ = std::max(recovery_scan_mark_, j);
}

NodeId Parser::recover(TokenIndex start, TokenSet stop, TokenSet swallow) {
  TokenIndex furthest = pending_ ? std::max(cursor_, pending_->position) : cursor_;
  bool too_deep = pending_is_nesting_too_deep();
  DiagnosticIndex reported = report_pending_failure();
  if (too_deep) {
    cursor_ = std::max(cursor_, skip_nested_too_deep(start));
  } else {
    if (start >= recovery_scan_mark_) scan_construct_end(start, furthest);
    skip_to(start, furthest, stop | swallow);
  }
  if (cursor_ < end_ && swallow.contains_byte(current_kind_byte())) ++cursor_;
  if (cursor_ == start && cursor_ < end_ && current_kind_byte() != NO_TOKEN_KIND &&
      !innermost_recovery().contains_byte(current_kind_byte()) && !stop.contains_byte(current_kind_byte()))
    ++cursor_;
  return builder_.build_error(reported, start, cursor_);
}

}  // namespace vhdl_parser
