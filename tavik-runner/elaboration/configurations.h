// Configuration declarations and the block configurations they nest: the design entity a configuration
// names and the block configurations of blocks and generate statements.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"
#include "runtime/module/run_errors.h"
#include "util/result.h"

namespace elaboration {

using ast_core::EntityRef;
using runtime::module::ElaborationError;

// The entity that a configuration declaration configures, the architecture its block configuration names,
// and that block configuration.
struct ConfiguredEntity {
  EntityRef entity;
  EntityRef architecture;
  EntityRef block_configuration;
};

util::Result<ConfiguredEntity, ElaborationError> configuration_unit(environment::NodeStore& store,
                                                                    EntityRef configuration);

// A block configuration nested in another one, for a block statement or generate statement, with what its
// block specification adds to the label.
struct NestedConfiguration {
  enum class Kind : std::uint8_t { Label, Index, Range, Alternative };
  EntityRef configuration;
  Kind kind = Kind::Label;
  EntityRef part;  // the index expression, the range or the alternative's body
};

// The block configurations nested in the given one (none: nothing) whose label names the statement.
std::vector<NestedConfiguration> nested_configurations(environment::NodeStore& store,
                                                       EntityRef block_configuration, EntityRef statement);

}  // namespace elaboration
