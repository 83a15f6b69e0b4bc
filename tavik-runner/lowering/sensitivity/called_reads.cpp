#include "lowering/sensitivity/called_reads.h"

#include <unordered_set>

#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/sensitivity/subprogram_summary.h"
#include "vhdl/analyzer/calls/deferred_calls.h"

namespace lowering::sensitivity {

util::Result<std::vector<EntityRef>, environment::NodeError> called_reads(environment::NodeStore& store,
                                                                          ast_core::UnitId unit,
                                                                          std::span<const EntityRef> nodes) {
  std::vector<EntityRef> work;
  for (EntityRef node : nodes) environment::called_subprograms(store, node, work);
  std::unordered_set<EntityRef, environment::EntityRefHash> visited;
  std::vector<EntityRef> names;
  vhdl_analyzer::calls::RunCache cache;
  while (!work.empty()) {
    EntityRef callee = work.back();
    work.pop_back();
    auto found = vhdl_analyzer::calls::body_of_callee(store.context(), cache, callee);
    if (!found || found->body.unit != unit || !visited.insert(found->body).second) continue;
    auto summary = subprogram_summary(store, found->body);
    if (!summary.ok()) return util::Err{std::move(summary).error()};
    names.insert(names.end(), summary->statement_reads.begin(), summary->statement_reads.end());
    names.insert(names.end(), summary->declaration_reads.begin(), summary->declaration_reads.end());
    work.insert(work.end(), summary->called.begin(), summary->called.end());
  }
  return names;
}

}  // namespace lowering::sensitivity
