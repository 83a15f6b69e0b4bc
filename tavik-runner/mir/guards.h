// Wake-guard analysis: symbolic execution of process code from a wait's resume point.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "mir/instruction.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/function.h"
#include "mir/optimize/liveness.h"

namespace mir::guards {

enum class NoTemplateReason : std::uint8_t { Timeout, Dynamic, Paths, CallDepth, PathLength, Loop };

// The symbolic value of one local; sub-terms are shared and immutable.
struct PathValue {
  enum class Tag : std::uint8_t {
    Constant,
    Signal,
    Property,
    ConstantRef,
    ProcessDataWord,
    Unary,
    Binary,
    Unknown
  };
  Tag tag = Tag::Unknown;
  std::uint8_t operation = 0;
  std::uint64_t word = 0;
  std::shared_ptr<const PathValue> left;
  std::shared_ptr<const PathValue> right;

  static PathValue constant(std::uint64_t word) { return {Tag::Constant, 0, word, {}, {}}; }
  static PathValue unknown() { return {}; }
  bool is(Tag t) const { return tag == t; }
  friend bool operator==(const PathValue& a, const PathValue& b);
};

struct PathLiteral {
  std::uint8_t kind = 0;  // 0 condition, 1 membership
  bool polarity = false;
  PathValue value;
  std::uint64_t subtype = 0;
  friend bool operator==(const PathLiteral&, const PathLiteral&) = default;
};

using Literals = std::vector<PathLiteral>;

// Decoded code and frame counts of a callee.
struct CalleeCode {
  std::shared_ptr<const std::vector<Instruction>> code;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
  std::uint32_t locals = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
};

// What the design pass prepares once per process and keeps across its waits.
struct AnalysisContext {
  std::vector<Instruction> code;
  std::uint32_t locals = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
  optimize::Cfg cfg;
  std::vector<BlockId> instruction_blocks;
  std::optional<optimize::liveness::LivenessDomain> domain;
  optimize::liveness::Liveness liveness;
  optimize::dominators::DominatorInfo dominators;
  optimize::defuse::DefUse definitions;
  // The decoded code of a callee, or nothing when it has no code; looked up once per function.
  std::function<std::optional<CalleeCode>(FunctionId)> callee_code;
  std::vector<std::pair<std::uint32_t, std::optional<CalleeCode>>> callee_cache;
  std::uint32_t steps = 0;
  std::vector<Literals> active;

  // Builds the analyses of the process code.
  static AnalysisContext prepare(std::vector<Instruction> code, const optimize::FrameDescription& frame);
};

using GuardResult = std::variant<std::vector<Literals>, NoTemplateReason>;

GuardResult analyze_guards(AnalysisContext& context, std::uint32_t wait, std::uint32_t resume);

PathValue unary_value(Predefined1sTo1s operation, const PathValue& value);
PathValue binary_value(Predefined2sTo1s operation, const PathValue& left, const PathValue& right);

}  // namespace mir::guards
