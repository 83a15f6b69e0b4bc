// Values of constant generics: from an actual of a generic map, from a `NAME=VALUE` assignment of the run
// (the root only), or from the generic's default; stored in the instance's constant table, where the code
// of the instance reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "elaboration/function0/composite_values.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/objects.h"

namespace elaboration {

// The actual of one constant generic.
struct GenericActual {
  enum class Kind : std::uint8_t {
    Open,        // the generic's default
    Expression,  // `expression`, read in the scope `scope` (the instance that holds the generic map)
    Text,        // `text`, a value set from the command line
    Parts,       // `parts`, each a part of the formal with its expression, read in `scope`
  };
  Kind kind = Kind::Open;
  EntityRef expression;
  std::uint32_t scope = 0;
  std::string_view text;
  // The generic that the names of the parts denote (the component's for a local generic).
  EntityRef formal;
  std::vector<function0::NamedPart> parts;
  // The values of the component's generics, which an actual of a binding indication may read.
  std::vector<function0::KnownValue> locals;
};

// Gives a constant generic of the design entity `owner` its value in the instance `scope`: the actual
// checked against the generic's subtype, or the default. An actual of a generic map is read in its own scope
// knowing the values of the instance's generics elaborated before (`known`). Answers the value as code
// binds it. Generic types, subprograms and packages and generics of access, file and protected types are
// refused as not yet supported; no actual and no default is `generic "<name>" has no value`.
util::Result<function0::KnownValue, ElaborationError> elaborate_generic(
    Environment& environment, EntityRef generic, EntityRef owner, std::uint32_t scope,
    const GenericActual& actual, std::span<const function0::KnownValue> known);

// The value of a component's local generic from its actual expression, read in the actual's scope and
// checked against the generic's subtype, which may read the local generics before it (`known`); the
// instance keeps no constant of it.
util::Result<function0::KnownValue, ElaborationError> local_generic_value(
    Environment& environment, EntityRef generic, const GenericActual& actual,
    std::span<const function0::KnownValue> known);

// Gives every generic of the root entity its value: the last of the run's `NAME=VALUE` assignments that
// names it, else its default; then refuses the first assignment that names no generic.
Done bind_root_generics(Environment& environment, EntityRef entity, std::uint32_t scope,
                        std::span<const std::string> assignments);

}  // namespace elaboration
