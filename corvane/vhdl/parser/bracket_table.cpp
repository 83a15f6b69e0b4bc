#include "vhdl/parser/bracket_table.h"

#include <algorithm>
#include <array>

#include "vhdl/lexer/document.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser {
namespace {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::VhdlDiagnosticKind;
using T = TokenKind;

constexpr std::uint32_t NONE = 0xFFFFFFFF;

constexpr TokenSet FORCE_CLOSING = {
    T::Access,     T::After,   T::Alias,  T::Array,     T::Assert,     T::Attribute, T::Begin,
    T::Block,      T::Body,    T::Case,   T::Context,   T::Disconnect, T::Else,      T::Elsif,
    T::End,        T::Exit,    T::For,    T::Force,     T::Generate,   T::Guarded,   T::If,
    T::Library,    T::Loop,    T::Next,   T::Postponed, T::Process,    T::Protected, T::Record,
    T::Reject,     T::Release, T::Report, T::Select,    T::Severity,   T::Then,      T::Transport,
    T::Unaffected, T::Use,     T::Wait,   T::When,      T::While,      T::With};

// What the scan does at a token, by kind.
enum class Action : std::uint8_t { None, Open, Close, StatementEnd, ForceClose, UnitHead };

constexpr std::array<Action, 256> make_actions() {
  std::array<Action, 256> actions{};
  for (int k = 0; k < TOKEN_KIND_COUNT; ++k)
    if (FORCE_CLOSING.contains(static_cast<T>(k))) actions[k] = Action::ForceClose;
  for (T k : {T::LeftParenthesis, T::LeftBracket}) actions[static_cast<std::uint8_t>(k)] = Action::Open;
  for (T k : {T::RightParenthesis, T::RightBracket}) actions[static_cast<std::uint8_t>(k)] = Action::Close;
  for (T k : {T::Semicolon, T::Is}) actions[static_cast<std::uint8_t>(k)] = Action::StatementEnd;
  for (T k : {T::Architecture, T::Configuration, T::Entity, T::Package})
    actions[static_cast<std::uint8_t>(k)] = Action::UnitHead;
  return actions;
}

// Most tokens (names, operators, most reserved words) need nothing: one table look-up passes them.
constexpr std::array<Action, 256> ACTIONS = make_actions();

class Scan {
 public:
  explicit Scan(const vhdl_lexer::Document& document)
      : doc_(document), tokens_(document.tokens()), spans_(document.token_spans()), count_(tokens_.size()) {}

  void run(BracketTable::Parts& parts) {
    parts_ = &parts;
    parts.partners.assign(count_, NONE);
    for (std::size_t i = 0; i < count_; ++i) visit(static_cast<std::uint32_t>(i));
    force_close(0, std::nullopt);
  }

 private:
  struct Open {
    std::uint32_t token;
    bool parenthesis;
  };

  std::uint8_t kind(std::size_t i) const {
    return i < count_ ? static_cast<std::uint8_t>(tokens_[i].kind) : NO_TOKEN_KIND;
  }
  bool is(std::size_t i, T k) const { return kind(i) == static_cast<std::uint8_t>(k); }

  source::file::Span span_of(std::size_t i) const {
    if (i >= spans_.size()) return {0, 0};
    source::file::Span s = spans_[i];
    return {s.start, std::max(s.start, s.end)};
  }

  Diagnostic delimiter(VhdlDiagnosticKind kind, std::uint32_t token) const {
    Diagnostic d;
    d.kind = kind;
    d.span = span_of(token);
    std::optional<vhdl_diagnostic::TokenDescription> description = describe_token(doc_, token);
    d.payload = vhdl_diagnostic::Delimiter{description ? std::move(*description)
                                                       : vhdl_diagnostic::TokenDescription::end_of_file()};
    return d;
  }

  void visit(std::uint32_t i) {
    T k = tokens_[i].kind;
    Action action = ACTIONS[static_cast<std::uint8_t>(k)];
    if (action == Action::None) return;
    switch (action) {
      case Action::None:
        return;
      case Action::Open: {
        bool paren = k == T::LeftParenthesis;
        (paren ? parens_ : brackets_).push_back(static_cast<std::uint32_t>(stack_.size()));
        stack_.push_back({i, paren});
        return;
      }
      case Action::Close: {
        std::vector<std::uint32_t>& openers = k == T::RightParenthesis ? parens_ : brackets_;
        if (openers.empty()) {
          parts_->unmatched_closers.push_back(i);
          parts_->diagnostics.push_back(delimiter(VhdlDiagnosticKind::UnmatchedDelimiter, i));
          return;
        }
        std::uint32_t position = openers.back();
        force_close(position + 1, i);
        std::uint32_t o = stack_.back().token;
        pop();
        parts_->partners[o] = i;
        parts_->partners[i] = o;
        return;
      }
      case Action::StatementEnd: {
        for (std::size_t p = stack_.size(); p-- > 0;) {
          if (stack_[p].parenthesis && opens_interface_list(stack_[p].token)) {
            force_close(p + 1, i);
            return;
          }
        }
        force_close(0, i);
        return;
      }
      case Action::ForceClose:
        force_close(0, i);
        return;
      case Action::UnitHead:
        if (!stack_.empty() && is(i + 1, T::Identifier) && starts_unit_head(i)) force_close(0, i);
        return;
    }
  }

