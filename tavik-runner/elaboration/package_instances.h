// Package instantiations: the generics of the instance from its generic map, the design's substitution
// taking the uninstantiated package and its body to the instance, then the declarations of the instance and
// of the uninstantiated package's body.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/objects.h"

namespace elaboration {

// Elaborates the package instance that a PackageInstantiationDeclaration made, in the scope; `owner` numbers
// its objects as for `elaborate_declaration`. A further instance of a generic package with a body or with
// constant generics is elaborated from copies of its own.
// The package body that an instance of the uninstantiated package runs unless it has copies of its own;
// none without one.
EntityRef uninstantiated_body(environment::NodeStore& store, EntityRef uninstantiated);

// The regions holding the code of an elaborated package instance: the package declarations and the package
// body that its generics, subprograms and objects lie in.
std::vector<EntityRef> package_instance_regions(Environment& environment, EntityRef instantiation);

Done elaborate_package_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                                EntityRef owner);

}  // namespace elaboration
