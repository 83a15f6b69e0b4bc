// The element and slice parts of a signal name in a port map, walked once for all the instances of the name.
#pragma once

#include <vector>

#include "lowering/environment/generic_substitution.h"

namespace elaboration {

// One part of an element or slice name: its index expressions (one per dimension) or its explicit range.
struct NamePart {
  std::vector<ast_core::EntityRef> indexes;
  ast_core::EntityRef range;
};

// The parts of a name, the outermost first, and the target of the simple name they apply to; no parts when
// the name is no such chain of a simple name.
struct NameParts {
  std::vector<NamePart> parts;
  ast_core::EntityRef target;
};

}  // namespace elaboration
