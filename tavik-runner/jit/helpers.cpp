// The JIT's helpers of the helper table.
#include "jit/helpers.h"

#include "runtime/interpreter/scalar_built_ins.h"
#include "util/fatal.h"

namespace jit::helpers {

namespace {

using P = mir::Predefined2sTo1s;

constexpr P OPERATIONS[BINARY_POSITIONS] = {
    P::IntegerMinimum,    P::IntegerMaximum,   P::PhysicalMinimum,      P::PhysicalMaximum,
    P::EnumMinimum,       P::EnumMaximum,      P::FloatingPlus,         P::FloatingMinus,
    P::FloatingMul,       P::FloatingEquality, P::FloatingInequality,   P::FloatingLess,
    P::FloatingLessEqual, P::FloatingGreater,  P::FloatingGreaterEqual, P::FloatingMinimum,
    P::FloatingMaximum};

}  // namespace

std::optional<std::uint32_t> helper_position(mir::Predefined2sTo1s operation) {
  for (std::uint32_t position = 0; position < BINARY_POSITIONS; ++position)
    if (OPERATIONS[position] == operation) return position;
  return std::nullopt;
}

std::uint64_t binary_by_position(std::uint32_t position, std::uint64_t left, std::uint64_t right) {
  TAVIK_ASSERT(position < BINARY_POSITIONS, "native code passes a binary operation of slot 9");
  return runtime::interpreter::built_in::evaluate_binary(OPERATIONS[position], left, right);
}

}  // namespace jit::helpers
