// The walk over the concurrent statements of the design: processes and the statements that stand for them,
// block statements, instances and generate statements, each statement part in the scope of its region.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "elaboration/environment.h"

namespace elaboration {

using Outcome = util::Result<util::Unit, ElaborationError>;

// Where in the hierarchy a statement part stands.
struct BlockScope {
  std::uint32_t scope = 0;          // the instance's scope: its tables, and the path its reports show
  design::InstanceId instance = 0;  // its entry in the instance table; the scope's names hold its path
  // The enclosing declarative regions, innermost first, and the units whose context clauses apply
  // (architecture, then entity); the few of most scopes are kept inline, as every instance and generate
  // block makes new ones.
  boost::container::small_vector<EntityRef, 4> regions;
  boost::container::small_vector<EntityRef, 2> context_units;
  EntityRef block_configuration;  // the block configuration in force, or none
};

// The state of the walk: the depth of instance nesting, the design entities being elaborated (outermost
// first) and the declarations whose signals the enclosing regions have bound.
struct InstanceWalk {
  Environment& environment;
  std::uint32_t depth = 0;
  std::vector<EntityRef> entities;
  std::vector<EntityRef> bound;
};

// Elaborates the unit's statements in text order; the first error ends the walk.
Outcome instantiate(InstanceWalk& walk, const BlockScope& scope, ast_core::UnitId unit,
                    const vhdl_ast::NodeList& statements);

// Elaborates the declarations of a region and remembers the signals they bind.
Outcome elaborate_region_declarations(InstanceWalk& walk, const BlockScope& scope, ast_core::UnitId unit,
                                      const vhdl_ast::NodeList& items);

// The scope of a block or generate body labelled `segment` inside `scope`: a scope and instance entry of its
// own, whose tables start as a copy of the enclosing ones so that the body sees the enclosing declarations
// under the same scoped IDs.
BlockScope nested_scope(Environment& environment, const BlockScope& scope, EntityRef region,
                        std::string_view segment);

// Remembers that the region binds the signal of the declaration, when it is one.
void remember_binding(InstanceWalk& walk, EntityRef declaration);

}  // namespace elaboration
