// One tier-up entry per function and per region: the installed native entry, an execution counter and the
// entry's state; the names of units in compile requests.
#pragma once

#include <atomic>
#include <cstdint>

namespace jit {

enum class EntryState : std::uint8_t {
  Ineligible = 0,
  Counting = 1,
  Queued = 2,
  Compiled = 3,
  Failed = 4,
  Rejected = 5
};

enum class UnitKind : std::uint8_t { Function = 0, Process = 1, RegionsOnly = 2 };

struct JitEntry {
  // Address of the installed native code (a function's wrapper); 0 until installed. Written before the
  // state turns Compiled, so a non-zero entry always points at complete code.
  std::atomic<std::uint64_t> native_entry{0};
  std::uint32_t counter = 0;  // saturating at 0xFFFFFFFF
  std::atomic<EntryState> state{EntryState::Ineligible};

  std::uint64_t entry() const { return native_entry.load(std::memory_order_acquire); }
  // Compare-and-swap of the state; true when it was `from`.
  bool change_state(EntryState from, EntryState to) { return state.compare_exchange_strong(from, to); }
  EntryState current() const { return state.load(std::memory_order_acquire); }
  void count() { counter += counter != 0xFFFFFFFFu; }
  // Whether an execution stays interpreted with nothing else to do: no code installed, and the entry queued,
  // or counting with its counter below `count_below`, which it counts then. With the threshold less one as
  // `count_below` in mode on, that is the tier-up's answer for every execution before the one that asks for
  // the compile.
  bool counts_interpreted(std::uint32_t count_below) {
    if (entry() != 0) return false;
    if (counter < count_below && current() == EntryState::Counting) {
      ++counter;
      return true;
    }
    return current() == EntryState::Queued;
  }
};

enum class KeyKind : std::uint32_t { Function = 0, Region = 1, Process = 2 };

// A function or process (first = function ID), or region `first` of the function with ID `second`.
struct CompileKey {
  KeyKind kind = KeyKind::Function;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  friend bool operator==(CompileKey, CompileKey) = default;
};

}  // namespace jit
