// The text form of identifiers in the runner's messages and name comparisons.
#include "lowering/environment/identifier_text.h"

namespace environment {

std::string identifier_text(names::Identifier identifier) {
  if (identifier.is_extended()) return identifier.display();
  std::string text(identifier.text());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
      continue;
    }
    // Latin-1 capitals U+00C0 to U+00DE, except the multiplication sign U+00D7, are C3 80 to C3 9E in UTF-8.
    if (static_cast<unsigned char>(c) != 0xC3 || i + 1 == text.size()) continue;
    auto second = static_cast<unsigned char>(text[i + 1]);
    if (second >= 0x80 && second <= 0x9E && second != 0x97) text[i + 1] = static_cast<char>(second + 0x20);
    ++i;
  }
  return text;
}

}  // namespace environment
