// A quick fold of the integer expressions that generate indexes and generic actuals are mostly written as:
// literals, names of generics, generate parameters and constants, and the predefined integer operators over
// them (`i * W + j`, `(k * 7) mod 11 - 5`, `2 ** n`).
#pragma once

#include <cstdint>
#include <optional>

#include <boost/unordered/unordered_flat_map.hpp>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/node_store.h"

namespace elaboration::function0 {

// What the fold reads of the caller's instance.
class IntegerReads {
 public:
  // The value of an integer generic or generate parameter in the instance; none where it is not known so.
  virtual std::optional<std::int64_t> generic(ast_core::EntityRef object) = 0;
  // The value that analysis folds for an expression of an integer type, such as a constant's name or an
  // attribute of a constrained subtype; none where it folds none.
  virtual std::optional<std::int64_t> folded(ast_core::EntityRef expression) = 0;

 protected:
  ~IntegerReads() = default;
};

// By operator node, the code of the predefined operation on integers that it calls, or none for any other
// operation (a user's function, one on reals or physical values); valid while no generic substitution could
// change what a node denotes.
using IntegerOperations =
    boost::unordered_flat_map<ast_core::EntityRef, std::optional<std::uint8_t>, environment::EntityRefHash>;

// The value of an expression of an integer type when every part of it is one of the shapes above, every
// operator is the predefined one of an integer type and every value met is within the 32-bit range, so that
// the full static evaluation would give the same; none otherwise, for the caller to take that evaluation.
std::optional<std::int64_t> fold_integer(environment::NodeStore& store, IntegerReads& reads,
                                         IntegerOperations& operations, ast_core::EntityRef expression);

}  // namespace elaboration::function0
