// The module's compiler: compiles a unit (a function with its callees, a process or a region), installs the
// pieces under one lock and keeps the compile statistics.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jit/blocks.h"
#include "jit/compile/driver_stubs.h"
#include "jit/compile/pool.h"
#include "jit/entry.h"
#include "jit/install/arena.h"
#include "jit/translate/translator.h"

namespace runtime::module {
class Module;
}

namespace jit {

class JitState;

// Native code runs from the instruction caches: a design of many distinct processes, each entered once a
// cycle, whose code outgrows the second-level cache (1 MiB a core on the machines measured) misses them on
// nearly every activation, and its native processes then run slower than interpreted ones (10 000 distinct
// counter processes of 0.6 KiB each: 280 ns an activation native, 175 ns interpreted, on a loaded machine
// where 1 000 of them take 130 ns native and 180 ns interpreted). The interpreter's code and data and the
// design's share that cache: with 10 000 counters of 0.5 KiB in mode on, 1 MiB of them native ran 3 to 6%
// slower than half as much. A process that tiers up while suspended inside its function runs its code from
// the frame the interpreter left, at the cost of that frame's entry on every activation: 512 KiB of such
// counters executed 230 fewer instructions an activation natively, but missed the first-level instruction
// cache 4 times more each (75 million more misses over 2 x 10^8 activations, 1.9 x 10^7 of them native),
// and ran slower than with none native. So in mode on the processes that tier up after this much code is
// installed stay interpreted (five of the RTL benches install 70 to 170 KiB); the hottest processes reach the
// threshold first and are compiled. Only the processes' own code counts: the functions they call are shared
// by every caller, and a test bench's process with procedures and string functions brings in half of this
// budget, which left a UART's register and FIFO processes interpreted.
inline constexpr std::uint64_t PROCESS_CODE_BUDGET = std::uint64_t{1} << 18;

// A transaction of a driver with nothing pending, in line, takes about 115 bytes of a process's code, more
// than half of a small one; a call of the shared stub takes 30 and runs 11 instructions more. Many distinct
// processes share the instruction caches, and each activation of theirs misses on nearly every line of its
// hot code: with 1 000 such processes in mode eager, the stubs took 37% fewer first-level misses and 5% less
// time for 5% more instructions. The RTL benches, of 3 to 15 processes of 24 to 170 KiB, ran no faster with
// them, on up to 1% more instructions. So the processes and regions installed after this many call the
// stubs.
inline constexpr std::uint64_t DRIVER_STUB_UNITS = 64;

struct CompileStatistics {
  std::atomic<std::uint64_t> jobs{0}, functions{0}, regions{0}, processes{0}, rejected{0}, failed{0},
      bytes{0}, process_bytes{0}, micros{0};
};

// A function's decoded code and what its translation needs to know of all of it.
struct DecodedCode {
  blocks::DecodedFunction decoded;
  translate::FunctionFacts facts;
};

class JitCompiler {
 public:
  explicit JitCompiler(EventSink* sink, std::uint64_t arena_size = install::ARENA_SIZE)
      : events(sink), install{install::CodeArena(arena_size), {}} {}

  // The pool, created on first use with `threads` threads; null when it cannot be created.
  compile::CompilePool* pool(std::uint32_t threads);
  compile::CompilePool* existing_pool() const { return pool_created_ ? pool_.get() : nullptr; }

  // The decoded code of a function whose region is compiled. The last one decoded is kept for the next
  // region of the same function: a long process has a region after each of its waits, and working through
  // all its code for each would make compiling its regions quadratic in its length.
  std::shared_ptr<const DecodedCode> decoded_for_region(const runtime::module::Module& module,
                                                        std::uint32_t function_id);

  // The installed driver stub of `shape`, the stubs being built and installed on first use; 0 when they
  // cannot be (process code then keeps its own copy of the transaction).
  std::uint64_t driver_stub(compile::DriverStub shape);

  EventSink* events;
  // Installed bytes of process code past which mode on leaves further processes interpreted (see
  // PROCESS_CODE_BUDGET).
  std::uint64_t process_code_budget = PROCESS_CODE_BUDGET;
  // Installed processes and regions past which native code calls the driver stubs (see DRIVER_STUB_UNITS).
  std::uint64_t driver_stub_units = DRIVER_STUB_UNITS;
  std::mutex install_lock;
  install::InstallState install;  // guarded by the install lock
  CompileStatistics statistics;

 private:
  std::once_flag pool_once_;
  std::unique_ptr<compile::CompilePool> pool_;
  bool pool_created_ = false;
  std::mutex decoded_lock_;
  std::optional<std::uint32_t> decoded_id_;     // guarded by the decoded lock
  std::shared_ptr<const DecodedCode> decoded_;  // guarded by the decoded lock
  std::once_flag stubs_once_;
  std::uint64_t stubs_[compile::DRIVER_STUBS] = {};
};

namespace compile {

struct FunctionPieces {
  std::uint32_t function_id = 0;
  install::CompiledCode body;
  install::CompiledCode wrapper;
};

struct Batch {
  std::vector<FunctionPieces> functions;
  std::uint64_t failed = 0;
};

struct OwnPiece {
  CompileKey key;
  install::CompiledCode code;
  std::string name;
};

struct InstallResult {
  std::uint64_t functions = 0, regions = 0, processes = 0, failed = 0, bytes = 0, process_bytes = 0;
};

// Creates the compiler; null (with the event "no JIT compiler") when the host cannot run native code.
std::unique_ptr<JitCompiler> create_compiler(JitState& state);
// Builds and installs the native loop over ready lists at index `k` of the state's list loops; 0 (with the
// event "no native list loop") when it cannot.
std::uint64_t install_list_loop(JitCompiler& compiler, JitState& state, std::size_t k);

// Compiles the queued unit and installs it; answers the entry's state when it was not queued (no work).
std::optional<EntryState> compile_region(JitCompiler& compiler, runtime::module::Module& module,
                                         CompileKey key);
// compile_region with a broken invariant of the translator contained: the unit is marked failed.
void compile_on_this_thread(JitCompiler& compiler, runtime::module::Module& module, CompileKey key);
// What a pool thread does with a job.
void run_job(CompileJob& job);

Batch compile_functions(JitCompiler& compiler, runtime::module::Module& module,
                        std::span<const std::uint32_t> roots);
bool callee_failed(const runtime::module::Module& module, std::uint32_t function_id);
// The function IDs that the function's code calls by constant.
std::vector<std::uint32_t> callees_of(const runtime::module::Module& module, std::uint32_t function_id);
InstallResult install_entries(JitCompiler& compiler, runtime::module::Module& module,
                              std::uint32_t function_id, Batch batch, std::optional<OwnPiece> own);

// The names of the pieces in the perf map.
std::string piece_name(std::uint32_t function_id, std::string_view suffix);

void report_statistics(const JitState& state, const JitCompiler& compiler);

}  // namespace compile
}  // namespace jit
