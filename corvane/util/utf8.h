// UTF-8 decoding and encoding of single code points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// Decodes the code point at the start of `text` and drops its bytes; none for a malformed sequence, an
// overlong form, a surrogate or a value above U+10FFFF (nothing is dropped then).
std::optional<std::uint32_t> next_code_point(std::string_view& text);

// One byte per character of UTF-8 text; none when the text is malformed or a character lies above U+00FF.
std::optional<std::string> latin1_bytes(std::string_view text);

// Appends the UTF-8 bytes of a Unicode scalar value.
void append_utf8(std::string& out, std::uint32_t code_point);

// True for a code point below U+110000 outside the surrogates.
inline bool is_scalar_value(std::uint64_t code_point) {
  return code_point < 0x110000 && (code_point < 0xD800 || code_point > 0xDFFF);
}

}  // namespace util
