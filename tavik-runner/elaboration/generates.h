// Generate statements: the bodies that a for, if or case generate statement selects, each elaborated as an
// instance of its own below the enclosing one, with the generate parameter as a constant of its scope.
#pragma once

#include <string>
#include <vector>

#include "elaboration/walk.h"
#include "vhdl/analyzer/static_value.h"

namespace elaboration {

// Elaborates the bodies of a for, if or case generate statement.
Outcome elaborate_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement);

// The text of an enumeration literal in the index of a generate instance name.
std::string literal_text(const vhdl_analyzer::TextDesignator& literal);

// The literals of the enumeration type of a for generate statement's parameter, in position order; none for
// a parameter of another type and for other statements.
std::vector<vhdl_analyzer::TextDesignator> generate_literals(Environment& environment, EntityRef statement);

}  // namespace elaboration
