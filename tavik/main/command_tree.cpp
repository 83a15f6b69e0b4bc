// The command tree of `tavik`: commands, global options, their help, and the records a parse fills.
#include "main/command_tree.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

namespace main_program {
namespace {

constexpr const char* ABOUT =
    "The Tavik CLI: lists, compiles and simulates VUnit testbenches, and runs designs, through the Tavik "
    "hub, and "
    "analyzes VHDL";
constexpr const char* VERSION = "1.0.0";

bool positive_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() && value > 0;
}

struct WorkspaceOptions {
  CLI::Option* workspace = nullptr;
  CLI::Option* config = nullptr;
  CLI::Option* isolated = nullptr;

  static WorkspaceOptions add(CLI::App& command) {
    WorkspaceOptions options;
    options.workspace =
        command.add_option("--workspace", "The workspace root [default: the current directory]")
            ->option_text("DIR")
            ->check(analyze::utf8_text());
    options.config =
        command.add_option("--config", "The testbench configuration [default: WORKSPACE/tavik-config.toml]")
            ->option_text("FILE")
            ->check(analyze::utf8_text());
    options.isolated = add_isolated(command);
    return options;
  }

  static CLI::Option* add_isolated(CLI::App& command) {
    return analyze::add_flag(
               command, "--isolated{true}",
               std::string("Runs a hub of its own in this process, which ends with it, instead of using the "
                           "shared hub "
                           "[default: true if the environment variable CI is set and not empty]"))
        ->option_text("[=<BOOL>]")
        ->check(CLI::IsMember({"true", "false"}));
  }

  WorkspaceArgs read() const {
    WorkspaceArgs args;
    if (workspace->count() > 0) args.workspace = workspace->as<std::string>();
    if (config->count() > 0) args.config = config->as<std::string>();
    args.isolated = read_isolated(isolated);
    return args;
  }

  static Isolated read_isolated(const CLI::Option* option) {
    if (option->count() == 0) return Isolated::Unset;
    return option->as<std::string>() == "false" ? Isolated::False : Isolated::True;
  }
};

CLI::Option* add_jobs(CLI::App& command, const std::string& help) {
  return command.add_option("-j,--jobs", help)
      ->option_text("N")
      ->check(CLI::Validator(
          [](std::string& value) {
            return positive_number(value) ? std::string()
                                          : "invalid value '" + value + "': expected a positive number";
          },
          "N", "N"));
}

std::optional<std::uint64_t> jobs_of(const CLI::Option* option) {
  if (option->count() == 0) return std::nullopt;
  return option->as<std::uint64_t>();
}

// The whole tree, with handles to read the records back.
struct Tree {
  CLI::App app{ABOUT, "tavik"};
  CLI::Option* color = nullptr;
  CLI::Option* progress = nullptr;
  CLI::App* list = nullptr;
  CLI::App* compile = nullptr;
  CLI::App* simulate = nullptr;
  CLI::App* results = nullptr;
  CLI::App* hub = nullptr;
  CLI::App* mcp = nullptr;
  CLI::App* lsp = nullptr;
  CLI::App* analyze = nullptr;
  CLI::App* run = nullptr;
  CLI::App* toolchain = nullptr;
  CLI::App* self = nullptr;
  CLI::App* help = nullptr;
  WorkspaceOptions list_options, compile_options, simulate_options, results_options;
  CLI::Option* compile_jobs = nullptr;
  CLI::Option* simulate_patterns = nullptr;
  CLI::Option* simulate_jobs = nullptr;
  CLI::Option* simulate_threads = nullptr;
  CLI::Option* hub_detach = nullptr;
  analyze::AnalyzeOptionArgs analyze_options;
  RunOptionArgs run_options;
  CLI::Option* run_isolated = nullptr;
  CLI::Option* help_command = nullptr;
  // The one command built, or empty for all of them.
  std::string_view only;

