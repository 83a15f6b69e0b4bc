// Runs a job on a new thread with a large stack and waits for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Starts a thread named `name` (cut to 15 bytes) with a stack of `stack_size` bytes, runs `body(data)` on
// it and joins it. False when the thread could not be started; `body` has not run then.
[[nodiscard]] bool run_on_large_stack_thread(std::size_t stack_size, std::string_view name,
                                             void (*body)(void*), void* data);

// The job's result, or none when the thread could not be started (the job has not run).
template <class F>
requires(!std::is_void_v<std::invoke_result_t<F&>>) std::optional<std::invoke_result_t<F&>> with_large_stack(
    std::size_t stack_size, std::string_view name, F&& job) {
  struct Frame {
    std::remove_reference_t<F>* job;
    std::optional<std::invoke_result_t<F&>> result;
  } frame{&job, std::nullopt};
  bool started = run_on_large_stack_thread(
      stack_size, name,
      [](void* p) {
        auto* f = static_cast<Frame*>(p);
        f->result.emplace((*f->job)());
      },
      &frame);
  if (!started) return std::nullopt;
  return std::move(frame.result);
}

}  // namespace platform
