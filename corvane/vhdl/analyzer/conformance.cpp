#include "vhdl/analyzer/conformance.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "vhdl/analyzer/type_queries.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_analyzer {

namespace {

using vhdl_lexer::LexemeKind;

char folded_char(char c, bool fold) {
  return fold && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether two texts are equal, the letters of each in lower case when it is folded.
bool same_text(std::string_view a, bool fold_a, std::string_view b, bool fold_b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded_char(a[i], fold_a) != folded_char(b[i], fold_b)) return false;
  return true;
}

// Whether two number texts are equal in any letter case, underscores left out.
bool same_digits(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (true) {
    while (i < a.size() && a[i] == '_') ++i;
    while (j < b.size() && b[j] == '_') ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (folded_char(a[i++], true) != folded_char(b[j++], true)) return false;
  }
}

bool is_trivia(LexemeKind kind) {
  switch (kind) {
    case LexemeKind::Whitespace:
    case LexemeKind::LineBreak:
    case LexemeKind::LineCommentStart:
    case LexemeKind::LineCommentText:
    case LexemeKind::BlockCommentStart:
    case LexemeKind::BlockCommentText:
    case LexemeKind::BlockCommentEnd:
    case LexemeKind::ToolDirectiveStart:
    case LexemeKind::ToolDirectiveText:
      return true;
    default:
      return false;
  }
}

bool is_number_part(LexemeKind kind) {
  return kind == LexemeKind::DecimalDigits || kind == LexemeKind::ExponentMarker || kind == LexemeKind::Dot ||
         kind == LexemeKind::BasedLiteralStart || kind == LexemeKind::BasedDigits ||
         kind == LexemeKind::BasedLiteralEnd || vhdl_lexer::is_base_specifier(kind);
}

// The end of a literal that spans several lexemes, from its start lexeme's kind.
std::optional<LexemeKind> literal_end(LexemeKind start) {
  switch (start) {
    case LexemeKind::StringStart:
      return LexemeKind::StringEnd;
    case LexemeKind::CharacterLiteralStart:
      return LexemeKind::CharacterLiteralEnd;
    case LexemeKind::ExtendedIdentifierStart:
      return LexemeKind::ExtendedIdentifierEnd;
    default:
      return std::nullopt;
  }
}

// The value of one extended digit, or -1.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The exponent after `e` or `E` of a literal (an empty text is 0), or none when it is not a number
// or out of the range any literal can use.
std::optional<int> literal_exponent(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] != 'e' && text[0] != 'E') return std::nullopt;
  text.remove_prefix(1);
  bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  int value = 0;
  auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest != text.data() + text.size() || value > 4096) return std::nullopt;
  return negative ? -value : value;
}

// An integer literal's value, mantissa digits in `base` times base to the exponent; none when it does not
// fit in 128 bits.
std::optional<LiteralValue> integer_value(std::string_view mantissa, unsigned base, int exponent) {
  constexpr LiteralValue MAX = ~LiteralValue{0};
  if (mantissa.empty() || exponent < 0) return std::nullopt;
  LiteralValue value = 0;
  for (char c : mantissa) {
    int digit = digit_value(c);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
    if (value > (MAX - static_cast<unsigned>(digit)) / base) return std::nullopt;
    value = value * base + static_cast<unsigned>(digit);
  }
  for (int i = 0; i < exponent && value != 0; ++i) {
    if (value > MAX / base) return std::nullopt;
    value *= base;
  }
  return value;
}

// A based real literal's value, `int.frac` in `base` times base to the exponent.
std::optional<double> based_real_value(std::string_view mantissa, unsigned base, int exponent) {
  std::size_t dot = mantissa.find('.');
  double value = 0;
  double scale = 1;
  bool after_dot = false;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (i == dot) {
      after_dot = true;
      continue;
    }
    int digit = digit_value(mantissa[i]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
    if (after_dot) {
      scale /= base;
      value += digit * scale;
    } else {
      value = value * base + digit;
    }
  }
  for (int i = 0; i < exponent; ++i) value *= base;
  for (int i = 0; i > exponent; --i) value /= base;
  return value;
}

