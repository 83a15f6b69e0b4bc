// Design-entity instances: a bound entity and architecture elaborated as a new instance below the statement
// that instantiates them, and the design entity of every instance, the root's included.
#pragma once

#include <vector>

#include "elaboration/generics.h"
#include "elaboration/package_signals.h"
#include "elaboration/ports.h"
#include "elaboration/walk.h"

namespace elaboration {

// A design entity bound to an instance: the entity, its architecture, the block configuration of that
// architecture (or none), and the actual of each of the entity's ports and generics.
struct BoundEntity {
  EntityRef entity;
  EntityRef architecture;
  EntityRef block_configuration;
  std::vector<PortActual> ports;
  std::vector<GenericActual> generics;
  std::vector<PackageSignal> package_signals;  // entered in the instance's tables as it elaborates
};

// `label : entity work.e(a) ...` and `label : configuration work.c ...`.
Outcome elaborate_entity_instance(InstanceWalk& walk, const BlockScope& parent, EntityRef statement);

// Elaborates the bound design entity as a new instance named by the statement's label, below the parent,
// unless that would nest instances deeper than the run allows.
Outcome elaborate_bound_instance(InstanceWalk& walk, const BlockScope& parent, EntityRef statement,
                                 const BoundEntity& bound);

// The declarations of the entity and of the architecture, then their statements, in the scopes of the
// instance that the two block scopes describe.
Outcome elaborate_design_entity(InstanceWalk& walk, const BlockScope& entity_scope,
                                const BlockScope& architecture_scope, EntityRef entity,
                                EntityRef architecture);

// The name of a design unit or statement as the instance names show it.
std::string designator_text(Environment& environment, EntityRef node);

}  // namespace elaboration
