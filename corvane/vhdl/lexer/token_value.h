// Token values: identifiers, string texts, abstract literal numbers and expanded bit strings of tokens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ast-core/names.h"
#include "util/result.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/tokenizer/token.h"

namespace vhdl_lexer {

class Document;

// Why a literal has no value.
enum class ValueError : std::uint8_t {
  InvalidNumber,     // "invalid abstract literal"
  LiteralOverflow,   // "literal out of range"
  InvalidBitString,  // "invalid bit string literal"
};
std::string_view render(ValueError error);
vhdl_diagnostic::VhdlDiagnosticKind diagnostic_kind(ValueError error);

// An identifier's owned text: basic as written, extended without its backslashes and with doubled
// backslashes collapsed.
struct IdentifierValue {
  std::string text;
  bool extended = false;

  // A view of this value's text; valid while the value lives.
  names::Identifier view() const {
    return extended ? names::Identifier::extended(text) : names::Identifier::basic(text);
  }
};

// Integer: a magnitude of at most 2^63. Real: a finite double.
struct AbstractValue {
  enum class Tag : std::uint8_t { Integer, Real };
  Tag tag = Tag::Integer;
  std::uint64_t integer = 0;
  double real = 0.0;

  static AbstractValue of_integer(std::uint64_t v) { return {Tag::Integer, v, 0.0}; }
  static AbstractValue of_real(double v) { return {Tag::Real, 0, v}; }
  friend bool operator==(const AbstractValue&, const AbstractValue&) = default;
};

// Identifier tokens (kind 6); nothing for other kinds.
std::optional<IdentifierValue> identifier_of(const Document& document, const vhdl_tokenizer::Token& token);
// Without copying: a view into the document text, for basic identifiers and extended ones without doubled
// backslashes; nothing otherwise (use identifier_of).
std::optional<names::Identifier> identifier_view(const Document& document,
                                                 const vhdl_tokenizer::Token& token);
// String literal tokens (kind 0): the text with doubled quotation marks collapsed.
std::optional<std::string> string_literal_value(const Document& document, const vhdl_tokenizer::Token& token);
// Abstract literal tokens (kind 7).
util::Result<AbstractValue, ValueError> abstract_literal_value(const Document& document,
                                                               const vhdl_tokenizer::Token& token);
// Bit string literal tokens (kind 8): one character per bit, usually "0" and "1".
util::Result<std::string, ValueError> bit_string_literal_value(const Document& document,
                                                               const vhdl_tokenizer::Token& token);

// Decimal digits with underscores skipped; an empty text is 0; nothing on a non-digit or overflow.
std::optional<std::uint64_t> parse_decimal(std::string_view digits);

}  // namespace vhdl_lexer