// Numeric literals compare by value: decimal and based, integer and real, with or without exponent.
// Only a value that cannot be held compares by its text.
ConformanceToken number_token(std::string_view text, std::uint32_t start, std::uint32_t end) {
  ConformanceToken token;
  token.start = start;
  token.end = end;
  std::string digits;
  for (char c : text)
    if (c != '_') digits.push_back(c);
  std::string_view literal = digits;
  std::size_t open = literal.find_first_of("#:");
  std::size_t close = open == std::string_view::npos ? open : literal.find(literal[open], open + 1);
  if (open != std::string_view::npos && close != std::string_view::npos) {
    std::optional<LiteralValue> base = integer_value(literal.substr(0, open), 10, 0);
    std::string_view mantissa = literal.substr(open + 1, close - open - 1);
    std::optional<int> exponent = literal_exponent(literal.substr(close + 1));
    if (base && *base >= 2 && *base <= 16 && exponent) {
      if (mantissa.find('.') == std::string_view::npos) {
        if (std::optional<LiteralValue> value =
                integer_value(mantissa, static_cast<unsigned>(*base), *exponent)) {
          token.kind = ConformanceToken::Kind::Integer;
          token.value = *value;
          return token;
        }
      } else if (std::optional<double> value =
                     based_real_value(mantissa, static_cast<unsigned>(*base), *exponent)) {
        token.kind = ConformanceToken::Kind::Real;
        token.real_value = *value;
        return token;
      }
    }
  } else if (open == std::string_view::npos) {
    std::size_t exponent_at = literal.find_first_of("eE");
    std::string_view mantissa = literal.substr(0, exponent_at);
    std::optional<int> exponent = literal_exponent(
        exponent_at == std::string_view::npos ? std::string_view{} : literal.substr(exponent_at));
    if (mantissa.find('.') == std::string_view::npos) {
      if (std::optional<LiteralValue> value =
              exponent ? integer_value(mantissa, 10, *exponent) : std::nullopt) {
        token.kind = ConformanceToken::Kind::Integer;
        token.value = *value;
        return token;
      }
    } else {
      char* stop = nullptr;
      double value = std::strtod(digits.c_str(), &stop);
      if (stop == digits.c_str() + digits.size()) {
        token.kind = ConformanceToken::Kind::Real;
        token.real_value = value;
        return token;
      }
    }
  }
  token.kind = ConformanceToken::Kind::BigNumber;
  token.folded = true;
  token.text = text;
  return token;
}

}  // namespace

bool ConformanceToken::operator==(const ConformanceToken& other) const {
  if (kind == Kind::Integer && other.kind == Kind::Integer) return value == other.value;
  if (kind == Kind::Real && other.kind == Kind::Real) return real_value == other.real_value;
  if (kind != other.kind) return false;
  if (kind == Kind::BigNumber) return same_digits(text, other.text);
  return same_text(text, folded, other.text, other.folded);
}

std::vector<ConformanceToken> tokenize_for_conformance(std::string_view text, bool cut) {
  std::vector<vhdl_lexer::Lexeme> lexemes;
  vhdl_lexer::Lexer lexer(text);
  std::size_t depth = 0;
  while (auto lexeme = lexer.next()) {
    if (cut && depth == 0 && (lexeme->kind == LexemeKind::Is || lexeme->kind == LexemeKind::Semicolon)) break;
    if (lexeme->kind == LexemeKind::LeftParenthesis) ++depth;
    if (lexeme->kind == LexemeKind::RightParenthesis && depth > 0) --depth;
    lexemes.push_back(*lexeme);
  }
  std::vector<ConformanceToken> tokens;
  tokens.reserve(lexemes.size() / 2 + 1);
  for (std::size_t i = 0; i < lexemes.size(); ++i) {
    const vhdl_lexer::Lexeme& lexeme = lexemes[i];
    if (is_trivia(lexeme.kind)) continue;
    auto start = static_cast<std::uint32_t>(lexeme.offset);
    if (std::optional<LexemeKind> end_kind = literal_end(lexeme.kind)) {
      std::size_t j = i;
      while (j + 1 < lexemes.size() && lexemes[j].kind != *end_kind) ++j;
      auto end = static_cast<std::uint32_t>(lexemes[j].end());
      ConformanceToken token;
      token.start = start;
      token.end = end;
      token.text = text.substr(start, end - start);
      token.kind = lexeme.kind == LexemeKind::ExtendedIdentifierStart ? ConformanceToken::Kind::Identifier
                                                                      : ConformanceToken::Kind::Literal;
      // An operator symbol after `function` or a dot is written in any letter case.
      token.folded = lexeme.kind == LexemeKind::StringStart && !tokens.empty() &&
                     (same_text(tokens.back().text, tokens.back().folded, "function", false) ||
                      tokens.back().text == ".");
      tokens.push_back(token);
      i = j;
      continue;
    }
    if (lexeme.kind == LexemeKind::DecimalDigits || lexeme.kind == LexemeKind::BasedLiteralStart) {
      std::size_t j = i;
      while (j + 1 < lexemes.size() && lexemes[j + 1].offset == lexemes[j].end()) {
        LexemeKind next = lexemes[j + 1].kind;
        bool sign = (next == LexemeKind::Plus || next == LexemeKind::Minus) &&
                    lexemes[j].kind == LexemeKind::ExponentMarker;
        if (!is_number_part(next) && !sign) break;
        // A dot continues a number only between digits.
        if (next == LexemeKind::Dot &&
            (j + 2 >= lexemes.size() || (lexemes[j + 2].kind != LexemeKind::DecimalDigits &&
                                         lexemes[j + 2].kind != LexemeKind::BasedDigits)))
          break;
        ++j;
      }
      auto end = static_cast<std::uint32_t>(lexemes[j].end());
      tokens.push_back(number_token(text.substr(start, end - start), start, end));
      i = j;
      continue;
    }
    ConformanceToken token;
    token.start = start;
    token.end = static_cast<std::uint32_t>(lexeme.end());
    token.text = text.substr(start, lexeme.length);
    token.folded = true;
    // An attribute designator is an identifier even when it is spelt like a reserved word and set apart
    // from its tick, where it lexes as that word.
    bool designator = lexeme.kind != LexemeKind::Tick && !token.text.empty() &&
                      folded_char(token.text[0], true) >= 'a' && folded_char(token.text[0], true) <= 'z' &&
                      !tokens.empty() && tokens.back().kind == ConformanceToken::Kind::Delimiter &&
                      tokens.back().text == "'";
    token.kind = lexeme.kind == LexemeKind::Identifier || designator ? ConformanceToken::Kind::Identifier
                                                                     : ConformanceToken::Kind::Delimiter;
    tokens.push_back(token);
  }
  return tokens;
}

