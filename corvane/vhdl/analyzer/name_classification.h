// What a name or expression stands for as an object: a declared entity, an object designated by an
// access value, an external object, an implicit signal, a value, or something erroneous.
#pragma once

#include <cstdint>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

enum class NameCode : std::uint8_t {
  Entity = 0,
  Dereference = 1,
  ExternalObject = 2,
  ImplicitSignal = 3,
  Value = 4,
  Erroneous = 5,
};

struct NameClassification {
  NameCode code = NameCode::Erroneous;
  std::uint8_t object_class = 0;  // external objects: 0 constant, 1 signal, 2 variable, 3 file
  EntityRef entity;               // entities only
  friend bool operator==(const NameClassification&, const NameClassification&) = default;
};

// Walks from the name through indexed names, slices and record element selections to the object at the
// root; 64 steps at most.
NameClassification classify_name(const Context& context, EntityRef name);
// The entity a name was bound to, else the target of its resolution slot; none for nodes without one.
EntityRef name_entity(const Context& context, EntityRef name);
// The object behind aliases, also of indexed, sliced and record element names.
EntityRef aliased_object(const Context& context, EntityRef entity);

}  // namespace vhdl_analyzer
