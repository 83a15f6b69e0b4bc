#include "vhdl/analyzer/associations/instance_maps.h"

namespace vhdl_analyzer::associations {

using resolve::maps::MapKind;
using resolve::maps::MapRecord;

std::vector<MapRecord> resolve_instance_maps(Context& context, NodeId owner,
                                             std::span<const EntityRef> generics,
                                             std::span<const EntityRef> ports,
                                             std::span<const NodeId> generic_map,
                                             std::span<const NodeId> port_map) {
  std::vector<MapRecord> records =
      resolve::maps::resolve_map(context, owner, generic_map, generics, MapKind::Generic);
  resolve::maps::resolve_map(context, owner, port_map, ports, MapKind::Port, records);
  return records;
}

void resolve_block_maps(Context& context, NodeId block) {
  const auto& header = context.current().node(block).get<vhdl_ast::BlockStatement>();
  std::vector<NodeId> generic_map(header.generic_map.begin(), header.generic_map.end());
  std::vector<NodeId> port_map(header.port_map.begin(), header.port_map.end());
  std::vector<EntityRef> generics;
  std::vector<EntityRef> ports;
  for (NodeId generic : header.generics) generics.push_back(context.here(generic));
  for (NodeId port : header.ports) ports.push_back(context.here(port));
  // A header without a map aspect leaves its formals to their defaults, so the formals that need an actual
  // are reported there too. The actuals belong to the enclosing scope: `port map (clk => clk)` names the
  // outer `clk`, not the port.
  DeclarativeRegion own = context.regions().take_innermost();
  std::vector<MapRecord> records;
  if (!generic_map.empty() || !generics.empty())
    records = resolve::maps::resolve_map(context, block, generic_map, generics, MapKind::Generic);
  if (!port_map.empty() || !ports.empty())
    resolve::maps::resolve_map(context, block, port_map, ports, MapKind::Port, records);
  // Elaboration binds the generic subprograms, their box defaults included, from the kept pairs.
  resolve::maps::keep_subprogram_actuals(context, block, records, {});
  context.regions().restore(std::move(own));
}

}  // namespace vhdl_analyzer::associations
