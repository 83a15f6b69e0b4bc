// 'PATH_NAME and 'INSTANCE_NAME of a library package: ":<library>:<package>:".
#pragma once

#include <optional>
#include <string>

#include "lowering/environment/node_store.h"

namespace lowering::expressions {

// The path of the library package that the prefix names (a generic package by its own name, also in the
// body of an instance); none for other prefixes.
std::optional<std::string> package_path_name(environment::NodeStore& store, ast_core::EntityRef prefix);

}  // namespace lowering::expressions
