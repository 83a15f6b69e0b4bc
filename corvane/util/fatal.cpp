#include "util/fatal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace util {
namespace {

std::atomic<FatalPrelude> prelude{nullptr};

}  // namespace

void set_fatal_prelude(FatalPrelude next) { prelude.store(next); }

void fatal(std::string_view message) {
  // Taken out first: a fault inside the prelude prints its own message instead of running it again.
  if (FatalPrelude run = prelude.exchange(nullptr)) run();
  std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace util
