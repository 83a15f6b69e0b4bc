// Component specifications: the component a configuration names and the instances its label list names.
#pragma once

#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::configurations {

struct InstanceRef {
  source::file::Span span;  // of the label
  EntityRef instance;
};

struct SpecifiedInstances {
  bool erroneous = false;  // the component name denotes no component declaration
  EntityRef component;     // the component, or the Error node the name was bound to (unit 0: unsure)
  std::vector<InstanceRef> instances;  // of an explicit label list, in label order
};

// Analyses a ComponentSpecification (or Error) node of the current unit. Labels are looked up among the
// declarations and statements of the innermost region's block; `others` and `all` name no instances.
// `quiet` (the block itself is in error) leaves names that denote nothing unreported.
SpecifiedInstances component_specification(Context& context, NodeId node, EntityRef block, bool quiet);

}  // namespace vhdl_analyzer::configurations
