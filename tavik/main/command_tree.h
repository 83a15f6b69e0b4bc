// The command tree of `tavik`: commands, global options, their help, and the records a parse fills.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analyze/options.h"
#include "display/colour.h"
#include "main/run_args.h"

namespace main_program {

enum class Isolated : std::uint8_t { Unset, False, True };

struct WorkspaceArgs {
  std::optional<std::string> workspace;
  std::optional<std::string> config;
  Isolated isolated = Isolated::Unset;
};

struct ListCommand {
  WorkspaceArgs workspace;
};
struct CompileCommand {
  WorkspaceArgs workspace;
  std::optional<std::uint64_t> jobs;
};
struct SimulateCommand {
  WorkspaceArgs workspace;
  std::vector<std::string> patterns;
  std::optional<std::uint64_t> jobs;
  std::optional<std::string> threads;  // `cores`, `smt` or a positive number
};
struct ResultsCommand {
  WorkspaceArgs workspace;
};
struct HubCommand {
  bool detach = false;
};
struct McpCommand {};
struct LspCommand {};
struct AnalyzeCommand {
  analyze::AnalyzeOptions options;
};
struct RunCommand {
  RunArgs run;
  Isolated isolated = Isolated::Unset;
};
struct ToolchainCommand {
  std::vector<std::string> args;
};
struct SelfCommand {
  std::vector<std::string> args;
};

using Command =
    std::variant<ListCommand, CompileCommand, SimulateCommand, ResultsCommand, HubCommand, McpCommand,
                 LspCommand, AnalyzeCommand, RunCommand, ToolchainCommand, SelfCommand>;

struct Args {
  display::When color = display::When::Auto;
  display::When progress = display::When::Auto;
  Command command;
};

// What the parse ends with when it does not hand over a command: a help or version page (status 0, standard
// output) or a usage error (status 2, standard error).
struct ParseExit {
  int status;
  std::string out;
  std::string err;
};

// Parses the command line (program name first) against the tree.
std::variant<Args, ParseExit> parse_command_line(const std::vector<std::string>& arguments);

// A usage error of a command of the tree: "error: <message>", its usage line and the help hint; status 2.
ParseExit subcommand_error(std::string_view command, std::string_view message);

}  // namespace main_program
