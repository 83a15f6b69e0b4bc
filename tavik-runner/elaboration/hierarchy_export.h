// The export of the elaborated design's hierarchy, built once after the design passes.
#pragma once

#include <string_view>

#include "elaboration/environment.h"
#include "elaboration/exported_hierarchy.h"

namespace elaboration {

// The root instance's module (design entities, their nested instances, blocks, generate bodies and the
// package instances declared in them), then a module per library package that declares signals, each with
// the signals declared in it whose type can be described, numbered depth first from 1.
ExportedHierarchy export_hierarchy(Environment& environment);

// The name of an instance within its parent: "u1" for ":top:u1:" under ":top:", "g(3)" for ":top:g(3):".
std::string_view instance_local_name(std::string_view path_name, std::string_view parent_path_name);

}  // namespace elaboration
