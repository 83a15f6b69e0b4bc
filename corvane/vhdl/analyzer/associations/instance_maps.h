// The generic and port maps of component and entity instances and of block headers: the generic map
// first, whose generic types then stand replaced in the port map.
#pragma once

#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/resolve/maps.h"

namespace vhdl_analyzer::associations {

// Resolves both maps of an instance against the formals of what it instantiates; the generic map's
// records.
std::vector<resolve::maps::MapRecord> resolve_instance_maps(Context& context, NodeId owner,
                                                            std::span<const EntityRef> generics,
                                                            std::span<const EntityRef> ports,
                                                            std::span<const NodeId> generic_map,
                                                            std::span<const NodeId> port_map);

// Resolves the maps of a block header against the block's own generics and ports (declared already).
void resolve_block_maps(Context& context, NodeId block);

}  // namespace vhdl_analyzer::associations
