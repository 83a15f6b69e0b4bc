// Block configurations and the component configurations among their items: the block a specification
// names, the declarations it makes visible, blocks and instances configured twice, and the bindings of
// the instances checked against their primary bindings.
#pragma once

#include <vector>

#include "vhdl/analyzer/configurations/binding_indication.h"
#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

// What the caller asks a block configuration to configure.
struct BlockTarget {
  enum class Variant : std::uint8_t {
    TopLevel,  // an architecture of the configured entity `ref`
    Nested,    // a block, generate statement or generate alternative inside the block `ref`
    Bound,     // an architecture of the entity `ref` that component instances are bound to by `bindings`
  };
  Variant variant = Variant::TopLevel;
  bool erroneous = false;
  EntityRef ref;
  std::vector<BindingTarget> bindings;
};

struct BlockConfigurationResult {
  // -2: takes no part in duplicate detection; -1: the whole target block.
  std::int32_t selector = -2;
  EntityRef target;
  bool erroneous = true;
};

// Analyses a BlockConfiguration (or Error) node of the current unit against the target.
BlockConfigurationResult block_configuration(Context& context, NodeId node, const BlockTarget& target);

}  // namespace vhdl_analyzer::configurations
