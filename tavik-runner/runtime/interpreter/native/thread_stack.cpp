// The calling thread's stack bounds, read cheaply on the main thread.
#include "runtime/interpreter/native/thread_stack.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstring>

extern "C" void* __libc_stack_end;

namespace runtime::interpreter::native {

namespace {

std::optional<ThreadStack> from_attributes() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::nullopt;
  void* low = nullptr;
  std::size_t size = 0;
  int found = pthread_attr_getstack(&attributes, &low, &size);
  pthread_attr_destroy(&attributes);
  if (found != 0) return std::nullopt;
  return ThreadStack{reinterpret_cast<std::uintptr_t>(low), size};
}

// Parses a hexadecimal number at `at`, advancing it; none when no digit is there.
std::optional<std::uintptr_t> hex(const char*& at, const char* end) {
  std::uintptr_t value = 0;
  const char* start = at;
  for (; at < end; ++at) {
    char c = *at;
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else
      break;
    value = value << 4 | digit;
  }
  if (at == start) return std::nullopt;
  return value;
}

// The main thread's stack: its top is the page above the initial stack pointer's page, and it reaches down
// by the rlimit less the part of the mapping above the top, but never into the mapping below it.
std::optional<ThreadStack> main_thread_stack() {
  rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return std::nullopt;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto initial = reinterpret_cast<std::uintptr_t>(__libc_stack_end);
  const std::uintptr_t top = (initial & ~(page - 1)) + page;
  int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Lines are read in blocks; a line cut at a block's end is carried to the next.
  std::array<char, 16384> buffer;
  std::size_t kept = 0;
  std::uintptr_t last_to = 0;
  std::optional<ThreadStack> stack;
  for (bool done = false; !done && !stack;) {
    ssize_t got = read(fd, buffer.data() + kept, buffer.size() - kept);
    if (got < 0) break;
    done = got == 0;
    const char* at = buffer.data();
    const char* end = buffer.data() + kept + static_cast<std::size_t>(got);
    while (at < end && !stack) {
      const char* newline =
          static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      if (newline == nullptr && !done) break;
      const char* line_end = newline != nullptr ? newline : end;
      const char* cursor = at;
      std::optional<std::uintptr_t> from = hex(cursor, line_end);
      std::optional<std::uintptr_t> to;
      if (from && cursor < line_end && *cursor == '-') to = hex(++cursor, line_end);
      if (from && to) {
        if (*from <= initial && initial < *to) {
          std::size_t size = static_cast<std::size_t>(limit.rlim_cur) - static_cast<std::size_t>(*to - top);
          if (size > top - last_to) size = top - last_to;
          stack = ThreadStack{top - size, size};
        }
        last_to = *to;
      }
      at = newline != nullptr ? newline + 1 : end;
    }
    kept = static_cast<std::size_t>(end - at);
    if (kept == buffer.size()) break;
    std::memmove(buffer.data(), at, kept);
  }
  close(fd);
  return stack;
}

}  // namespace

std::optional<ThreadStack> thread_stack() {
  if (getpid() == gettid()) {
    if (std::optional<ThreadStack> stack = main_thread_stack()) return stack;
  }
  return from_attributes();
}

}  // namespace runtime::interpreter::native
