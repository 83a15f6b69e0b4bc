// The VHDL tokenizer: groups a document's lexemes into tokens, collects tool directives, reports bad pieces.
#pragma once

#include <string>
#include <string_view>

#include "vhdl/lexer/document.h"
#include "vhdl/tokenizer/token.h"

namespace vhdl_tokenizer {

// One forward pass over the lexemes. Never fails: malformed pieces become invalid tokens (kind 157) with
// a diagnostic. Diagnostics: invalid-character, unterminated-literal, invalid-character-literal,
// invalid-identifier, invalid-number, invalid-bit-string, unterminated-comment, invalid-directive (errors),
// protected-envelope (warning), each without payload.
TokenizerOutput tokenize(const vhdl_lexer::Document& document);

// Builds the document of a text and attaches its tokens.
vhdl_lexer::Document lex_and_tokenize(std::string text);
// The same over a text that outlives the document (Document::borrow).
vhdl_lexer::Document lex_and_tokenize_borrowed(std::string_view text);

}  // namespace vhdl_tokenizer
