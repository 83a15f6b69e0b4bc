// The lexer document: one VHDL text with its lexemes and the tokenizer's tokens and directives.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vhdl/lexer/lexeme.h"
#include "vhdl/tokenizer/token.h"

namespace vhdl_lexer {

// Immutable once built (the tokenizer's output is attached once).
class Document {
 public:
  // Lexes the text (under 4 GiB) once. Token fields stay empty until tokens are attached.
  static Document create(std::string text);
  // The same over a text the caller keeps unchanged for the document's lifetime; the text is not copied.
  static Document borrow(std::string_view text);

  std::string_view text() const { return text_; }
  // The lexemes in text order, kept as their kinds and starts: lexeme i covers the text from its start to
  // the next one's, the last to the end of the text.
  std::size_t lexeme_count() const { return kinds_.size(); }
  std::span<const LexemeKind> lexeme_kinds() const { return kinds_; }
  // One start per lexeme, then the text's size.
  std::span<const std::uint32_t> lexeme_starts() const { return starts_; }
  // Lexeme `index`, which is below lexeme_count().
  Lexeme lexeme(std::size_t index) const;
  // The text a lexeme covers; empty past the end of the lexeme array.
  std::string_view lexeme_text(const Lexeme& lexeme) const;
  std::string_view lexeme_text(LexemeIndex index) const;
  // Kind of lexeme `index`, or nothing past the end.
  std::optional<LexemeKind> lexeme_kind(std::size_t index) const;
  // Byte span from the start of lexeme `first` to the end of lexeme first+count-1; empty at the first
  // lexeme's start for count 0; an index at or past the end stands for the end of the text.
  source::file::Span lexeme_span(std::size_t first, std::size_t count) const;

  // Lexemes other than white space and line breaks: a bound on the token count, since every token begins
  // at one of them and takes at least that one.
  std::size_t token_bound() const { return token_bound_; }

  std::span<const vhdl_tokenizer::Token> tokens() const { return tokens_; }
  std::span<const source::file::Span> token_spans() const { return token_spans_; }
  std::span<const vhdl_tokenizer::ToolDirective> tool_directives() const { return tool_directives_; }
  std::span<const vhdl_diagnostic::Diagnostic> tokenizer_diagnostics() const {
    return tokenizer_diagnostics_;
  }
  std::uint32_t token_count() const { return static_cast<std::uint32_t>(tokens_.size()); }
  // Kind of token `index`, or nothing at or past the token count.
  std::optional<vhdl_parser::TokenKind> token_kind(std::size_t index) const;

  // Stores the tokenizer's output (vhdl_tokenizer::tokenize) in the document.
  void attach_tokens(vhdl_tokenizer::TokenizerOutput&& output);
  // Moves the tokenizer diagnostics out, for the file driver to distribute.
  std::vector<vhdl_diagnostic::Diagnostic> take_tokenizer_diagnostics();

 private:
  static Document lex(Document doc);

  // The text of a created document, apart so that moving the document leaves text_ valid.
  std::unique_ptr<const std::string> owned_;
  std::string_view text_;
  // Four bytes and one a lexeme: a large file holds a million of them while it is parsed.
  std::vector<std::uint32_t> starts_;
  std::vector<LexemeKind> kinds_;
  std::size_t token_bound_ = 0;
  std::vector<vhdl_tokenizer::Token> tokens_;
  std::vector<source::file::Span> token_spans_;
  std::vector<vhdl_tokenizer::ToolDirective> tool_directives_;
  std::vector<vhdl_diagnostic::Diagnostic> tokenizer_diagnostics_;
};

}  // namespace vhdl_lexer
