// Package instantiations: the generics of the instance from its generic map, the design's substitution
// taking the uninstantiated package and its body to the instance, then the declarations of the instance and
// of the uninstantiated package's body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "elaboration/objects.h"

namespace elaboration {

// What a package instance is made of: a PackageInstantiationDeclaration, or an InterfacePackageDeclaration
// whose own generic map (a list or `default`) determines it, which stands for that instance when its
// design entity gets no actual for it.
struct InstantiationParts {
  EntityRef reference;  // the uninstantiated package
  ast_core::NodeId instance;
  vhdl_ast::NodeList generic_map;
  // The (formal, actual) pairs that analysis chose for the generic subprograms left without an element.
  std::span<const vhdl_ast::RefPair> pairs;
};

// None for other nodes and for an interface package of `<>`, which only an actual determines.
std::optional<InstantiationParts> instantiation_parts(environment::NodeStore& store, EntityRef node);

// The package body that an instance of the uninstantiated package runs unless it has copies of its own;
// none without one.
EntityRef uninstantiated_body(environment::NodeStore& store, EntityRef uninstantiated);

// The regions holding the code of an elaborated package instance: the package declarations and the package
// body that its generics, subprograms and objects lie in.
std::vector<EntityRef> package_instance_regions(Environment& environment, EntityRef instantiation);

// Elaborates the package instance that the node of `instantiation_parts` made, in the scope; `owner`
// numbers its objects as for `elaborate_declaration`. A further instance of a generic package with a body
// or with constant generics is elaborated from copies of its own.
Done elaborate_package_instance(Environment& environment, EntityRef instantiation, std::uint32_t scope,
                                EntityRef owner);

// Prepares the package instances declared in a subprogram body, in the methods of a protected type body
// (the item is its type declaration) or in the body that analysis copied for an instance of a generic
// subprogram, and in the subprograms nested in them, which each call elaborates:
// the actuals of their generic types, subprograms and packages, their copies and the code that the
// subprogram's frame runs for their generics and declarations. Other items have none. An instance that
// cannot be prepared keeps its error for the calls to report.
void prepare_frame_instances(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner);

// Prepares, ahead of the declaration, the package instances of a protected type body (the type declaration
// holding it) that lies outside subprograms, for an object made before elaboration reaches the body: a
// shared variable of a package whose type's body is in the package body.
void prepare_protected_body_instances(Environment& environment, EntityRef body, std::uint32_t scope);

}  // namespace elaboration
