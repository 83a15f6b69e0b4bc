// Native eligibility of a module's functions and processes.
#include "jit/eligibility.h"

#include <vector>

#include "mir/call_graph/call_graph.h"
#include "mir/code/reader.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/module/module.h"

namespace jit {

namespace {

// Why a process that waits with a timeout or on signals of its own, or keeps its frame, stays interpreted.
enum class WaitFit : std::uint8_t { native, returns, composite_signals, many_signals };

// Such a process runs natively too when no wait names a composite signal or more scalar signals than the
// native record holds and the function never returns: its native code resumes at the wait's resume position
// and leaves the wait's timeout and signals in the record for its suspension.
WaitFit waits_natively(const mir::Code& code) {
  mir::CodeReader reader = mir::code::instruction_offsets(code);
  for (std::size_t i = 0; i < reader.offsets.size(); ++i) {
    mir::Instruction instruction = mir::code::decode_at(reader, i);
    if (instruction.is<mir::ins::Return>()) return WaitFit::returns;
    if (const auto* wait = instruction.get_if<mir::ins::Wait>(); wait != nullptr && wait->triggers.dynamic) {
      const mir::Signals& signals = *wait->triggers.dynamic;
      if (!signals.composites.empty()) return WaitFit::composite_signals;
      if (signals.scalars.size() > runtime::interpreter::native::NATIVE_WAIT_SIGNALS)
        return WaitFit::many_signals;
    }
  }
  return WaitFit::native;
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
  std::vector<cg::ProcessClass> classes = cg::native_process_classes(views, processes, eligibility);
  cg::native_processes(classes, statistics);
  cg::native_process_reasons(graph, eligibility, classes, statistics);
  std::vector<cg::NativeFlags> flags = cg::native_flags(entries.size(), eligibility, classes);
  std::uint64_t unfit[4] = {};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    auto& entry = module.functions.entry(runtime::module::id_of(i));
    entry.recursive = flags[i].recursive;
    entry.native_eligible = flags[i].native;
    bool waiting =
        classes[i] == cg::ProcessClass::keeping_frames || classes[i] == cg::ProcessClass::timeouts_or_dynamic;
    WaitFit fit = waiting ? waits_natively(entry.code) : WaitFit::native;
    ++unfit[static_cast<std::uint8_t>(fit)];
    entry.native_process = flags[i].native_process || (waiting && fit == WaitFit::native);
  }
  if (statistics.enabled()) {
    const std::pair<std::string_view, std::uint64_t> fields[] = {
        {"returns", unfit[1]}, {"composite_signals", unfit[2]}, {"many_signals", unfit[3]}};
    statistics.emit("interpreted waiting processes", fields);
  }
}

}  // namespace jit
