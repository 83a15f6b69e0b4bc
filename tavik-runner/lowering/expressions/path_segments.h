// The pieces of 'PATH_NAME and 'INSTANCE_NAME: what one region or named entity contributes to a path, the
// joined path, subprogram signatures, and the declared names of nodes for messages.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/node_store.h"

namespace lowering::expressions {

using ast_core::EntityRef;
using environment::NodeStore;

// What a node contributes to a path: no segment or one, and whether the node is itself a region (a path
// that ends at it ends with a colon).
struct PathSegment {
  std::vector<std::string> segments;
  bool region = false;
  friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// None when the node is not loaded.
std::optional<PathSegment> path_segment(NodeStore& store, EntityRef node);

// The segments joined by colons, with a colon after the last when `trailing`; a missing segment ends the
// join.
std::string join_path(std::span<const std::optional<std::string>> segments, bool trailing);

// "f[integer,bit return boolean]" of a subprogram, "p[]" of a procedure without parameters; empty for other
// nodes. `name` replaces the designator and `map` the generic types (for an instance of a subprogram).
std::string subprogram_signature(NodeStore& store, EntityRef subprogram, const std::string* name = nullptr,
                                 const environment::GenericSubstitution* map = nullptr);
// The text of a type mark (a subtype indication stands for its type mark).
std::string type_mark_text(NodeStore& store, EntityRef mark,
                           const environment::GenericSubstitution* map = nullptr);
// The designator of a declaration: identifiers in their canonical form, operators in lower case without
// quotes, character literals between apostrophes; none for kinds that declare no designator.
std::optional<std::string> designator_text(NodeStore& store, EntityRef declaration);
// The name a node declares, or its label.
std::optional<std::string> declared_name_text(NodeStore& store, EntityRef node);

}  // namespace lowering::expressions
