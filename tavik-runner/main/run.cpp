// The run driver.
#include "main/run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "adapter/driver.h"
#include "adapter/link.h"
#include "adapter/marker.h"
#include "analyze/library_reports.h"
#include "analyze/open_session.h"
#include "archive/library_store.h"
#include "design/pipeline.h"
#include "dump/code_dump.h"
#include "dump/value_dump.h"
#include "elaboration/driver.h"
#include "jit/eligibility.h"
#include "jit/log.h"
#include "jit/state.h"
#include "main/fault_hook.h"
#include "mir/optimize/events.h"
#include "mir/optimize/pipeline.h"
#include "report/analysis_report.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/interpreter/native/native_call.h"
#include "runtime/kernel.h"
#include "runtime/module/run_errors.h"
#include "runtime/observer/observer.h"
#include "telemetry/log.h"

namespace main_runner {
namespace {

constexpr std::string_view TARGET = "tavik_runner";

using Outcome = std::variant<std::uint32_t, RunError>;

// A message for the user on standard error; the run ends with 1.
std::uint32_t user_error(std::string_view message) {
  std::string line = std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  return 1;
}

bool lower_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k])))
      return false;
  return true;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool stderr_colour() {
  const char* no_colour = std::getenv("NO_COLOR");
  return ::isatty(2) != 0 && (no_colour == nullptr || *no_colour == '\0');
}

std::optional<std::string> non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The optimiser's and the design pipeline's events go to the runner's log when it lets their debug events
// pass (the statistics of each pass); otherwise they keep their own sink.
void forward_to_log(const optimize::events::Event& event) {
  telemetry::Level level = event.level == optimize::events::Level::Debug  ? telemetry::Level::Debug
                           : event.level == optimize::events::Level::Info ? telemetry::Level::Info
                                                                          : telemetry::Level::Warn;
  telemetry::event(level, event.target, event.message, event.fields);
}

void log_optimiser_events() {
  if (!telemetry::enabled(telemetry::Level::Debug, "tavik_runner::opt")) return;
  optimize::events::set_min_level(optimize::events::Level::Debug);
  optimize::events::set_sink(forward_to_log);
}

// While it lives, the first SIGINT or SIGTERM asks the kernel's run to stop between two cycles.
class StopOnSignals {
 public:
  explicit StopOnSignals(runtime::Kernel& kernel) {
    kernel.stop_request = &adapter::held_signal();
    adapter::mark_held_signal(&kernel.rare, runtime::Kernel::RARE_STOP);
    adapter::hold_signals(true);
  }
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;
  ~StopOnSignals() { adapter::mark_held_signal(nullptr, 0); }
};

// The plain loop: the kernel to its end, bounded only by `finish-after`, or stopped by a held signal.
std::uint32_t plain_loop(runtime::Kernel& kernel, std::optional<std::uint64_t> finish_after) {
  std::optional<runtime::Time> deadline;
  if (finish_after)
    deadline = static_cast<runtime::Time>(std::min<std::uint64_t>(*finish_after, runtime::TIME_HIGH));
  for (;;) {
    runtime::StepResult result = runtime::run_cycle(kernel, deadline);
    switch (result.status) {
      case runtime::RunStatus::Deadline:
        return 0;
      case runtime::RunStatus::Stopped:
      case runtime::RunStatus::Finished:
        return result.exit_status;
      case runtime::RunStatus::Interrupted:
        if (adapter::held_signal().load() != 0) return 0;
        break;
    }
  }
}

// The line that says where a held SIGINT or SIGTERM stopped the runner, then the end by that signal.
[[noreturn]] void end_by_held_signal(int number, std::string_view where) {
  std::cout.flush();
  std::string line = std::string("tavik-runner: interrupted by ") +
                     (number == SIGINT ? "SIGINT" : "SIGTERM") + " " + std::string(where) + "\n";
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  adapter::end_by_signal(number);
}

