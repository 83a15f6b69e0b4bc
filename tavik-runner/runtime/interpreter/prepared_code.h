// The dispatch loops' form of a function's code, made once per function: the encoded words with each
// instruction's opcode replaced by the handler that runs it, so that dispatch needs no range check and the
// frequent kinds whose locals and constants were checked here run without per-access checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "mir/code/code.h"
#include "mir/opcode.h"

namespace runtime::module {
struct FunctionEntry;
class Module;
struct ScopeTables;
}  // namespace runtime::module

namespace runtime::interpreter {

// Handler numbers after the 95 opcodes. An instruction keeps its opcode as handler number unless it is one of
// the checked forms below.
enum class PreparedHandler : std::uint16_t {
  // A header whose opcode is none of the 95.
  BadOpcode = mir::OPCODE_COUNT,
  // An instruction whose length is 0 or runs past the end of the code.
  Overrun,
  // The trap after the code that branch and resume targets starting no instruction lead to.
  BadTarget,
  // The checked forms: every operand and local lies in the frame or the pool, the length is the head size.
  CopyScalar,
  AddIntegers,  // CallPredefined2sTo1s of IntegerPlus
  AddLocals,    // the same of two locals
  AddConstant,  // the same of a local and a constant, whose word holds its place below the code
  Binary,       // CallPredefined2sTo1s of any other operation
  // CallPredefined2sTo1sChecked of the integer and physical operations, without the operation's switch: an
  // overflow or a zero divisor takes the instruction's own handler, which reports it.
  CheckedPlus,
  CheckedMinus,
  CheckedMul,
  CheckedDiv,
  CheckedMod,
  CheckedRem,
  // CallPredefined2sTo1s of the four floating operations, which follow one another in math bodies.
  FloatingPlus,
  FloatingMinus,
  FloatingMul,
  FloatingDiv,
  Unary,         // CallPredefined1sTo1s
  BranchLess,    // BranchOn2s of IntegerLess, not negated
  LessLocals,    // the same of two locals
  LessConstant,  // the same of a local and a constant, whose word holds its place below the code
  // BranchOn2s of integer equality, negated or not: the test at the end of every for loop.
  BranchEqual,
  // BranchOn2s of the four floating relations, negated or not.
  BranchFloatingLess,
  BranchFloatingLessEqual,
  BranchFloatingGreater,
  BranchFloatingGreaterEqual,
  BranchOnBinary,  // BranchOn2s of any other operation
  BranchOnUnary,   // BranchOn1s
  Branch,
  // CallIeee of "+" or "-" of a vector and an integer into a vector: three argument operands, two result
  // locals and a result area in the frame.
  IeeeIntegerSum,
  // CallIeee of a two-vector logic operator into a vector: four argument operands, the same result locals and
  // area.
  IeeeLogicVectors,
  // CheckSubtype of a constant floating or discrete subtype on the read-only heap: its low and high bound,
  // read once, lie in two words added to the pool, whose first the subtype word holds as its signed index.
  CheckFloatingRange,
  CheckDiscreteRange,
  // The same followed by the CopyScalar of the checked value into a local, an assignment, run as one: the
  // copy keeps its own words and handler for the branches to it.
  CheckFloatingRangeAndCopy,
  CheckDiscreteRangeAndCopy,
  IndexLookupScalar,
  // ConstantLookup of a global constant set before the preparation: the addresses of its value and layout lie
  // in two words added to the pool, whose first the ID word holds as its signed index.
  SetConstant,
  // The same followed by the IndexLookupScalar of its results, run as one: four more pool words hold the
  // array's low and high bound, its left bound and the signed step from left to right. The index lookup keeps
  // its own words and handler for the branches to it.
  SetConstantElement,
  // A Jump to its own start or before it.
  JumpBack,
  // A Call whose operands lie in the pool or the frame and whose result locals in the frame, its length the
  // one its counts give: its site word holds the signed index of a pool word that points at its CallSite.
  Call,
  Count,
};

inline constexpr std::uint16_t prepared_number(PreparedHandler handler) {
  return static_cast<std::uint16_t>(handler);
}

// What a Call of prepared code found at its last run: the callee's entry and prepared words, which stay valid
// while the function table keeps `generation` (0, none yet). The call's own site word is kept here.
struct CallSite {
  std::uint64_t generation = 0;
  const module::FunctionEntry* callee = nullptr;
  const std::uint32_t* code = nullptr;
  // The low half of the callee operand that the entry was found for.
  std::uint32_t callee_word = 0xFFFFFFFFu;
  std::uint32_t site = 0;
};

struct PreparedCode {
  PreparedCode() = default;
  // Moved only: `words` points into the code's buffer.
  PreparedCode(PreparedCode&&) = default;
  PreparedCode& operator=(PreparedCode&&) = default;
  PreparedCode(const PreparedCode&) = delete;
  PreparedCode& operator=(const PreparedCode&) = delete;

  // The constant pool and the words, with two words after the code: an Invalid, so that running off the end
  // stops, and the BadTarget trap.
  mir::Code code;
  // The first word of `code`.
  const std::uint32_t* words = nullptr;
  // Whether an instruction starts at each word of the original code.
  std::vector<bool> starts;
  // Whether every instruction is well formed and of a kind whose fields were all found in the frame or the
  // pool (proven_fields.h): the process loop then runs the code without testing locals, constants or lengths.
  bool proven = false;
  // The sites of the checked Calls, which their pool words point at; written as the calls run.
  std::unique_ptr<CallSite[]> call_sites;
};

// Prepares `code` for a frame of `locals` slots. `read_only` is the module's read-only heap, whose scalar
// layout records named by constants of the code are read here; empty, no record is. `globals` are the
// module's global tables, whose set constants the code's lookups take here; none, no lookup does.
PreparedCode prepare_code(const mir::Code& code, std::uint32_t locals,
                          std::span<const std::byte> read_only = {},
                          const module::ScopeTables* globals = nullptr);

// The prepared code of the function `function_id`, made at its first use. The entry is written then, so a
// module's functions are run by one thread at a time (elaboration, then the kernel's thread).
const PreparedCode& prepared_code(module::Module& module, std::uint32_t function_id);

}  // namespace runtime::interpreter
