// The simulation state of one run and the kernel step that advances it through time and delta cycles.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/module/module.h"
#include "runtime/reports/report_buffer.h"
#include "runtime/signals/transaction_queue.h"
#include "runtime/time.h"
#include "runtime/wake_list.h"
#include "util/fatal.h"

namespace runtime {

namespace interpreter {
struct LeafRunCache;
}  // namespace interpreter

namespace observer {
class EventBuffer;
}

// The result of one kernel step; the exit status beside it counts with Stopped and Finished.
enum class RunStatus : std::uint8_t { Deadline = 0, Stopped = 1, Finished = 2, Interrupted = 3 };
const char* run_status_text(RunStatus status);

// The kernel's status once a run bound, a stop or a finish set it: the status and a plain byte that is
// nonzero while it is set, written together here alone, the byte also to a copy while one is given (native
// code reads it there).
class RunEnd {
 public:
  RunEnd() = default;
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
  RunEnd& operator=(RunStatus status) {
    status_ = status;
    set_ = 1;
    if (copy_ != nullptr) *copy_ = 1;
    return *this;
  }
  void reset() {
    set_ = 0;
    if (copy_ != nullptr) *copy_ = 0;
  }
  // The byte is copied to `byte` from now on (written at once), or to none for null.
  void copy_to(std::uint8_t* byte) {
    copy_ = byte;
    if (byte != nullptr) *byte = set_;
  }
  explicit operator bool() const { return set_ != 0; }
  bool has_value() const { return set_ != 0; }
  RunStatus operator*() const {
    TAVIK_ASSERT(set_ != 0, "a kernel status is read once set");
    return status_;
  }
  friend bool operator==(const RunEnd& end, RunStatus status) {
    return end.set_ != 0 && end.status_ == status;
  }

 private:
  RunStatus status_ = RunStatus::Finished;
  std::uint8_t set_ = 0;
  std::uint8_t* copy_ = nullptr;
};

struct StepResult {
  RunStatus status = RunStatus::Finished;
  std::uint32_t exit_status = 0;
  friend bool operator==(const StepResult&, const StepResult&) = default;
};

// The outcome of one process entry.
enum class ProcessOutcome : std::uint8_t { Returned = 0, Suspended = 1, Stopped = 2, Failed = 4 };

// One leaf of a signal.
struct SignalState {
  Time event_time = NO_TIME;
  std::uint64_t event_delta = 0;
  Time active_time = NO_TIME;
  std::uint64_t active_delta = 0;
  std::uint64_t value = 0;       // the effective value
  std::uint64_t last_value = 0;  // the value before the last event
  std::uint32_t watch = 0;       // 1 + index of the dynamic watcher list, 0 for none
  // The entries of the signal's static watcher list in the module's table, so that a wake finds them with
  // the signal: [watchers_begin, watchers_end).
  std::uint32_t watchers_begin = 0;
  std::uint32_t watchers_end = 0;
  std::uint8_t flags = 0;

  static constexpr std::uint8_t DRIVING_FORCED = 1;
  static constexpr std::uint8_t EFFECTIVE_FORCED = 2;
  static constexpr std::uint8_t FORCE_SCHEDULED = 4;
  // Some process has the signal in a static watcher list.
  static constexpr std::uint8_t STATICALLY_WATCHED = 8;
  // A floating-point leaf, whose 0.0 and -0.0 are one value.
  static constexpr std::uint8_t REAL = 16;
  // Some entry of the signal's static watcher list has a wake guard.
  static constexpr std::uint8_t GUARDED_WATCHERS = 32;
  // Statically watched with no guard, every process of its list waking into the kernel's ready list.
  static constexpr std::uint8_t READY_WATCHERS = 64;

  // Whether the value going from `old` to `next` is an event: in line in every maturing loop.
  [[gnu::always_inline]] bool changes(std::uint64_t old, std::uint64_t next) const {
    return old != next && ((flags & REAL) == 0 || ((old | next) << 1) != 0);
  }
};

// A record of 64 bytes, so that a signal index scales by a shift.
static_assert(sizeof(SignalState) == 64);

struct alignas(64) ScalarDriver {
  std::uint64_t value = 0;
  std::uint64_t next_value = 0;
  Time next_time = -1;  // -1 when nothing is pending
  signals::TransactionQueue* queue = nullptr;
  std::uint64_t matured = NEVER;
  bool next_null = false;  // the next transaction is a null transaction
  bool null = false;       // disconnected by a null transaction: no source of its signal's resolution
  bool elidable = false;   // a zero-delay assignment of the current value only drops what is pending
  // Elidable, connected and with nothing pending, kept so by every change of the driver: a zero-delay
  // assignment of the current value changes nothing but the forced delta cycle.
  bool quiet = false;
  // Where a matured value goes, taken from the driver's descriptor: the index of its direct signal (with
  // TARGET_DIRECT and TARGET_OBSERVED when the signal's activity is observed), or of the net it feeds. In the
  // record, so that maturing reads no table beside it.
  std::uint32_t target = 0;
  // With TARGET_PLAIN_SIGNAL, its signal's static watcher range (fixed for the run, as the signal's is), so
  // that a plain transaction reaches the watchers with no load of the signal's record before them.
  std::uint32_t watchers_begin = 0;
  std::uint32_t watchers_end = 0;

