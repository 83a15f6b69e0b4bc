// The options of `tavik analyze` and the options it shares with `tavik run`, on a command-line parser.
#include "analyze/options.h"

#include <CLI/CLI.hpp>

#include "run_options/text.h"

namespace analyze {
namespace {

std::optional<std::string> value_of(const CLI::Option* option) {
  if (option == nullptr || option->count() == 0) return std::nullopt;
  return option->as<std::string>();
}

std::vector<std::string> values_of(const CLI::Option* option) {
  if (option == nullptr || option->count() == 0) return {};
  return option->as<std::vector<std::string>>();
}

}  // namespace

CLI::Option* add_flag(CLI::App& command, const std::string& name, const std::string& help) {
  return command.add_flag(name, help);
}

const CLI::Validator& utf8_text() {
  static const CLI::Validator validator(
      [](std::string& value) {
        return run_options::text::valid_utf8(value) ? std::string() : std::string("invalid UTF-8");
      },
      "UTF-8", "UTF-8");
  return validator;
}

CommonOptionArgs CommonOptionArgs::add(CLI::App& command) {
  CommonOptionArgs args;
  args.std_ = command.add_option("--std", "VHDL standard to use: only 08")->option_text("STANDARD");
  args.work_ =
      command.add_option("--work", "The name of the work library")->option_text("NAME")->check(utf8_text());
  args.workdir_ = command.add_option("--workdir", "The directory of the work library")
                      ->option_text("DIR")
                      ->check(utf8_text());
  args.library_paths_ = command.add_option("-L,--library-path", "The library search paths")
                            ->option_text("DIR")
                            ->check(utf8_text())
                            ->take_all()
                            ->allow_extra_args(false);
  args.relaxed_ = analyze::add_flag(
      command, "--relaxed",
      "Reports the violations of some rules as warnings instead of errors, in analysis and in elaboration");
  args.features_ =
      command
          .add_option("-f,--feature",
                      "Feature flags: `-frelaxed` (alias of `--relaxed`) and `-fsynopsys` (no effect). "
                      "Any other feature flag is an error.")
          ->option_text("FEATURE")
          ->take_all()
          ->allow_extra_args(false);
  args.warnings_ = command.add_option("-W,--warn", "Warning flags, e.g. `-Wno-hide`, which are rejected")
                       ->option_text("WARNING")
                       ->take_all()
                       ->allow_extra_args(false)
                       ->group("");
  return args;
}

run_options::CommonOptions CommonOptionArgs::read() const {
  run_options::CommonOptions options;
  options.std_version = value_of(std_);
  options.work = value_of(work_);
  options.workdir = value_of(workdir_);
  options.library_paths = values_of(library_paths_);
  options.relaxed = relaxed_->count() > 0;
  options.features = values_of(features_);
  options.warnings = values_of(warnings_);
  return options;
}

AnalyzeOptionArgs AnalyzeOptionArgs::add(CLI::App& command) {
  AnalyzeOptionArgs args;
  args.common_ = CommonOptionArgs::add(command);
  args.message_format_ =
      command
          .add_option("--message-format",
                      "How the reports of the analysis are written: `text` to stderr, `json` as "
                      "one JSON object per line to stdout")
          ->option_text("FORMAT")
          ->check(CLI::IsMember({"text", "json"}))
          ->default_str("text");
  args.analysis_order_ =
      command
          .add_option("--analysis-order",
                      "The order in which the design units of the files are analyzed: "
                      "`dependency`, in which a design unit may use one that follows it, or "
                      "`textual`, the order of the files and of the design units within each "
                      "file, as LRM 13.1 and 13.5 have it")
          ->option_text("ORDER")
          ->check(CLI::IsMember({"dependency", "textual"}))
          ->default_str("dependency");
  args.files_ = command.add_option("FILES", "VHDL source files")
                    ->option_text("FILE")
                    ->expected(-1)
                    ->take_all()
                    ->check(utf8_text());
  return args;
}

AnalyzeOptions AnalyzeOptionArgs::read() const {
  AnalyzeOptions options;
  options.common = common_.read();
  if (value_of(message_format_) == "json") options.message_format = MessageFormat::Json;
  if (value_of(analysis_order_) == "textual") options.analysis_order = AnalysisOrder::Textual;
  options.files = values_of(files_);
  return options;
}

}  // namespace analyze
