// The pass-switch sets of the optimisation presets off, on and full.
#pragma once

#include <array>
#include <cstdint>

namespace run_options::opt {

// Nine switch bytes in pass-table order: mir.propagate, mir.cse, mir.dce, mir.licm, mir.compact-frame,
// collapse-signals, direct-nets, wake-guards, specialize-processes. 0 off, 1 on, 2 check mode.
using SwitchSet = std::array<std::uint8_t, 9>;

struct Presets {
  SwitchSet off;
  SwitchSet on;
  SwitchSet full;
};

// Computed once per process on first use.
const Presets& presets();

}  // namespace run_options::opt
