#include "vhdl/tokenizer/tokenizer.h"

#include <array>

#include "util/capacity.h"
#include "util/fatal.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_tokenizer {
namespace {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::Severity;
using vhdl_diagnostic::VhdlDiagnosticKind;
using vhdl_lexer::LexemeKind;
using vhdl_parser::TokenKind;
using K = LexemeKind;
using vhdl_lexer::LAST_RESERVED_WORD;

// One past the last lexeme kind: what the look-ahead reads past the end of the array.
constexpr LexemeKind END = static_cast<LexemeKind>(255);

// For each lexeme kind: the token kind of a one-lexeme token with a fixed spelling (brackets, delimiters,
// reserved words), or NO_TOKEN_KIND.
constexpr std::array<std::uint8_t, 256> make_fixed_tokens() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = vhdl_parser::NO_TOKEN_KIND;
  for (int k = static_cast<int>(K::LeftParenthesis); k <= static_cast<int>(K::RightBracket); ++k)
    t[k] = static_cast<std::uint8_t>(k - 22);
  for (int k = static_cast<int>(K::Plus); k <= static_cast<int>(LAST_RESERVED_WORD); ++k)
    t[k] = static_cast<std::uint8_t>(k - 32);
  return t;
}

constexpr std::array<std::uint8_t, 256> FIXED_TOKENS = make_fixed_tokens();

bool has_double_underscore(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == '_' && s[i - 1] == '_') return true;
  return false;
}

bool bad_underscores(std::string_view digits) {
  return !digits.empty() && (digits.front() == '_' || digits.back() == '_' || has_double_underscore(digits));
}

class Tokenizer {
 public:
  explicit Tokenizer(const vhdl_lexer::Document& document)
      : doc_(document),
        text_(document.text()),
        kinds_(document.lexeme_kinds()),
        starts_(document.lexeme_starts()),
        count_(kinds_.size()) {
    out_.tokens.reserve(util::initial_capacity(document.token_bound()));
    out_.spans.reserve(util::initial_capacity(document.token_bound()));
  }

  TokenizerOutput run() {
    std::size_t h = 0;
    // Layout lexemes, names and fixed spellings, most of all lexemes, take plain branches rather than the
    // switch.
    while (h < count_) {
      LexemeKind k = kinds_[h];
      if (k <= K::LineBreak) {
        ++h;
      } else if (k == K::Identifier) {
        h += identifier(h);
      } else if (std::uint8_t fixed_kind = FIXED_TOKENS[static_cast<std::uint8_t>(k)];
                 fixed_kind != vhdl_parser::NO_TOKEN_KIND) {
        h += fixed(static_cast<TokenKind>(fixed_kind), h);
      } else {
        h += step(h);
      }
    }
    util::trim_capacity(out_.tokens);
    util::trim_capacity(out_.spans);
    out_.directives.shrink_to_fit();
    out_.diagnostics.shrink_to_fit();
    return std::move(out_);
  }

 private:
  LexemeKind kind(std::size_t i) const { return i < count_ ? kinds_[i] : END; }
  std::string_view text(std::size_t i) const {
    return i < count_ ? text_.substr(starts_[i], starts_[i + 1] - starts_[i]) : std::string_view();
  }

  // Number of lexemes right after h whose kind is a or b.
  std::size_t count_following(std::size_t h, LexemeKind a, LexemeKind b) const {
    std::size_t j = 0;
    while (kind(h + 1 + j) == a || kind(h + 1 + j) == b) ++j;
    return j;
  }

  static std::uint32_t u32(std::size_t v) {
    TAVIK_ASSERT(v <= 0xFFFFFFFFu, "documents are smaller than 4 GiB");
    return static_cast<std::uint32_t>(v);
  }

  // Inline at every token: the call and its register saves cost more than the two appends.
  [[gnu::always_inline]] void push(Token token, std::size_t first, std::size_t n) {
    out_.tokens.push_back(token);
    std::size_t last = first + n - 1;
    if (n != 0 && last < count_) [[likely]]
      out_.spans.push_back({starts_[first], starts_[last + 1]});
    else
      out_.spans.push_back(doc_.lexeme_span(first, n));
  }

