// The read set of sequential statements: the expressions whose evaluation reads names.
#pragma once

#include <span>
#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

// The expressions, waveform elements and discrete ranges that the statements read, in the order found,
// duplicates kept: assignment targets contribute their inner reads only, case and selection choices nothing,
// resolved procedure calls their read actuals and unresolved ones the call as a whole; nested statement
// lists are read where they stand. A statement (or alternative) that does not resolve or is an Error node
// ends the walk with its error.
util::Result<std::vector<EntityRef>, environment::NodeError> statement_reads(
    environment::NodeStore& store, std::span<const EntityRef> statements);

}  // namespace lowering::sensitivity
