// Where a named entity sits for 'PATH_NAME and 'INSTANCE_NAME: the nearest enclosing region whose names
// come from elsewhere (an elaborated region of the hierarchy, a library package, a protected type body) and
// the path text from that region down to the entity.
#pragma once

#include <optional>
#include <string>

#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/internal_error.h"

namespace lowering::expressions {

using ast_core::EntityRef;
using environment::NodeStore;

struct RegionPath {
  enum class Kind : std::uint8_t { Hierarchy, Package, ProtectedBody };
  // The path elements below the region, outermost first, each followed by ':' except a last one that is
  // no region: "p:v" for a variable v of process p.
  std::string suffix;
  Kind kind = Kind::Hierarchy;
  // Hierarchy: the entity declaration or generate statement body whose elaborated regions hold the names;
  // ProtectedBody: the protected type body.
  EntityRef region;
  // Package: ":lib:pkg:".
  std::string prefix;
};

// The package instantiation declaring each package instance, by the regions holding the instance's code.
using PackageInstanceHomes = environment::GenericSubstitution;

// Whether the copies an instance makes of a generic package and its body stand where the instance is
// declared (`AtInstance`), or keep the path of the generic package (`AsWritten`).
enum class InstanceCopies { AtInstance, AsWritten };

// None when the entity lies in no region (it is not part of a design unit's tree). With `homes`, the
// generics and the body of a generic package that an instance runs in place stand where the instance is
// declared.
Internal<std::optional<RegionPath>> region_path(NodeStore& store, EntityRef entity,
                                                const PackageInstanceHomes* homes = nullptr,
                                                InstanceCopies copies = InstanceCopies::AtInstance);

}  // namespace lowering::expressions
