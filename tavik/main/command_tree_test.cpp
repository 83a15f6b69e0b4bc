#include "main/command_tree.h"

#include <gtest/gtest.h>

namespace main_program {
namespace {

std::variant<Args, ParseExit> parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tavik");
  return parse_command_line(arguments);
}

const Args& args_of(const std::variant<Args, ParseExit>& parsed) {
  if (const auto* exit = std::get_if<ParseExit>(&parsed)) ADD_FAILURE() << exit->err;
  return std::get<Args>(parsed);
}

template <class C>
C command_of(std::vector<std::string> arguments) {
  return std::get<C>(args_of(parse(std::move(arguments))).command);
}

int status_of(const std::variant<Args, ParseExit>& parsed) {
  const auto* exit = std::get_if<ParseExit>(&parsed);
  return exit ? exit->status : -1;
}

TEST(CommandTree, NoArgumentsIsTheHelpPageAsAUsageError) {
  auto parsed = parse({});
  ASSERT_EQ(status_of(parsed), 2);
  EXPECT_NE(std::get<ParseExit>(parsed).err.find("analyze"), std::string::npos);
  EXPECT_EQ(status_of(parse({"--help"})), 0);
  auto version = parse({"--version"});
  ASSERT_EQ(status_of(version), 0);
  EXPECT_EQ(std::get<ParseExit>(version).out, "tavik 1.0.0\n");
}

TEST(CommandTree, UsageErrors) {
  for (std::vector<std::string> line : std::vector<std::vector<std::string>>{
           {"--color", "never"},
           {"frobnicate"},
           {"+1.2.3", "list"},
           {"simulate"},
           {"compile", "-j", "0"},
           {"compile", "--jobs", "x"},
           {"simulate", "--threads", "0", "p"},
           {"simulate", "--threads", "many", "p"},
           {"analyze", "--message-format=xml"},
           {"run", "--max-instance-depth", "1001"},
           {"run", "--jit-threads", "0"},
           {"run", "--paused", "--pause-after", "10ns"},
           {"run", "--opt", "bogus=on"},
           {"run", "a.b.c"},
       }) {
    auto parsed = parse(line);
    EXPECT_EQ(status_of(parsed), 2) << line.front();
    if (status_of(parsed) == 2) {
      const std::string& err = std::get<ParseExit>(parsed).err;
      EXPECT_EQ(err.rfind("error: ", 0), 0u) << err;
      EXPECT_NE(err.find("For more information, try '--help'.\n"), std::string::npos) << err;
    }
  }
}

// A mistyped command word is named as such; options alone still ask for a command.
TEST(CommandTree, AMistypedCommandIsUnrecognized) {
  auto mistyped = parse({"--color", "never", "analyse", "a.vhd"});
  ASSERT_EQ(status_of(mistyped), 2);
  EXPECT_EQ(std::get<ParseExit>(mistyped).err.rfind("error: unrecognized subcommand 'analyse'\n", 0), 0u)
      << std::get<ParseExit>(mistyped).err;
  auto missing = parse({"--color", "never"});
  ASSERT_EQ(status_of(missing), 2);
  EXPECT_EQ(std::get<ParseExit>(missing).err.find("unrecognized"), std::string::npos);
}

// An option at the end of the line without its value is named with the value it takes; one given twice is
// named as such.
TEST(CommandTree, AnOptionWithoutItsValueOrGivenTwiceIsNamed) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"analyze", "a.vhd", "--work"}, "error: the option `--work` needs a value: NAME\n"},
      {{"analyze", "--std"}, "error: the option `--std` needs a value: STANDARD\n"},
      {{"run", "tb", "-g"}, "error: the option `--generic` needs a value: NAME=VALUE\n"},
      {{"list", "--color"}, "error: the option `--color` needs a value: WHEN\n"},
      {{"analyze", "--std=08", "--std", "08", "a.vhd"},
       "error: the option `--std` is given more than once\n"},
  };
  for (const auto& [line, expected] : cases) {
    auto parsed = parse(line);
    ASSERT_EQ(status_of(parsed), 2) << line.back();
    EXPECT_EQ(std::get<ParseExit>(parsed).err.rfind(expected, 0), 0u) << std::get<ParseExit>(parsed).err;
  }
}

TEST(CommandTree, GlobalOptionsBeforeOrAfterTheCommand) {
  EXPECT_EQ(args_of(parse({"--color", "never", "list"})).color, display::When::Never);
  EXPECT_EQ(args_of(parse({"list", "--color", "never"})).color, display::When::Never);
  EXPECT_EQ(args_of(parse({"list", "--progress=always"})).progress, display::When::Always);
}

TEST(CommandTree, CommandRecords) {
  const auto simulate = command_of<SimulateCommand>({"simulate", "--isolated", "false", "t"});
  EXPECT_EQ(simulate.workspace.isolated, Isolated::True);
  EXPECT_EQ(simulate.patterns, (std::vector<std::string>{"false", "t"}));
  EXPECT_EQ(command_of<SimulateCommand>({"simulate", "--isolated=false", "t"}).workspace.isolated,
            Isolated::False);
  EXPECT_EQ(command_of<SimulateCommand>({"simulate", "--threads", "smt", "x"}).threads, "smt");
  EXPECT_EQ(command_of<CompileCommand>({"compile", "-j", "4"}).jobs, 4u);
  EXPECT_TRUE(command_of<HubCommand>({"hub", "--detach"}).detach);
  EXPECT_FALSE(command_of<HubCommand>({"hub"}).detach);
  EXPECT_EQ(command_of<ToolchainCommand>({"toolchain", "list", "--verbose"}).args,
            (std::vector<std::string>{"list", "--verbose"}));
  EXPECT_TRUE(command_of<ToolchainCommand>({"toolchain"}).args.empty());
  EXPECT_EQ(command_of<SelfCommand>({"self", "--help"}).args, (std::vector<std::string>{"--help"}));
}

