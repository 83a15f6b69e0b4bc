// Helpers of the optimiser's tests: short constructors for instructions, frames and functions.
#pragma once

#include <vector>

#include "mir/optimize/cfg.h"
#include "mir/optimize/function.h"
#include "mir/optimize/pipeline.h"

namespace optimize::testing {

namespace ins = mir::ins;
namespace term = mir::term;
using mir::InstructionId;
using mir::LocalIndex;
using mir::Predefined2sTo1s;
using mir::ScalarSource;

inline ScalarSource loc(std::uint32_t l) { return ScalarSource::local(LocalIndex{l}); }
inline ScalarSource imm(std::uint64_t word) { return ScalarSource::immediate(word); }
inline InstructionId to(std::uint32_t label) { return cfg::id_of_label(label); }
inline BlockId bb(std::uint32_t b) { return BlockId{b}; }

inline Instruction copy(ScalarSource source, std::uint32_t target) {
  return ins::CopyScalar{source, LocalIndex{target}};
}
inline Instruction binary(Predefined2sTo1s op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}
inline Instruction add(ScalarSource l, ScalarSource r, std::uint32_t result) {
  return binary(Predefined2sTo1s::IntegerPlus, l, r, result);
}
inline Instruction jump(std::uint32_t label) { return ins::Jump{to(label)}; }
inline Instruction branch(std::uint32_t label, ScalarSource condition, bool negated = false) {
  return ins::Branch{to(label), condition, negated};
}
inline Instruction ret() { return ins::Return{}; }
inline Instruction call(std::uint32_t result) {
  ins::Call c;
  c.function = imm(0xFFFFFFFE);
  c.results.push_back(LocalIndex{result});
  return c;
}

// A frame whose memory ranges are handed over (so liveness has a domain).
inline FrameDescription frame(std::uint32_t locals, std::uint32_t parameters = 0, std::uint32_t results = 0) {
  FrameDescription f;
  f.memory_ranges = std::vector<MemoryRange>{};
  f.locals = locals;
  f.parameters = parameters;
  f.results = results;
  f.simulation_only = true;
  return f;
}

inline PassSwitches all_on() { return PassSwitches{1, 1, 1, 1, 1, 1, 1, 1, 1}; }

// A function in block form built from a flat list.
inline OptFunction block_form(std::vector<Instruction> instructions, FrameDescription f) {
  OptFunction function;
  function.cfg = cfg::build_cfg(instructions);
  function.flat = false;
  function.frame = std::move(f);
  function.function = mir::FunctionId::from_index(1);
  function.switches = all_on();
  return function;
}

// Settings with verify-each on, for pipeline runs in tests.
inline const pipeline::DebugSettings* verify_each() {
  static const pipeline::DebugSettings settings{std::nullopt, {}, true, false, false};
  return &settings;
}

}  // namespace optimize::testing
