// Parts of subprogram bodies and the test for packages that stand for an instance.
#pragma once

#include <vector>

#include "lowering/environment/node_store.h"

namespace environment {

struct SubprogramBodyParts {
  std::vector<EntityRef> declarations;
  std::vector<EntityRef> statements;
};

// The declarative items and the statements of a SubprogramBody; any other node is an error.
util::Result<SubprogramBodyParts, NodeError> subprogram_body_parts(NodeStore& store, EntityRef body);

// Whether a package stands for an instance: a package instantiation, the copy an instantiation made of its
// package, or a package declaration with a generic map.
bool is_instance_package(NodeStore& store, EntityRef package);

}  // namespace environment
