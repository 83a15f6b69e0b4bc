// The built-in libraries STD and IEEE: their names, folders and embedded source texts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "util/sha256.h"

namespace builtin {

struct BuiltinSource {
  std::string_view name;      // relative file name, components separated by "/"
  std::string_view text;      // UTF-8; a text that came in ISO 8859-1 is converted
  util::Sha256Digest digest;  // of the text, taken when the program was built
};

struct BuiltinLibrary {
  std::string_view name;                   // the library name, a basic identifier ("STD", "IEEE")
  std::string_view directory;              // lower-case folder name and stem of the archive file name
  std::span<const BuiltinSource> sources;  // in the order they are analysed
};

const BuiltinLibrary& std_library();
const BuiltinLibrary& ieee_library();

// The built-in library of a library name: STD or IEEE written as a basic identifier, in any letter case;
// none for an extended identifier or any other name.
const BuiltinLibrary* find_builtin_library(std::string_view name, bool extended);

// Whether the library is STD.
bool is_std(const BuiltinLibrary& library);

// The folder of this program's cache under the cache directory: "v122-" and 16 hexadecimal digits of the
// SHA-256 over the embedded names and texts and the code that parses, analyses and archives them, so that
// programs built from other texts or other analysis code never share files.
std::string_view cache_folder();

}  // namespace builtin
