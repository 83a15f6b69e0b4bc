// Homographs: two declarations of one designator that cannot both be visible in one region.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

bool is_overloadable(const Context& context, EntityRef entity);
// Not the same entity, and either one is not overloadable or both have the same type profile.
bool are_homographs(const Context& context, EntityRef a, EntityRef b);

}  // namespace vhdl_analyzer
