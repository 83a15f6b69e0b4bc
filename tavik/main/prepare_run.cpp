// `tavik run` before any hub is contacted: the optimisation table, environment defaults, layering and checks.
#include "main/prepare_run.h"

#include <filesystem>

#include "main/environment.h"
#include "run_options/run_checks.h"
#include "run_options/text.h"

namespace main_program {
namespace {

using namespace run_options;

// The optimisation settings after layering, with the source label of each for the table.
struct OptSettings {
  std::optional<Preset> preset;
  opt::SwitchMap switches;
  bool opt_check = false;
  opt::OptOrigins origins;
};

util::Result<OptSettings, std::string> environment_layer() {
  OptSettings settings;
  if (auto mir_opt = env_text("TAVIK_MIR_OPT"))
    return util::Err("TAVIK_MIR_OPT ('" + *mir_opt +
                     "') is gone: set TAVIK_OPT=mir=off for the basic MIR passes, or TAVIK_OPT_LEVEL");
  if (auto level = env_text("TAVIK_OPT_LEVEL")) {
    auto preset = from_text<Preset>(*level);
    if (!preset)
      return util::Err("invalid value '" + *level +
                       "' of TAVIK_OPT_LEVEL for '--opt-level <PRESET>'\n  [possible values: off, on, full]");
    settings.preset = *preset;
    settings.origins.preset = "TAVIK_OPT_LEVEL";
  }
  if (auto list = env_text("TAVIK_OPT")) {
    auto switches = opt::parse_switch_list(*list);
    if (!switches) return util::Err(std::move(switches).error());
    for (const opt::OptSwitch& item : *switches) {
      settings.switches[item.name] = item.mode;
      settings.origins.switches[item.name] = "TAVIK_OPT";
    }
  }
  if (auto check = env_text("TAVIK_OPT_CHECK")) {
    const std::string_view value = text::trim(*check);
    if (value == "1" || value == "true") {
      settings.opt_check = true;
      settings.origins.opt_check = "TAVIK_OPT_CHECK";
    } else if (value != "0" && value != "false") {
      return util::Err("invalid value '" + std::string(value) +
                       "' of TAVIK_OPT_CHECK for '--opt-check': expected 1, 0, true or false");
    }
  }
  return settings;
}

void layer_command_line(OptSettings& settings, const RunArgs& args) {
  opt::SwitchMap layer;
  for (const OptItem& item : args.opt)
    if (item.kind == OptItem::Kind::Switch) layer[item.name] = item.mode;
  Preset base = settings.preset.value_or(Preset::Off);
  const bool had_preset = settings.preset.has_value();
  if (args.opt_level) {
    settings.origins.preset = "-O";
    settings.origins.switches.clear();
  }
  for (const auto& [name, mode] : layer) {
    const std::string members = name + ".";
    std::erase_if(settings.origins.switches,
                  [&](const auto& entry) { return entry.first.compare(0, members.size(), members) == 0; });
    settings.origins.switches[name] = "--opt";
  }
  apply_opt_layer(base, settings.switches, args.opt_level, std::move(layer));
  if (args.opt_level || had_preset) settings.preset = base;
  if (args.opt_check) {
    settings.opt_check = true;
    settings.origins.opt_check = "--opt-check";
  }
}

ParseExit refuse(std::string_view message) { return subcommand_error("run", message); }

}  // namespace

std::variant<PreparedRun, ParseExit> prepare_run(const RunCommand& command) {
  const RunArgs& args = command.run;
  const bool interactive = args.paused || args.pause_after.has_value();

  // 1. The optimisation table, which touches nothing else.
  for (const OptItem& item : args.opt) {
    if (item.kind == OptItem::Kind::Switch) continue;
    auto settings = environment_layer();
    if (!settings) return refuse(settings.error());
    layer_command_line(*settings, args);
    opt::HelpRequest request;
    request.preset = settings->preset;
    request.interactive = interactive;
    request.switches = &settings->switches;
    request.opt_check = settings->opt_check;
    request.origins = &settings->origins;
    request.all = item.kind == OptItem::Kind::HelpAll;
    auto help = opt::help_text(request);
    if (!help) return refuse(help.error());
    return ParseExit{0, std::move(help).value(), ""};
  }

  // 2. The current directory.
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  std::string current_directory = error ? std::string() : current.string();
  if (error || !text::valid_utf8(current_directory))
    return refuse("the current directory isn't a valid UTF-8 path");

  // 3. The library options.
  if (auto checked = args.common.check(); !checked) return refuse(checked.error());

  // 4 and 5. The environment layer, then the command line over it.
  auto settings = environment_layer();
  if (!settings) return refuse(settings.error());
  layer_command_line(*settings, args);

  // 6. The JIT and thread options, from the environment when the command line leaves them unset.
  std::optional<Jit> jit = args.jit;
  if (!jit) {
    if (auto value = env_text("TAVIK_JIT")) {
      auto mode = from_text<Jit>(*value);
      if (!mode)
        return refuse("invalid value '" + *value +
                      "' of TAVIK_JIT for '--jit <MODE>'\n  [possible values: off, on, eager]");
      jit = *mode;
    }
  }
  struct Count {
    std::optional<std::uint32_t> given;
    const char* variable;
    const char* option;
  };
  Count counts[] = {{args.jit_threshold, "TAVIK_JIT_THRESHOLD", "--jit-threshold <N>"},
                    {args.jit_threads, "TAVIK_JIT_THREADS", "--jit-threads <N>"},
                    {args.design_threads, "TAVIK_DESIGN_THREADS", "--design-threads <N>"}};
  for (Count& count : counts) {
    if (count.given) continue;
    auto value = env_positive(count.variable, count.option);
    if (!value) return refuse(value.error());
    count.given = *value;
  }

  // 7. The run options object.
  RunConfig config;
  config.work = args.common.work;
  if (args.common.workdir) config.workdir = (current / *args.common.workdir).string();
  for (const std::string& path : args.common.library_paths)
    config.library_paths.push_back((current / path).string());
  config.relaxed = args.common.is_relaxed();
  config.top = args.top_level;
  config.generics = args.generics;
  config.assert_level = args.assert_level;
  config.ieee_asserts = args.ieee_asserts;
  config.ieee_builtins = args.ieee_builtins;
  config.opt_level = settings->preset;
  config.opt_switches = settings->switches;
  config.opt_check = settings->opt_check;
  config.opt_bisect = args.opt_bisect;
  config.verify_each = args.verify_each;
  config.jit = jit;
  config.jit_threshold = counts[0].given;
  config.jit_threads = counts[1].given;
  config.design_threads = counts[2].given;
  config.max_instance_depth = args.max_instance_depth;
  config.name = args.name;
  config.websocket = args.websocket;
  config.simulation_id = args.simulation_id;
  config.paused = args.paused;
  config.pause_after = args.pause_after;
  config.finish_after = args.finish_after;
  if (auto checked = config.check(); !checked) return refuse(checked.error());

  // 8. Options that only the hub sets.
  if (config.name) return refuse("`--name` is set by the hub, not by `tavik run`");
  if (config.simulation_id) return refuse("`--simulation-id` is set by the hub, not by `tavik run`");
  if (config.websocket == WebSocket::Disable)
    return refuse(
        "`--websocket=disable` isn't possible with `tavik run`: the hub follows the simulation through its "
        "WebSocket");

  // 9. Pausing needs the shared hub.
  const bool isolated =
      command.isolated == Isolated::True || (command.isolated == Isolated::Unset && ci_is_set());
  if (interactive && isolated)
    return refuse(
        std::string("`") + (args.paused ? "--paused" : "--pause-after") +
        "` needs the shared hub: VS Code can't reach an isolated hub (`--isolated`, the default if `CI` is "
        "set) to resume the run");

  return PreparedRun{std::move(config), std::move(current_directory), command.isolated};
}

}  // namespace main_program
