// The words of a run of a ready list by the native loop over it: what the loop reads and writes as it enters
// the installed code of the listed processes one after another, and how it ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/id_list.h"
#include "runtime/time.h"

namespace runtime {
class Kernel;
}

namespace runtime::temp_stack {
class TempStack;
}

namespace runtime::interpreter::native {

struct NativeContext;

// The native loop runs the processes from `next` on while each has listed code, and ends where it needs
// its caller: at the end of the list (the next cycles chained to it as far as they go), at a process to run
// by its other entry, or after a process whose end its caller finishes.
enum class ListedEnd : std::uint32_t {
  Done = 0,     // the list ran in full and cycles chained through it as far as they go
  Other = 1,    // the process at `next` has no listed code and did not run
  Finish = 2,   // the process at `next - 1` ran and answered `result`: nothing after its code was done
  Stopped = 3,  // the kernel's status was set by the process at `next - 1`, which was finished
  Armed = 4,    // the process at `next - 1` ran and its wait is armed: the rest of its end is the caller's
};

// It lies in the record that process code is entered with (ProcessEntryRecord), which the loop reaches
// from it.
struct ListedRun {
  const std::uint32_t* ids = nullptr;  // the list's process IDs
  std::uint64_t next = 0;              // the position of the process that runs next
  // The list's length, then the kernel's status byte, nonzero once its status is set: a copy that the
  // kernel writes with its own while the loop runs the list (RunEnd::copy_to). The loop reads the word that
  // the two make as one bound of its position, which it holds as an offset from 2^62: while it runs it
  // keeps the byte at 0x40 while the status is not set, so that the bound lies past the position for the
  // processes of the list left to run, and below it once the kernel wrote 1.
  std::uint32_t count = 0;
  std::uint8_t zero[3] = {};
  std::uint8_t ended = 0;
  // The executor's process states, as the loop finds one from its process's ID: this address less the ID
  // times the state's size, the index being the ID's complement (set_states).
  std::uintptr_t states_by_id = 0;
  // The running context's temp stack (its top at a fixed offset from this run, given the loop's code), which
  // changes places with the one a process keeps its temporaries in.
  temp_stack::TempStack* temp = nullptr;
  // The end of the list: the loop clears the list and, when the kernel chains its cycles through it
  // (`chained` not 0, run by the chained loop), goes on from the start of it while `next_cycle`
  // (processes::run_next_clear_cycle) runs the kernel's next cycle up to it, taking the time and delta it
  // answers into the record.
  IdList<std::uint32_t>* list = nullptr;
  std::uint64_t chained = 0;
  Kernel* kernel = nullptr;
  CycleTime (*next_cycle)(Kernel& kernel) = nullptr;
  // Arms the wait on more than its site's static sensitivity that process code answered (`result`, its
  // site with NATIVE_WAIT_ARMED) for the process, with its timeout and signals in the record, as the
  // executor arms it: whether the process suspended (else it failed, the error raised).
  bool (*arm_wait)(Kernel& kernel, std::uint32_t process_id, std::int32_t result,
                   const NativeContext& record) = nullptr;
  std::uint64_t runs = 0;   // the processes it entered, counted on
  std::int32_t result = 0;  // with Finish: the answer of the process code

  template <class State>
  void set_states(State* states) {
    states_by_id = reinterpret_cast<std::uintptr_t>(states) + std::uintptr_t{0xFFFFFFFFu} * sizeof(State);
  }
};

inline constexpr std::int32_t LISTED_IDS = offsetof(ListedRun, ids);
inline constexpr std::int32_t LISTED_NEXT = offsetof(ListedRun, next);
inline constexpr std::int32_t LISTED_COUNT = offsetof(ListedRun, count);
static_assert(offsetof(ListedRun, ended) == offsetof(ListedRun, count) + 7,
              "the length and status make a word");
inline constexpr std::int32_t LISTED_STATES = offsetof(ListedRun, states_by_id);
inline constexpr std::int32_t LISTED_ENDED = offsetof(ListedRun, ended);
inline constexpr std::int32_t LISTED_TEMP = offsetof(ListedRun, temp);
inline constexpr std::int32_t LISTED_LIST = offsetof(ListedRun, list);
inline constexpr std::int32_t LISTED_KERNEL = offsetof(ListedRun, kernel);
inline constexpr std::int32_t LISTED_NEXT_CYCLE = offsetof(ListedRun, next_cycle);
inline constexpr std::int32_t LISTED_ARM_WAIT = offsetof(ListedRun, arm_wait);
inline constexpr std::int32_t LISTED_RUNS = offsetof(ListedRun, runs);
inline constexpr std::int32_t LISTED_RESULT = offsetof(ListedRun, result);

// The native loop: runs `run` from `next` and answers how it ended, `next` the position it reached.
using ListedLoop = ListedEnd (*)(ListedRun* run);

}  // namespace runtime::interpreter::native
