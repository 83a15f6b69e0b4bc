// Stack bounds of the current thread or segment, and stack segments through Boost.Context fibers.
#include "platform/stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <boost/context/fiber.hpp>
#include <cstdint>
#include <memory>

#include "util/fatal.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVIK_ASAN 1
#endif
#endif

#if defined(TAVIK_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform::stack {

namespace {

// The stack the current code runs on: [low, high). Both 0 when unknown.
struct Bounds {
  std::uintptr_t low = 0;
  std::uintptr_t high = 0;
};

thread_local Bounds current_bounds;
thread_local bool bounds_read = false;

Bounds thread_stack_bounds() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return {};
  void* address = nullptr;
  std::size_t size = 0;
  int rc = pthread_attr_getstack(&attr, &address, &size);
  pthread_attr_destroy(&attr);
  if (rc != 0 || address == nullptr || size == 0) return {};
  auto low = reinterpret_cast<std::uintptr_t>(address);
  return {low, low + size};
}

Bounds& bounds() {
  if (!bounds_read) {
    current_bounds = thread_stack_bounds();
    bounds_read = true;
  }
  return current_bounds;
}

std::size_t page_size() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

// Where a segment lives once allocated: the usable range above its guard page.
struct Segment {
  std::uintptr_t low = 0;
  std::size_t size = 0;
};

// Released segments kept for reuse on this thread: deep recursion (a long operator chain) descends through
// new segments many times, and a kept segment's pages need not be mapped and cleared again. At most
// KEPT_SEGMENTS are kept; they are unmapped when the thread ends.
constexpr std::size_t KEPT_SEGMENTS = 16;

class KeptSegments {
 public:
  KeptSegments() = default;
  KeptSegments(const KeptSegments&) = delete;
  KeptSegments& operator=(const KeptSegments&) = delete;
  ~KeptSegments() {
    for (std::size_t i = 0; i < count_; ++i) unmap(kept_[i]);
  }

  // A kept segment of exactly this usable size, or none.
  std::optional<Segment> take(std::size_t size) {
    for (std::size_t i = count_; i-- > 0;) {
      if (kept_[i].size != size) continue;
      Segment segment = kept_[i];
      kept_[i] = kept_[--count_];
      return segment;
    }
    return std::nullopt;
  }

  void give_back(Segment segment) {
    if (count_ < kept_.size()) {
      kept_[count_++] = segment;
      return;
    }
    unmap(segment);
  }

 private:
  static void unmap(const Segment& segment) {
    std::size_t page = page_size();
    munmap(reinterpret_cast<void*>(segment.low - page), segment.size + page);
  }

  std::array<Segment, KEPT_SEGMENTS> kept_{};
  std::size_t count_ = 0;
};

thread_local KeptSegments kept_segments;

// Stack allocator for the fiber: an anonymous mapping with a guard page below the usable range. Records
// the usable range in a Segment owned by the caller.
class SegmentAllocator {
 public:
  SegmentAllocator(std::size_t size, Segment* segment) : size_(size), segment_(segment) {}

  boost::context::stack_context allocate() {
    std::size_t page = page_size();
    std::size_t usable = (size_ + page - 1) / page * page;
    if (std::optional<Segment> kept = kept_segments.take(usable)) {
      *segment_ = *kept;
      boost::context::stack_context context;
      context.size = usable;
      context.sp = reinterpret_cast<void*>(kept->low + usable);
      return context;
    }
    std::size_t total = usable + page;
    void* base =
        mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) util::fatal("cannot map a new stack segment");
    if (mprotect(base, page, PROT_NONE) != 0) util::fatal("cannot protect the guard page of a stack segment");
    auto low = reinterpret_cast<std::uintptr_t>(base) + page;
    segment_->low = low;
    segment_->size = usable;
    boost::context::stack_context context;
    context.size = usable;
    context.sp = reinterpret_cast<void*>(low + usable);
    return context;
  }

  void deallocate(boost::context::stack_context& context) noexcept {
    auto top = reinterpret_cast<std::uintptr_t>(context.sp);
    auto low = top - context.size;
#if defined(TAVIK_ASAN)
    // Frames left on the segment keep their poisoned red zones; clear them before the memory is reused.
    __asan_unpoison_memory_region(reinterpret_cast<void*>(low), context.size);
#endif
    kept_segments.give_back(Segment{low, context.size});
  }

 private:
  std::size_t size_;
  Segment* segment_;
};

// The sanitizer's view of a switch between stacks; no-ops without AddressSanitizer.
void start_switch([[maybe_unused]] void** fake_stack, [[maybe_unused]] const void* bottom,
                  [[maybe_unused]] std::size_t size) {
#if defined(TAVIK_ASAN)
  __sanitizer_start_switch_fiber(fake_stack, bottom, size);
#endif
}

void finish_switch([[maybe_unused]] void* fake_stack, [[maybe_unused]] const void** old_bottom,
                   [[maybe_unused]] std::size_t* old_size) {
#if defined(TAVIK_ASAN)
  __sanitizer_finish_switch_fiber(fake_stack, old_bottom, old_size);
#endif
}

}  // namespace

std::optional<std::size_t> remaining() {
  const Bounds& b = bounds();
  auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (b.low == 0 || here < b.low || here >= b.high) return std::nullopt;
  return here - b.low;
}

void run_on_new_segment(std::size_t segment_size, void (*body)(void*), void* data) {
  Bounds saved = bounds();
  Segment segment;
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
  boost::context::fiber fiber(std::allocator_arg, SegmentAllocator(segment_size, &segment),
                              [&](boost::context::fiber&& caller) {
                                finish_switch(nullptr, &caller_bottom, &caller_size);
                                current_bounds = {segment.low, segment.low + segment.size};
                                body(data);
                                // Leaving the segment for good: the sanitizer drops its fake stack.
                                start_switch(nullptr, caller_bottom, caller_size);
                                return std::move(caller);
                              });
  void* fake_stack = nullptr;
  start_switch(&fake_stack, reinterpret_cast<const void*>(segment.low), segment.size);
  fiber = std::move(fiber).resume();
  finish_switch(fake_stack, nullptr, nullptr);
  current_bounds = saved;
  TAVIK_ASSERT(!fiber, "a stack segment's body runs to its end");
}

}  // namespace platform::stack
