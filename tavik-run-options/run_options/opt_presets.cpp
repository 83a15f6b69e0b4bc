// Preset switch sets, derived from the pass table.
#include "run_options/opt_presets.h"

#include "run_options/opt.h"

namespace run_options::opt {
namespace {

SwitchSet switch_bytes(Preset preset) {
  auto selection = select(preset, {}, false);
  TAVIK_ASSERT(selection.ok(), "a preset without switches always resolves");
  SwitchSet bytes{};
  for (std::size_t row = 0; row < bytes.size(); ++row)
    bytes[row] = static_cast<std::uint8_t>((*selection)[row].mode);
  return bytes;
}

}  // namespace

const Presets& presets() {
  static const Presets table{switch_bytes(Preset::Off), switch_bytes(Preset::On), switch_bytes(Preset::Full)};
  return table;
}

}  // namespace run_options::opt
