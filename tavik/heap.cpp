// The program's operator new and delete: blocks of up to platform::BlockCache::LARGEST bytes freed on a
// thread are kept for that thread's next allocations of their size, which the analysis makes by the
// hundred thousand; larger and over-aligned blocks come from the C heap directly. Under a sanitizer the
// C++ runtime's own operators stay, so that every block freed is seen freed.
#include <malloc.h>

#include <cstdlib>
#include <new>

#include "platform/block_cache.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TAVIK_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAVIK_SANITIZED_HEAP 1
#endif

#ifndef TAVIK_SANITIZED_HEAP

namespace {

using platform::BlockCache;

thread_local BlockCache cache;
// The cache is drained when its thread ends; blocks freed after that go straight to the C heap.
thread_local bool cache_live = false;
thread_local bool cache_ended = false;

struct Drain {
  bool armed = false;
  ~Drain() {
    cache_live = false;
    cache_ended = true;
    cache.drain([](void* block) { std::free(block); });
  }
};
thread_local Drain drain_at_exit;

// Starts the thread's cache on its first release, registering the drain; false once the thread ends.
[[gnu::noinline]] bool start_cache() {
  if (cache_ended) return false;
  drain_at_exit.armed = true;
  cache_live = true;
  return true;
}

// A request of no bytes is served as one of one byte.
void* allocate(std::size_t size) {
  const std::size_t asked = size == 0 ? 1 : size;
  if (asked <= BlockCache::LARGEST && cache_live)
    if (void* block = cache.take(asked)) return block;
  // A small block is made at its served size, which its release may then assume without asking the heap.
  void* block = std::malloc(asked <= BlockCache::LARGEST ? BlockCache::served_size(asked) : asked);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

// Keeps or frees a block known to hold at least `usable` bytes.
void release(void* block, std::size_t usable) {
  if (block == nullptr) return;
  if (!cache_live && !start_cache()) {
    std::free(block);
    return;
  }
  if (!cache.keep(block, usable)) std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept {
  release(block, block == nullptr ? 0 : malloc_usable_size(block));
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t size) noexcept {
  const std::size_t asked = size == 0 ? 1 : size;
  if (asked > BlockCache::LARGEST) {
    std::free(block);
    return;
  }
  release(block, BlockCache::served_size(asked));
}
void operator delete[](void* block, std::size_t size) noexcept { operator delete(block, size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

#endif
