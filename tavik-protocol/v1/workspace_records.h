// Records of VUnit workspaces: the snapshot, testcases, diagnostics, test results, the events of the topic
// "workspace:<root>" and the summaries with which the hub answers hello, runs and tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "v1/tagged.h"
#include "v1/values.h"

namespace v1 {

struct SourceRange {
  std::uint32_t start_line = 0;
  std::uint32_t start_column = 0;
  std::uint32_t end_line = 0;
  std::uint32_t end_column = 0;
  friend bool operator==(const SourceRange&, const SourceRange&) = default;
};
const RecordSpec& record_spec(std::type_identity<SourceRange>);

struct Testcase {
  std::string name;
  std::string file_name;
  std::optional<SourceRange> range;
  std::vector<std::string> attributes;
  friend bool operator==(const Testcase&, const Testcase&) = default;
};
const RecordSpec& record_spec(std::type_identity<Testcase>);

struct WorkspaceDiagnostic {
  DiagnosticSeverity severity = DiagnosticSeverity::Error;
  std::string message;
  std::optional<std::string> file_path;
  std::optional<SourceRange> range;
  friend bool operator==(const WorkspaceDiagnostic&, const WorkspaceDiagnostic&) = default;
};
const RecordSpec& record_spec(std::type_identity<WorkspaceDiagnostic>);

struct DiagnosticSet {
  DiagnosticSource source = DiagnosticSource::Config;
  std::vector<WorkspaceDiagnostic> diagnostics;
  friend bool operator==(const DiagnosticSet&, const DiagnosticSet&) = default;
};
const RecordSpec& record_spec(std::type_identity<DiagnosticSet>);

struct TestResult {
  TestOutcome outcome = TestOutcome::Passed;
  std::uint64_t started_at = 0;
  std::uint64_t finished_at = 0;
  std::string output_path;
  std::optional<std::uint64_t> duration_ms;
  friend bool operator==(const TestResult&, const TestResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestResult>);

// Test case name to its last result, in ascending byte order of the names.
using ResultsMap = std::map<std::string, TestResult>;

struct WorkspaceSnapshot {
  std::string config_path;
  std::vector<Testcase> testcases;
  std::vector<DiagnosticSet> diagnostics;
  ResultsMap results;
  friend bool operator==(const WorkspaceSnapshot&, const WorkspaceSnapshot&) = default;
};
const RecordSpec& record_spec(std::type_identity<WorkspaceSnapshot>);

struct TestcaseListEvent {
  std::vector<Testcase> testcases;
  friend bool operator==(const TestcaseListEvent&, const TestcaseListEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestcaseListEvent>);

struct DiagnosticsEvent {
  std::string config_path;
  DiagnosticSource source = DiagnosticSource::Config;
  std::vector<WorkspaceDiagnostic> diagnostics;
  friend bool operator==(const DiagnosticsEvent&, const DiagnosticsEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<DiagnosticsEvent>);

struct CompileStartedEvent {
  std::vector<RequestRef> requests;
  std::uint64_t total = 0;
  friend bool operator==(const CompileStartedEvent&, const CompileStartedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<CompileStartedEvent>);

struct CompileProgressEvent {
  std::string library;
  std::string file_path;
  std::uint64_t index = 0;
  std::uint64_t total = 0;
  friend bool operator==(const CompileProgressEvent&, const CompileProgressEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<CompileProgressEvent>);

struct CompileFinishedEvent {
  std::string config_path;
  std::vector<RequestRef> requests;
  bool success = false;
  std::vector<WorkspaceDiagnostic> diagnostics;
  std::optional<std::vector<std::string>> simulation_patterns;
  friend bool operator==(const CompileFinishedEvent&, const CompileFinishedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<CompileFinishedEvent>);

struct SimulationStartedEvent {
  std::vector<RequestRef> requests;
  std::vector<std::string> testcases;
  friend bool operator==(const SimulationStartedEvent&, const SimulationStartedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationStartedEvent>);

struct TestcaseStartedEvent {
  std::vector<RequestRef> requests;
  std::string name;
  std::string output_path;
  friend bool operator==(const TestcaseStartedEvent&, const TestcaseStartedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestcaseStartedEvent>);

struct TestcaseFinishedEvent {
  std::vector<RequestRef> requests;
  std::string name;
  TestOutcome outcome = TestOutcome::Passed;
  std::string output_path;
  double duration_secs = 0;
  std::uint64_t finished_at = 0;
  friend bool operator==(const TestcaseFinishedEvent&, const TestcaseFinishedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestcaseFinishedEvent>);

struct SimulationFinishedEvent {
  std::vector<RequestRef> requests;
  std::uint64_t passed = 0;
  std::uint64_t failed = 0;
  std::uint64_t cancelled = 0;
  friend bool operator==(const SimulationFinishedEvent&, const SimulationFinishedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationFinishedEvent>);

struct SimulationAttachedEvent {
  std::uint64_t simulation_id = 0;
  std::string testcase;
  std::vector<RequestRef> requests;
  std::optional<bool> gui_mode;
  std::optional<std::vector<std::string>> windows;
  friend bool operator==(const SimulationAttachedEvent&, const SimulationAttachedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulationAttachedEvent>);

struct WorkspaceEvent {
  enum class Kind : std::uint8_t {
    Snapshot,
    TestcaseList,
    Diagnostics,
    CompileStarted,
    CompileProgress,
    CompileFinished,
    SimulationStarted,
    TestcaseStarted,
    TestcaseFinished,
    SimulationFinished,
    SimulationAttached,
  };
  Kind kind = Kind::Snapshot;
  std::variant<std::monostate, WorkspaceSnapshot, TestcaseListEvent, DiagnosticsEvent, CompileStartedEvent,
               CompileProgressEvent, CompileFinishedEvent, SimulationStartedEvent, TestcaseStartedEvent,
               TestcaseFinishedEvent, SimulationFinishedEvent, SimulationAttachedEvent>
      data;
  friend bool operator==(const WorkspaceEvent&, const WorkspaceEvent&) = default;
  using Codec = EventCodec<WorkspaceEvent>;
};
const EventFamilySpec& event_spec(std::type_identity<WorkspaceEvent>);

struct HelloResult {
  std::string server_version;
  std::uint32_t protocol = 0;
  std::uint64_t client_id = 0;
  std::vector<std::string> capabilities;
  std::uint32_t pid = 0;
  friend bool operator==(const HelloResult&, const HelloResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HelloResult>);

struct RunSummary {
  RunOutcome outcome = RunOutcome::Exited;
  std::optional<std::int32_t> exit_code;
  std::optional<std::int32_t> signal;
  std::optional<std::uint64_t> simulation_id;
  std::optional<std::string> message;
  friend bool operator==(const RunSummary&, const RunSummary&) = default;
};
const RecordSpec& record_spec(std::type_identity<RunSummary>);

struct CompileSummary {
  bool success = false;
  std::uint64_t errors = 0;
  std::uint64_t warnings = 0;
  friend bool operator==(const CompileSummary&, const CompileSummary&) = default;
};
const RecordSpec& record_spec(std::type_identity<CompileSummary>);

struct SimulateSummary {
  bool compile_success = false;
  std::uint64_t testcases = 0;
  std::uint64_t passed = 0;
  std::uint64_t failed = 0;
  std::uint64_t cancelled = 0;
  friend bool operator==(const SimulateSummary&, const SimulateSummary&) = default;
};
const RecordSpec& record_spec(std::type_identity<SimulateSummary>);

// The answer of "tests.results".
struct TestResults {
  ResultsMap results;
  friend bool operator==(const TestResults&, const TestResults&) = default;
};
const RecordSpec& record_spec(std::type_identity<TestResults>);

struct ShutdownIfIdleResult {
  bool shutting_down = false;
  friend bool operator==(const ShutdownIfIdleResult&, const ShutdownIfIdleResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<ShutdownIfIdleResult>);

struct ReleaseIfIdleResult {
  bool released = false;
  std::string version;
  friend bool operator==(const ReleaseIfIdleResult&, const ReleaseIfIdleResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<ReleaseIfIdleResult>);

// One test result as a line for the terminal: the outcome word padded to 9 characters (green, bold red or
// yellow when `color`), the name and the duration, "7 s", "1:05" or "2:03:09".
std::string format_result_line(TestOutcome outcome, std::string_view name, std::uint64_t duration_ns,
                               bool color);

}  // namespace v1
