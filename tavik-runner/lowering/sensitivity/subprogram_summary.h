// What a subprogram body reads and calls, for the sensitivity of the processes that call it.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

struct SubprogramSummary {
  std::vector<EntityRef> statement_reads;    // names read by the statements, signal parameters dropped
  std::vector<EntityRef> declaration_reads;  // names read by the declarative items, signal parameters dropped
  std::vector<EntityRef> called;             // subprograms called by the statements, then by the items
};

// The summary of a SubprogramBody. A body that does not resolve, is an Error node or is of another kind,
// and a statement that statement_reads cannot read, give their errors.
util::Result<SubprogramSummary, environment::NodeError> subprogram_summary(environment::NodeStore& store,
                                                                           EntityRef body);

}  // namespace lowering::sensitivity
