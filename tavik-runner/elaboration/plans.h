// What elaboration plans before it elaborates: the numbering of constants and generics in the constant
// tables, and the packages already queued for elaboration.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "lowering/environment/generic_substitution.h"

namespace elaboration {

// A design entity numbers its constants and generics in the tables of each of its instances, so that a
// declaration has the same scoped ID in every instance; packages number theirs in the global tables.
// Lowering keeps the IDs it reads them by (`LoweringContext::constants`).
struct ConstantPlans {
  // The next index of each design entity's instance tables; entry 0 stays reserved.
  std::unordered_map<ast_core::EntityRef, std::uint32_t, environment::EntityRefHash> next_local;
  std::uint32_t next_global = 0;
};

// The package units of the design, each elaborated once.
struct PackageQueue {
  std::unordered_set<std::uint32_t> queued;  // packages queued (or being visited), by unit ID
  std::unordered_set<std::uint32_t>
      traversed;  // generic packages and contexts whose dependencies were visited
  std::unordered_set<std::uint32_t> dependencies_visited;  // units whose instances visited their dependencies
};

}  // namespace elaboration
