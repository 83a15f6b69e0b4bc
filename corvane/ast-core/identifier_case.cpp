// Basic identifiers in lower case, as images and path names print them.
#include "ast-core/identifier_case.h"

namespace names {

std::string lower_case(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
      continue;
    }
    // Latin-1 capitals U+00C0 to U+00DE, except the multiplication sign U+00D7, are C3 80 to C3 9E in UTF-8.
    if (static_cast<unsigned char>(c) != 0xC3 || i + 1 == out.size()) continue;
    auto second = static_cast<unsigned char>(out[i + 1]);
    if (second >= 0x80 && second <= 0x9E && second != 0x97) out[i + 1] = static_cast<char>(second + 0x20);
    ++i;
  }
  return out;
}

}  // namespace names
