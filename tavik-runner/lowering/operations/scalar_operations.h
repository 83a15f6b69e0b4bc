// Which instruction a predefined operation on scalar operands becomes: a pure function of the operation's
// intrinsic and the classes of its operands.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "lowering/layouts/type_environment.h"
#include "mir/enums.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::operations {

using layouts::ScalarClass;
using vhdl_tokenizer::Intrinsic;

// An operand's scalar class (none for a composite) and the intrinsic marker of its base type.
struct OperandDescriptor {
  std::optional<ScalarClass> scalar_class;
  std::uint8_t marker = vhdl_tokenizer::NO_INTRINSIC;
};

enum class OperationClass : std::uint8_t {
  Identity = 0,          // unary `+`, `??` of BIT: the first operand
  Not = 1,               // `not` of BOOLEAN (operation 0) or BIT (1)
  ShortCircuit = 2,      // and, or, nand, nor (operation 0 to 3); flag 1 for BIT
  Unary = 3,             // a Predefined1sTo1s operation
  Binary = 4,            // a Predefined2sTo1s operation
  Edge = 5,              // RISING_EDGE / FALLING_EDGE of BOOLEAN (operation 0) or BIT (1); flag 1 rising
  MatchingOrdering = 6,  // ?<, ?<=, ?>, ?>= of STD_ULOGIC; the Predefined2sTo1s matching comparison
  Now = 7,
};

struct ScalarDescriptor {
  OperationClass operation_class = OperationClass::Identity;
  std::uint8_t operation = 0;
  std::uint8_t flag = 0;
  friend bool operator==(const ScalarDescriptor&, const ScalarDescriptor&) = default;
};

// The comparison, MINIMUM or MAXIMUM of a scalar class; none for other intrinsics.
std::optional<mir::Predefined2sTo1s> relational_operation(Intrinsic intrinsic, ScalarClass scalar_class);
// The scalar form of a predefined operation on the operands; none when it has none.
std::optional<ScalarDescriptor> scalar_operation(Intrinsic intrinsic,
                                                 std::span<const OperandDescriptor> operands);

// The binary operations that always take the checked form: integer and physical divisions, remainders and
// exponentiation, which can divide by zero.
bool is_always_checked(mir::Predefined2sTo1s operation);
// The operations whose checked form reports an overflow.
bool can_overflow(mir::Predefined2sTo1s operation);
bool can_overflow(mir::Predefined1sTo1s operation);

}  // namespace lowering::operations
