// The option set of one run and its one JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "run_options/common_options.h"
#include "run_options/names.h"
#include "run_options/opt.h"
#include "run_options/values.h"
#include "util/result.h"

namespace run_options {

inline constexpr std::uint32_t RUN_OPTIONS_FORMAT = 2;

struct RunConfig {
  std::uint32_t format = RUN_OPTIONS_FORMAT;
  std::optional<std::string> work;
  std::optional<std::string> workdir;
  std::vector<std::string> library_paths;
  bool relaxed = false;
  std::optional<names::TopName> top;
  std::vector<std::string> generics;
  AssertLevel assert_level = AssertLevel::Failure;
  IeeeAsserts ieee_asserts = IeeeAsserts::Enable;
  IeeeBuiltins ieee_builtins = IeeeBuiltins::Enable;
  std::optional<Preset> opt_level;
  opt::SwitchMap opt_switches;
  bool opt_check = false;
  std::optional<std::uint64_t> opt_bisect;
  bool verify_each = false;
  std::optional<Jit> jit;
  std::optional<std::uint32_t> jit_threshold;
  std::optional<std::uint32_t> jit_threads;
  std::uint32_t max_instance_depth = 100;
  std::optional<std::string> name;
  WebSocket websocket = WebSocket::Enable;
  std::optional<std::uint64_t> simulation_id;
  bool paused = false;
  std::optional<std::uint64_t> pause_after;
  std::optional<std::uint64_t> finish_after;
  std::optional<std::uint32_t> design_threads;

  friend bool operator==(const RunConfig&, const RunConfig&) = default;

  // A run is interactive when it starts paused or pauses after a time.
  bool interactive() const { return paused || pause_after.has_value(); }
  // `opt-level` when given, else the default of the kind of run.
  Preset effective_preset() const { return opt_level.value_or(opt::default_preset(interactive())); }

  // Every check a run's options pass before a run starts, in the command line, the hub and the runner.
  util::Status<std::string> check() const;
  // The value checks of `check`: library name, generics, thread counts, depth, simulation id.
  util::Status<std::string> check_values() const;
  // Its work, workdir, library paths and relaxed flag; no standard, feature or warning flags.
  CommonOptions common_options() const;

  // The compact JSON text, keys in ascending byte order. Cannot fail.
  std::string serialize() const;
  // The JSON object before it is written, for callers that add members of their own.
  nlohmann::json to_json_object() const;
  // Reads and checks an object text; failures are message texts.
  static util::Result<RunConfig, std::string> from_json(std::string_view text);
  // Reads an object value without checking it: pass switches first, then the named keys.
  static util::Result<RunConfig, std::string> from_value(nlohmann::json object);
};

// Writes an object value as compact JSON text, keys in ascending byte order.
std::string write_compact(const nlohmann::json& object);

// Checks a client's `opt-level` and `opt.<name>` members.
util::Status<std::string> check_opt_options(const nlohmann::json& object);

}  // namespace run_options
