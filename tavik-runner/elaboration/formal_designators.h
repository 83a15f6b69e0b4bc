// The formal designators of individual associations: the elements of a port that each one names, and the
// bounds that an unconstrained array port takes from them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "elaboration/environment.h"
#include "elaboration/port_leaves.h"

namespace elaboration {

// What a formal designator is read against: the port's own declaration, or the component port that the
// entity's port is bound to, whose elements are the port's elements in order; and the value layout that
// the designator indexes.
struct FormalRoot {
  EntityRef declaration;  // the declaration that the designator's prefix names
  design::SignalObjectId object = 0;
  std::uint64_t layout = 0;  // the value layout of `declaration`'s elements
};

// The elements of the port that the formal designator `name` covers, an element, a slice or a field at any
// depth of `root.declaration`, with the value layout of the part. Indexes and bounds are computed in `scope`.
util::Result<NamedLeaves, ElaborationError> formal_part_leaves(Environment& environment, std::uint32_t scope,
                                                               EntityRef name, const FormalRoot& root);

// The bounds that the actual of the sub-association `part` gives the part of an unconstrained subtype
// `subtype` that it names as a whole: the value layout of that subtype with the actual's bounds.
using PartBounds =
    std::function<util::Result<std::uint64_t, ElaborationError>(std::size_t part, EntityRef subtype)>;

// The value layout of the unconstrained subtype `subtype` of the port `root` associated in parts: at each
// array level the index range that the designators span, in the direction of the array's index subtype, and
// the bounds of the actuals of the parts of unconstrained subtypes named as a whole. The designators are
// read in `scope`, the subtype's constraints in `layout_scope` (the instance whose generics they read).
util::Result<std::uint64_t, ElaborationError> individual_layout(Environment& environment, std::uint32_t scope,
                                                                std::uint32_t layout_scope, EntityRef root,
                                                                EntityRef subtype,
                                                                std::span<const EntityRef> designators,
                                                                const PartBounds& bounds);

}  // namespace elaboration