std::optional<std::vector<ConformanceToken>> conformance_tokens(const Context& context, ConformanceSpan span,
                                                                bool cut) {
  const vhdl_ast::DesignUnit* unit = context.unit(span.unit);
  if (unit == nullptr || unit->source_file() == nullptr) return std::nullopt;
  const source::file::SourceText* source = unit->source_file()->contents();
  if (source == nullptr || span.span.end < span.span.start || span.span.end > source->length())
    return std::nullopt;
  std::vector<ConformanceToken> tokens =
      tokenize_for_conformance(source->text().substr(span.span.start, span.span.end - span.span.start), cut);
  for (ConformanceToken& token : tokens) {
    token.start += span.span.start;
    token.end += span.span.start;
  }
  return tokens;
}

namespace {

// The length of the dotted run that starts at `from`.
std::size_t dotted_run(const std::vector<ConformanceToken>& tokens, std::size_t from) {
  std::size_t length = 1;
  while (from + length + 1 < tokens.size() && tokens[from + length].text == "." &&
         tokens[from + length].kind == ConformanceToken::Kind::Delimiter &&
         tokens[from + length + 1].kind >= ConformanceToken::Kind::Identifier)
    length += 2;
  return length;
}

// The entity that the first name node spanning exactly the run denotes, or none.
EntityRef run_entity(const Context& context, UnitId unit_id, std::uint32_t start, std::uint32_t end) {
  const vhdl_ast::DesignUnit* unit = context.unit(unit_id);
  if (unit == nullptr) return EntityRef{};
  for (std::size_t i = 0; i < unit->size(); ++i) {
    NodeId id = NodeId::from_index(i);
    source::file::Span span = unit->span(id);
    if (span.start != start || span.end != end) continue;
    EntityRef target = name_target(context, EntityRef{unit_id, id});
    if (target.is_set()) return target;
  }
  return EntityRef{};
}

}  // namespace

bool lexical_conformance(const Context& context, ConformanceSpan first, ConformanceSpan second, bool cut) {
  auto a = conformance_tokens(context, first, cut);
  auto b = conformance_tokens(context, second, cut);
  if (!a || !b) return true;
  if (a->empty()) return b->empty();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a->size()) {
    if (j >= b->size()) return false;
    if ((*a)[i] == (*b)[j]) {
      ++i;
      ++j;
      continue;
    }
    if ((*a)[i].kind != ConformanceToken::Kind::Identifier ||
        (*b)[j].kind != ConformanceToken::Kind::Identifier)
      return false;
    std::size_t h = dotted_run(*a, i);
    std::size_t k = dotted_run(*b, j);
    std::size_t common = std::min(h, k);
    for (std::size_t t = 0; t < common; ++t)
      if (!((*a)[i + h - 1 - t] == (*b)[j + k - 1 - t])) return false;
    EntityRef left = run_entity(context, first.unit, (*a)[i].start, (*a)[i + h - 1].end);
    EntityRef right = run_entity(context, second.unit, (*b)[j].start, (*b)[j + k - 1].end);
    if (!left.is_set() || !right.is_set() || !(left == right)) return false;
    i += h;
    j += k;
  }
  return j == b->size();
}

}  // namespace vhdl_analyzer
