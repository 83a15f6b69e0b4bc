#include "v1/workspace_records.h"

#include <cstdio>

namespace v1 {

using RequestRefs = List<Of<RequestRef>>;
using Strings = List<String>;

V1_RECORD(SourceRange, required<U32, &SourceRange::start_line>("startLine"),
          required<U32, &SourceRange::start_column>("startColumn"),
          required<U32, &SourceRange::end_line>("endLine"),
          required<U32, &SourceRange::end_column>("endColumn"))
V1_RECORD(Testcase, required<String, &Testcase::name>("name"),
          required<Path, &Testcase::file_name>("fileName"),
          optional<Of<SourceRange>, &Testcase::range>("range"),
          defaulted<Strings, &Testcase::attributes>("attributes"))
V1_RECORD(WorkspaceDiagnostic, required<Of<DiagnosticSeverity>, &WorkspaceDiagnostic::severity>("severity"),
          required<String, &WorkspaceDiagnostic::message>("message"),
          optional<Path, &WorkspaceDiagnostic::file_path>("filePath"),
          optional<Of<SourceRange>, &WorkspaceDiagnostic::range>("range"))
V1_RECORD(DiagnosticSet, required<Of<DiagnosticSource>, &DiagnosticSet::source>("source"),
          required<List<Of<WorkspaceDiagnostic>>, &DiagnosticSet::diagnostics>("diagnostics"))
V1_RECORD(TestResult, required<Of<TestOutcome>, &TestResult::outcome>("outcome"),
          required<U64, &TestResult::started_at>("startedAt"),
          required<U64, &TestResult::finished_at>("finishedAt"),
          required<Path, &TestResult::output_path>("outputPath"),
          optional<U64, &TestResult::duration_ms>("durationMs"))
V1_RECORD(WorkspaceSnapshot, required<Path, &WorkspaceSnapshot::config_path>("configPath"),
          required<List<Of<Testcase>>, &WorkspaceSnapshot::testcases>("testcases"),
          required<List<Of<DiagnosticSet>>, &WorkspaceSnapshot::diagnostics>("diagnostics"),
          required<Map<Of<TestResult>>, &WorkspaceSnapshot::results>("results"))
V1_RECORD(TestcaseListEvent, required<List<Of<Testcase>>, &TestcaseListEvent::testcases>("testcases"))
V1_RECORD(DiagnosticsEvent, required<Path, &DiagnosticsEvent::config_path>("configPath"),
          required<Of<DiagnosticSource>, &DiagnosticsEvent::source>("source"),
          required<List<Of<WorkspaceDiagnostic>>, &DiagnosticsEvent::diagnostics>("diagnostics"))
V1_RECORD(CompileStartedEvent, required<RequestRefs, &CompileStartedEvent::requests>("requests"),
          required<Usize, &CompileStartedEvent::total>("total"))
V1_RECORD(CompileProgressEvent, required<String, &CompileProgressEvent::library>("library"),
          required<Path, &CompileProgressEvent::file_path>("filePath"),
          required<Usize, &CompileProgressEvent::index>("index"),
          required<Usize, &CompileProgressEvent::total>("total"))
V1_RECORD(CompileFinishedEvent, required<Path, &CompileFinishedEvent::config_path>("configPath"),
          required<RequestRefs, &CompileFinishedEvent::requests>("requests"),
          required<Bool, &CompileFinishedEvent::success>("success"),
          required<List<Of<WorkspaceDiagnostic>>, &CompileFinishedEvent::diagnostics>("diagnostics"),
          optional<Strings, &CompileFinishedEvent::simulation_patterns>("simulationPatterns"))
V1_RECORD(SimulationStartedEvent, required<RequestRefs, &SimulationStartedEvent::requests>("requests"),
          required<Strings, &SimulationStartedEvent::testcases>("testcases"))
V1_RECORD(TestcaseStartedEvent, required<RequestRefs, &TestcaseStartedEvent::requests>("requests"),
          required<String, &TestcaseStartedEvent::name>("name"),
          required<Path, &TestcaseStartedEvent::output_path>("outputPath"))
V1_RECORD(TestcaseFinishedEvent, required<RequestRefs, &TestcaseFinishedEvent::requests>("requests"),
          required<String, &TestcaseFinishedEvent::name>("name"),
          required<Of<TestOutcome>, &TestcaseFinishedEvent::outcome>("outcome"),
          required<Path, &TestcaseFinishedEvent::output_path>("outputPath"),
          required<F64, &TestcaseFinishedEvent::duration_secs>("durationSecs"),
          required<U64, &TestcaseFinishedEvent::finished_at>("finishedAt"))
V1_RECORD(SimulationFinishedEvent, required<RequestRefs, &SimulationFinishedEvent::requests>("requests"),
          required<Usize, &SimulationFinishedEvent::passed>("passed"),
          required<Usize, &SimulationFinishedEvent::failed>("failed"),
          required<Usize, &SimulationFinishedEvent::cancelled>("cancelled"))
V1_RECORD(SimulationAttachedEvent, required<U64, &SimulationAttachedEvent::simulation_id>("simulationId"),
          required<String, &SimulationAttachedEvent::testcase>("testcase"),
          required<RequestRefs, &SimulationAttachedEvent::requests>("requests"),
          optional<Bool, &SimulationAttachedEvent::gui_mode>("guiMode"),
          optional<Strings, &SimulationAttachedEvent::windows>("windows"))
V1_RECORD(HelloResult, required<String, &HelloResult::server_version>("serverVersion"),
          required<U32, &HelloResult::protocol>("protocol"),
          required<U64, &HelloResult::client_id>("clientId"),
          required<Strings, &HelloResult::capabilities>("capabilities"),
          required<U32, &HelloResult::pid>("pid"))
V1_RECORD(RunSummary, required<Of<RunOutcome>, &RunSummary::outcome>("outcome"),
          optional<I32, &RunSummary::exit_code>("exitCode"), optional<I32, &RunSummary::signal>("signal"),
          optional<U64, &RunSummary::simulation_id>("simulationId"),
          optional<String, &RunSummary::message>("message"))
V1_RECORD(CompileSummary, required<Bool, &CompileSummary::success>("success"),
          required<U64, &CompileSummary::errors>("errors"),
          required<U64, &CompileSummary::warnings>("warnings"))
V1_RECORD(SimulateSummary, required<Bool, &SimulateSummary::compile_success>("compileSuccess"),
          required<U64, &SimulateSummary::testcases>("testcases"),
          required<U64, &SimulateSummary::passed>("passed"),
          required<U64, &SimulateSummary::failed>("failed"),
          required<U64, &SimulateSummary::cancelled>("cancelled"))
V1_RECORD(TestResults, required<Map<Of<TestResult>>, &TestResults::results>("results"))
V1_RECORD(ShutdownIfIdleResult, required<Bool, &ShutdownIfIdleResult::shutting_down>("shuttingDown"))
V1_RECORD(ReleaseIfIdleResult, required<Bool, &ReleaseIfIdleResult::released>("released"),
          required<String, &ReleaseIfIdleResult::version>("version"))

const EventFamilySpec& event_spec(std::type_identity<WorkspaceEvent>) {
  using F = WorkspaceEvent;
  static const EventVariant variants[] = {
      with_data<F, WorkspaceSnapshot>("snapshot"),
      with_data<F, TestcaseListEvent>("testcaseList"),
      with_data<F, DiagnosticsEvent>("diagnostics"),
      with_data<F, CompileStartedEvent>("compileStarted"),
      with_data<F, CompileProgressEvent>("compileProgress"),
      with_data<F, CompileFinishedEvent>("compileFinished"),
      with_data<F, SimulationStartedEvent>("simulationStarted"),
      with_data<F, TestcaseStartedEvent>("testcaseStarted"),
      with_data<F, TestcaseFinishedEvent>("testcaseFinished"),
      with_data<F, SimulationFinishedEvent>("simulationFinished"),
      with_data<F, SimulationAttachedEvent>("simulationAttached"),
  };
  static const EventFamilySpec spec{"WorkspaceEvent", variants, &family_kind<F>, &set_family_kind<F>};
  return spec;
}

std::string format_result_line(TestOutcome outcome, std::string_view name, std::uint64_t duration_ns,
                               bool color) {
  static constexpr std::string_view WORDS[] = {"passed", "failed", "cancelled"};
  static constexpr std::string_view STYLES[] = {"\x1b[32m", "\x1b[1;31m", "\x1b[33m"};
  std::size_t index = static_cast<std::size_t>(outcome);
  std::uint64_t seconds = duration_ns / 1000000000 + (duration_ns % 1000000000 >= 500000000 ? 1 : 0);
  char duration[48];
  if (seconds < 60) {
    std::snprintf(duration, sizeof duration, "%llu s", static_cast<unsigned long long>(seconds));
  } else if (seconds < 3600) {
    std::snprintf(duration, sizeof duration, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
  } else {
    std::snprintf(
        duration, sizeof duration, "%llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
        static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
  }
  std::string line;
  if (color) line += STYLES[index];
  line += WORDS[index];
  line.append(9 - WORDS[index].size(), ' ');
  if (color) line += "\x1b[0m";
  line += ' ';
  line += name;
  line += " (";
  line += duration;
  line += ')';
  return line;
}

}  // namespace v1