// After a held SIGINT or SIGTERM, whose run has flushed and closed its files: where the simulation was, then
// the end by that signal.
void end_if_interrupted(const runtime::Kernel& kernel) {
  int number = adapter::held_signal().load();
  if (number == 0) return;
  end_by_held_signal(number,
                     "at " + std::to_string(kernel.now) + " fs, delta " + std::to_string(kernel.delta));
}

// Elaboration stopped by a held signal: the evaluation that it was in ("file:line:column:" and the
// instance path), or none when the signal came between evaluations.
[[noreturn]] void end_elaboration_by_signal(const runtime::module::StopRequested* stopped) {
  std::string where = "during elaboration";
  if (stopped != nullptr && !stopped->location.empty()) {
    where += " at " + stopped->location.substr(0, stopped->location.size() - 1);
    if (!stopped->path.empty()) where += " (" + stopped->path + ")";
  }
  end_by_held_signal(adapter::held_signal().load(), where);
}

jit::Settings jit_settings_of(const run_options::RunConfig& options) {
  jit::Settings settings;
  switch (options.jit.value_or(run_options::Jit::On)) {
    case run_options::Jit::Off:
      settings.mode = jit::Mode::Off;
      break;
    case run_options::Jit::On:
      settings.mode = jit::Mode::On;
      break;
    case run_options::Jit::Eager:
      settings.mode = jit::Mode::Eager;
      break;
  }
  settings.threshold = options.jit_threshold.value_or(1000);
  settings.threads = options.jit_threads.value_or(1);
  return settings;
}

class Driver {
 public:
  Driver(const config::CliConfig& config, adapter::AsyncRuntime& runtime,
         std::chrono::system_clock::time_point start)
      : config_(config), options_(config.run), runtime_(runtime), start_(start) {}

