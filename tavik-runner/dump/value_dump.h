// The value dump: every scalar element of every signal of the design hierarchy with its initial value, then
// per cycle in which values changed the time and the elements that took a new value; written when
// TAVIK_DUMP_VALUES names a file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dump/code_dump.h"
#include "dump/dump_file.h"
#include "runner/messages.h"
#include "runtime/observer/observer.h"

namespace runtime {
struct SignalState;
}

namespace dump {

// A signal of the hierarchy as the dump lists it: "signal <id> <count> <path>".
struct DumpSignal {
  std::uint32_t id = 0;
  std::uint32_t count = 0;
  std::string path;
};

// Appends the signals of the module and its submodules, depth first, with their dotted paths.
void collect_dump_signals(const runner_protocol::Module& module, const std::string& parent_path,
                          std::vector<DumpSignal>& out);

class ValueDump {
 public:
  // Creates the file and writes the header, the signal lines and the initial values. Signal s (from 1)
  // owns the slot ids offsets[s - 1] to offsets[s] - 1 of `slots`; `values` is the kernel's slot table.
  static util::Result<std::unique_ptr<ValueDump>, DumpError> open(
      const std::string& path, const std::vector<runner_protocol::Module>& root_modules,
      std::span<const std::uint32_t> offsets, std::span<const std::uint32_t> slots,
      std::span<const runtime::SignalState> values);
  ValueDump(const ValueDump&) = delete;
  ValueDump& operator=(const ValueDump&) = delete;

  // The lines of one cycle: the elements of the updated slots whose value differs from the last written.
  void write_changes(std::span<const std::uint32_t> updated_slots, runtime::Time now, std::uint64_t delta,
                     std::span<const runtime::SignalState> values);
  // What the kernel calls after the signal update of every cycle.
  runtime::observer::ValueSink sink() { return {changed, this}; }
  // Ends the file; the first write error, if any.
  util::Status<DumpError> finish();

 private:
  ValueDump(std::unique_ptr<DumpFile> file, std::string path)
      : file_(std::move(file)), path_(std::move(path)) {}
  static void changed(void* self, std::span<const std::uint32_t> slots, runtime::Time now,
                      std::uint64_t delta, std::span<const runtime::SignalState> values);
  void write(std::string_view text);

  std::unique_ptr<DumpFile> file_;
  std::string path_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> elements_;  // (signal id, element) per dump element
  std::vector<std::uint64_t> last_values_;
  std::vector<std::uint32_t> slot_offsets_;   // per slot index plus one
  std::vector<std::uint32_t> slot_elements_;  // dump elements grouped by slot
  std::vector<std::pair<std::uint32_t, std::uint64_t>> pending_;
  std::string line_;
  bool failed_ = false;
};

}  // namespace dump
