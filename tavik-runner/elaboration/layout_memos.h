// What elaboration finds once per node and value layout for every instance that declares a signal of them:
// the initial leaf values of composite signals that no instance changes, the resolved leaves, whether a
// subtype is scalar, whether a port's subtype gives every index range and the signal-id layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "elaboration/resolved_leaves.h"
#include "lowering/environment/generic_substitution.h"

namespace elaboration {

using NodeAndLayout = std::pair<ast_core::EntityRef, std::uint64_t>;

struct NodeAndLayoutHash {
  std::size_t operator()(const NodeAndLayout& key) const {
    return environment::EntityRefHash{}(key.first) * 0x9E3779B97F4A7C15ull ^
           std::hash<std::uint64_t>{}(key.second);
  }
};

// Entries keep their places while others are added, so that a signal may read one in place.
struct LayoutMemos {
  // By default value (none for the left bounds of the leaves) and value layout; none for a default that
  // analysis does not fold to leaves of the layout.
  std::unordered_map<NodeAndLayout, std::optional<std::vector<std::uint64_t>>, NodeAndLayoutHash>
      initial_leaves;
  // Defaults of one call over actuals that fold in the instance, by default value, value layout and actual
  // words (see computed_default_leaves); none where the trial of the value gave up.
  std::unordered_map<std::vector<std::uint64_t>, std::optional<std::vector<std::uint64_t>>,
                     boost::hash<std::vector<std::uint64_t>>>
      call_defaults;
  // By subtype and value layout (0 for a scalar signal).
  std::unordered_map<NodeAndLayout, SignalResolutions, NodeAndLayoutHash> resolutions;
  // By subtype, as found without a generic substitution (see is_scalar_subtype).
  boost::unordered_flat_map<ast_core::EntityRef, bool, environment::EntityRefHash> scalar_subtypes;
  // By value layout of a composite signal: the layout of its signal-id structure, which every signal of the
  // value layout shares.
  boost::unordered_flat_map<std::uint64_t, std::uint64_t> id_layouts;
  // By subtype, as folded without a generic substitution and without a value of the instance: the address
  // of its value layout.
  boost::unordered_flat_map<ast_core::EntityRef, std::uint64_t, environment::EntityRefHash>
      instance_free_subtypes;
  // By port subtype, as found without a generic substitution: whether its shape gives every index range.
  boost::unordered_flat_map<ast_core::EntityRef, bool, environment::EntityRefHash> ranges_given;
  // The ports whose subtype is scalar or gives every index range, as found without a generic substitution:
  // none of their instances has an unconstrained subtype.
  boost::unordered_flat_set<ast_core::EntityRef, environment::EntityRefHash> constrained_ports;
};

}  // namespace elaboration
