#include "vhdl/analyzer/conformance.h"

#include <charconv>
#include <cstdlib>

#include "vhdl/analyzer/type_queries.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_analyzer {

namespace {

using vhdl_lexer::LexemeKind;

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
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

ConformanceToken number_token(std::string_view text, std::uint32_t start, std::uint32_t end) {
  ConformanceToken token;
  token.start = start;
  token.end = end;
  std::string digits;
  for (char c : text)
    if (c != '_') digits.push_back(c);
  bool plain_integer = !digits.empty();
  for (char c : digits)
    if (c < '0' || c > '9') plain_integer = false;
  if (plain_integer && digits.size() <= 38) {
    LiteralValue value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    token.kind = ConformanceToken::Kind::Integer;
    token.value = value;
    return token;
  }
  bool decimal_real = digits.find('#') == std::string::npos && digits.find(':') == std::string::npos &&
                      digits.find('.') != std::string::npos;
  if (decimal_real) {
    char* stop = nullptr;
    double value = std::strtod(digits.c_str(), &stop);
    if (stop == digits.c_str() + digits.size()) {
      token.kind = ConformanceToken::Kind::Real;
      token.real_value = value;
      return token;
    }
  }
  token.kind = ConformanceToken::Kind::BigNumber;
  token.text = lower(digits);
  return token;
}

}  // namespace

bool ConformanceToken::operator==(const ConformanceToken& other) const {
  if (kind == Kind::Integer && other.kind == Kind::Integer) return value == other.value;
  if (kind == Kind::Real && other.kind == Kind::Real) return real_value == other.real_value;
  return kind == other.kind && text == other.text;
}

std::vector<ConformanceToken> tokenize_for_conformance(std::string_view text) {
  std::vector<vhdl_lexer::Lexeme> lexemes;
  vhdl_lexer::Lexer lexer(text);
  while (auto lexeme = lexer.next()) lexemes.push_back(*lexeme);
  std::vector<ConformanceToken> tokens;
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
      token.text = std::string(text.substr(start, end - start));
      token.kind = lexeme.kind == LexemeKind::ExtendedIdentifierStart ? ConformanceToken::Kind::Identifier
                                                                      : ConformanceToken::Kind::Literal;
      // An operator symbol after `function` or a dot is written in any letter case.
      if (lexeme.kind == LexemeKind::StringStart && !tokens.empty() &&
          (tokens.back().text == "function" || tokens.back().text == "."))
        token.text = lower(token.text);
      tokens.push_back(std::move(token));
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
            (j + 2 >= lexemes.size() || lexemes[j + 2].kind != LexemeKind::DecimalDigits))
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
    token.text = lower(text.substr(start, lexeme.length));
    token.kind = lexeme.kind == LexemeKind::Identifier ? ConformanceToken::Kind::Identifier
                                                       : ConformanceToken::Kind::Delimiter;
    tokens.push_back(std::move(token));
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
      tokenize_for_conformance(source->text().substr(span.span.start, span.span.end - span.span.start));
  std::size_t depth = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    ConformanceToken& token = tokens[i];
    if (cut && depth == 0 && token.kind == ConformanceToken::Kind::Delimiter &&
        (token.text == "is" || token.text == ";")) {
      tokens.resize(i);
      break;
    }
    if (token.text == "(" && token.kind == ConformanceToken::Kind::Delimiter) ++depth;
    if (token.text == ")" && token.kind == ConformanceToken::Kind::Delimiter && depth > 0) --depth;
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
