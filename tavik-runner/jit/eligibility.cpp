// Native eligibility of a module's functions and processes.
#include "jit/eligibility.h"

#include <vector>

#include "mir/call_graph/call_graph.h"
#include "mir/code/reader.h"
#include "runtime/module/module.h"

namespace jit {

namespace {

// Whether a process that waits with a timeout or on signals of its own, or keeps its frame, never returns,
// as its native code must: that code resumes at the wait's resume position and leaves the wait's timeout
// and signals in the record for its suspension, or has a helper arm the wait on composite or many signals.
bool returns(const mir::Code& code) {
  mir::CodeReader reader = mir::code::instruction_offsets(code);
  for (std::size_t i = 0; i < reader.offsets.size(); ++i)
    if (mir::code::decode_at(reader, i).is<mir::ins::Return>()) return true;
  return false;
}

}  // namespace

void decide_native_flags(runtime::module::Module& module, mir::call_graph::StatisticsSink& statistics) {
  namespace cg = mir::call_graph;
  auto& entries = module.functions.entries();
  std::vector<cg::FunctionEntryView> views;
  views.reserve(entries.size());
  for (const auto& entry : entries)
    views.push_back({&entry.code, mir::FunctionId{entry.id}, entry.locals, entry.parameters, entry.results});
  cg::CallGraph graph = cg::CallGraph::from_functions(views);
  cg::EligibilityFlags eligibility = cg::eligibility_flags(graph, cg::code_summary(views));
  cg::native_eligibility(graph, eligibility, statistics);
  std::vector<mir::FunctionId> processes;
  processes.reserve(module.processes.size());
  for (const auto& process : module.processes) processes.push_back(mir::FunctionId{process.function});
  std::vector<std::uint8_t> waits_natively = cg::native_waiting(views, eligibility);
  std::vector<cg::ProcessClass> classes =
      cg::native_process_classes(views, processes, eligibility, waits_natively);
  cg::native_processes(classes, statistics);
  cg::native_process_reasons(graph, eligibility, classes, statistics);
  std::vector<cg::NativeFlags> flags = cg::native_flags(entries.size(), eligibility, classes);
  std::uint64_t returning = 0;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    auto& entry = module.functions.entry(runtime::module::id_of(i));
    entry.recursive = flags[i].recursive;
    entry.native_eligible = flags[i].native;
    entry.native_waiting = waits_natively[i] != 0;
    bool waiting =
        classes[i] == cg::ProcessClass::keeping_frames || classes[i] == cg::ProcessClass::timeouts_or_dynamic;
    bool unfit = waiting && returns(entry.code);
    returning += unfit ? 1 : 0;
    entry.native_process = flags[i].native_process || (waiting && !unfit);
    entry.calls_interpreted =
        entry.native_process && (eligibility[i] & cg::eligibility::INELIGIBLE_CALLEES) != 0;
  }
  if (statistics.enabled()) {
    const std::pair<std::string_view, std::uint64_t> fields[] = {{"returns", returning}};
    statistics.emit("interpreted waiting processes", fields);
  }
}

}  // namespace jit
