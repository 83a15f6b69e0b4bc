// Stops the program on a broken internal invariant.
#pragma once

#include <string_view>

namespace util {

// Runs before the message of a fatal error is printed, so that output the program has queued comes first.
using FatalPrelude = void (*)();

// Sets the prelude of fatal errors (none by default); it runs once, on the failing thread.
void set_fatal_prelude(FatalPrelude prelude);

// Runs the prelude, prints the message to standard error and aborts. For invariants only, never for user
// errors.
[[noreturn]] void fatal(std::string_view message);

}  // namespace util

// Checks an invariant in every build; the message states the invariant.
#define TAVIK_ASSERT(condition, message) \
  do {                                   \
    if (!(condition)) [[unlikely]]       \
      ::util::fatal(message);            \
  } while (false)
