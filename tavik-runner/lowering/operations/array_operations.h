// Which predefined composite operation an implicit subprogram with an array or record parameter or result
// is, and how a call of an IEEE built-in obtains the layout of its result.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/layouts/internal_error.h"
#include "mir/ieee_builtin.h"
#include "mir/lowering_vocabulary.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::operations {

// The intrinsic of an implicit subprogram (followed through implicit aliases); none for other nodes.
std::optional<vhdl_tokenizer::Intrinsic> implicit_intrinsic(environment::NodeStore& store,
                                                            ast_core::EntityRef node);

// The type of a parameter of an implicit subprogram (followed through implicit aliases); none for other
// nodes.
ast_core::EntityRef implicit_parameter_type(environment::NodeStore& store, ast_core::EntityRef node,
                                            std::size_t index);

// The composite operation of an implicit subprogram; none when it is no implicit subprogram or has neither
// a composite parameter nor a composite result.
Internal<std::optional<mir::PredefinedOperation>> implicit_array_subprogram(environment::NodeStore& store,
                                                                            ast_core::EntityRef node);

// How a vector result's layout follows from the arguments of an IEEE built-in.
struct IeeeResultRule {
  enum class Kind : std::int8_t {
    Scalar = -1,
    SameLayoutAs = 0,
    LengthOf = 1,
    MaxLength = 2,
    SumLength = 3,
    DigitsOf = 4,
    ValueOf = 5,
  };
  Kind kind = Kind::Scalar;
  std::uint32_t first = 0;   // an argument position
  std::uint32_t second = 0;  // MaxLength, SumLength: an argument position; DigitsOf: bits per digit
  friend bool operator==(const IeeeResultRule&, const IeeeResultRule&) = default;
};
IeeeResultRule ieee_result_rule(const mir::IeeeBuiltin& builtin);

}  // namespace lowering::operations
