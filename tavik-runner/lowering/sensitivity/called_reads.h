// The names that the subprograms called by a process with the sensitivity list `all` read.
#pragma once

#include <span>
#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// The names read by the bodies of the subprograms that the nodes call, followed through the calls those
// bodies make, signal parameters dropped. Only bodies in `unit` (the design unit of the process) are read:
// analysis refuses calls from such a process of subprograms elsewhere that read signals. A body that
// `subprogram_summary` cannot read gives its error.
util::Result<std::vector<EntityRef>, environment::NodeError> called_reads(environment::NodeStore& store,
                                                                          ast_core::UnitId unit,
                                                                          std::span<const EntityRef> nodes);

}  // namespace lowering::sensitivity