  explicit Tree(std::string_view only_command = {}) : only(only_command) {
    app.set_version_flag("-V,--version", std::string("tavik ") + VERSION);
    app.require_subcommand(1);
    const auto when = CLI::IsMember({"auto", "always", "never"});
    color = app.add_option("--color",
                           "When to color the output; `auto` colors each of stdout and stderr if it is a "
                           "terminal")
                ->option_text("WHEN")
                ->check(when)
                ->default_str("auto")
                ->group("Global Options");
    progress = app.add_option(
                      "--progress",
                      "When to show the live progress of simulations on stderr; `auto` shows it if stderr is "
                      "a terminal")
                   ->option_text("WHEN")
                   ->check(when)
                   ->default_str("auto")
                   ->group("Global Options");

    if (wanted("list")) {
      list = command("list", "Prints the testcases with their locations");
      list_options = WorkspaceOptions::add(*list);
    }
    if (wanted("compile")) {
      compile =
          command("compile", "Compiles the files the testbenches need, and prints progress and diagnostics");
      compile_options = WorkspaceOptions::add(*compile);
      compile_jobs =
          add_jobs(*compile,
                   "The maximum number of compile processes at once [default: the hub's limit, the number "
                   "of CPUs]");
    }
    if (wanted("simulate")) add_simulate();
    if (wanted("results")) {
      results = command("results", "Prints the last result of every testcase");
      results_options = WorkspaceOptions::add(*results);
    }
    if (wanted("hub")) {
      hub = command("hub", "Runs the Tavik hub, unless one is running already");
      hub_detach = analyze::add_flag(
          *hub, "--detach", "Starts the hub as a background process, and exits without waiting for it");
    }
    if (wanted("mcp"))
      mcp = command("mcp", "Relays MCP between stdio and the Tavik hub, which it starts if none is running");
    if (wanted("lsp")) lsp = command("lsp", "Runs the VHDL language server over stdio");
    if (wanted("analyze")) {
      analyze = command("analyze", "Analyzes VHDL-2008 files into the archive of the work library");
      analyze_options = analyze::AnalyzeOptionArgs::add(*analyze);
    }
    if (wanted("run")) {
      run = command("run", "Runs a design from the analyzed libraries, through the Tavik hub");
      run_options = RunOptionArgs::add(*run);
      run_isolated = WorkspaceOptions::add_isolated(*run);
    }
    if (wanted("toolchain"))
      toolchain = forwarding("toolchain", "Manages the installed Tavik toolchains (`tavik toolchain --help`)",
                             "The arguments of the launcher's `toolchain` command");
    if (wanted("self"))
      self = forwarding("self", "Manages the Tavik installation (`tavik self --help`)",
                        "The arguments of the launcher's `self` command");
    if (wanted("help")) {
      help = command("help", "Print this message or the help of the given subcommand(s)");
      help_command = help->add_option("COMMAND", "The command whose help is shown");
    }
  }

  bool wanted(std::string_view name) const { return only.empty() || only == name; }

  void add_simulate() {
    simulate =
        command("simulate",
                "Compiles, then simulates the testcases matching the patterns, and prints their results and "
                "the output of failed testcases");
    simulate_options = WorkspaceOptions::add(*simulate);
    simulate_patterns = simulate
                            ->add_option("PATTERNS",
                                         "Testcase name patterns (`lib.tb.test`), with `*`, `?` and `[...]`; "
                                         "case-insensitive")
                            ->expected(-1)
                            ->take_all()
                            ->required();
    simulate_jobs =
        add_jobs(*simulate,
                 "The maximum number of compile and simulation processes at once [default: the hub's "
                 "limits, the number of CPUs for compiles and `--threads` for simulations]");
    simulate_threads =
        simulate
            ->add_option(
                "--threads",
                "The maximum number of simulation threads at once: the physical cores (`cores`), the "
                "logical cores (`smt`) or a number [default: cores]")
            ->option_text("cores|smt|N")
            ->check(CLI::Validator(
                [](std::string& value) {
                  if (value == "cores" || value == "smt" || positive_number(value)) return std::string();
                  return "expected `cores`, `smt` or a positive number, not " + value;
                },
                "cores|smt|N", "threads"));
  }

