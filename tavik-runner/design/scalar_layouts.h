// The value layout of each scalar signal object, by object index. Nearly every scalar signal has one, so a
// dense table costs a word a signal where a map would cost several.
#pragma once

#include <cstdint>
#include <vector>

#include "design/ids.h"
#include "util/fatal.h"

namespace design {

class ScalarLayouts {
 public:
  // The layout of `id` to set; 0 stands for none.
  std::uint64_t& operator[](SignalObjectId id) {
    TAVIK_ASSERT(id != 0, "a layout is set for a registered signal object");
    std::size_t k = index_of(id);
    if (k >= layouts_.size()) layouts_.resize(k + 1, 0);
    return layouts_[k];
  }
  // The layout of `id`, 0 when it has none.
  std::uint64_t layout(SignalObjectId id) const {
    std::size_t k = index_of(id);
    return k < layouts_.size() ? layouts_[k] : 0;
  }
  // The layouts by object index, up to the last object given one.
  const std::vector<std::uint64_t>& by_index() const { return layouts_; }

 private:
  std::vector<std::uint64_t> layouts_;
};

}  // namespace design
