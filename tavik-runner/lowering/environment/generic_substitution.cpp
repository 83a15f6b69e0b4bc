#include "lowering/environment/generic_substitution.h"

namespace environment {

namespace {
thread_local const GenericSubstitution* current_substitution = nullptr;
}

EntityRef substitute(EntityRef ref) {
  if (current_substitution == nullptr) return ref;
  auto found = current_substitution->find(ref);
  return found == current_substitution->end() ? ref : found->second;
}

EntityRef substitute_fully(EntityRef ref) {
  constexpr int MAX_STEPS = 16;
  for (int step = 0; step < MAX_STEPS; ++step) {
    EntityRef next = substitute(ref);
    if (next == ref) break;
    ref = next;
  }
  return ref;
}

bool substitutes_any() { return current_substitution != nullptr && !current_substitution->empty(); }

SubstitutionScope::SubstitutionScope(const GenericSubstitution& substitution)
    : previous_(current_substitution) {
  current_substitution = &substitution;
}

SubstitutionScope::~SubstitutionScope() { current_substitution = previous_; }

}  // namespace environment