  static constexpr std::uint32_t TARGET_DIRECT = 1u << 31;
  static constexpr std::uint32_t TARGET_OBSERVED = 1u << 30;
  // Only while the driver takes its next transaction plainly into a plain signal: TARGET_PLAIN_SIGNAL, no
  // null transaction pending or taken, nothing in its queue and no dynamic watcher of its signal. Set at the
  // start and by the release of a watcher list that leaves it so (see refresh_plain), cleared by every change
  // that makes it otherwise.
  static constexpr std::uint32_t TARGET_PLAIN = 1u << 28;
  // The one direct driver of a signal that is not real and has no guarded static watcher: fixed for the run.
  static constexpr std::uint32_t TARGET_PLAIN_SIGNAL = 1u << 27;
  static constexpr std::uint32_t TARGET_INDEX = TARGET_PLAIN_SIGNAL - 1;

  // Whether nothing but its next transaction is pending and no transaction of it is null.
  bool plain_state() const { return !next_null && !null && (queue == nullptr || queue->empty()); }
  // Sets TARGET_PLAIN as the driver's state and its signal among `signals` say.
  void refresh_plain(const SignalState* signals) {
    const bool plain =
        (target & TARGET_PLAIN_SIGNAL) != 0 && plain_state() && signals[target & TARGET_INDEX].watch == 0;
    target = plain ? target | TARGET_PLAIN : target & ~TARGET_PLAIN;
  }
};

// A record of 64 bytes on a line of its own, so that a driver index scales by a shift.
static_assert(sizeof(ScalarDriver) == 64 && alignof(ScalarDriver) == 64);

struct ForceEntry {
  std::optional<std::uint64_t> driving_force;
  bool driving_release = false;
  std::optional<std::uint64_t> effective_force;
  bool effective_release = false;
  // Set while the signal stands in the force list, so repeated forces in one cycle list it once.
  bool listed = false;
};

struct NetStamp {
  std::uint64_t queued = NEVER;
  std::uint64_t changed = NEVER;
};

// One signal of a process's dynamic sensitivity, with its place in the signal's watcher list while that
// list lives (the list's generation changes when it is released).
struct Sensed {
  std::uint32_t signal_id = 0;
  std::uint32_t list = 0;
  std::uint32_t generation = 0;
  std::uint32_t position = 0;
};

// An entry of a signal's dynamic watcher list: the process and the slot of its sensitivity that holds it.
struct Watcher {
  std::uint32_t process_id = 0;
  std::uint32_t slot = 0;
};

struct ProcessWait {
  Time timeout = NO_TIME;  // read only while armed
  std::vector<Sensed> sensitivity;
  std::uint32_t sensed = 0;  // sensitivity's size, as native code reads it (kept by add and remove_watchers)
  // The ready list that a wake lists the process in: the kernel's ready, postponed or update list.
  IdList<std::uint32_t>* ready_list = nullptr;
  // Side by side, so that a wake clears both in one store.
  std::uint32_t wait_id = 0;  // 0 when not waiting
  std::uint32_t timeout_armed = 0;
};

// A static watcher as the wake-up of a list without guards walks it: its process's wait record, found once
// when the kernel is made, the wait it watches at, and the process's ID to list.
struct StaticWatcher {
  ProcessWait* wait = nullptr;
  std::uint32_t wait_id = 0;
  std::uint32_t process_id = 0;
};

// A run of a guarded static watcher list whose entries share one guard (0 for none): [its first entry, end),
// and whether every process of it wakes into the kernel's ready list.
struct GuardRun {
  std::uint32_t guard_id = 0;
  std::uint32_t end = 0;
  bool ready = false;
};

struct ReportSettings {
  bool stop_enabled = true;
  std::uint8_t threshold = 3;  // failure
  bool ieee_asserts = true;
};

class Kernel;

// A call of a conversion or resolution function by the signal update, with no current process: the
// arguments are rows x columns source words (one row per source, one column per leaf); the callee writes
// one word per result element.
struct FunctionCall {
  std::uint32_t function_id = 0;
  std::uint32_t scope_id = 0;
  std::span<const std::uint64_t> arguments;
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
  std::span<std::uint64_t> results;
};

// What runs the code of processes and functions: the interpreter (with native code), or test processes.
// Called through plain function pointers, once per process entry and per function call.
struct Executor {
  // Enters or resumes a process in the process context that the kernel has set (runtime::api).
  ProcessOutcome (*enter_process)(void* self, Kernel& kernel, std::uint32_t process_id) = nullptr;
  // Runs a function for the signal update; false when it failed (its error is already raised).
  bool (*call_function)(void* self, Kernel& kernel, const FunctionCall& call) = nullptr;
  void* self = nullptr;
  // Runs a ready list as the kernel would through the entries one by one, in one call; null for those.
  void (*run_listed)(void* self, Kernel& kernel, IdList<std::uint32_t>& list) = nullptr;
};

// Whether a kernel leaves the module's leaf and driver tables as they are, or frees each once it is copied
// (the module then makes no other kernel).
enum class KernelInputs : std::uint8_t { Kept = 0, Released = 1 };

class Kernel {
 public:
  // Every process starts in the ready list, or the postponed ready list, in process-table order.
  Kernel(std::shared_ptr<module::Module> module, Executor executor, KernelInputs inputs = KernelInputs::Kept);
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;
  ~Kernel();

