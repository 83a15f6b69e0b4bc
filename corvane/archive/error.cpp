#include "archive/error.h"

#include <span>

#include "archive/codec/wire.h"

namespace archive {

std::string_view code(ArchiveErrorKind kind) {
  switch (kind) {
    case ArchiveErrorKind::Io:
      return "io";
    case ArchiveErrorKind::NotAnArchive:
      return "not-an-archive";
    case ArchiveErrorKind::FormatMismatch:
      return "format-mismatch";
    case ArchiveErrorKind::Corrupt:
      return "corrupt";
    case ArchiveErrorKind::LibraryCycle:
      return "library-cycle";
    case ArchiveErrorKind::UnsupportedSource:
      return "unsupported-source";
    case ArchiveErrorKind::Encode:
      return "encode";
    case ArchiveErrorKind::ReadOnlyLibrary:
      return "read-only-library";
    case ArchiveErrorKind::LibraryMismatch:
      return "library-mismatch";
    case ArchiveErrorKind::Builtin:
      return "builtin";
  }
  return "io";
}

std::string display_path(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  // The common case: a path that is UTF-8 already is shown as it is.
  if (codec::is_utf8(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
    return bytes;
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Take the longest prefix of up to 4 bytes that is one well-formed character.
    std::size_t length = 0;
    for (std::size_t n = 1; n <= 4 && i + n <= bytes.size(); ++n) {
      std::span<const std::uint8_t> piece(reinterpret_cast<const std::uint8_t*>(bytes.data() + i), n);
      if (codec::is_utf8(piece)) {
        length = n;
        break;
      }
    }
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(bytes, i, length);
    i += length;
  }
  return out;
}

ArchiveError ArchiveError::io_error(const std::filesystem::path& path, std::error_code error) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::Io;
  e.path = path;
  e.io = error;
  return e;
}

ArchiveError ArchiveError::io_text(const std::filesystem::path& path, std::string text) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::Io;
  e.path = path;
  e.message = std::move(text);
  return e;
}

ArchiveError ArchiveError::not_an_archive(const std::filesystem::path& path) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::NotAnArchive;
  e.path = path;
  return e;
}

ArchiveError ArchiveError::format_mismatch(const std::filesystem::path& path, std::uint32_t found) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::FormatMismatch;
  e.path = path;
  e.found = found;
  e.expected = FORMAT_VERSION;
  return e;
}

ArchiveError ArchiveError::corrupt(const std::filesystem::path& path, std::string message) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::Corrupt;
  e.path = path;
  e.message = std::move(message);
  return e;
}

ArchiveError ArchiveError::library_cycle(std::vector<std::string> chain) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::LibraryCycle;
  e.chain = std::move(chain);
  return e;
}

ArchiveError ArchiveError::unsupported_source(std::string source) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::UnsupportedSource;
  e.source = std::move(source);
  return e;
}

ArchiveError ArchiveError::encode(std::string message) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::Encode;
  e.message = std::move(message);
  return e;
}

ArchiveError ArchiveError::read_only_library(names::Identifier library) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::ReadOnlyLibrary;
  e.library = library.display();
  return e;
}

ArchiveError ArchiveError::library_mismatch(const std::filesystem::path& path, names::Identifier found,
                                            names::Identifier expected) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::LibraryMismatch;
  e.path = path;
  e.found_library = found.display();
  e.library = expected.display();
  return e;
}

ArchiveError ArchiveError::builtin(names::Identifier library, std::string message) {
  ArchiveError e;
  e.kind = ArchiveErrorKind::Builtin;
  e.library = library.display();
  e.message = std::move(message);
  return e;
}

std::string ArchiveError::display() const {
  std::string p = display_path(path);
  switch (kind) {
    case ArchiveErrorKind::Io:
      return "cannot access " + p + ": " + (io ? io.message() : message);
    case ArchiveErrorKind::NotAnArchive:
      return p + " is not a library archive";
    case ArchiveErrorKind::FormatMismatch:
      return "library archive " + p + " has format version " + std::to_string(found) + ", expected " +
             std::to_string(expected);
    case ArchiveErrorKind::Corrupt:
      return "library archive " + p + " is corrupt: " + message;
    case ArchiveErrorKind::LibraryCycle: {
      std::string out = "libraries depend on each other in a cycle: ";
      for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) out += " -> ";
        out += chain[i];
      }
      return out;
    }
    case ArchiveErrorKind::UnsupportedSource:
      return "source file " + source + " cannot be recorded in an archive";
    case ArchiveErrorKind::Encode:
      return "cannot encode library archive: " + message;
    case ArchiveErrorKind::ReadOnlyLibrary:
      return "library " + library + " is read-only and cannot be saved";
    case ArchiveErrorKind::LibraryMismatch:
      return "library archive " + p + " contains library " + found_library + ", expected " + library;
    case ArchiveErrorKind::Builtin:
      return "cannot prepare builtin library " + library + ": " + message;
  }
  return message;
}

}  // namespace archive
