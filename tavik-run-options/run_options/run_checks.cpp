// The checks that every run's options pass, and the layering of optimisation settings.
#include "run_options/run_checks.h"

#include "run_options/config.h"

namespace run_options {

CommonOptions RunConfig::common_options() const {
  CommonOptions options;
  options.work = work;
  options.workdir = workdir;
  options.library_paths = library_paths;
  options.relaxed = relaxed;
  return options;
}

util::Status<std::string> RunConfig::check_values() const {
  if (auto common = common_options().check(); !common) return common;
  for (const std::string& entry : generics) {
    if (auto generic = parse_generic(entry); !generic)
      return util::Err("invalid generic '" + entry + "': " + generic.error());
  }
  const std::pair<const char*, const std::optional<std::uint32_t>*> counts[] = {
      {"jit-threshold", &jit_threshold}, {"jit-threads", &jit_threads}, {"design-threads", &design_threads}};
  for (const auto& [key, value] : counts)
    if (*value && **value == 0) return util::Err("`" + std::string(key) + "` must be at least 1");
  if (max_instance_depth == 0 || max_instance_depth > 1000)
    return util::Err("`max-instance-depth` must be in 1..=1000, not " + std::to_string(max_instance_depth));
  if (simulation_id) {
    if (auto id = SimulationId::try_from_u64(*simulation_id); !id) return util::Err(std::move(id).error());
  }
  return util::Unit{};
}

util::Status<std::string> RunConfig::check() const {
  if (format != RUN_OPTIONS_FORMAT)
    return util::Err("the run options have format " + std::to_string(format) +
                     ", but this build reads format 2");
  if (auto values = check_values(); !values) return values;
  if (auto selected = opt::select(effective_preset(), opt_switches, opt_check); !selected)
    return util::Err(std::move(selected).error());
  if (paused && pause_after)
    return util::Err(std::string("`--paused` and `--pause-after` exclude each other"));
  if (websocket == WebSocket::Disable && interactive())
    return util::Err(std::string(
        "`--paused` and `--pause-after` need `--websocket=enable`, since nothing else could resume the run"));
  return util::Unit{};
}

void apply_opt_layer(Preset& base_preset, opt::SwitchMap& base_switches, std::optional<Preset> layer_preset,
                     opt::SwitchMap layer_switches) {
  if (layer_preset) {
    base_preset = *layer_preset;
    base_switches.clear();
  }
  for (auto& [name, mode] : layer_switches) {
    const std::string members = name + ".";
    for (auto it = base_switches.begin(); it != base_switches.end();) {
      if (it->first.compare(0, members.size(), members) == 0)
        it = base_switches.erase(it);
      else
        ++it;
    }
    base_switches[name] = mode;
  }
}

}  // namespace run_options
