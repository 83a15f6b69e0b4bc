// Source fragments turned into comparable tokens: identifiers lower-cased, abstract literals by value,
// every other lexical element by its text; white space and comments dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vhdl_analyzer {

__extension__ using LexInteger = unsigned __int128;

struct LexToken {
  enum class Kind : std::uint8_t { Integer = 0, Real = 1, Malformed = 2, Identifier = 3, Text = 5 };
  Kind kind = Kind::Text;
  LexInteger integer = 0;   // Integer
  double real = 0;          // Real
  std::string text;         // Malformed, Identifier, Text
  std::uint32_t start = 0;  // source offset of the first byte
  std::uint32_t end = 0;    // source offset past the last byte
};

// The tokens of a fragment whose first byte lies at `base` in its source.
std::vector<LexToken> relex(std::string_view text, std::uint64_t base);

}  // namespace vhdl_analyzer
