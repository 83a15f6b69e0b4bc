// The bounds of the calling thread's machine stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace runtime::interpreter::native {

struct ThreadStack {
  std::uintptr_t low = 0;
  std::size_t size = 0;
};

// The calling thread's stack as pthread_getattr_np reports it, or none when it is not known. On the main
// thread the same bounds come from one read of the process's mappings and the stack rlimit, without the
// line-by-line scan of the C library.
std::optional<ThreadStack> thread_stack();

}  // namespace runtime::interpreter::native