  CLI::App* command(const char* name, const char* about) {
    CLI::App* sub = app.add_subcommand(name, about);
    sub->fallthrough();
    return sub;
  }

  CLI::App* forwarding(const char* name, const char* about, const char* args_help) {
    CLI::App* sub = command(name, about);
    sub->set_help_flag();
    sub->fallthrough(false);
    sub->prefix_command();
    sub->footer(std::string("[ARGS]...  ") + args_help);
    return sub;
  }

  CLI::App* find(std::string_view name) {
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
      if (sub->get_name() == name) return sub;
    return nullptr;
  }

  static display::When when_of(const CLI::Option* option) {
    if (option->count() == 0) return display::When::Auto;
    const std::string value = option->as<std::string>();
    return value == "always"  ? display::When::Always
           : value == "never" ? display::When::Never
                              : display::When::Auto;
  }

  Command read_command(CLI::App* chosen) {
    if (chosen == list) return ListCommand{list_options.read()};
    if (chosen == compile) return CompileCommand{compile_options.read(), jobs_of(compile_jobs)};
    if (chosen == simulate) {
      SimulateCommand command{simulate_options.read(), simulate_patterns->as<std::vector<std::string>>(),
                              jobs_of(simulate_jobs), std::nullopt};
      if (simulate_threads->count() > 0) command.threads = simulate_threads->as<std::string>();
      return command;
    }
    if (chosen == results) return ResultsCommand{results_options.read()};
    if (chosen == hub) return HubCommand{hub_detach->count() > 0};
    if (chosen == mcp) return McpCommand{};
    if (chosen == lsp) return LspCommand{};
    if (chosen == analyze) return AnalyzeCommand{analyze_options.read()};
    if (chosen == run) return RunCommand{run_options.read(), WorkspaceOptions::read_isolated(run_isolated)};
    if (chosen == toolchain) return ToolchainCommand{toolchain->remaining()};
    return SelfCommand{self->remaining()};
  }
};

std::string usage_error(CLI::App& app, const CLI::App& command, std::string_view message) {
  const bool styled = display::stderr_styled();
  std::string name = app.get_name();
  if (&command != &app) name += " " + command.get_name();
  return display::error_label(styled) + " " + std::string(message) + "\n\n" +
         CLI::Formatter().make_usage(&command, name) + "\nFor more information, try '--help'.\n";
}

// The parser's texts for an option without its value ("--work: 1 required :UTF-8 missing") and for an
// option given twice ("--std: At Most 1 required but received 2") name its value checks and counts; these
// say which option is wrong and how.
std::string option_count_message(const CLI::App& app, const CLI::App& command, const CLI::ParseError& error) {
  std::string_view message = error.what();
  const std::size_t colon = message.find(": ");
  if (error.get_name() != "ArgumentMismatch" || colon == std::string_view::npos) return std::string(message);
  const std::string name(message.substr(0, colon));
  const CLI::Option* option = command.get_option_no_throw(name);
  if (option == nullptr) option = app.get_option_no_throw(name);
  if (option == nullptr) return std::string(message);
  const std::string_view detail = message.substr(colon + 2);
  if (detail.starts_with("At Most 1 required but received "))
    return "the option `" + name + "` is given more than once";
  if (!detail.starts_with("1 required ") || !detail.ends_with(" missing")) return std::string(message);
  std::string text = "the option `" + name + "` needs a value";
  const std::string& value = option->get_option_text();
  if (!value.empty() && !value.starts_with('[')) text += ": " + value;
  return text;
}

// `analyze` when it is the command and no later argument could name another: build scripts call it once a
// file, and the other commands need not be built for it.
std::string_view sole_command(const std::vector<std::string>& arguments) {
  constexpr std::string_view COMMANDS[] = {"list", "compile", "simulate", "results", "hub",  "mcp",
                                           "lsp",  "analyze", "run",      "toolchain", "self", "help"};
  if (arguments.size() < 2 || arguments[1] != "analyze") return {};
  for (std::size_t i = 2; i < arguments.size(); ++i)
    if (std::find(std::begin(COMMANDS), std::end(COMMANDS), arguments[i]) != std::end(COMMANDS)) return {};
  return "analyze";
}

// The arguments for the parser, and the files that follow `--` after `analyze`.
struct PreparedArguments {
  std::vector<std::string> arguments;
  std::vector<std::string> operands;
};

// `--name=` gives an option that takes a value the empty value, as `--name ""` does; the parser would take
// the next argument as the value instead. Flags are left as they are. The arguments after `--` of
// `analyze` are its files: the parser would refuse them once a file came before the `--`.
PreparedArguments prepare_arguments(CLI::App& app, const CLI::App* analyze, std::vector<std::string> arguments) {
  PreparedArguments prepared;
  CLI::App* command = &app;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      if (command == analyze) {
        prepared.operands.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
        arguments.resize(i);
      }
      break;
    }
    if (command == &app)
      for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        if (sub->get_name() == argument) command = sub;
    if (argument.size() < 4 || !argument.starts_with("--") || !argument.ends_with('=')) continue;
    std::string name = argument.substr(0, argument.size() - 1);
    const CLI::Option* option = command->get_option_no_throw(name);
    if (option == nullptr) option = app.get_option_no_throw(name);
    if (option == nullptr || option->get_items_expected_max() == 0) continue;
    arguments[i] = std::move(name);
    arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::string());
    ++i;
  }
  prepared.arguments = std::move(arguments);
  return prepared;
}

}  // namespace

