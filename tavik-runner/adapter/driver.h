// The interactive run loop: the kernel in steps bounded by deadlines, under the commands of a client, with
// signal events and reports streamed to it through the adapter link.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "adapter/link.h"
#include "adapter/subscriptions.h"
#include "runtime/observer/observer.h"

namespace runtime {
class Kernel;
}

namespace adapter::driver {

struct LoopOptions {
  bool paused = false;
  std::optional<std::uint64_t> pause_after;
  std::optional<std::uint64_t> finish_after;
};

// Runs the kernel to the end of the run and returns its exit status. `value_sink` is the open value dump.
std::uint32_t run(runtime::Kernel& kernel, Link& link, std::vector<runner_protocol::Module> root_modules,
                  SignalMap signal_map, std::optional<runtime::observer::ValueSink> value_sink,
                  const LoopOptions& options);

}  // namespace adapter::driver
