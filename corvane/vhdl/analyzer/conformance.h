// Lexical conformance: whether two spans of source text are the same sequence of lexical elements,
// where a dotted name may stand for another that denotes the same entity.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

// Integer literals of conformance tokens compare by their 128-bit value.
__extension__ typedef unsigned __int128 LiteralValue;

struct ConformanceToken {
  enum class Kind : std::uint8_t {
    Integer = 0,     // value
    Real = 1,        // real_value
    BigNumber = 2,   // text, in any letter case and without underscores
    Identifier = 3,  // text, in any letter case unless extended
    Delimiter = 4,   // text, in any letter case
    Literal = 5,     // character, string (operator symbols in any letter case) and bit-string literals
  };
  Kind kind = Kind::Delimiter;
  // Letters of the text compare in lower case.
  bool folded = false;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  LiteralValue value = 0;
  double real_value = 0;
  // The token as written: a view of the tokenized text, which must outlive the token.
  std::string_view text;

  bool operator==(const ConformanceToken& other) const;
};

// The tokens of a text, offsets relative to the text. With `cut`, the tokens end before the first `is` or
// `;` outside parentheses, and the text after them is not read.
std::vector<ConformanceToken> tokenize_for_conformance(std::string_view text, bool cut);

struct ConformanceSpan {
  UnitId unit;
  source::file::Span span;
};

// The tokens of a span of a known unit's source; none without the unit or its source. With `cut`, the
// tokens end before the first `is` or `;` outside parentheses.
std::optional<std::vector<ConformanceToken>> conformance_tokens(const Context& context, ConformanceSpan span,
                                                                bool cut);
// True when the spans conform, and when either cannot be read.
bool lexical_conformance(const Context& context, ConformanceSpan first, ConformanceSpan second, bool cut);

}  // namespace vhdl_analyzer
