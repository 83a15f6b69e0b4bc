// Generate statements: the bodies that a for, if or case generate statement selects, each elaborated as an
// instance of its own below the enclosing one, with the generate parameter as a constant of its scope.
#pragma once

#include "elaboration/walk.h"

namespace elaboration {

// Elaborates the bodies of a for, if or case generate statement.
Outcome elaborate_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement);

}  // namespace elaboration
