// `tavik run` before any hub is contacted: the optimisation table, environment defaults, layering and checks.
#pragma once

#include <string>
#include <variant>

#include "main/command_tree.h"
#include "run_options/config.h"

namespace main_program {

// What the preparation ends with: a complete, checked run-options object, or a process exit (the table with
// status 0, a refusal as a usage error of `run` with status 2).
struct PreparedRun {
  run_options::RunConfig config;
  std::string current_directory;
  Isolated isolated;
};

std::variant<PreparedRun, ParseExit> prepare_run(const RunCommand& command);

}  // namespace main_program
