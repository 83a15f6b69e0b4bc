// Stops the program on a broken internal invariant.
#pragma once

#include <string_view>

namespace util {

// Prints the message to standard error and aborts. For invariants only, never for user errors.
[[noreturn]] void fatal(std::string_view message);

}  // namespace util

// Checks an invariant in every build; the message states the invariant.
#define TAVIK_ASSERT(condition, message) \
  do {                                   \
    if (!(condition)) [[unlikely]]       \
      ::util::fatal(message);            \
  } while (false)
