// The binding of component instances: the configuration specification of the enclosing region or, without
// one, the default binding to the entity of the component's name that the region sees; the ports of the
// bound entity then take the actuals of the component's ports of the same names.
#pragma once

#include "elaboration/walk.h"

namespace elaboration {

// `label : component_name port map (...)`, bound and elaborated as an instance, or warned about when no
// entity binds it.
Outcome elaborate_component_instance(InstanceWalk& walk, const BlockScope& scope, EntityRef statement);

// The architecture of the entity: the one of that name when one is given, else the last one analysed.
util::Result<EntityRef, ElaborationError> entity_architecture(Environment& environment, EntityRef entity,
                                                              names::Identifier architecture);

// The error of finding what an instance binds, located at the instance when it has no location of its own.
ElaborationError located_at_instance(Environment& environment, EntityRef statement, std::uint32_t scope,
                                     ElaborationError error);

}  // namespace elaboration
