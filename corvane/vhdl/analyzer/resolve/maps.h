// Association lists of generic and port maps matched to their formals: by position and by name, with the
// reports of mixed, duplicate, misplaced and missing associations.
#pragma once

#include <cstdint>
#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::resolve::maps {

enum class MapKind : std::uint8_t {
  Generic = 0,
  Port = 1,
  BindingGeneric = 2,
  BindingPort = 3,
};

// Matches the elements of one association list (AssociationElement or Error nodes of the current unit)
// to the formals (interface declarations in declaration order): every element's formal is recorded, its
// actual's names are bound, and what is wrong with the list is reported. Unassociated formals are
// reported at the first line of `owner` for instance and block maps.
void resolve_map(Context& context, NodeId owner, std::span<const NodeId> elements,
                 std::span<const EntityRef> formals, MapKind kind);

}  // namespace vhdl_analyzer::resolve::maps
