// The call checks that need the called subprograms' bodies, decided once a unit's statements and
// declarations are analysed: no waits where waits are forbidden, passive entity statements, and no
// signal reads in other design units behind the calls of a process sensitive to `all`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::calls {

struct CallSite {
  EntityRef callee;  // as resolved at the call
  EntityRef at;      // the call node
  bool is_function = true;
};

// What a subprogram body or process does, as far as the call checks ask.
struct ObjectReference {
  EntityRef object;  // what the name denotes
  EntityRef at;      // the name
};

struct BodySummary {
  std::vector<ObjectReference> object_references;
  std::vector<CallSite> calls;
  EntityRef first_wait;
  EntityRef first_signal_assignment;
  bool in_no_wait_context = false;
  bool in_passive_process = false;
  bool in_pure_function = false;  // a pure function body encloses the summarised node
};

struct BodyOfCallee {
  EntityRef body;
  ast_core::UnitId declaring_unit;
};

using BodyMap = std::unordered_map<EntityRef, EntityRef, EntityRefHash>;

// What one run of the checks computes once: declaration-to-body maps and parent maps by unit, summaries
// by body.
struct RunCache {
  std::unordered_map<std::uint32_t, BodyMap> bodies;
  std::unordered_map<std::uint32_t, std::shared_ptr<const unevaluated::ParentMap>> parents;
  std::unordered_map<EntityRef, BodySummary, EntityRefHash> summaries;
};

BodySummary summarize_subprogram(const Context& context, RunCache& cache, EntityRef node);
// The body that runs for a callee: through aliases and instantiations, in the declaring unit or the
// current one; none when it is not at hand.
std::optional<BodyOfCallee> body_of_callee(const Context& context, RunCache& cache, EntityRef callee);

// Decides and empties the context's deferred call checks.
void check_deferred_calls(Context& context);

}  // namespace vhdl_analyzer::calls
