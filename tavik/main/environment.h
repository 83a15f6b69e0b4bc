// Environment variables as `tavik` reads them: set, valid Unicode and not empty, or unset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace main_program {

// The value when it is set, valid UTF-8 and not empty.
std::optional<std::string> env_text(const char* name);
// A positive 32-bit whole number with an optional leading `+`, white space around it ignored; nothing when
// the variable is unset or empty. "invalid value '<value>' of <NAME> for '<option>': expected a positive
// integer".
util::Result<std::optional<std::uint32_t>, std::string> env_positive(const char* name,
                                                                     std::string_view option);
// `CI` is set and not empty.
bool ci_is_set();

}  // namespace main_program
