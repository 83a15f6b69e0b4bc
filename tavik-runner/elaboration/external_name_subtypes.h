// The checks of an external name's subtype against the object that its pathname denotes: the same base
// type; for a scalar the same bounds and direction; for a composite a matching element for each element.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration::external_names {

// Whether the declaration is a generate parameter whose range is not a subtype name, so that its subtype
// has no name: an external name of it is checked against its type and its value.
bool anonymous_parameter(environment::NodeStore& store, EntityRef declaration);

// The layout of the external name `node`'s subtype `subtype` in its scope; none for an unconstrained
// composite subtype, whose object keeps its own bounds.
util::Result<std::optional<std::uint64_t>, ElaborationError> name_layout(Environment& environment,
                                                                         EntityRef node, std::uint32_t scope,
                                                                         EntityRef subtype);

// The base type of the object `declaration`'s subtype as the current substitution gives it, when that
// maps it to another: a type of a formal generic package stands for its actual's type while the instance
// elaborates. None otherwise.
EntityRef substituted_base(Environment& environment, EntityRef declaration);

// The external name `node` with subtype indication `subtype`, standing in `scope`, against its object
// `declaration` of the region with index `region` (`ExternalNames::NO_REGION` for an object of a package),
// whose value layout is `object_layout` (0 when not known: a static scalar subtype of the object stands for
// it, else the base type alone is checked). The result is the layout through which the name views a
// composite object when its subtype gives index ranges of its own, else 0.
util::Result<std::uint64_t, ElaborationError> check_subtype(Environment& environment, EntityRef node,
                                                            std::uint32_t scope, EntityRef subtype,
                                                            EntityRef declaration, std::uint32_t region,
                                                            std::uint64_t object_layout);

}  // namespace elaboration::external_names
