#include "lowering/sensitivity/called_reads.h"

#include <unordered_set>

#include "lowering/calls/subprograms.h"
#include "lowering/environment/calls.h"
#include "lowering/sensitivity/subprogram_summary.h"
#include "session/library_session.h"
#include "vhdl/analyzer/calls/deferred_calls.h"
#include "vhdl/analyzer/calls/signal_reads.h"

namespace lowering::sensitivity {

bool in_standard_library(environment::NodeStore& store, ast_core::UnitId unit) {
  const session::LibrarySession& session = store.session();
  if (!session.unit_exists(unit)) return false;
  const auto& library = session.library(session.unit(unit).library).name;
  return library.view().eq_ignore_case(names::Identifier::basic("ieee")) ||
         library.view().eq_ignore_case(names::Identifier::basic("std"));
}

util::Result<CalledReads, environment::NodeError> called_reads(LoweringContext& context,
                                                               ast_core::UnitId unit,
                                                               std::span<const EntityRef> nodes) {
  environment::NodeStore& store = context.store;
  std::vector<EntityRef> work;
  for (EntityRef node : nodes) environment::called_subprograms(store, node, work);
  std::unordered_set<EntityRef, environment::EntityRefHash> visited;
  CalledReads result;
  vhdl_analyzer::calls::RunCache cache;
  while (!work.empty()) {
    EntityRef callee = work.back();
    work.pop_back();
    EntityRef body = calls::body_of(context, callee, unit);
    if (!body.is_set() || !visited.insert(body).second) continue;
    if (body.unit == unit) {
      auto summary = subprogram_summary(store, body);
      if (!summary.ok()) return util::Err{std::move(summary).error()};
      result.names.insert(result.names.end(), summary->statement_reads.begin(),
                          summary->statement_reads.end());
      result.names.insert(result.names.end(), summary->declaration_reads.begin(),
                          summary->declaration_reads.end());
      work.insert(work.end(), summary->called.begin(), summary->called.end());
      continue;
    }
    if (in_standard_library(store, body.unit)) continue;
    std::vector<EntityRef> reads;
    vhdl_analyzer::calls::collect_signal_reads(store.context(), body, reads);
    if (!reads.empty()) {
      result.foreign_callee = callee;
      result.foreign_read = reads.front();
      return result;
    }
    for (const vhdl_analyzer::calls::CallSite& call :
         vhdl_analyzer::calls::summarize_subprogram(store.context(), cache, body).calls)
      work.push_back(call.callee);
  }
  return result;
}

}  // namespace lowering::sensitivity
