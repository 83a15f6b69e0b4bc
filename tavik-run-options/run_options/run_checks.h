// The layering of optimisation settings (the checks of a run's options are members of RunConfig).
#pragma once

#include <optional>

#include "run_options/opt.h"
#include "run_options/values.h"

namespace run_options {

// Lays a preset and switches over a base: a layer's preset starts the switches afresh, and a group switch
// replaces the switches of the group's members ("mir" removes "mir.cse", not "mirror").
void apply_opt_layer(Preset& base_preset, opt::SwitchMap& base_switches, std::optional<Preset> layer_preset,
                     opt::SwitchMap layer_switches);

}  // namespace run_options
