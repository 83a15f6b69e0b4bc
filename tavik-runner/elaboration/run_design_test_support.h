// Tests that run a design end to end: a VHDL text analysed into a library of the shared session with STD
// and IEEE, elaborated, and simulated on the interpreter to its end, with the lines it reports.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analyze/file_reports.h"
#include "elaboration/driver.h"
#include "lowering/environment/analysed_design_test_support.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/kernel.h"
#include "runtime/reports/report_lines.h"
#include "session/library_session.h"

namespace elaboration::testing {

struct DesignRun {
  std::string output;       // report and error lines, as standard error shows them
  std::string text;         // what the design wrote to OUTPUT
  std::string elaboration;  // the elaboration error, when there was one
  std::uint32_t status = 0;
  std::shared_ptr<runtime::module::Module> module;
};

inline void capture_report(void* self, const runtime::module::Module& module, runtime::Time now,
                           std::uint64_t, const runtime::reports::Report& report) {
  static_cast<DesignRun*>(self)->output += runtime::reports::report_line(module, now, report);
}
inline void capture_error(void* self, const runtime::module::Module& module, runtime::Time now, std::uint64_t,
                          const runtime::reports::ErrorEntry& error) {
  static_cast<DesignRun*>(self)->output += runtime::reports::error_line(module, now, error);
}
inline void capture_text(void* self, std::string_view bytes) { static_cast<DesignRun*>(self)->text += bytes; }

// Whether a design that fails analysis is still elaborated: only tests of elaboration's own checks of what
// analysis rejects already ask for it.
enum class AnalysisErrors : std::uint8_t { Fail, Elaborate };

// Options under which every process runs the function lowering made for it: the design pass that binds
// instance values into copies of process functions is off.
inline ElaborationOptions without_specialised_processes() {
  ElaborationOptions options;
  options.pass_switches[8] = 0;
  return options;
}

// Analyses the text as "tb.vhd" into a library of its own, elaborates it and runs it to its end.
inline DesignRun run_design(const std::string& text, ElaborationOptions options = {},
                            AnalysisErrors analysis_errors = AnalysisErrors::Fail) {
  static int count = 0;
  session::LibrarySession& session = environment::testing::builtin_session();
  std::string name = "run_" + std::to_string(++count);
  session::LibraryKey library = session.add_library(names::Identifier::basic(name));
  auto file = session.add_source_text(library, "tb.vhd", text, session::LANGUAGE_VHDL);
  DesignRun run;
  if (!file) {
    ADD_FAILURE() << "the text was not added";
    run.status = 1;
    return run;
  }
  session.analyze_all();
  // A design that fails analysis is a fault of the test: elaborating it would report something else.
  if (analysis_errors == AnalysisErrors::Fail) {
    for (const report::AnalysisReport& report : analyze::source_file_reports(session, *file)) {
      if (report.severity != report::ReportSeverity::Error) continue;
      ADD_FAILURE() << "analysis: " << report.message;
      run.elaboration = report.message;
      run.status = 1;
    }
    if (run.status != 0) return run;
  }

  auto outcome = elaborate_in_session(session, name, options);
  if (!outcome) {
    const ElaborationError& error = outcome.error();
    if (const auto* located = std::get_if<runtime::module::LocatedError>(&error))
      run.elaboration = located->text();
    else if (const auto* other = std::get_if<runtime::module::OtherError>(&error))
      run.elaboration = other->message;
    else if (const auto* illegal = std::get_if<runtime::module::IllegalVhdl>(&error))
      run.elaboration = illegal->text();
    else
      run.elaboration = std::get<runtime::module::ExitStatusError>(error).text();
    run.status = 1;
    return run;
  }
  std::shared_ptr<runtime::module::Module> module = outcome->module;
  run.module = module;
  module->lock();
  runtime::interpreter::InterpreterExecutor executor(module);
  runtime::Kernel kernel(module, executor.executor());
  kernel.reports.sink = runtime::reports::ReportSink{capture_report, capture_error, capture_text, &run};
  runtime::initial_update(kernel);
  runtime::StepResult result = runtime::run_cycle(kernel, std::nullopt);
  while (result.status == runtime::RunStatus::Deadline) result = runtime::run_cycle(kernel, std::nullopt);
  run.status = result.exit_status;
  return run;
}

// The messages of the report and error lines of a run's output, in order.
inline std::vector<std::string> messages(const std::string& output) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while ((at = output.find("): ", at)) != std::string::npos) {
    std::size_t end = output.find(" (:", at);
    found.push_back(output.substr(at + 3, end - at - 3));
    at = end;
  }
  return found;
}

// Ends `text`, a design given up to the last statement of its one process, with a report of the process's
// integer variable `sum`, runs it and expects it to end cleanly with that report showing `expected`.
inline void expect_reported_sum(const std::string& text, int expected) {
  DesignRun run = run_design(text +
                             "    report integer'image(sum);\n"
                             "    wait;\n"
                             "  end process;\n"
                             "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.status, 0u);
  EXPECT_NE(run.output.find("(report note): " + std::to_string(expected) + " "), std::string::npos)
      << run.output;
}

}  // namespace elaboration::testing
