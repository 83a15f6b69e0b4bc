// Index ranges that fold over an instance's generics, remembered by range node and by the answers that its
// evaluation got for the generics it asked for: the instances of the same generic values fold it once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "lowering/environment/generic_substitution.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace lowering::values {

// The generics that the first evaluation of a range asked for, in order, and the bounds (none where they do
// not fold) for each sequence of their answers, three words per generic: whether it had a value and of what
// kind, the value's position and its payload.
struct FoldedBoundsEntry {
  std::vector<ast_core::EntityRef> asked;
  boost::unordered_flat_map<std::vector<std::uint64_t>, std::optional<vhdl_analyzer::RangeBounds>,
                            boost::hash<std::vector<std::uint64_t>>>
      bounds;
};

struct FoldedBoundsMemo {
  boost::unordered_flat_map<ast_core::EntityRef, FoldedBoundsEntry, environment::EntityRefHash> ranges;
  // The answers of a lookup, kept to reuse their storage.
  std::vector<std::uint64_t> answers;
};

// range_node_bounds of a range node as substituted, over the generic values of the evaluator's instance; its
// targets are those of environment::substitute.
std::optional<vhdl_analyzer::RangeBounds> folded_range_bounds(FoldedBoundsMemo& memo,
                                                              ast_core::EntityRef range,
                                                              vhdl_analyzer::Evaluator& evaluator);

}  // namespace lowering::values