  Outcome run() {
    std::optional<telemetry::Span> span;
    if (options_.name)
      span.emplace(telemetry::Level::Info, TARGET, "run",
                   std::initializer_list<telemetry::Field>{{"name", *options_.name}});
    else
      span.emplace(telemetry::Level::Info, TARGET, "run");
    jit::Settings jit_settings = jit_settings_of(options_);
    if (options_.websocket == run_options::WebSocket::Enable) {
      std::uint64_t id = options_.simulation_id.value_or(adapter::new_simulation_id());
      link_ = adapter::Link::start(runtime_, options_.name, id, adapter::seconds_since_epoch(start_));
    }
    std::optional<std::string> value_dump = non_empty_env("TAVIK_DUMP_VALUES");

    auto loaded = load();
    if (auto* status = std::get_if<std::uint32_t>(&loaded)) return *status;
    if (auto* error = std::get_if<RunError>(&loaded)) return *error;
    auto& setup = std::get<analyze::SessionSetup>(loaded);

    // Opt-bisect, verify-each and TAVIK_PRINT_AFTER: the design pipeline takes its pass names first.
    log_optimiser_events();
    optimize::pipeline::DebugSettings debugging =
        optimize::pipeline::configure(options_.opt_bisect, options_.verify_each);
    design::pipeline::set_debugging(debugging);
    optimize::pipeline::check_print_after(std::move(debugging));

    elaboration::ElaborationOptions elaboration;
    elaboration.generics = options_.generics;
    elaboration.top = options_.top;
    elaboration.max_instance_depth = options_.max_instance_depth;
    elaboration.jit_enabled = jit_settings.mode != jit::Mode::Off;
    elaboration.ieee_builtins_on = options_.ieee_builtins == run_options::IeeeBuiltins::Enable;
    elaboration.pass_switches = config_.pass_switches;
    elaboration.verify_each = options_.verify_each;
    elaboration.assert_level = assert_level();
    elaboration.ieee_asserts_on = options_.ieee_asserts == run_options::IeeeAsserts::Enable;
    elaboration.relaxed = options_.relaxed;
    elaboration.out_of_date = std::move(out_of_date_);
    elaboration.build_hierarchy = link_ != nullptr || value_dump.has_value();
    elaboration.free_state_in_background = true;
    // A SIGINT or SIGTERM stops a function that elaboration runs where its loops close.
    elaboration.stop_request = &adapter::held_signal();
    adapter::hold_signals(true);

    auto elaborated = [&] {
      telemetry::Span elaborate(telemetry::Level::Info, TARGET, "elaborate");
      return elaboration::elaborate_design_on_thread(std::move(setup.session), lower(work_library_),
                                                     elaboration);
    }();
    const auto* stopped =
        elaborated ? nullptr : std::get_if<runtime::module::StopRequested>(&elaborated.error());
    if (stopped != nullptr || (elaborated && adapter::held_signal().load() != 0)) {
      if (link_) link_->shutdown();
      end_elaboration_by_signal(stopped);
    }
    adapter::hold_signals(false);
    if (!elaborated) {
      if (link_) link_->shutdown();
      auto mapped = runtime::module::exit_code(elaborated.error());
      if (auto* status = std::get_if<std::uint32_t>(&mapped)) return *status;
      return RunError{std::get<runtime::module::OtherError>(mapped).message};
    }
    std::shared_ptr<runtime::module::Module> module = std::move(elaborated->module);
    if (auto dumped = dump::dump_code(*module); !dumped) return RunError{dumped.error().message};
    jit::CallGraphLog call_graph_log;
    jit::decide_native_flags(*module, call_graph_log);
    if (!module->locked()) module->lock();
    jit::build_tables(module, jit_settings, &jit::log_events());

    runtime::interpreter::InterpreterExecutor executor(module);
    executor.native = runtime::interpreter::native::process_native_code(*module);
    runtime::Kernel kernel(module, executor.executor(), runtime::KernelInputs::Released);
    kernel.settings.stop_enabled = assert_level().has_value();
    kernel.settings.threshold = assert_level().value_or(3);
    kernel.settings.ieee_asserts = options_.ieee_asserts == run_options::IeeeAsserts::Enable;
    runtime::initial_update(kernel);
    std::unique_ptr<dump::ValueDump> values;
    if (value_dump) {
      TAVIK_ASSERT(elaborated->hierarchy.has_value(), "the hierarchy is exported for the value dump");
      auto opened =
          dump::ValueDump::open(*value_dump, elaborated->hierarchy->root_modules,
                                elaborated->hierarchy->offsets, elaborated->hierarchy->slots, kernel.signals);
      if (!opened) return RunError{opened.error().message};
      values = std::move(opened).value();
    }

    std::uint32_t status = 0;
    {
      telemetry::Span simulate(telemetry::Level::Info, TARGET, "simulate");
      RunningKernel running(kernel);
      // The run ends at a held signal with the value dump and the design's files complete.
      StopOnSignals stopping(kernel);
      if (link_) {
        adapter::driver::LoopOptions loop{options_.paused, options_.pause_after, options_.finish_after};
        elaboration::ExportedHierarchy& hierarchy = *elaborated->hierarchy;
        status = adapter::driver::run(kernel, *link_, std::move(hierarchy.root_modules),
                                      {std::move(hierarchy.offsets), std::move(hierarchy.slots)},
                                      values ? std::optional(values->sink()) : std::nullopt, loop);
      } else {
        if (values) {
          auto buffer =
              std::make_unique<runtime::observer::EventBuffer>(std::make_shared<std::atomic<bool>>(false));
          buffer->set_value_dump(values->sink());
          runtime::set_event_buffer(kernel, std::move(buffer));
        }
        status = plain_loop(kernel, options_.finish_after);
      }
    }
    if (values)
      if (auto finished = values->finish(); !finished) return RunError{finished.error().message};
    jit::report_statistics(*module, executor.listed_process_runs(), executor.taken_over_activations());
    // Files that the design left open keep what it wrote to them.
    module->files.flush_all();
    end_if_interrupted(kernel);
    // The process ends after the run and frees the module at once.
    static_cast<void>(new std::shared_ptr<runtime::module::Module>(std::move(module)));
    return status;
  }

