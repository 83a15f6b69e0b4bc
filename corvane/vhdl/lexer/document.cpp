#include "vhdl/lexer/document.h"

#include "util/fatal.h"
#include "vhdl/lexer/lexer.h"

namespace vhdl_lexer {

Document Document::create(std::string text) {
  Document doc;
  doc.owned_ = std::make_unique<const std::string>(std::move(text));
  doc.text_ = *doc.owned_;
  return lex(std::move(doc));
}

Document Document::borrow(std::string_view text) {
  Document doc;
  doc.text_ = text;
  return lex(std::move(doc));
}

Document Document::lex(Document doc) {
  TAVIK_ASSERT(doc.text_.size() <= 0xFFFFFFFFu, "documents are smaller than 4 GiB");
  Lexer lexer(doc.text_);
  doc.token_bound_ = lexer.lex_all(doc.starts_, doc.kinds_);
  return doc;
}

Lexeme Document::lexeme(std::size_t index) const {
  TAVIK_ASSERT(index < kinds_.size(), "a lexeme of the document");
  return Lexeme{starts_[index], starts_[index + 1] - starts_[index], kinds_[index]};
}

std::string_view Document::lexeme_text(const Lexeme& lexeme) const {
  TAVIK_ASSERT(lexeme.offset <= text_.size() && lexeme.length <= text_.size() - lexeme.offset,
               "lexeme must lie within the document on char boundaries");
  return text_.substr(lexeme.offset, lexeme.length);
}

std::string_view Document::lexeme_text(LexemeIndex index) const {
  if (index >= kinds_.size()) return {};
  return text_.substr(starts_[index], starts_[index + 1] - starts_[index]);
}

std::optional<LexemeKind> Document::lexeme_kind(std::size_t index) const {
  if (index >= kinds_.size()) return std::nullopt;
  return kinds_[index];
}

source::file::Span Document::lexeme_span(std::size_t first, std::size_t count) const {
  auto start_of = [&](std::size_t i) {
    return i < kinds_.size() ? starts_[i] : static_cast<std::uint32_t>(text_.size());
  };
  std::uint32_t start = start_of(first);
  if (count == 0) return {start, start};
  return {start, start_of(first + count)};
}

std::optional<vhdl_parser::TokenKind> Document::token_kind(std::size_t index) const {
  if (index >= tokens_.size()) return std::nullopt;
  return tokens_[index].kind;
}

void Document::attach_tokens(vhdl_tokenizer::TokenizerOutput&& output) {
  TAVIK_ASSERT(output.tokens.size() == output.spans.size(), "every token has one span");
  tokens_ = std::move(output.tokens);
  token_spans_ = std::move(output.spans);
  tool_directives_ = std::move(output.directives);
  tokenizer_diagnostics_ = std::move(output.diagnostics);
}

std::vector<vhdl_diagnostic::Diagnostic> Document::take_tokenizer_diagnostics() {
  return std::move(tokenizer_diagnostics_);
}

}  // namespace vhdl_lexer
