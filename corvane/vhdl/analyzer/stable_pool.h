// Values that keep their address for the pool's whole life while more are added: blocks of a fixed
// number of values, allocated as they fill and never moved, so a cache pays one allocation a block.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vhdl_analyzer {

template <class T, std::size_t BLOCK = 16>
class StablePool {
 public:
  T& add(T value) {
    if (blocks_.empty() || used_ == BLOCK) {
      blocks_.push_back(std::make_unique<T[]>(BLOCK));
      used_ = 0;
    }
    T& slot = blocks_.back()[used_++];
    slot = std::move(value);
    return slot;
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t used_ = 0;  // values in the last block
};

}  // namespace vhdl_analyzer
