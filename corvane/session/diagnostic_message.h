// Message texts of front-end VHDL diagnostics, composed from their kind and payload.
#pragma once
#include <string>
#include "vhdl/ast/diagnostic.h"

namespace session {

// The message of a diagnostic ("unexpected `;` in a process statement, expected `end`").
std::string diagnostic_message(const vhdl_diagnostic::Diagnostic& diagnostic);

// How an item of a syntax diagnostic prints: a text in back quotes, a construct with its article, or
// "end of file".
std::string describe_item(const vhdl_diagnostic::TokenDescription& item);

}  // namespace session