  // Next-time result: no time while there is none, which no current time equals.
  bool has_next_time = false;
  Time next_time = NO_TIME;

  std::vector<std::uint32_t> force_list;
  std::vector<ScalarDriver> drivers;
  std::vector<SignalState> signals;
  std::vector<std::uint64_t> driving;    // one driving value per signal leaf
  std::vector<std::uint32_t> leaf_nets;  // the net ID of each signal leaf

  std::vector<std::vector<Watcher>> watcher_pool;
  std::vector<std::uint32_t> watcher_generation;  // per pool list, bumped when a wake or release empties it
  std::vector<std::uint32_t> watcher_free;

  std::vector<std::uint64_t> composite_activity;
  std::vector<NetStamp> net_stamps;
  // Per net, the leaves of one driver each that lead its tape (signals/one_driver_leaves.h); empty when no
  // net has any.
  std::vector<std::uint32_t> one_driver_leaves;

  std::vector<std::uint32_t> nets_to_update;
  // With room for every signal leaf: a leaf is listed at most once between two wake-ups.
  IdList<std::uint32_t> signals_with_event;

  std::vector<ProcessWait> waits;
  IdList<std::uint32_t> ready;
  IdList<std::uint32_t> postponed_ready;
  IdList<std::uint32_t> update_ready;  // the processes that run in the signal update (ProcessRecord)

  reports::ReportBuffer reports;

  RunEnd status;
  std::uint32_t exit_status = 0;

  WakeList driver_wakes;
  WakeList process_wakes;

  std::shared_ptr<module::Module> module;
  Executor executor;

  // Per driver, how many drivers from it on are direct with the same observed flag and feed consecutive
  // signals (0 for a driver of a net): a run of zero-delay transactions within that span matures in one
  // loop over the drivers.
  std::vector<std::uint32_t> direct_spans;
  // Per signal, 1 + the index of its driver with TARGET_PLAIN_SIGNAL, 0 for none.
  std::vector<std::uint32_t> plain_driver;
  std::unordered_map<std::uint32_t, ForceEntry> forces;

  Time now = 0;
  std::uint64_t delta = 0;
  std::uint64_t cycle = 0;
  // The time a step that stopped at its deadline reached: the deadline.
  Time reached = 0;