  // A diagnostic over lexemes [first, first + n).
  void report(VhdlDiagnosticKind kind, std::size_t first, std::size_t n) {
    Diagnostic d;
    d.kind = kind;
    d.span = doc_.lexeme_span(first, n);
    d.severity = kind == VhdlDiagnosticKind::ProtectedEnvelope ? Severity::Warning : Severity::Error;
    out_.diagnostics.push_back(std::move(d));
  }

  // An invalid token over n lexemes with its diagnostic; returns n.
  std::size_t invalid(VhdlDiagnosticKind kind, std::size_t h, std::size_t n) {
    Token t;
    t.kind = TokenKind::Invalid;
    t.w1 = u32(h);
    t.w2 = u32(n);
    push(t, h, n);
    report(kind, h, n);
    return n;
  }

  std::size_t fixed(TokenKind kind, std::size_t h) {
    Token t;
    t.kind = kind;
    t.w1 = u32(h);
    push(t, h, 1);
    return 1;
  }

  std::size_t step(std::size_t h) {
    LexemeKind k = kinds_[h];
    switch (k) {
      case K::Whitespace:
      case K::LineBreak:
        return 1;
      case K::LineCommentStart:
        return kind(h + 1) == K::LineCommentText ? 2 : 1;
      case K::BlockCommentStart: {
        std::size_t j = count_following(h, K::LineBreak, K::BlockCommentText);
        if (kind(h + j + 1) == K::BlockCommentEnd) return j + 2;
        report(VhdlDiagnosticKind::UnterminatedComment, h, j + 1);
        return j + 1;
      }
      case K::LineCommentText:
      case K::BlockCommentText:
      case K::BlockCommentEnd:
        return invalid(VhdlDiagnosticKind::InvalidCharacter, h, 1);
      case K::StringStart: {
        std::size_t j = count_following(h, K::DoubledQuote, K::StringText);
        if (kind(h + j + 1) != K::StringEnd)
          return invalid(VhdlDiagnosticKind::UnterminatedLiteral, h, j + 1);
        Token t;
        t.kind = TokenKind::StringLiteral;
        t.b1 = 1;
        t.w1 = u32(j);
        t.w2 = u32(h);
        t.w3 = u32(j + 2);
        push(t, h, j + 2);
        return j + 2;
      }
      case K::DoubledQuote:
      case K::StringText:
      case K::StringEnd:
        return invalid(VhdlDiagnosticKind::UnterminatedLiteral, h, 1);
      case K::CharacterLiteralStart: {
        if (kind(h + 1) == K::CharacterLiteralCharacter && kind(h + 2) == K::CharacterLiteralEnd) {
          Token t;
          t.kind = TokenKind::CharacterLiteral;
          t.b1 = 1;
          t.w1 = u32(h);
          t.w2 = 3;
          push(t, h, 3);
          return 3;
        }
        return invalid(VhdlDiagnosticKind::InvalidCharacterLiteral, h,
                       kind(h + 1) == K::CharacterLiteralCharacter ? 2 : 1);
      }
      case K::CharacterLiteralCharacter:
      case K::CharacterLiteralEnd:
        return invalid(VhdlDiagnosticKind::InvalidCharacterLiteral, h, 1);
      case K::ExtendedIdentifierStart:
        return extended_identifier(h);
      case K::DoubledBackslash:
      case K::ExtendedIdentifierText:
      case K::ExtendedIdentifierEnd:
        return invalid(VhdlDiagnosticKind::UnterminatedLiteral, h, 1);
      case K::Identifier:
        return identifier(h);
      case K::DecimalDigits:
        return decimal(h);
      case K::BaseB:
      case K::BaseO:
      case K::BaseX:
      case K::BaseUB:
      case K::BaseUO:
      case K::BaseUX:
      case K::BaseSB:
      case K::BaseSO:
      case K::BaseSX:
      case K::BaseD:
        return bit_string(h, false);
      case K::BasedLiteralStart:
      case K::BasedDigits:
      case K::BasedLiteralEnd:
      case K::ExponentMarker:
        return invalid(VhdlDiagnosticKind::InvalidNumber, h, 1);
      case K::ToolDirectiveStart:
        return directive(h);
      case K::ToolDirectiveText:
        return invalid(VhdlDiagnosticKind::InvalidDirective, h, 1);
      case K::ProtectedEnvelope:
        report(VhdlDiagnosticKind::ProtectedEnvelope, h, 1);
        return 1;
      case K::InvalidCharacter: {
        std::size_t j = 1;
        while (kind(h + j) == K::InvalidCharacter) ++j;
        return invalid(VhdlDiagnosticKind::InvalidCharacter, h, j);
      }
      case K::LeftParenthesis:
      case K::RightParenthesis:
      case K::LeftBracket:
      case K::RightBracket:
        return fixed(static_cast<TokenKind>(static_cast<std::uint8_t>(k) - 22), h);
#define X(name, spelling) case K::name:
        VHDL_DELIMITERS(X)
        VHDL_RESERVED_WORDS(X)
#undef X
        return fixed(static_cast<TokenKind>(static_cast<std::uint8_t>(k) - 32), h);
    }
    util::fatal("every lexeme kind is handled");
  }

