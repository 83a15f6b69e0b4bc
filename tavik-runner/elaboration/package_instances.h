// Package instantiations: the generics of the instance from its generic map, the design's substitution
// taking the uninstantiated package and its body to the instance, then the declarations of the instance and
// of the uninstantiated package's body.
#pragma once

#include <cstdint>

#include "elaboration/objects.h"

namespace elaboration {

// Elaborates the package instance that a PackageInstantiationDeclaration made, in the scope; `owner` numbers
// its objects as for `elaborate_declaration`. A further instance of a generic package with a body or with
// constant generics is elaborated from copies of its own.
Done elaborate_package_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                                EntityRef owner);

}  // namespace elaboration
