// The text form of identifiers in the runner's messages and name comparisons.
#pragma once

#include <string>

#include "ast-core/names.h"

namespace environment {

// A basic identifier in lower case (ASCII and Latin-1 letters); an extended identifier between backslashes
// with its inner backslashes doubled, as the front end prints it.
std::string identifier_text(names::Identifier identifier);

}  // namespace environment
