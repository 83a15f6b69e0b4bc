// Analyses of names and ranges for the statement lowering and the elaboration: the longest static prefix of
// a name, the names an expression reads, whether a name's indexes call a user subprogram, and whether one
// static range lies within another.
#pragma once

#include <string>
#include <vector>

#include "lowering/environment/node_store.h"

namespace lowering::expressions {

using ast_core::EntityRef;
using environment::NodeStore;

// The longest prefix of the name that is a static name (the name itself when it is one).
EntityRef longest_static_prefix(NodeStore& store, EntityRef name);

// Appends, each once, the names of objects that the expression reads, and for each the names read by the
// index expressions and slice ranges along its prefix chain.
void collect_read_names(NodeStore& store, EntityRef expression, std::vector<EntityRef>& list);
std::vector<EntityRef> collect_read_names_of(NodeStore& store, const std::vector<EntityRef>& expressions);

// Whether evaluating the index expressions and slice ranges along the name's prefix chain calls a
// user-defined subprogram.
bool name_calls_subprogram(NodeStore& store, EntityRef name);

// Whether both subtypes have static ranges, the first is not null and lies within the second.
bool static_range_within(NodeStore& store, EntityRef inner, EntityRef outer);

// The name of a variable declaration; empty for any other node.
std::string variable_name_text(NodeStore& store, EntityRef node);

}  // namespace lowering::expressions
