// Stack growth for deep recursion: run a computation on a fresh stack segment when little stack is left.
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform::stack {

// The red zone and segment size that the recursive analyses and lowerings use.
inline constexpr std::size_t RED_ZONE = 512 * 1024;
inline constexpr std::size_t SEGMENT_SIZE = 2 * 1024 * 1024;

// Bytes of stack left below the caller's frame on the current thread or segment; none when the bounds of
// the current stack are unknown.
std::optional<std::size_t> remaining();

// Runs `body(data)` on a newly allocated stack segment of `segment_size` bytes and returns when it is done;
// the segment is released afterwards. The body must not throw.
void run_on_new_segment(std::size_t segment_size, void (*body)(void*), void* data);

// Runs `job` on the current stack when at least `red_zone` bytes remain, else on a new segment of
// `segment_size` bytes, and returns its result.
template <class F>
std::invoke_result_t<F&> maybe_grow(std::size_t red_zone, std::size_t segment_size, F&& job) {
  std::optional<std::size_t> left = remaining();
  if (left && *left >= red_zone) return job();
  using R = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<R>) {
    run_on_new_segment(
        segment_size, [](void* p) { (*static_cast<std::remove_reference_t<F>*>(p))(); }, &job);
  } else {
    struct Frame {
      std::remove_reference_t<F>* job;
      std::optional<R> result;
    } frame{&job, std::nullopt};
    run_on_new_segment(
        segment_size,
        [](void* p) {
          auto* f = static_cast<Frame*>(p);
          f->result.emplace((*f->job)());
        },
        &frame);
    return std::move(*frame.result);
  }
}

// maybe_grow with the red zone and segment size above.
template <class F>
std::invoke_result_t<F&> guarded(F&& job) {
  return maybe_grow(RED_ZONE, SEGMENT_SIZE, std::forward<F>(job));
}

}  // namespace platform::stack
