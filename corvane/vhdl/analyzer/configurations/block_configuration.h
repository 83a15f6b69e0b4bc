// Block configurations and the component configurations among their items: the block a specification
// names, the declarations it makes visible, blocks and instances configured twice, and the bindings of
// the instances checked against their primary bindings.
#pragma once

#include <vector>

#include "vhdl/analyzer/configurations/binding_indication.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/static_value.h"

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
  // -2: takes no part in duplicate detection; -1: the whole target block; 0 to 3: the scalar kind of the
  // index or range of a for generate specification.
  std::int32_t selector = -2;
  // The index (low = high), or the range's left and right bounds as written.
  ScalarValue low;
  ScalarValue high;
  bool descending = false;
  EntityRef target;
  bool erroneous = true;
};

// Whether two block configurations of one target configure a part of it twice.
bool configurations_overlap(const BlockConfigurationResult& a, const BlockConfigurationResult& b);

// Analyses a BlockConfiguration (or Error) node of the current unit against the target.
BlockConfigurationResult block_configuration(Context& context, NodeId node, const BlockTarget& target);

}  // namespace vhdl_analyzer::configurations
