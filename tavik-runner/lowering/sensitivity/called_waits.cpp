#include "lowering/sensitivity/called_waits.h"

#include <unordered_set>

#include "lowering/calls/subprograms.h"
#include "lowering/sensitivity/called_reads.h"
#include "vhdl/analyzer/calls/deferred_calls.h"

namespace lowering::sensitivity {

CalledWait called_wait(LoweringContext& context, EntityRef process) {
  environment::NodeStore& store = context.store;
  vhdl_analyzer::calls::RunCache cache;
  struct Pending {
    EntityRef call;  // the call in the process that leads here
    EntityRef callee;
    EntityRef next;  // the procedure whose body comes next
  };
  std::vector<Pending> work;
  for (const vhdl_analyzer::calls::CallSite& call :
       vhdl_analyzer::calls::summarize_subprogram(store.context(), cache, process).calls)
    if (!call.is_function) work.push_back(Pending{call.at, call.callee, call.callee});
  std::unordered_set<EntityRef, environment::EntityRefHash> visited;
  while (!work.empty()) {
    Pending pending = work.back();
    work.pop_back();
    EntityRef body = calls::body_of(context, pending.next, pending.call.unit);
    if (!body.is_set() || in_standard_library(store, body.unit) || !visited.insert(body).second) continue;
    vhdl_analyzer::calls::BodySummary summary =
        vhdl_analyzer::calls::summarize_subprogram(store.context(), cache, body);
    if (summary.first_wait.is_set()) return CalledWait{pending.call, pending.callee, summary.first_wait};
    for (const vhdl_analyzer::calls::CallSite& call : summary.calls)
      if (!call.is_function) work.push_back(Pending{pending.call, pending.callee, call.callee});
  }
  return {};
}

}  // namespace lowering::sensitivity
