// The process-wide colour choice of standard output and standard error.
#include "display/colour.h"

#include <unistd.h>

#include <cstdlib>

namespace display {
namespace {

When choice = When::Auto;

bool styled(int descriptor) {
  switch (choice) {
    case When::Always:
      return true;
    case When::Never:
      return false;
    case When::Auto:
      break;
  }
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
  return isatty(descriptor) == 1;
}

}  // namespace

void set_colour_choice(When when) { choice = when; }
bool stderr_styled() { return styled(STDERR_FILENO); }
bool stdout_styled() { return styled(STDOUT_FILENO); }

std::string error_label(bool styled) { return styled ? "\x1b[1m\x1b[31merror:\x1b[0m" : "error:"; }
std::string warning_label(bool styled) { return styled ? "\x1b[1m\x1b[33mwarning:\x1b[0m" : "warning:"; }

}  // namespace display
