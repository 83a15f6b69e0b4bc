// Built-in libraries in a session straight from the embedded texts: the STD sources for the language
// server, and the analysis in memory that stands in when the cache cannot be written.
#pragma once

#include <memory>
#include <string>

#include "builtin/builtin_library.h"
#include "session/library_session.h"

namespace builtin {

// Adds the library (or finds it) and its embedded texts as built-in source files, not analysed.
session::LibraryKey add_embedded_sources(session::LibrarySession& session, const BuiltinLibrary& library);

// A new session whose library STD holds the STD sources as built-in files, not analysed, and is marked
// predefined. Nothing touches the disk.
std::unique_ptr<session::LibrarySession> std_sources();

// Adds the library's embedded texts to the session and analyses them there; IEEE brings STD in first when
// the session has no STD yet. STD is marked predefined.
session::LibraryKey analyse_in_memory(session::LibrarySession& session, const BuiltinLibrary& library);

// The one warning given when the cache cannot be written and the library is analysed in memory; the
// reason is the display of the failure.
std::string in_memory_warning(const BuiltinLibrary& library, std::string_view reason);

}  // namespace builtin