  std::size_t identifier(std::size_t h) {
    Token t;
    t.kind = TokenKind::Identifier;
    t.w1 = u32(h);
    t.w2 = 1;
    t.w3 = 1;
    push(t, h, 1);
    std::string_view s = text(h);
    if (s.back() == '_' || has_double_underscore(s)) report(VhdlDiagnosticKind::InvalidIdentifier, h, 1);
    return 1;
  }

  std::size_t extended_identifier(std::size_t h) {
    std::size_t j = count_following(h, K::DoubledBackslash, K::ExtendedIdentifierText);
    if (kind(h + j + 1) != K::ExtendedIdentifierEnd)
      return invalid(VhdlDiagnosticKind::UnterminatedLiteral, h, j + 1);
    Token t;
    t.kind = TokenKind::Identifier;
    t.b1 = 1;
    t.b2 = 1;
    t.w1 = u32(h);
    t.w2 = u32(j + 2);
    t.w3 = u32(j);
    push(t, h, j + 2);
    bool beyond_latin1 = false;
    for (std::size_t i = h + 1; i <= h + j && !beyond_latin1; ++i)
      for (unsigned char c : text(i))
        if (c >= 0xC4) {
          beyond_latin1 = true;
          break;
        }
    if (j == 0 || beyond_latin1) report(VhdlDiagnosticKind::InvalidIdentifier, h, j + 2);
    return j + 2;
  }

  // A base specifier at h + at, followed by a closed string: the number of content lexemes.
  std::optional<std::size_t> closed_string_after(std::size_t base) const {
    if (kind(base + 1) != K::StringStart) return std::nullopt;
    std::size_t j = count_following(base + 1, K::DoubledQuote, K::StringText);
    if (kind(base + 2 + j) != K::StringEnd) return std::nullopt;
    return j;
  }

