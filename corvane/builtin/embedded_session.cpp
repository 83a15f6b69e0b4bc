// Embedded texts as built-in source files of a session.
#include "builtin/embedded_session.h"

#include <span>

#include "ast-core/names.h"
#include "source/file.h"

namespace builtin {

namespace {

bool is_systemverilog(std::string_view name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string extension;
  for (char c : name.substr(dot + 1))
    extension.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return extension == "v" || extension == "vh" || extension == "sv" || extension == "svh";
}

}  // namespace

session::LibraryKey add_embedded_sources(session::LibrarySession& session, const BuiltinLibrary& library) {
  session::LibraryKey key = session.add_library(names::Identifier::basic(library.name));
  for (const BuiltinSource& source : library.sources) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(source.text.data()),
                                        source.text.size());
    auto file = source::file::SourceFile::from_parts(source::file::BuiltinName{source.name}, bytes,
                                                     source::file::SourceEncoding::Utf8, source.digest);
    TAVIK_ASSERT(file.ok(), "an embedded source is valid UTF-8 under 4 GiB");
    std::uint8_t language =
        is_systemverilog(source.name) ? session::LANGUAGE_SV_ANY_VERSION : session::LANGUAGE_VHDL;
    session.add_source(key, std::move(file).value(), std::nullopt, language, session::SOURCE_UTF8);
  }
  return key;
}

std::unique_ptr<session::LibrarySession> std_sources() {
  auto session = std::make_unique<session::LibrarySession>();
  session::LibraryKey key = add_embedded_sources(*session, std_library());
  session->set_predefined(key);
  return session;
}

session::LibraryKey analyse_in_memory(session::LibrarySession& session, const BuiltinLibrary& library) {
  if (!is_std(library) && !session.find_library(names::Identifier::basic(std_library().name)))
    analyse_in_memory(session, std_library());
  session::LibraryKey key = add_embedded_sources(session, library);
  if (is_std(library)) session.set_predefined(key);
  session.analyze_pending(key);
  return key;
}

std::string in_memory_warning(const BuiltinLibrary& library, std::string_view reason) {
  return "cannot use the cache of the built-in library " + std::string(library.name) + " (" +
         std::string(reason) + "); its sources are analysed in memory";
}

}  // namespace builtin
