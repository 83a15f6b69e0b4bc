// The JIT's debug events and the call graph's statistics, written to the runner's structured log.
#pragma once

#include "jit/events.h"
#include "mir/call_graph/native.h"

namespace jit {

// Writes every event at level debug under its own target; lives as long as the process, so compile threads
// that outlive a run may still report to it.
EventSink& log_events();

// The call graph's statistics events, at level debug under `tavik_runner::mir::call_graph`.
class CallGraphLog : public mir::call_graph::StatisticsSink {
 public:
  bool enabled() const override;
  void emit(std::string_view message,
            std::span<const std::pair<std::string_view, std::uint64_t>> fields) override;
};

}  // namespace jit
