// Text shown on a terminal with its control characters made visible.
#include "util/visible_text.h"

#include <cstdint>

namespace util {
namespace {

// A first byte that can begin a hidden character.
bool may_hide(std::uint8_t byte) {
  return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F || byte == 0xC2 || byte == 0xE2;
}

}  // namespace

std::size_t hidden_length(std::string_view text) {
  if (text.empty()) return 0;
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(0);
  if (lead < 0x80) return may_hide(lead) ? 1 : 0;
  // U+0080..U+009F.
  if (lead == 0xC2) return text.size() >= 2 && byte(1) >= 0x80 && byte(1) <= 0x9F ? 2 : 0;
  // U+202A..U+202E and U+2066..U+2069.
  if (lead == 0xE2 && text.size() >= 3) {
    if (byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) return 3;
    if (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9) return 3;
  }
  return 0;
}

void append_visible(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = may_hide(static_cast<std::uint8_t>(text[i])) ? hidden_length(text.substr(i)) : 0;
    if (length == 0) {
      ++i;
      continue;
    }
    out.append(text.substr(plain, i - plain));
    std::uint32_t code = static_cast<std::uint8_t>(text[i]);
    if (length == 2) code = (code & 0x1F) << 6 | (static_cast<std::uint8_t>(text[i + 1]) & 0x3F);
    if (length == 3)
      code = (code & 0x0F) << 12 | (static_cast<std::uint8_t>(text[i + 1]) & 0x3F) << 6 |
             (static_cast<std::uint8_t>(text[i + 2]) & 0x3F);
    out.append("<U+");
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(HEX[(code >> shift) & 0xF]);
    out.push_back('>');
    i += length;
    plain = i;
  }
  out.append(text.substr(plain));
}

}  // namespace util
