// Homographs: two declarations of one designator that cannot both be visible in one region.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

bool is_overloadable(const Context& context, EntityRef entity);
// Not the same entity, and either one is not overloadable or both have the same type profile.
bool are_homographs(const Context& context, EntityRef a, EntityRef b);

struct TypeProfile;

// What the homograph test reads of a declaration, gathered once for comparisons against many others.
struct HomographFacts {
  EntityRef ref;
  EntityRef target;  // the entity denoted, through aliases
  bool overloadable = false;
  const TypeProfile* profile = nullptr;  // read on first need
};
HomographFacts homograph_facts(const Context& context, EntityRef entity);
bool are_homographs(const Context& context, HomographFacts& a, HomographFacts& b);

}  // namespace vhdl_analyzer