 private:
  std::optional<std::uint8_t> assert_level() const {
    switch (options_.assert_level) {
      case run_options::AssertLevel::Note:
        return 0;
      case run_options::AssertLevel::Warning:
        return 1;
      case run_options::AssertLevel::Error:
        return 2;
      case run_options::AssertLevel::Failure:
        return 3;
      case run_options::AssertLevel::None:
        return std::nullopt;
    }
    return 3;
  }

  // A failure of the design before the simulation: the client learns that the run is over first.
  std::uint32_t design_failure(std::string_view message) {
    if (link_) link_->shutdown();
    return user_error(message);
  }

  std::variant<analyze::SessionSetup, std::uint32_t, RunError> load() {
    telemetry::Span span(telemetry::Level::Info, TARGET, "load");
    analyze::SessionOptions session;
    session.work = options_.work;
    if (options_.workdir) session.workdir = *options_.workdir;
    for (const std::string& path : options_.library_paths) session.library_paths.emplace_back(path);
    session.relaxed = options_.relaxed;
    if (options_.top && options_.top->library && !lower_equal(*options_.top->library, "work"))
      session.work = *options_.top->library;
    work_library_ = session.work.value_or("work");

    auto opened = analyze::open_session(session, true);
    if (!opened) return design_failure(opened.error().message);
    analyze::SessionSetup setup = std::move(opened).value();
    if (!std::filesystem::is_regular_file(setup.work_archive_path)) {
      std::string name = lower(work_library_);
      std::string dir = options_.workdir.value_or(".");
      std::error_code error;
      if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error))
        return design_failure("the work directory \"" + dir + "\" is not a directory");
      return design_failure("library \"" + name + "\" has no archive in directory \"" + dir +
                            "\"; analyze its files with `tavik analyze" +
                            (name == "work" ? std::string() : " --work=" + name) + " --workdir=" + dir +
                            "` first");
    }
    // Without its archive the work library is empty, and no top could be found in it: the archive's own
    // error ends the run.
    if (setup.work_archive_error)
      return design_failure(work_archive_failure(*setup.work_archive_error, setup));
    // Units of the work library dropped as stale explain a top or a binding that is then not found.
    std::vector<report::AnalysisReport> reports;
    for (const archive::StaleReason& stale : setup.work_stale_units)
      if (auto report = analyze::stale_unit_report(stale, *setup.session, setup.work_library))
        reports.push_back(std::move(*report));
    out_of_date_ = out_of_date_entities(setup);
    for (report::AnalysisReport& report : analyze::take_library_reports(*setup.session))
      reports.push_back(std::move(report));
    for (report::AnalysisReport& report : setup.reports) reports.push_back(std::move(report));
    for (report::AnalysisReport& report : reports) report.severity = report::ReportSeverity::Warning;
    if (!reports.empty() && !analyze::write_reports_text(reports, std::cerr, stderr_colour()))
      return RunError{"cannot write the warnings of loading the libraries"};
    if (dropped_top(setup))
      return design_failure("(elaboration error): unit \"" + options_.top->entity + "\" of library \"" +
                            lower(work_library_) +
                            "\" is out of date (see the warnings above): analyze its file again");
    return setup;
  }

  // The entities that the archives held but dropped as stale, and that are not there again.
  static std::vector<elaboration::OutOfDateEntity> out_of_date_entities(const analyze::SessionSetup& setup) {
    const session::LibrarySession& session = *setup.session;
    std::vector<elaboration::OutOfDateEntity> entities;
    auto add = [&](session::LibraryKey library, const std::vector<archive::StaleReason>& stale) {
      for (const archive::StaleReason& reason : stale)
        for (const session::DesignUnitName& name : reason.dropped_names)
          if (name.form == session::DesignUnitName::Form::Primary && !session.find_unit(library, name))
            entities.push_back({session.library(library).name.display(), name});
    };
    add(setup.work_library, setup.work_stale_units);
    for (const archive::LibraryProblem& problem : setup.library_problems)
      if (const auto* stale = std::get_if<std::vector<archive::StaleReason>>(&problem.problem))
        if (session::LibraryKey library = session.find_library(problem.library.view()); library.is_some())
          add(library, *stale);
    return entities;
  }

  // Whether the top named by the run is one of the work library's out-of-date units: its entity, or the
  // architecture that the run needs.
  bool dropped_top(const analyze::SessionSetup& setup) const {
    if (!options_.top) return false;
    auto name = session::DesignUnitName::primary(names::Identifier::basic(options_.top->entity));
    const std::string work = setup.session->library(setup.work_library).name.display();
    return std::ranges::any_of(out_of_date_,
                               [&](const elaboration::OutOfDateEntity& entity) {
                                 return entity.library == work && entity.name == name;
                               }) ||
           dropped_top_architecture(setup, name);
  }

  // An architecture of the top entity dropped as stale and not there again, when it is the one the run names
  // or, with none named, when no other architecture of the entity is left.
  bool dropped_top_architecture(const analyze::SessionSetup& setup,
                                const session::DesignUnitName& entity) const {
    const session::LibrarySession& session = *setup.session;
    auto is_wanted = [&](const session::DesignUnitName& unit) {
      if (unit.form != session::DesignUnitName::Form::Architecture || unit.primary_name() != entity)
        return false;
      return !options_.top->architecture ||
             unit == session::DesignUnitName::of(vhdl_ast::UnitName::architecture(
                         names::Identifier::basic(options_.top->entity),
                         names::Identifier::basic(*options_.top->architecture)));
    };
    bool dropped = std::ranges::any_of(setup.work_stale_units, [&](const archive::StaleReason& reason) {
      return std::ranges::any_of(reason.dropped_names, [&](const session::DesignUnitName& unit) {
        return is_wanted(unit) && !session.find_unit(setup.work_library, unit);
      });
    });
    if (!dropped || options_.top->architecture) return dropped;
    for (std::size_t i = 0; i < session.unit_count(); ++i) {
      const session::UnitRecord& record = session.unit(session::UnitKey::from_index(i));
      if (record.library == setup.work_library && record.state != session::UnitState::Removed &&
          is_wanted(record.name) && session.find_unit(setup.work_library, record.name))
        return false;
    }
    return true;
  }

  // Why the work library cannot be run from, and how to mend it when analysing its files again does.
  std::string work_archive_failure(const archive::ArchiveError& error,
                                   const analyze::SessionSetup& setup) const {
    std::string name = lower(work_library_);
    std::string message = error.display();
    if (error.path != setup.work_archive_path)
      return message + "; library " + name + " depends on it, so none of its design units were loaded";
    switch (error.kind) {
      case archive::ArchiveErrorKind::NotAnArchive:
      case archive::ArchiveErrorKind::FormatMismatch:
      case archive::ArchiveErrorKind::Corrupt:
        return message + "; analyze its files again with `tavik analyze" +
               (name == "work" ? std::string() : " --work=" + name) +
               " --workdir=" + options_.workdir.value_or(".") + "`";
      default:
        return message;
    }
  }

  const config::CliConfig& config_;
  const run_options::RunConfig& options_;
  adapter::AsyncRuntime& runtime_;
  std::chrono::system_clock::time_point start_;
  std::unique_ptr<adapter::Link> link_;
  std::string work_library_;
  std::vector<elaboration::OutOfDateEntity> out_of_date_;
};

}  // namespace

std::variant<std::uint32_t, RunError> run(const config::CliConfig& config, adapter::AsyncRuntime& runtime,
                                          std::chrono::system_clock::time_point start_time) {
  Driver driver(config, runtime, start_time);
  return driver.run();
}

}  // namespace main_runner
