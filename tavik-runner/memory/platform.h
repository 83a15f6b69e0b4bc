// Virtual memory of the host: address-space reservations committed in place, over mmap and mprotect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace memory::platform {

// The operating system's refusal, with its error text.
struct SystemError {
  std::string text;
};

// Reserves n bytes of address space with no access; nothing is committed.
util::Result<std::byte*, SystemError> reserve(std::size_t bytes);
// Makes [start, start + bytes) of a reservation readable and writable.
util::Result<util::Unit, SystemError> commit(std::byte* start, std::size_t bytes);
// Gives a whole reservation back; a failure is ignored.
void release(std::byte* base, std::size_t bytes);

// Buffers aligned to 2 MiB for the heaps (null when refused); reallocation keeps the first `used` bytes.
std::byte* allocate_aligned(std::size_t bytes);
std::byte* reallocate_aligned(std::byte* old, std::size_t used, std::size_t bytes);
void free_aligned(std::byte* buffer);

// The bytes that the host can still give without swapping, by its MemAvailable line; none when unknown.
std::optional<std::uint64_t> available_memory();
// The same read from the text of /proc/meminfo.
std::optional<std::uint64_t> available_memory_in(std::string_view meminfo);

}  // namespace memory::platform