  // At a base specifier (with_length false) or at length digits followed by one (with_length true).
  std::size_t bit_string(std::size_t h, bool with_length) {
    std::size_t base = with_length ? h + 1 : h;
    std::optional<std::size_t> j = closed_string_after(base);
    if (!j) {
      std::size_t n = 1;
      while (kind(h + n) == K::StringStart || kind(h + n) == K::DoubledQuote || kind(h + n) == K::StringText)
        ++n;
      return invalid(VhdlDiagnosticKind::InvalidBitString, h, n);
    }
    std::size_t n = *j + (with_length ? 4 : 3);
    Token t;
    t.kind = TokenKind::BitStringLiteral;
    t.b1 = with_length ? 0 : ABSENT_OFFSET;
    t.b2 = with_length ? 3 : 2;
    t.b3 = static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind(base)) -
                                     static_cast<std::uint8_t>(K::BaseB));
    t.w1 = u32(h);
    t.w2 = u32(n);
    t.w3 = u32(*j);
    push(t, h, n);
    if (with_length && bad_underscores(text(h))) report(VhdlDiagnosticKind::InvalidNumber, h, n);
    return n;
  }

  std::size_t abstract(std::size_t h, std::size_t n, std::uint8_t based, std::uint8_t integer,
                       std::uint8_t fraction, std::uint8_t exponent, bool negative) {
    Token t;
    t.kind = TokenKind::AbstractLiteral;
    t.b1 = based;
    t.b2 = integer;
    t.b3 = fraction;
    t.w1 = exponent | (negative ? 0x100u : 0u);
    t.w2 = u32(h);
    t.w3 = u32(n);
    push(t, h, n);
    for (std::size_t i = h; i < h + n; ++i)
      if ((kind(i) == K::DecimalDigits || kind(i) == K::BasedDigits) && bad_underscores(text(i))) {
        report(VhdlDiagnosticKind::InvalidNumber, h, n);
        break;
      }
    return n;
  }

  // An optional sign at i then DecimalDigits: the offset of the digits from i, or nothing.
  std::optional<std::size_t> exponent_digits(std::size_t i, bool& negative) const {
    negative = kind(i) == K::Minus;
    std::size_t at = (kind(i) == K::Plus || kind(i) == K::Minus) ? 1 : 0;
    if (kind(i + at) != K::DecimalDigits) return std::nullopt;
    return at;
  }

  std::size_t decimal(std::size_t h) {
    LexemeKind next = kind(h + 1);
    if (next == K::BasedLiteralStart) return based(h);
    if (next == K::ExponentMarker) {
      bool negative = false;
      std::optional<std::size_t> at = exponent_digits(h + 2, negative);
      if (!at) {
        std::size_t sign = (kind(h + 2) == K::Plus || kind(h + 2) == K::Minus) ? 1 : 0;
        return invalid(VhdlDiagnosticKind::InvalidNumber, h, 2 + sign);
      }
      return abstract(h, 3 + *at, ABSENT_OFFSET, 0, ABSENT_OFFSET, static_cast<std::uint8_t>(2 + *at),
                      negative);
    }
    if (next == K::Dot) {
      if (kind(h + 2) != K::DecimalDigits) return invalid(VhdlDiagnosticKind::InvalidNumber, h, 2);
      if (kind(h + 3) != K::ExponentMarker) return abstract(h, 3, ABSENT_OFFSET, 0, 2, ABSENT_OFFSET, false);
      bool negative = false;
      std::optional<std::size_t> at = exponent_digits(h + 4, negative);
      if (!at) {
        std::size_t sign = (kind(h + 4) == K::Plus || kind(h + 4) == K::Minus) ? 1 : 0;
        return invalid(VhdlDiagnosticKind::InvalidNumber, h, 4 + sign);
      }
      return abstract(h, 5 + *at, ABSENT_OFFSET, 0, 2, static_cast<std::uint8_t>(4 + *at), negative);
    }
    if (vhdl_lexer::is_base_specifier(next) && closed_string_after(h + 1)) return bit_string(h, true);
    return abstract(h, 1, ABSENT_OFFSET, 0, ABSENT_OFFSET, ABSENT_OFFSET, false);
  }

  // digits # digits [. digits] # [E [sign] digits]
  std::size_t based(std::size_t h) {
    auto fail = [&] {
      std::size_t n = 1;
      for (;;) {
        LexemeKind k = kind(h + n);
        if (k != K::BasedLiteralStart && k != K::BasedDigits && k != K::BasedLiteralEnd && k != K::Dot &&
            k != K::ExponentMarker)
          break;
        ++n;
      }
      return invalid(VhdlDiagnosticKind::InvalidNumber, h, n);
    };
    if (kind(h + 2) != K::BasedDigits) return fail();
    std::size_t i = 3;
    std::uint8_t fraction = ABSENT_OFFSET;
    if (kind(h + i) == K::Dot) {
      if (kind(h + i + 1) != K::BasedDigits) return fail();
      fraction = 4;
      i += 2;
    }
    if (kind(h + i) != K::BasedLiteralEnd) return fail();
    ++i;
    if (kind(h + i) != K::ExponentMarker) return abstract(h, i, 0, 2, fraction, ABSENT_OFFSET, false);
    bool negative = false;
    std::optional<std::size_t> at = exponent_digits(h + i + 1, negative);
    if (!at) return fail();
    std::size_t exponent = i + 1 + *at;
    return abstract(h, exponent + 1, 0, 2, fraction, static_cast<std::uint8_t>(exponent), negative);
  }

  std::size_t directive(std::size_t h) {
    LexemeKind next = kind(h + 1);
    if (next == K::ExtendedIdentifierStart) {
      std::size_t j = count_following(h + 1, K::DoubledBackslash, K::ExtendedIdentifierText);
      if (kind(h + j + 2) == K::ExtendedIdentifierEnd) {
        bool has_text = kind(h + j + 3) == K::ToolDirectiveText;
        record_directive(h, h + 1, j + 2, has_text);
        return 1 + (j + 2) + (has_text ? 1 : 0);
      }
      std::size_t n = 1;
      for (;;) {
        LexemeKind k = kind(h + n);
        if (k != K::ExtendedIdentifierStart && k != K::DoubledBackslash && k != K::ExtendedIdentifierText &&
            k != K::ToolDirectiveText)
          break;
        ++n;
      }
      return invalid(VhdlDiagnosticKind::InvalidDirective, h, n);
    }
    if (next == K::Identifier) {
      bool has_text = kind(h + 2) == K::ToolDirectiveText;
      record_directive(h, h + 1, 1, has_text);
      return has_text ? 3 : 2;
    }
    return invalid(VhdlDiagnosticKind::InvalidDirective, h, next == K::ToolDirectiveText ? 2 : 1);
  }

  void record_directive(std::size_t h, std::size_t name, std::size_t name_count, bool has_text) {
    ToolDirective d;
    source::file::Span name_span = doc_.lexeme_span(name, name_count);
    d.name = std::string(doc_.text().substr(name_span.start, name_span.end - name_span.start));
    std::size_t last = name + name_count - 1;
    if (has_text) {
      ++last;
      d.text = std::string(vhdl_lexer::trim_unicode_whitespace(text(last)));
    }
    d.span = doc_.lexeme_span(h, last - h + 1);
    out_.directives.push_back(std::move(d));
  }

  const vhdl_lexer::Document& doc_;
  std::string_view text_;
  std::span<const vhdl_lexer::LexemeKind> kinds_;
  std::span<const std::uint32_t> starts_;  // one more than the kinds: the text's size last
  std::size_t count_;
  TokenizerOutput out_;
};

}  // namespace

Token::LexemeRange Token::lexeme_range() const {
  switch (kind) {
    case TokenKind::StringLiteral:
    case TokenKind::AbstractLiteral:
      return {w2, w3};
    case TokenKind::CharacterLiteral:
    case TokenKind::Identifier:
    case TokenKind::BitStringLiteral:
    case TokenKind::Invalid:
      return {w1, w2};
    default:
      return {w1, 1};
  }
}

TokenizerOutput tokenize(const vhdl_lexer::Document& document) { return Tokenizer(document).run(); }

vhdl_lexer::Document lex_and_tokenize(std::string text) {
  vhdl_lexer::Document document = vhdl_lexer::Document::create(std::move(text));
  document.attach_tokens(tokenize(document));
  return document;
}

vhdl_lexer::Document lex_and_tokenize_borrowed(std::string_view text) {
  vhdl_lexer::Document document = vhdl_lexer::Document::borrow(text);
  document.attach_tokens(tokenize(document));
  return document;
}

}  // namespace vhdl_tokenizer
