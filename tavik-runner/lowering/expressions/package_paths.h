// 'PATH_NAME and 'INSTANCE_NAME of a library package: ":<library>:<package>:".
#pragma once

#include <optional>
#include <string>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/node_store.h"

namespace lowering::expressions {

// The path of the library package that the prefix names; none for other prefixes and for a generic package
// named inside itself while an instance runs it in place (`homes`): there the name is the instance's.
std::optional<std::string> package_path_name(environment::NodeStore& store, ast_core::EntityRef prefix,
                                             const environment::GenericSubstitution& homes);

}  // namespace lowering::expressions
