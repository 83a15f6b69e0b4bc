// Basic identifiers in lower case, as images and path names print them.
#pragma once

#include <string>
#include <string_view>

namespace names {

// A basic identifier text (UTF-8) with its ASCII and Latin-1 capitals in lower case.
std::string lower_case(std::string_view text);

}  // namespace names
