// The root of the design: the entity and architecture that the run names, or the one entity of the work
// library that no architecture of the library instantiates.
#pragma once

#include "ast-core/names.h"
#include "lowering/environment/node_store.h"
#include "run_options/names.h"
#include "runtime/module/run_errors.h"
#include "util/result.h"

namespace elaboration {

using ast_core::EntityRef;
using ast_core::LibraryId;
using runtime::module::ElaborationError;

struct TopUnit {
  EntityRef entity;
  EntityRef architecture;
  EntityRef block_configuration;  // of a configuration named as the top; none otherwise
};

// The top that the run names as `[library.]entity[(architecture)]` or `[library.]configuration`.
util::Result<TopUnit, ElaborationError> find_top(environment::NodeStore& store, LibraryId work,
                                                 names::Identifier work_name,
                                                 const run_options::names::TopName& top);

// The one entity of the work library that no architecture of it instantiates; "no top unit found" when
// there is none or more than one.
util::Result<TopUnit, ElaborationError> search_top(environment::NodeStore& store, LibraryId work);

}  // namespace elaboration
