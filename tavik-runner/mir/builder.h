// The function builder: collects one function's instructions, optimises and encodes them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "mir/code/code.h"
#include "mir/instruction.h"
#include "mir/optimize/optimize.h"

namespace mir {

using optimize::MemoryRange;
using optimize::PassSwitches;

// The optimised function kept for process specialisation.
using RetainedFunction = optimize::OptimizedFunction;

struct FunctionDefinition {
  std::optional<std::vector<MemoryRange>> memory_ranges;
  std::unique_ptr<RetainedFunction> retained;
  Code code;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
  std::uint32_t locals = 0;
  std::uint32_t regions = 0;
  FunctionId function;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
  bool flag = false;
};

class FunctionBuilder {
 public:
  // Fresh builder storage for one function; the list comes from this thread's pool.
  static FunctionBuilder take_storage(FunctionId function, std::uint32_t parameters, std::uint32_t results);
  FunctionBuilder(FunctionBuilder&& other) noexcept = default;
  FunctionBuilder& operator=(FunctionBuilder&& other) noexcept = default;
  FunctionBuilder(const FunctionBuilder&) = delete;
  ~FunctionBuilder() { release_storage(); }

  InstructionId push(Instruction instruction);
  InstructionId next_id() const;
  void replace(InstructionId id, Instruction instruction);
  void reserve_frame_words(std::uint32_t first, std::uint32_t words, LocalIndex result);

  FunctionDefinition finish();
  FunctionDefinition finish_retaining();
  FunctionDefinition encode(optimize::OptimizedFunction optimized);
  // Gives the instruction list back to this thread's pool.
  void release_storage();

  std::vector<MemoryRange> memory_ranges;
  std::vector<Instruction> instructions;
  FunctionId function;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
  std::uint32_t locals = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
  bool context_switch = false;
  bool frame_pointer_taken = false;
  // With the frame pointer taken: the locals below this count are all that nested code reaches through it
  // (the frame's declared objects); absent, any local may be reached.
  std::optional<std::uint32_t> nested_reach;
  PassSwitches switches{};

 private:
  FunctionBuilder() = default;
  optimize::OptimizedFunction optimize();
};

// Lists pooled on the calling thread (for tests of the pool).
std::size_t pooled_lists();

}  // namespace mir
