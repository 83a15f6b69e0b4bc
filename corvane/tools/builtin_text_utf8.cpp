// builtin-text-utf8 IN OUT: writes the text of IN to OUT in UTF-8, as it is when IN is UTF-8 already and
// otherwise reading each byte as one ISO 8859-1 character. The build runs it on the built-in library texts
// that are not plain ASCII, so the program embeds UTF-8 only.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "util/utf8.h"

namespace {

bool is_utf8(std::string_view text) {
  while (!text.empty())
    if (!util::next_code_point(text)) return false;
  return true;
}

std::string latin1_to_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (char byte : bytes) util::append_utf8(text, static_cast<unsigned char>(byte));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: builtin-text-utf8 IN OUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    std::fprintf(stderr, "builtin-text-utf8: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text = is_utf8(bytes) ? bytes : latin1_to_utf8(bytes);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "builtin-text-utf8: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