  bool opens_interface_list(std::uint32_t o) const {
    if (o == 0) return false;
    std::size_t b = o - 1;
    if (is(b, T::Generic) || is(b, T::Parameter) || is(b, T::Port)) return true;
    if ((is(b, T::Identifier) || is(b, T::StringLiteral)) && b > 0 &&
        (is(b - 1, T::Function) || is(b - 1, T::Procedure)))
      return true;
    if (is(b, T::RightParenthesis)) {
      std::uint32_t q = parts_->partners[b];
      if (q != NONE && q > 0) {
        if (is(q - 1, T::Generic)) return true;
        if (is(q - 1, T::Map) && q > 1 && is(q - 2, T::Generic)) return true;
      }
    }
    return false;
  }

  bool starts_unit_head(std::uint32_t i) const {
    if (is(i, T::Architecture) || is(i, T::Configuration)) return is(i + 2, T::Of);
    if (is(i, T::Entity)) return is(i + 2, T::Is);
    if (is(i, T::Package)) return is(i + 2, T::Is) && !is(i + 3, T::New);
    return false;
  }

  void pop() {
    (stack_.back().parenthesis ? parens_ : brackets_).pop_back();
    stack_.pop_back();
  }

  // Closes the stack entries from position `depth` up, bottom first, at a point (or the end of the file).
  void force_close(std::size_t depth, std::optional<std::uint32_t> point) {
    if (depth >= stack_.size()) return;
    std::uint32_t c = point.value_or(static_cast<std::uint32_t>(count_));
    for (std::size_t p = depth; p < stack_.size(); ++p) {
      std::uint32_t o = stack_[p].token;
      parts_->force_close.emplace_back(o, c);
      parts_->close_point.emplace_back(c, o);
      Diagnostic d = delimiter(VhdlDiagnosticKind::UnclosedDelimiter, o);
      if (point) d.notes.push_back({span_of(*point), vhdl_ast::NO_CONSTRUCT});
      parts_->diagnostics.push_back(std::move(d));
    }
    while (stack_.size() > depth) pop();
  }

  const vhdl_lexer::Document& doc_;
  std::span<const vhdl_tokenizer::Token> tokens_;
  std::span<const source::file::Span> spans_;
  std::size_t count_;
  BracketTable::Parts* parts_ = nullptr;
  std::vector<Open> stack_;
  // Stack positions of the open "(" and "[" entries: a closer finds its opener without searching.
  std::vector<std::uint32_t> parens_;
  std::vector<std::uint32_t> brackets_;
};

std::optional<std::uint32_t> lookup(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& map,
                                    std::uint32_t key) {
  auto it = std::lower_bound(map.begin(), map.end(), std::make_pair(key, std::uint32_t{0}));
  if (it == map.end() || it->first != key) return std::nullopt;
  return it->second;
}

}  // namespace

BracketTable BracketTable::build(const vhdl_lexer::Document& document) {
  Parts parts;
  Scan(document).run(parts);
  std::sort(parts.force_close.begin(), parts.force_close.end());
  // Several openers closed at one point: the innermost (entered last) is kept.
  std::stable_sort(parts.close_point.begin(), parts.close_point.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> innermost;
  for (const auto& entry : parts.close_point) {
    if (!innermost.empty() && innermost.back().first == entry.first)
      innermost.back() = entry;
    else
      innermost.push_back(entry);
  }
  parts.close_point = std::move(innermost);
  // Sort by span start through an index array: diagnostics are heavy to move around.
  std::vector<std::uint32_t> order(parts.diagnostics.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return parts.diagnostics[a].span.start < parts.diagnostics[b].span.start;
  });
  std::vector<Diagnostic> sorted;
  sorted.reserve(order.size());
  for (std::uint32_t i : order) sorted.push_back(std::move(parts.diagnostics[i]));
  parts.diagnostics = std::move(sorted);
  BracketTable table;
  table.parts_ = std::move(parts);
  return table;
}

std::optional<std::uint32_t> BracketTable::partner(std::uint32_t token) const {
  if (token >= parts_.partners.size() || parts_.partners[token] == NONE) return std::nullopt;
  return parts_.partners[token];
}

std::optional<std::uint32_t> BracketTable::forced_close_of(std::uint32_t opener) const {
  return lookup(parts_.force_close, opener);
}

std::optional<std::uint32_t> BracketTable::opener_closed_at(std::uint32_t point) const {
  return lookup(parts_.close_point, point);
}

bool BracketTable::is_unmatched_closer(std::uint32_t token) const {
  return std::binary_search(parts_.unmatched_closers.begin(), parts_.unmatched_closers.end(), token);
}

}  // namespace vhdl_parser
