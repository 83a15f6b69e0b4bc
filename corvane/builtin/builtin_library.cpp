// The built-in libraries, built once from the generated table of embedded files.
#include "builtin/builtin_library.h"

#include <string>

#include "archive/error.h"
#include "builtin/embedded_table.h"
#include "util/fatal.h"

namespace builtin {

namespace {

struct Tables {
  Tables() {
    for (std::size_t i = 0; i < embedded::FILE_COUNT; ++i) {
      const embedded::FileEntry& file = embedded::FILES[i];
      BuiltinSource source{file.name,
                           std::string_view(file.begin, static_cast<std::size_t>(file.end - file.begin)),
                           file.digest};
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
