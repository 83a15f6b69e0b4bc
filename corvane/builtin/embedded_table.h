// The table of embedded source files that the build generates (cmake/EmbedBuiltinSources.cmake).
#pragma once

#include <cstddef>

#include "util/sha256.h"

namespace builtin::embedded {

struct FileEntry {
  const char* library;  // "std" or "ieee"
  const char* name;     // relative name, components separated by "/"
  const char* begin;
  const char* end;            // the text between is UTF-8: the build converted those that came in ISO 8859-1
  util::Sha256Digest digest;  // of the text between begin and end
};

extern const FileEntry FILES[];
extern const std::size_t FILE_COUNT;
// 16 hexadecimal digits of the SHA-256 over every library, name and text of the table and over the files
// that fix the archived form of design units.
extern const char CONTENT_KEY[];

}  // namespace builtin::embedded
