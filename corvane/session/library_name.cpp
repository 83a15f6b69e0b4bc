// Library names given as text (`--work`, library paths): basic VHDL identifiers only.
#include "session/library_name.h"

#include <cstdint>

namespace names {
namespace {

enum class CharClass { Letter, Digit, Underscore, Other };

// Classifies the UTF-8 character at `at` and advances past it. Latin-1 letters count as letters.
CharClass next_char(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  if (lead < 0x80) {
    ++at;
    if ((lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z')) return CharClass::Letter;
    if (lead >= '0' && lead <= '9') return CharClass::Digit;
    return lead == '_' ? CharClass::Underscore : CharClass::Other;
  }
  if ((lead == 0xC3) && at + 1 < text.size()) {
    const auto second = static_cast<std::uint8_t>(text[at + 1]);
    if ((second & 0xC0) == 0x80) {
      at += 2;
      const std::uint32_t code = 0xC0 + (second & 0x3F);
      return code == 0xD7 || code == 0xF7 ? CharClass::Other : CharClass::Letter;
    }
  }
  ++at;
  return CharClass::Other;
}

bool is_basic_identifier(std::string_view text) {
  if (text.empty()) return false;
  std::size_t at = 0;
  if (next_char(text, at) != CharClass::Letter) return false;
  CharClass previous = CharClass::Letter;
  while (at < text.size()) {
    const CharClass current = next_char(text, at);
    if (current == CharClass::Other) return false;
    if (current == CharClass::Underscore && previous == CharClass::Underscore) return false;
    previous = current;
  }
  return previous != CharClass::Underscore;
}

}  // namespace

util::Result<Identifier, std::string> parse_library_name(std::string_view text) {
  if (!text.empty() && text.front() == '\\')
    return util::Err("the library name " + std::string(text) +
                     " is an extended identifier, which tavik doesn't support; use a basic identifier");
  if (!is_basic_identifier(text))
    return util::Err("the library name `" + std::string(text) + "` is not a basic identifier");
  return Identifier::basic(text);
}

}  // namespace names
