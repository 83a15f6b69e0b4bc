// Virtual memory of the host: address-space reservations committed in place, over mmap and mprotect.
#include "memory/platform.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace memory::platform {
namespace {

constexpr std::size_t BUFFER_ALIGNMENT = std::size_t{1} << 21;

SystemError last_error() { return SystemError{std::strerror(errno)}; }

}  // namespace

util::Result<std::byte*, SystemError> reserve(std::size_t bytes) {
  void* base = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (base == MAP_FAILED) return util::Err(last_error());
  return static_cast<std::byte*>(base);
}

util::Result<util::Unit, SystemError> commit(std::byte* start, std::size_t bytes) {
  if (::mprotect(start, bytes, PROT_READ | PROT_WRITE) != 0) return util::Err(last_error());
  return util::Unit{};
}

void release(std::byte* base, std::size_t bytes) { (void)::munmap(base, bytes); }

std::byte* allocate_aligned(std::size_t bytes) {
  return static_cast<std::byte*>(std::aligned_alloc(BUFFER_ALIGNMENT, bytes));
}

std::byte* reallocate_aligned(std::byte* old, std::size_t used, std::size_t bytes) {
  std::byte* fresh = allocate_aligned(bytes);
  if (fresh == nullptr) return nullptr;
  if (used != 0) std::memcpy(fresh, old, used);
  std::free(old);
  return fresh;
}

void free_aligned(std::byte* buffer) { std::free(buffer); }

}  // namespace memory::platform
