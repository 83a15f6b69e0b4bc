// The command line of `tavik-runner`.
#include "config/command_line.h"

#include <CLI/CLI.hpp>

#include "archive/error.h"
#include "telemetry/log.h"

namespace config {
namespace {

constexpr const char* DESCRIPTION =
    "The simulator of Tavik, which `tavik run` and the Tavik hub start; to run a design, use `tavik run`";
constexpr const char* RUN_USAGE = "tavik-runner run <OPTIONS>";
constexpr const char* RUN_FOOTER =
    "The options are one JSON object, `tavik-runner run '{\"format\":2,...}'`, whose keys are the long "
    "option "
    "names of `tavik run`; `tavik run` and the Tavik hub write it. To run a design, use `tavik run`; `tavik "
    "run "
    "--help` explains the options.";
constexpr const char* ONE_ARGUMENT =
    "`tavik-runner run` takes one argument, the run options as a JSON object, which `tavik run` and the "
    "Tavik hub "
    "write; to run a design, use `tavik run` (see `tavik run --help`)";

// The generated usage, except that `run` shows its own line.
class Formatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string name) const override {
    if (app->get_name() == "run") return std::string("\nUsage: ") + RUN_USAGE + "\n";
    return CLI::Formatter::make_usage(app, std::move(name));
  }
};

struct Tree {
  CLI::App app{DESCRIPTION, "tavik-runner"};
  CLI::App* run = nullptr;
  std::vector<std::string> values;

  Tree() {
    app.formatter(std::make_shared<Formatter>());
    app.set_version_flag("-V,--version", "tavik-runner " + version_text());
    app.require_subcommand(1);
    run = app.add_subcommand("run", "Elaborate and simulate a design from the analyzed libraries");
    run->add_option("OPTIONS", values, "The options of the run, one JSON object");
    run->footer(RUN_FOOTER);
  }
};

std::string usage_error(const CLI::App& command, std::string_view message) {
  std::string usage = command.get_name() == "run" ? std::string("\nUsage: ") + RUN_USAGE + "\n"
                                                  : Formatter().make_usage(&command, "tavik-runner");
  return "error: " + std::string(message) + "\n" + usage + "\nFor more information, try '--help'.\n";
}

}  // namespace

std::string version_text() {
  return "1.0.0\ncorvane archive format " + std::to_string(archive::FORMAT_VERSION) +
         "\nrun options format " + std::to_string(run_options::RUN_OPTIONS_FORMAT);
}

std::variant<CliConfig, ParseExit> parse_command_line(const std::vector<std::string>& arguments) {
  Tree tree;
  if (arguments.size() <= 1) return ParseExit{2, "", tree.app.help()};
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
  try {
    tree.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const CLI::App* target = tree.run->parsed() ? tree.run : &tree.app;
    return ParseExit{0, target->help(), ""};
  } catch (const CLI::CallForAllHelp&) {
    return ParseExit{0, tree.app.help("", CLI::AppFormatMode::All), ""};
  } catch (const CLI::CallForVersion& version) {
    return ParseExit{0, std::string(version.what()) + "\n", ""};
  } catch (const CLI::ParseError& error) {
    const CLI::App& failed = tree.run->parsed() ? *tree.run : tree.app;
    // A word where the command belongs is a mistyped command, not a missing one.
    if (&failed == &tree.app && error.get_name() == "RequiredError" && !tree.app.remaining().empty() &&
        !tree.app.remaining().front().starts_with('-'))
      return ParseExit{
          2, "", usage_error(tree.app, "unrecognized subcommand '" + tree.app.remaining().front() + "'")};
    return ParseExit{2, "", usage_error(failed, error.what())};
  }
  if (tree.values.size() != 1 || !tree.values.front().starts_with('{'))
    return ParseExit{2, "", usage_error(*tree.run, ONE_ARGUMENT)};
  auto options = run_options::RunConfig::from_json(tree.values.front());
  if (!options) return ParseExit{2, "", usage_error(*tree.run, options.error())};
  CliConfig config{std::move(options).value(), {}};
  auto selection =
      run_options::opt::select(config.run.effective_preset(), config.run.opt_switches, config.run.opt_check);
  if (!selection)
    util::fatal("internal error: entered unreachable code: unchecked run options: " + selection.error());
  for (std::size_t row = 0; row < selection->size(); ++row) {
    if ((*selection)[row].mode == run_options::OptMode::Check)
      return ParseExit{2, "",
                       usage_error(*tree.run,
                                   "the check modes of the optimizations (`--opt <NAME>=check`, "
                                   "`--opt-check`) need a build with the optional feature `opt-check`")};
    config.pass_switches[row] = static_cast<std::uint8_t>((*selection)[row].mode);
  }
  telemetry::event(telemetry::Level::Debug, "tavik_runner::config", "run options: " + config.run.serialize());
  return config;
}

}  // namespace config
