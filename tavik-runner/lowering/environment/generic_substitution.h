// The generic substitution of the current lowering scope: a per-thread map from (unit, node) to (unit, node)
// that resolved names go through before they are looked up.
#pragma once

#include <unordered_map>

#include "ast-core/ids.h"

namespace environment {

using ast_core::EntityRef;

struct EntityRefHash {
  std::size_t operator()(EntityRef ref) const {
    return std::hash<std::uint64_t>{}(std::uint64_t{ref.unit.value} << 32 | ref.node.value);
  }
};

using GenericSubstitution = std::unordered_map<EntityRef, EntityRef, EntityRefHash>;

// The reference through the current thread's substitution; unchanged without one or without an entry.
EntityRef substitute(EntityRef ref);

// The reference through the current thread's substitution as often as that leads on (a nested package
// instance whose copy was copied again), at most a few steps.
EntityRef substitute_fully(EntityRef ref);

// Whether the current thread's substitution maps some reference.
bool substitutes_any();

// Makes a substitution the current thread's for its lifetime, then restores the one before. The map must
// outlive the scope.
class SubstitutionScope {
 public:
  explicit SubstitutionScope(const GenericSubstitution& substitution);
  ~SubstitutionScope();
  SubstitutionScope(const SubstitutionScope&) = delete;
  SubstitutionScope& operator=(const SubstitutionScope&) = delete;

 private:
  const GenericSubstitution* previous_;
};

}  // namespace environment
