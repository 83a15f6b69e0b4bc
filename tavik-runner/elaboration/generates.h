// Generate statements: the bodies that a for, if or case generate statement selects, each elaborated as an
// instance of its own below the enclosing one, with the generate parameter as a constant of its scope.
#pragma once

#include <string>

#include "elaboration/walk.h"
#include "vhdl/analyzer/static_value.h"

namespace elaboration {

// Elaborates the bodies of a for, if or case generate statement.
Outcome elaborate_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement);

// The text of an enumeration literal in the index of a generate instance name.
std::string literal_text(const vhdl_analyzer::TextDesignator& literal);

}  // namespace elaboration
