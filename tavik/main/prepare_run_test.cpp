#include "main/prepare_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace main_program {
namespace {

// Sets environment variables for one test and removes them afterwards.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : NAMES) unsetenv(name);
    for (const auto& [name, value] : values) setenv(name, value, 1);
  }
  ~Environment() {
    for (const char* name : NAMES) unsetenv(name);
  }

 private:
  static constexpr const char* NAMES[] = {"TAVIK_MIR_OPT",
                                          "TAVIK_OPT_LEVEL",
                                          "TAVIK_OPT",
                                          "TAVIK_OPT_CHECK",
                                          "TAVIK_JIT",
                                          "TAVIK_JIT_THRESHOLD",
                                          "TAVIK_JIT_THREADS",
                                          "TAVIK_DESIGN_THREADS",
                                          "CI"};
};

RunCommand run_of(std::vector<std::string> line) {
  line.insert(line.begin(), {"tavik", "run"});
  auto parsed = parse_command_line(line);
  EXPECT_TRUE(std::holds_alternative<Args>(parsed));
  return std::get<RunCommand>(std::get<Args>(parsed).command);
}

std::string refusal(const std::variant<PreparedRun, ParseExit>& prepared) {
  const auto* exit = std::get_if<ParseExit>(&prepared);
  if (exit == nullptr || exit->status != 2) return "";
  const std::string& err = exit->err;
  return err.substr(7, err.find("\n\nUsage:") - 7);
}

run_options::RunConfig config_of(const std::variant<PreparedRun, ParseExit>& prepared) {
  if (const auto* exit = std::get_if<ParseExit>(&prepared)) ADD_FAILURE() << exit->err << exit->out;
  return std::get<PreparedRun>(prepared).config;
}

TEST(PrepareRun, OptimisationTableIgnoresTheRest) {
  Environment env{{"TAVIK_JIT", "bogus"}};
  auto prepared = prepare_run(run_of({"--opt=help", "top"}));
  const auto& exit = std::get<ParseExit>(prepared);
  EXPECT_EQ(exit.status, 0);
  EXPECT_EQ(
      exit.out.rfind("Optimizations at preset `full` (the default of a run that isn't interactive):", 0), 0u);
}

TEST(PrepareRun, EnvironmentRefusals) {
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"TAVIK_MIR_OPT", "0"},
       "TAVIK_MIR_OPT ('0') is gone: set TAVIK_OPT=mir=off for the basic MIR passes, or TAVIK_OPT_LEVEL"},
      {{"TAVIK_OPT_LEVEL", "Full"},
       "invalid value 'Full' of TAVIK_OPT_LEVEL for '--opt-level <PRESET>'\n  [possible values: off, on, "
       "full]"},
      {{"TAVIK_OPT", "bogus"},
       "invalid value 'bogus' of TAVIK_OPT for '--opt <NAME=MODE>': expected NAME=MODE, got 'bogus' "
       "(`--opt=help` "
       "lists the names)"},
      {{"TAVIK_OPT_CHECK", " yes "},
       "invalid value 'yes' of TAVIK_OPT_CHECK for '--opt-check': expected 1, 0, true or false"},
      {{"TAVIK_JIT", "fast"},
       "invalid value 'fast' of TAVIK_JIT for '--jit <MODE>'\n  [possible values: off, on, eager]"},
      {{"TAVIK_JIT_THRESHOLD", "0"},
       "invalid value '0' of TAVIK_JIT_THRESHOLD for '--jit-threshold <N>': expected a positive integer"},
      {{"TAVIK_JIT_THRESHOLD", "4294967296"},
       "invalid value '4294967296' of TAVIK_JIT_THRESHOLD for '--jit-threshold <N>': expected a positive "
       "integer"},
      {{"TAVIK_DESIGN_THREADS", " "},
       "invalid value ' ' of TAVIK_DESIGN_THREADS for '--design-threads <N>': expected a positive integer"},
  };
  for (const auto& [variable, message] : cases) {
    Environment env{variable};
    EXPECT_EQ(refusal(prepare_run(run_of({"top"}))), message) << variable.first;
  }
  Environment opt_level{{"TAVIK_OPT_LEVEL", "fast"}};
  EXPECT_EQ(std::get<ParseExit>(prepare_run(run_of({"--opt=help"}))).status, 2);
}

