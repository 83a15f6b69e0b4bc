// The built-in libraries, built once from the generated table of embedded files.
#include "builtin/builtin_library.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "archive/error.h"
#include "builtin/embedded_table.h"
#include "util/fatal.h"

namespace builtin {

namespace {

// Whether the eight bytes at the offset are all ASCII.
bool ascii_word(std::string_view text, std::size_t offset) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + offset, sizeof word);
  return (word & 0x8080808080808080ull) == 0;
}

bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of ASCII, the common case, are passed eight bytes at a time.
    while (i + 8 <= text.size() && ascii_word(text, i)) i += 8;
    if (i == text.size()) break;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : (lead & 0xF0) == 0xE0        ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    if (length == 3) {
      unsigned char second = byte(i + 1);
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return false;
    }
    if (length == 4) {
      unsigned char second = byte(i + 1);
      if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return false;
    }
    i += length;
  }
  return true;
}

// Each byte is one ISO 8859-1 character. Runs of ASCII are copied whole.
std::string latin1_to_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = i;
    while (run + 8 <= bytes.size() && ascii_word(bytes, run)) run += 8;
    while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
    text.append(bytes.substr(i, run - i));
    if (run == bytes.size()) break;
    auto code = static_cast<unsigned char>(bytes[run]);
    text.push_back(static_cast<char>(0xC0 | (code >> 6)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    i = run + 1;
  }
  return text;
}

struct Tables {
  Tables() {
    for (std::size_t i = 0; i < embedded::FILE_COUNT; ++i) {
      const embedded::FileEntry& file = embedded::FILES[i];
      std::string_view bytes(file.begin, static_cast<std::size_t>(file.end - file.begin));
      if (!file.ascii && !is_utf8(bytes)) bytes = transcoded.emplace_back(latin1_to_utf8(bytes));
      BuiltinSource source{file.name, bytes};
      std::string_view library = file.library;
      if (library == "std") {
        std_sources.push_back(source);
      } else {
        TAVIK_ASSERT(library == "ieee", "an embedded file belongs to STD or IEEE");
        ieee_sources.push_back(source);
      }
    }
    std_library = {"STD", "std", std_sources};
    ieee_library = {"IEEE", "ieee", ieee_sources};
    cache_folder = "v" + std::to_string(archive::FORMAT_VERSION) + "-" + embedded::CONTENT_KEY;
  }
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // Texts that came as ISO 8859-1 bytes, converted to UTF-8. A deque keeps their addresses.
  std::deque<std::string> transcoded;
  std::vector<BuiltinSource> std_sources;
  std::vector<BuiltinSource> ieee_sources;
  BuiltinLibrary std_library;
  BuiltinLibrary ieee_library;
  std::string cache_folder;
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

bool equals_ascii_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

const BuiltinLibrary& std_library() { return tables().std_library; }
const BuiltinLibrary& ieee_library() { return tables().ieee_library; }

const BuiltinLibrary* find_builtin_library(std::string_view name, bool extended) {
  if (extended) return nullptr;
  if (equals_ascii_ignore_case(name, "STD")) return &std_library();
  if (equals_ascii_ignore_case(name, "IEEE")) return &ieee_library();
  return nullptr;
}

bool is_std(const BuiltinLibrary& library) { return &library == &std_library(); }

std::string_view cache_folder() { return tables().cache_folder; }

}  // namespace builtin
