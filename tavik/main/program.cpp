// The program main of `tavik`: parse the command line, choose colours, dispatch the command.
#include "main/program.h"

#include <cstdio>
#include <string_view>

#include "analyze/command.h"
#include "main/command_tree.h"
#include "main/prepare_run.h"

namespace main_program {
namespace {

int finish(const ParseExit& exit) {
  std::fwrite(exit.out.data(), 1, exit.out.size(), stdout);
  std::fwrite(exit.err.data(), 1, exit.err.size(), stderr);
  std::fflush(stdout);
  return exit.status;
}

// Commands whose machinery this build does not carry.
int not_available(std::string_view command) {
  const std::string text = display::error_label(display::stderr_styled()) + " `tavik " +
                           std::string(command) + "` is not available in this build\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 2;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

int main(const std::vector<std::string>& arguments) {
  auto parsed = parse_command_line(arguments);
  if (const auto* exit = std::get_if<ParseExit>(&parsed)) return finish(*exit);
  const Args& args = std::get<Args>(parsed);
  display::set_colour_choice(args.color);
  return std::visit(Overloaded{
                        [](const ListCommand&) { return not_available("list"); },
                        [](const CompileCommand&) { return not_available("compile"); },
                        [](const SimulateCommand&) { return not_available("simulate"); },
                        [](const ResultsCommand&) { return not_available("results"); },
                        [](const HubCommand&) { return not_available("hub"); },
                        [](const McpCommand&) { return not_available("mcp"); },
                        [](const LspCommand&) { return not_available("lsp"); },
                        [](const AnalyzeCommand& command) {
                          if (auto checked = command.options.common.check(); !checked)
                            return finish(subcommand_error("analyze", checked.error()));
                          return analyze::run(command.options);
                        },
                        [](const RunCommand& command) {
                          auto prepared = prepare_run(command);
                          if (const auto* exit = std::get_if<ParseExit>(&prepared)) return finish(*exit);
                          return not_available("run");
                        },
                        [](const ToolchainCommand&) { return not_available("toolchain"); },
                        [](const SelfCommand&) { return not_available("self"); },
                    },
                    args.command);
}

}  // namespace main_program
