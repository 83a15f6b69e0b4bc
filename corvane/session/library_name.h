// Library names given as text (`--work`, library paths): basic VHDL identifiers only.
#pragma once

#include <string>
#include <string_view>

#include "ast-core/names.h"
#include "util/result.h"

namespace names {

// The identifier of a library name (a view of `text`), or the message that refuses it.
util::Result<Identifier, std::string> parse_library_name(std::string_view text);

}  // namespace names
