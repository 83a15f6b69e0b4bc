// The module's JIT part: one tier-up entry per function and per region, the run's settings and the lazily
// created compiler; the tier-up decides when a unit is compiled.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "jit/constants.h"
#include "jit/entry.h"
#include "jit/events.h"
#include "jit/variables.h"

namespace runtime::module {
class Module;
}

namespace jit {

class JitCompiler;

enum class Mode : std::uint8_t { Off = 0, On = 1, Eager = 2 };

struct Settings {
  Mode mode = Mode::On;
  std::uint32_t threshold = 1000;
  std::uint32_t threads = 1;
};

// The regions of one function: where its entries start in the region table, their number, and the call-site
// word that their native code starts with (FRAMES_LEAD_ON for a subprogram of a built-in library, else 0).
// One record, so that the interpreter finds a region with one lookup at each region it reaches.
struct FunctionRegions {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::uint32_t call_site = 0;
};

class JitState {
 public:
  JitState(std::size_t functions, std::size_t regions);
  ~JitState();
  JitState(const JitState&) = delete;
  JitState& operator=(const JitState&) = delete;

  std::vector<JitEntry> function_entries;  // by function index
  std::vector<UnitKind> unit_kinds;
  std::vector<std::uint64_t> native_call_slots;   // body address of each installed native function
  std::vector<JitEntry> region_entries;           // all regions, function by function
  std::vector<FunctionRegions> function_regions;  // by function index
  VariableTables variables;                       // read by native code: unchanged once built
  ConstantTables constants;                       // the same
  std::weak_ptr<runtime::module::Module> module;
  std::uint32_t threshold = 1000;
  std::uint32_t threads = 1;
  std::uint8_t mode = 0;
  EventSink* events = nullptr;  // debug events; none are kept without a sink
  // The native loops over ready lists, without and with the fetch ahead, then the same two that chain the
  // kernel's cycles; each is built when first asked for once the compiler exists (0 before and when it
  // could not be).
  std::atomic<std::uint64_t> list_loops[4] = {};
  // Pairs of an ID view layout and a value layout whose leaves it holds as IDs packed in walk order, in sets
  // of PACKED_VIEW_WAYS pairs by a hash of the two, the pair found last first, that native code looks up and
  // fills once a helper has checked a pair; both words 0 when free. A set that more than PACKED_VIEW_WAYS
  // pairs in use share makes each of them call the helper every time in turn, so the sets are about four
  // times more than the pairs of a large design (a 16x16 mesh of records has about 1000).
  static constexpr std::size_t PACKED_VIEW_SETS = 4096;
  static constexpr std::size_t PACKED_VIEW_WAYS = 4;
  // Zeroed by the allocator, whose fresh pages are zero already, rather than written here.
  struct FreeWords {
    void operator()(std::uint64_t* words) const { std::free(words); }
  };
  std::unique_ptr<std::uint64_t[], FreeWords> packed_views{static_cast<std::uint64_t*>(
      std::calloc(2 * PACKED_VIEW_WAYS * PACKED_VIEW_SETS, sizeof(std::uint64_t)))};

  // The compiler, created on first use; null when it cannot be created (never retried).
  JitCompiler* compiler();
  // The compiler when it was created, without creating it.
  JitCompiler* existing_compiler() const {
    return compiler_created_.load(std::memory_order_acquire) ? compiler_.get() : nullptr;
  }
  // The list loop at index `k`, built now when it is first asked for; 0 while there is no compiler.
  std::uint64_t list_loop(std::size_t k) {
    std::uint64_t code = list_loops[k].load(std::memory_order_acquire);
    return code != 0 ? code : build_list_loop(k);
  }
  // Region entry r of the function with ID `function_id`; fatal outside the tables.
  JitEntry& region_entry(std::uint32_t function_id, std::uint32_t region);
  void emit(Event event) const;

 private:
  std::uint64_t build_list_loop(std::size_t k);

  std::once_flag compiler_once_;
  std::unique_ptr<JitCompiler> compiler_;
  std::atomic<bool> compiler_created_{false};
  std::once_flag list_loop_once_[4];
};

// Creates the tables of a locked module held by `module` and stores them in its `jit` field.
void build_tables(const std::shared_ptr<runtime::module::Module>& module, Settings settings,
                  EventSink* events = nullptr);

// Counts one execution of the unit and decides its compile; true when the caller may enter the entry's
// native code now (mode eager).
bool tier_up(runtime::module::Module& module, JitEntry& entry, CompileKey key);
// The three stubs: the entry's native entry when the tier-up allows it at once, else 0.
std::uint64_t tier_up_function(runtime::module::Module& module, std::uint32_t function_id);
std::uint64_t tier_up_process(runtime::module::Module& module, std::uint32_t function_id);
std::uint64_t tier_up_region(runtime::module::Module& module, std::uint32_t function_id,
                             std::uint32_t region);

void mark_failed(JitState& state, CompileKey key);
// Moves a region entry from Queued to `to`; answers the state it had.
EntryState finish_region(JitState& state, std::uint32_t function_id, std::uint32_t region, EntryState to);

// The end-of-run statistics events. `listed_process_runs` are the runs of installed process code that the
// executor's loops over ready lists made, counted with the processes' executions; `taken_over` the
// activations that the interpreter saved and the processes' native code took over.
void report_statistics(const runtime::module::Module& module, std::uint64_t listed_process_runs,
                       std::uint64_t taken_over = 0);

}  // namespace jit