  std::unique_ptr<observer::EventBuffer> attached;
  // Nonzero once the run is asked to stop (a held SIGINT or SIGTERM): polled within the code of processes,
  // while the cycles test RARE_STOP, which the same request sets. A word that stays 0 while no one can ask.
  static const std::atomic<int> NO_STOP_REQUEST;
  const std::atomic<int>* stop_request = &NO_STOP_REQUEST;
  ReportSettings settings;
  std::uint8_t phase = 0;
  bool delta_forced = false;
  // The work that most cycles have none of, a bit each, so that such a cycle tests them all at once: set
  // where the work comes, cleared where it goes. Atomic, as a signal handler sets RARE_STOP: every change
  // is an atomic or/and of its own bits, and a read is a plain load.
  std::atomic<std::uint8_t> rare{0};
  static_assert(std::atomic<std::uint8_t>::is_always_lock_free, "a signal handler may change the rare work");
  static constexpr std::uint8_t RARE_FORCES = 1;    // the force list has entries
  static constexpr std::uint8_t RARE_OBSERVER = 2;  // an observer is attached
  static constexpr std::uint8_t RARE_GUARDS = 4;    // some process runs in the signal update
  // The report buffer lists something to flush (kept by the buffer): work between cycles, not in one.
  static constexpr std::uint8_t RARE_REPORTS = 8;
  // The run is asked to stop between cycles (set with the stop request word, never cleared by the kernel).
  static constexpr std::uint8_t RARE_STOP = 16;
  // The timeout delta list has entries (a wait that times out now): set with its first entry, cleared as the
  // list is emptied, so that the usual cycle tests it with the rest.
  static constexpr std::uint8_t RARE_DELTA_TIMEOUTS = 32;
  static constexpr std::uint8_t RARE_CYCLE_WORK = RARE_FORCES | RARE_OBSERVER | RARE_GUARDS;

  // Scratch words of function arguments and results, reused between calls.
  std::vector<std::uint64_t> call_arguments;
  std::vector<std::uint64_t> call_results;
  // The leaf runs of composite signal operations on read-only layouts, made at their first use.
  std::unique_ptr<interpreter::LeafRunCache> leaf_runs;

  // While the ready list of a step's cycles runs: the step's bound on the time of a cycle that runs, and
  // whether the loop over the list may go on to the next cycle itself (processes::run_next_cycle).
  std::uint64_t cycle_bound = 0;
  bool chaining = false;
  // The module's static watcher entries with the same indices, each with its process's wait record: the
  // wait records are made once, with the kernel, and never move.
  std::vector<StaticWatcher> static_watchers;
  // With the same indices, on the lists of signals with GUARDED_WATCHERS: at the first entry of each run of
  // entries with one guard, that guard and the run's end, so that a guard that fails skips its run whole.
  std::vector<GuardRun> guard_runs;

  std::uint8_t rare_work() const { return rare.load(std::memory_order_relaxed); }
  void set_rare(std::uint8_t bits) { rare.fetch_or(bits, std::memory_order_relaxed); }
  void clear_rare(std::uint8_t bits) {
    rare.fetch_and(static_cast<std::uint8_t>(~bits), std::memory_order_relaxed);
  }

  // Sets the status to Finished or Stopped with the exit status.
  void end(RunStatus end_status, std::uint32_t end_exit_status) {
    status = end_status;
    exit_status = end_exit_status;
  }
  bool has_event(const SignalState& s) const { return s.event_time == now && s.event_delta == delta; }
  bool is_active(const SignalState& s) const { return s.active_time == now && s.active_delta == delta; }
  // Sets the event of a signal whose value changed from `old`, listing it once per cycle for the wake-up
  // and the observer: the list leaves out signals that no process watches while no observer is attached.
  void set_event(std::uint32_t signal_index, std::uint64_t old) { set_event(signal_index, old, now, delta); }
  // The same with the current time and delta cycle given, as the maturing loops hold them in registers.
  void set_event(std::uint32_t signal_index, std::uint64_t old, Time at, std::uint64_t at_delta) {
    SignalState& s = signals[signal_index];
    s.last_value = old;
    if (s.event_time != at || s.event_delta != at_delta) {
      s.event_time = at;
      s.event_delta = at_delta;
      if ((s.flags & SignalState::STATICALLY_WATCHED) != 0 || s.watch != 0 || attached)
        signals_with_event.push_unchecked(::runtime::module::id_of(signal_index));
    }
  }
  void set_active(SignalState& s) { set_active(s, now, delta); }
  static void set_active(SignalState& s, Time at, std::uint64_t at_delta) {
    s.active_time = at;
    s.active_delta = at_delta;
  }
};

// Replaces any attached observer.
void set_event_buffer(Kernel& kernel, std::unique_ptr<observer::EventBuffer> observer);

// One kernel step: as many cycles as fit before the deadline (taken into account when valid), an
// interrupt of the observer, a stop or the end of the run.
StepResult run_cycle(Kernel& kernel, std::optional<Time> deadline);

// The initial net update over all nets, run by the run driver before the first step.
void initial_update(Kernel& kernel);

}  // namespace runtime
