// The resolution of each resolved scalar signal element, looked up by element id in constant time: a dense
// index over the elements up to the highest resolved one, pointing into the compact list of resolutions.
#pragma once

#include <cstdint>
#include <vector>

#include "design/ids.h"

namespace design {

struct Resolution {
  FunctionId function = 0;
  ScopeId scope = 0;
  bool keeps_value = false;  // a register signal: with every driver disconnected its value stays
};

class ResolvedScalars {
 public:
  // Gives element `id` resolution `resolution`, replacing the one it had.
  void set(SignalId id, const Resolution& resolution) {
    std::size_t index = index_of(id);
    if (index >= slots_.size()) slots_.resize(index + 1, 0);
    if (slots_[index] == 0) {
      resolutions_.push_back(resolution);
      slots_[index] = static_cast<std::uint32_t>(resolutions_.size());
    } else {
      resolutions_[slots_[index] - 1] = resolution;
    }
  }
  // The resolution of element `id`, or null when it is not resolved.
  const Resolution* find(SignalId id) const {
    std::size_t index = index_of(id);
    if (index >= slots_.size() || slots_[index] == 0) return nullptr;
    return &resolutions_[slots_[index] - 1];
  }

 private:
  std::vector<std::uint32_t> slots_;  // by element index: 1 + the position in `resolutions_`, 0 for none
  std::vector<Resolution> resolutions_;
};

}  // namespace design
