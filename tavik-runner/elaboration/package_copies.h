// Package instances of their own: a further instance of a generic package gets a unit of its own holding
// copies of the instance's declarations, of its constant generics and of the uninstantiated package's body,
// whose references name the copies, so every object, subprogram and cache keyed by a node sees that
// instance alone.
#pragma once

#include "elaboration/environment.h"
#include "elaboration/package_copy_records.h"

namespace elaboration {

// What one package instance is copied from: the instance that analysis made, the uninstantiated package,
// its package body (a design unit's root or a body declared beside the package; none without a body) and
// the actuals that the generic types, subprograms and packages of the uninstantiated package stand for.
struct PackageSources {
  EntityRef instance;
  EntityRef uninstantiated;
  EntityRef body;
  const environment::GenericSubstitution& actuals;
};

// Builds the unit of copies and hands it to the node store.
PackageCopy copy_package_instance(Environment& environment, const PackageSources& sources);

}  // namespace elaboration
