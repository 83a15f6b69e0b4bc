// Virtual memory of the host: address-space reservations committed in place, over mmap and mprotect.
#include "memory/platform.h"

#include <sys/mman.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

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

std::optional<std::uint64_t> available_memory() {
  std::ifstream file("/proc/meminfo");
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return available_memory_in(text);
}

std::optional<std::uint64_t> available_memory_in(std::string_view meminfo) {
  constexpr std::string_view KEY = "MemAvailable:";
  while (!meminfo.empty()) {
    std::size_t line_end = meminfo.find('\n');
    std::string_view line = meminfo.substr(0, line_end);
    meminfo.remove_prefix(line_end == std::string_view::npos ? meminfo.size() : line_end + 1);
    if (!line.starts_with(KEY)) continue;
    line.remove_prefix(KEY.size());
    std::size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    line.remove_prefix(digits);
    std::uint64_t kib = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), kib);
    if (error != std::errc{} || std::string_view(end, line.data() + line.size()) != " kB" ||
        kib > (std::uint64_t{1} << 53))
      return std::nullopt;
    return kib * 1024;
  }
  return std::nullopt;
}

}  // namespace memory::platform
