// The signal elements that a static signal name of a port map covers: a whole signal, or an element, a
// slice or a field of a composite signal at any depth, with index and slice bounds computed at elaboration.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "elaboration/environment.h"

namespace elaboration {

// A run of consecutive elements of one signal object.
struct NamedLeaves {
  design::SignalObjectId signal = 0;
  std::uint32_t first = 0;  // offset of the first covered element within the signal's elements
  std::uint32_t count = 0;
  // The covered part's value layout (a read-only heap address); with `bounds_of` given, the layout of that
  // unconstrained array subtype with the part's bounds instead. 0 when unknown.
  std::uint64_t layout = 0;
};

// The elements that `name` covers when it names a signal of `scope` or part of one; none for any other
// name. `bounds_of`, when set, is an unconstrained array subtype that takes the bounds of the named part;
// its constraints read the objects of `bounds_scope` (the formal's instance, as the generics that bound
// `slv_array(0 to n - 1)`), or of `scope` when that is 0.
util::Result<std::optional<NamedLeaves>, ElaborationError> signal_name_leaves(Environment& environment,
                                                                              std::uint32_t scope,
                                                                              EntityRef name,
                                                                              EntityRef bounds_of,
                                                                              std::uint32_t bounds_scope = 0);

// The layout of the unconstrained `bounds_of` with the bounds of `part` (the read-only heap address of a
// layout of the same structure), its constraints read in `bounds_scope`; elements that it constrains must
// have as many elements as the part's, which is checked at `at` in `scope`.
util::Result<std::uint64_t, ElaborationError> layout_with_bounds(Environment& environment,
                                                                 std::uint32_t scope,
                                                                 std::uint32_t bounds_scope,
                                                                 EntityRef bounds_of, std::uint64_t part,
                                                                 EntityRef at);

// Whether `name` names an element, slice or field (at any depth) of the object `declaration`.
bool is_part_name(Environment& environment, EntityRef name, EntityRef declaration);

// Whether the declaration is that of a signal of the environment (not an alias of one).
bool declared_signal(Environment& environment, EntityRef declaration);

// The signal of the environment that a simple or selected name (or a bound external name) denotes as a
// whole, directly or through aliases of the whole signal; none otherwise.
EntityRef whole_signal(Environment& environment, EntityRef name);

// The signal declaration of the environment whose element, slice or field (at any depth) `name` names, when
// the prefix that reaches it names the whole declaration, itself or through aliases of the whole of it;
// none otherwise.
EntityRef declared_part_root(Environment& environment, EntityRef name);

// The implicit signal such as `s'DELAYED(1 ns)` whose element, slice or field (at any depth) `name` names;
// none otherwise.
EntityRef implicit_part_root(Environment& environment, EntityRef name);

// The value layout of the part of an implicit signal that `name` names.
util::Result<std::uint64_t, ElaborationError> implicit_part_layout(Environment& environment,
                                                                   std::uint32_t scope, EntityRef name);

// Whether `name` names a signal of the environment or an element, slice or field of one.
bool names_signal(Environment& environment, EntityRef name);
// Whether `name` names an implicit signal such as `s'DELAYED(1 ns)` or an element, slice or field of one.
bool names_implicit_signal(Environment& environment, EntityRef name);

// The value layouts of the leaves that `leaves` covers, in element order; empty when they are not known.
std::vector<std::uint64_t> covered_leaf_layouts(Environment& environment, const NamedLeaves& leaves);
// As covered_leaf_layouts, into `layouts` (cleared first), which keeps its room from one call to the next.
void covered_leaf_layouts_into(Environment& environment, const NamedLeaves& leaves,
                               std::vector<std::uint64_t>& layouts);

}  // namespace elaboration