std::variant<Args, ParseExit> parse_command_line(const std::vector<std::string>& arguments) {
  Tree tree(sole_command(arguments));
  if (arguments.size() <= 1) return ParseExit{2, "", tree.app.help()};
  PreparedArguments prepared = prepare_arguments(
      tree.app, tree.analyze, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  std::vector<std::string> reversed(prepared.arguments.rbegin(), prepared.arguments.rend());
  try {
    tree.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return ParseExit{0, tree.app.help(), ""};
  } catch (const CLI::CallForAllHelp&) {
    return ParseExit{0, tree.app.help("", CLI::AppFormatMode::All), ""};
  } catch (const CLI::CallForVersion&) {
    return ParseExit{0, std::string("tavik ") + VERSION + "\n", ""};
  } catch (const CLI::ParseError& error) {
    const CLI::App* failed = &tree.app;
    for (CLI::App* sub : tree.app.get_subcommands()) failed = sub;
    // A word where the command belongs is a mistyped command, not a missing one.
    if (failed == &tree.app && error.get_name() == "RequiredError" && !tree.app.remaining().empty() &&
        !tree.app.remaining().front().starts_with('-'))
      return ParseExit{2, "",
                       usage_error(tree.app, tree.app,
                                   "unrecognized subcommand '" + tree.app.remaining().front() + "'")};
    return ParseExit{2, "", usage_error(tree.app, *failed, option_count_message(tree.app, *failed, error))};
  }
  CLI::App* chosen = tree.app.get_subcommands().front();
  if (chosen == tree.help) {
    if (tree.help_command->count() == 0) return ParseExit{0, tree.app.help(), ""};
    const std::string name = tree.help_command->as<std::string>();
    CLI::App* target = tree.find(name);
    if (target == nullptr || target == tree.help)
      return ParseExit{2, "", usage_error(tree.app, tree.app, "unrecognized subcommand '" + name + "'")};
    return ParseExit{0, target->help(), ""};
  }
  Args args;
  args.color = Tree::when_of(tree.color);
  args.progress = Tree::when_of(tree.progress);
  args.command = tree.read_command(chosen);
  if (auto* analyze = std::get_if<AnalyzeCommand>(&args.command))
    analyze->options.files.insert(analyze->options.files.end(), prepared.operands.begin(),
                                  prepared.operands.end());
  return args;
}

ParseExit subcommand_error(std::string_view command, std::string_view message) {
  Tree tree;
  const CLI::App* target = tree.find(command);
  return ParseExit{2, "", usage_error(tree.app, target ? *target : tree.app, message)};
}

}  // namespace main_program
