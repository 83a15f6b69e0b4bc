// The pass table, the step language of pipelines and its interpreter, and the run-wide debugging settings.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mir/optimize/changes.h"
#include "mir/optimize/function.h"

namespace optimize::pipeline {

inline constexpr std::uint8_t ALWAYS = 255;

struct Pass {
  std::string_view name;
  Changes (*run)(OptFunction&);
  std::uint8_t phases;
  // Index of the switch that gates the pass, or ALWAYS.
  std::uint8_t switch_index;
  mutable std::atomic<std::uint64_t> runs{0};
  mutable std::atomic<std::uint64_t> changed{0};
  mutable std::atomic<std::uint64_t> nanos{0};
};

enum class PassId : std::uint8_t {
  BuildCfg,
  FoldConstantBranches,
  RemoveResets,
  ThreadJumps,
  RemoveUnreachable,
  MergeBlocks,
  ApplyBinding,
  Propagate,
  Cse,
  Dce,
  Licm,
  CompactFrame,
  Layout,
  Fuse,
  InsertHeads,
};
inline constexpr std::size_t PASS_COUNT = 15;

// The fifteen passes in canonical order.
std::span<const Pass> passes();
const Pass& pass(PassId id);

struct Step {
  enum class Kind : std::uint8_t { Pass, Seq, IfMask, IfPredicate, Repeat, Hook };
  Kind kind = Kind::Seq;
  PassId pass = PassId::BuildCfg;
  Changes mask;
  bool (*predicate)(const OptFunction&) = nullptr;
  std::uint32_t max_rounds = 0;
  std::uint64_t (*measure)(const OptFunction&) = nullptr;
  void (*hook)(OptFunction&) = nullptr;
  std::span<const Step> children;
};

bool pipeline_options_set(const OptFunction& function);
bool pipeline_has_loop_or_wait(const OptFunction& function);

extern const std::span<const Step> CFG_CLEANUP;
extern const std::span<const Step> CLEANUP;
extern const std::span<const Step> MAIN;
extern const std::span<const Step> FUNCTION_0;
extern const std::span<const Step> STANDARD;
extern const std::span<const Step> SPECIALIZE;
extern const std::span<const Step> FINISH;
extern const std::span<const Step> FINISH_FUNCTION_0;

struct DebugSettings {
  std::optional<std::uint64_t> bisect_limit;
  std::vector<std::string> print_after;
  bool verify_each = false;
  bool statistics = false;
  bool function_0_always = false;
};

// Runs the steps over the function with the installed debugging settings.
Changes run(std::span<const Step> steps, OptFunction& function);
// Runs the steps with the given settings (none: no debugging option in use).
Changes run_with(std::span<const Step> steps, OptFunction& function, const DebugSettings* settings);

// Reads TAVIK_FUNCTION_0_PASSES, TAVIK_PRINT_AFTER and the log filter.
DebugSettings configure(std::optional<std::uint64_t> bisect_limit, bool verify_each);
// Warns about unknown print-after names, then installs the settings.
void check_print_after(DebugSettings settings);
// The first call installs the settings for the process; later calls keep the first ones.
void set_debugging(DebugSettings settings);
const DebugSettings* installed_settings();
// For tests, which share one process: puts `settings` (null: none) in place of the installed settings and
// answers those, so that a test can start from none and put back what it found. Settings are never freed.
const DebugSettings* exchange_debugging(const DebugSettings* settings);

// The process-wide counter of optional-pass executions, shared with the design pipeline.
std::atomic<std::uint64_t>& bisect_counter();
bool bisect_allows(std::atomic<std::uint64_t>& counter, std::uint64_t limit, std::string_view description);

// Sends the function's text after a pass (stderr by default).
using PrintSink = void (*)(std::string_view text);
void set_print_sink(PrintSink sink);

// The function text of print-after: the graph in block form, a numbered listing in flat form.
std::string function_listing(const OptFunction& function);

}  // namespace optimize::pipeline

namespace optimize {

// Emits the bisection summary and the statistics events of the given passes.
void pass_statistics(std::span<const pipeline::Pass> passes);

}  // namespace optimize