TEST(CommandTree, AnalyzeOptions) {
  const auto analyze = command_of<AnalyzeCommand>(
      {"analyze", "-frelaxed", "-f", "synopsys", "-Wno-hide", "-L", "/l1", "-L/l2", "--work", "Lib_A",
       "--message-format=json", "--analysis-order", "textual", "a.vhd", "b.vhd"});
  const auto& options = analyze.options;
  EXPECT_EQ(options.common.features, (std::vector<std::string>{"relaxed", "synopsys"}));
  EXPECT_EQ(options.common.warnings, (std::vector<std::string>{"no-hide"}));
  EXPECT_EQ(options.common.library_paths, (std::vector<std::string>{"/l1", "/l2"}));
  EXPECT_EQ(options.common.work, "Lib_A");
  EXPECT_EQ(options.message_format, analyze::MessageFormat::Json);
  EXPECT_EQ(options.analysis_order, analyze::AnalysisOrder::Textual);
  EXPECT_EQ(options.files, (std::vector<std::string>{"a.vhd", "b.vhd"}));
  EXPECT_TRUE(command_of<AnalyzeCommand>({"analyze"}).options.files.empty());
}

TEST(CommandTree, AnalyzeTakesFilesNamedLikeCommandsAndTheGlobalOptions) {
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "a.vhd", "run", "help"}).options.files,
            (std::vector<std::string>{"a.vhd", "run", "help"}));
  const Args args = args_of(parse({"analyze", "--color", "never", "a.vhd"}));
  EXPECT_EQ(args.color, display::When::Never);
  EXPECT_EQ(std::get<AnalyzeCommand>(args.command).options.files, (std::vector<std::string>{"a.vhd"}));
  EXPECT_EQ(status_of(parse({"analyze", "--bogus"})), 2);
}

TEST(CommandTree, AnEmptyValueAfterTheEqualsSignIsTheValue) {
  const auto analyze = command_of<AnalyzeCommand>({"analyze", "--workdir=", "--std=", "-L", "l", "a.vhd"});
  EXPECT_EQ(analyze.options.common.workdir, "");
  EXPECT_EQ(analyze.options.common.std_version, "");
  EXPECT_EQ(analyze.options.files, (std::vector<std::string>{"a.vhd"}));
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "--library-path=", "a.vhd"}).options.common.library_paths,
            (std::vector<std::string>{""}));
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "--work=", "a.vhd"}).options.common.work, "");
  // A flag keeps its form; a forwarding command gets the argument as it is.
  const auto relaxed = command_of<AnalyzeCommand>({"analyze", "--relaxed=", "a.vhd"});
  EXPECT_TRUE(relaxed.options.common.relaxed);
  EXPECT_EQ(relaxed.options.files, (std::vector<std::string>{"a.vhd"}));
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "a.vhd", "--", "--work="}).options.files,
            (std::vector<std::string>{"a.vhd", "--work="}));
  EXPECT_EQ(command_of<RunCommand>({"run", "--workdir=", "tb"}).run.common.workdir, "");
  EXPECT_EQ(command_of<ToolchainCommand>({"toolchain", "add", "--work="}).args,
            (std::vector<std::string>{"add", "--work="}));
  EXPECT_EQ(status_of(parse({"analyze", "--message-format=", "a.vhd"})), 2);
}

TEST(CommandTree, AnalyzeTakesTheArgumentsAfterTheSeparatorAsFiles) {
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "a.vhd", "--", "b.vhd", "-c.vhd"}).options.files,
            (std::vector<std::string>{"a.vhd", "b.vhd", "-c.vhd"}));
  EXPECT_EQ(command_of<AnalyzeCommand>({"analyze", "--", "-a.vhd", "--"}).options.files,
            (std::vector<std::string>{"-a.vhd", "--"}));
  const auto analyze = command_of<AnalyzeCommand>({"analyze", "--work", "lib", "a.vhd", "--", "--help"});
  EXPECT_EQ(analyze.options.common.work, "lib");
  EXPECT_EQ(analyze.options.files, (std::vector<std::string>{"a.vhd", "--help"}));
  EXPECT_TRUE(command_of<AnalyzeCommand>({"analyze", "--"}).options.files.empty());
}

TEST(CommandTree, RunOptions) {
  const auto run = command_of<RunCommand>({"run", "-gwidth=8", "--opt", "mir=off,wake-guards=on", "-O", "2",
                                           "--pause-after", "1.5 ns", "lib.tb(sim)"});
  EXPECT_EQ(run.run.generics, (std::vector<std::string>{"width=8"}));
  ASSERT_EQ(run.run.opt.size(), 2u);
  EXPECT_EQ(run.run.opt[0].name, "mir");
  EXPECT_EQ(run.run.opt[1].name, "wake-guards");
  EXPECT_EQ(run.run.opt_level, run_options::Preset::Full);
  EXPECT_EQ(run.run.pause_after, 1500000u);
  ASSERT_TRUE(run.run.top_level);
  EXPECT_EQ(run.run.top_level->display(), "lib.tb(sim)");
  EXPECT_EQ(run.run.max_instance_depth, 100u);
}

TEST(SubcommandError, NamesTheCommandsUsage) {
  const ParseExit exit = subcommand_error("analyze", "the option `-fbad` is not supported");
  EXPECT_EQ(exit.status, 2);
  EXPECT_EQ(exit.err.rfind("error: the option `-fbad` is not supported\n\nUsage: tavik analyze", 0), 0u)
      << exit.err;
}

}  // namespace
}  // namespace main_program
