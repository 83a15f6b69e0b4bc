// Preset switch sets: every optional row is on by default and admitted by `on` and `full`.
#include "run_options/opt_presets.h"

namespace run_options::opt {

const Presets& presets() {
  static const Presets table = [] {
    Presets p{};
    p.off.fill(0);
    p.on.fill(1);
    p.full.fill(1);
    return p;
  }();
  return table;
}

}  // namespace run_options::opt
