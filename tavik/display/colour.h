// The process-wide colour choice of standard output and standard error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace display {

enum class When : std::uint8_t { Auto, Always, Never };

void set_colour_choice(When when);
// Whether escapes go to standard error: `always`, or `auto` on a terminal without `NO_COLOR`.
bool stderr_styled();
bool stdout_styled();

// "error:" in bold red when styled.
std::string error_label(bool styled);
std::string warning_label(bool styled);

}  // namespace display
