// Values of expressions over an instance's generics and generate parameters, remembered by expression and by
// the values of the objects its evaluation asked for: instances with the same values skip the evaluation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "elaboration/function0/integer_fold.h"
#include "lowering/environment/generic_substitution.h"

namespace elaboration::function0 {

// The objects an evaluation of an expression asked for, and its value (none where it has no static
// value) for each sequence of their answers: two words per object, whether it had a value and the value.
struct InstanceScalarEntry {
  std::vector<ast_core::EntityRef> objects;
  boost::unordered_flat_map<std::vector<std::uint64_t>, std::optional<std::uint64_t>,
                            boost::hash<std::vector<std::uint64_t>>>
      values;
};

struct InstanceScalarMemo {
  boost::unordered_flat_map<ast_core::EntityRef, InstanceScalarEntry, environment::EntityRefHash> expressions;
  // Whether an instance holds the value of a generic or generate parameter of an integer type, by
  // declaration.
  boost::unordered_flat_map<ast_core::EntityRef, bool, environment::EntityRefHash> integer_objects;
  // Expressions, as substituted, and the scalar value analysis folds for them, none where it folds none: a
  // condition over a generic or a literal index of a formal, asked again in every instance, is not folded
  // again.
  boost::unordered_flat_map<ast_core::EntityRef, std::optional<std::uint64_t>, environment::EntityRefHash>
      folded;
  // The integer operations that quick folds met.
  IntegerOperations integer_operations;
  // The answers of a lookup in `expressions`, kept to reuse their storage.
  std::vector<std::uint64_t> answers;
};

}  // namespace elaboration::function0
