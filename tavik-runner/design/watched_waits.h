// The waits of each process instance that static watchers wake, each with the slots that watch it, kept
// flat: per instance a run of waits, per wait a run of slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "design/ids.h"
#include "runtime/module/module.h"

namespace design::wake_guards {

class WatchedWaits {
 public:
  struct Wait {
    WaitId wait = 0;
    std::uint32_t first = 0;  // of its slots in the table of slots
    std::uint32_t count = 0;
  };

  explicit WatchedWaits(const runtime::module::Module& module);

  // The watched waits of process instance `process` (by index), in no set order.
  std::span<const Wait> of(std::size_t process) const {
    return std::span<const Wait>(waits_).subspan(begin_[process], begin_[process + 1] - begin_[process]);
  }
  // The slots that watch the wait, each once, in slot order.
  std::span<const SignalId> slots(const Wait& wait) const {
    return std::span<const SignalId>(slots_).subspan(wait.first, wait.count);
  }

 private:
  std::vector<std::uint32_t> begin_;  // per process instance and one past the last: its first wait
  std::vector<Wait> waits_;
  std::vector<SignalId> slots_;
};

}  // namespace design::wake_guards
