// The options of `tavik run` on the command-line parser, and the record they fill.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analyze/options.h"
#include "run_options/names.h"
#include "run_options/values.h"

namespace main_program {

// One item of `--opt`: a switch, or a request for the optimisation table.
struct OptItem {
  enum class Kind : std::uint8_t { Switch, Help, HelpAll };
  Kind kind = Kind::Switch;
  std::string name;
  run_options::OptMode mode = run_options::OptMode::On;
};

struct RunArgs {
  run_options::CommonOptions common;
  std::vector<std::string> generics;
  run_options::AssertLevel assert_level = run_options::AssertLevel::Failure;
  run_options::IeeeAsserts ieee_asserts = run_options::IeeeAsserts::Enable;
  run_options::IeeeBuiltins ieee_builtins = run_options::IeeeBuiltins::Enable;
  std::optional<run_options::Preset> opt_level;
  std::vector<OptItem> opt;
  bool opt_check = false;
  std::optional<std::uint64_t> opt_bisect;
  bool verify_each = false;
  std::optional<run_options::Jit> jit;
  std::optional<std::uint32_t> jit_threshold;
  std::optional<std::uint32_t> jit_threads;
  std::uint32_t max_instance_depth = 100;
  std::optional<std::string> name;
  run_options::WebSocket websocket = run_options::WebSocket::Enable;
  std::optional<std::uint64_t> simulation_id;
  bool paused = false;
  std::optional<std::uint64_t> pause_after;
  std::optional<std::uint64_t> finish_after;
  std::optional<std::uint32_t> design_threads;
  std::optional<run_options::names::TopName> top_level;
};

// The options of `tavik run` on a command; read them back after parsing.
class RunOptionArgs {
 public:
  static RunOptionArgs add(CLI::App& command);
  RunArgs read() const;

 private:
  analyze::CommonOptionArgs common_;
  CLI::Option* generics_ = nullptr;
  CLI::Option* assert_level_ = nullptr;
  CLI::Option* ieee_asserts_ = nullptr;
  CLI::Option* ieee_builtins_ = nullptr;
  CLI::Option* opt_level_ = nullptr;
  CLI::Option* opt_ = nullptr;
  CLI::Option* opt_check_ = nullptr;
  CLI::Option* opt_bisect_ = nullptr;
  CLI::Option* verify_each_ = nullptr;
  CLI::Option* jit_ = nullptr;
  CLI::Option* jit_threshold_ = nullptr;
  CLI::Option* jit_threads_ = nullptr;
  CLI::Option* max_instance_depth_ = nullptr;
  CLI::Option* name_ = nullptr;
  CLI::Option* websocket_ = nullptr;
  CLI::Option* simulation_id_ = nullptr;
  CLI::Option* paused_ = nullptr;
  CLI::Option* pause_after_ = nullptr;
  CLI::Option* finish_after_ = nullptr;
  CLI::Option* design_threads_ = nullptr;
  CLI::Option* top_level_ = nullptr;
};

}  // namespace main_program
