// Binding indications: the design entity an entity aspect names, the maps associated with its interface,
// the default association of a binding without maps, and the classification of a binding for comparison.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/resolve/maps.h"

namespace vhdl_analyzer::configurations {

// The design entity a binding indication or a primary binding denotes.
struct BoundEntity {
  enum class State : std::uint8_t { Entity = 0, Erroneous = 1, None = 2 };
  State state = State::None;
  EntityRef entity;  // the entity declaration, or the Error node when erroneous
};

// What a binding indication's entity aspect names.
struct BindingTarget {
  enum class Kind : std::int8_t {
    NoEntityAspect = -1,
    EntityArchitecture = 0,          // architecture written as a basic identifier
    EntityExtendedArchitecture = 1,  // architecture written as an extended identifier
    Entity = 2,
    Configuration = 3,
    Open = 4,
    None = 5,
  };
  Kind kind = Kind::None;
  names::Identifier architecture;
  EntityRef ref;  // the entity (kinds 0 to 2) or the configuration declaration (kind 3)

  friend bool operator==(const BindingTarget& a, const BindingTarget& b);
};

// The entity a binding target designates: its entity, the entity a configuration configures; else none.
EntityRef binding_entity(Context& context, const BindingTarget& target);

// Analyses a binding indication (or Error node) of a configuration specification or component
// configuration for the component. The primary binding is replaced by the indication's own entity
// aspect when it has one. `incremental` leaves out the default association check.
BoundEntity binding_indication(Context& context, NodeId binding, bool component_erroneous,
                               EntityRef component, BoundEntity& primary, bool incremental);

// For an instance of the component, given its map records: the subprograms visible at the instance that the
// `is <>` defaults of the default entity's generic subprograms may take, where no generic of the component
// has their names, as a binding indication without a generic map finds them. None when no entity binds the
// component by default. The entity does not become a dependency: the default binding is made when the
// design is elaborated, which takes the candidates by name and profile.
std::vector<EntityRef> default_binding_box_candidates(Context& context, NodeId instance, EntityRef component,
                                                      std::span<const resolve::maps::MapRecord> records);

// The classification of an analysed binding indication of any loaded unit; loads the units it names.
BindingTarget binding_target(Context& context, EntityRef binding);

// Binds the names of verification unit binding indications where they denote one declaration.
void verification_unit_names(Context& context, std::span<const NodeId> names);

}  // namespace vhdl_analyzer::configurations
