// Whether a file written atomically is flushed to the device before it is renamed over its target. Either
// way no other process ever sees a part of it; the flush adds that a power failure leaves the old file or
// the new one. An archive of the built-in libraries, which every later session reads, is flushed; a work
// library, which its sources rebuild, is not (after a power failure it may read as corrupt).
#pragma once

#include <cstdint>

namespace archive {

enum class Flushed : std::uint8_t { No, Yes };

}  // namespace archive