TEST(PrepareRun, EnvironmentDefaultsAndLayering) {
  {
    Environment env{{"TAVIK_JIT_THRESHOLD", " +7 "}, {"TAVIK_OPT_CHECK", " true "}, {"TAVIK_OPT_LEVEL", "2"}};
    const auto config = config_of(prepare_run(run_of({"top"})));
    EXPECT_EQ(config.jit_threshold, 7u);
    EXPECT_TRUE(config.opt_check);
    EXPECT_EQ(config.opt_level, run_options::Preset::Full);
  }
  {
    Environment env{{"TAVIK_JIT_THRESHOLD", "bad"}};
    EXPECT_EQ(config_of(prepare_run(run_of({"--jit-threshold", "9", "top"}))).jit_threshold, 9u);
  }
  {
    Environment env{{"TAVIK_OPT", "mir.cse=on"}};
    const auto config = config_of(prepare_run(run_of({"--opt", "mir=off", "top"})));
    EXPECT_EQ(config.opt_switches, (run_options::opt::SwitchMap{{"mir", run_options::OptMode::Off}}));
  }
  {
    Environment env{{"TAVIK_OPT", " mir=off , ,wake-guards=on"}};
    const auto config = config_of(prepare_run(run_of({"-O", "full", "top"})));
    EXPECT_TRUE(config.opt_switches.empty());
    EXPECT_EQ(config.opt_level, run_options::Preset::Full);
  }
}

TEST(PrepareRun, HubOnlyOptionsAndPausing) {
  Environment env{};
  EXPECT_EQ(refusal(prepare_run(run_of({"--name", "x", "top"}))),
            "`--name` is set by the hub, not by `tavik run`");
  EXPECT_EQ(refusal(prepare_run(run_of({"--simulation-id", "1f", "top"}))),
            "`--simulation-id` is set by the hub, not by `tavik run`");
  EXPECT_EQ(
      refusal(prepare_run(run_of({"--websocket", "disable", "top"}))),
      "`--websocket=disable` isn't possible with `tavik run`: the hub follows the simulation through its "
      "WebSocket");
  EXPECT_EQ(refusal(prepare_run(run_of({"--pause-after", "1 ns", "--isolated", "top"}))),
            "`--pause-after` needs the shared hub: VS Code can't reach an isolated hub (`--isolated`, the "
            "default if "
            "`CI` is set) to resume the run");
  Environment ci{{"CI", "1"}};
  EXPECT_EQ(refusal(prepare_run(run_of({"--paused", "top"}))),
            "`--paused` needs the shared hub: VS Code can't reach an isolated hub (`--isolated`, the default "
            "if `CI` "
            "is set) to resume the run");
  EXPECT_TRUE(
      std::holds_alternative<PreparedRun>(prepare_run(run_of({"--paused", "--isolated=false", "top"}))));
}

TEST(PrepareRun, PathsAreMadeAbsoluteAndLibraryOptionsChecked) {
  Environment env{};
  const auto config = config_of(prepare_run(run_of({"--workdir", "w", "-L", "/abs", "-frelaxed", "top"})));
  ASSERT_TRUE(config.workdir);
  EXPECT_EQ(config.workdir->front(), '/');
  EXPECT_EQ(config.library_paths, (std::vector<std::string>{"/abs"}));
  EXPECT_TRUE(config.relaxed);
  EXPECT_EQ(refusal(prepare_run(run_of({"--std=93", "top"}))),
            "`--std=93` is not supported: tavik analyzes VHDL-2008 only (`--std=08`)");
}

}  // namespace
}  // namespace main_program
