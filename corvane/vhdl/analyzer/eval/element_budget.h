// The bound on the composite elements that one static evaluation may create.
#pragma once

#include <cstdint>

namespace vhdl_analyzer {

// One top-level evaluation shares one budget: nested aggregates or repeated "&" cannot build more than
// LIMIT new elements in total; a fold that would exceed it is not static (and is not reported).
class ElementBudget {
 public:
  static constexpr std::uint64_t LIMIT = std::uint64_t{1} << 22;

  ElementBudget() = default;
  explicit ElementBudget(std::uint64_t limit) : limit_(limit), remaining_(limit) {}

  // Accounts for `count` new elements; false, taking nothing, when they do not fit.
  [[nodiscard]] bool take(std::uint64_t count) {
    if (count > remaining_) {
      ++refusals_;
      return false;
    }
    remaining_ -= count;
    return true;
  }
  std::uint64_t remaining() const { return remaining_; }
  // Whether nothing has been taken yet.
  bool full() const { return remaining_ == limit_; }
  // Counts the refused takes.
  std::uint64_t refusals() const { return refusals_; }

 private:
  std::uint64_t limit_ = LIMIT;
  std::uint64_t remaining_ = LIMIT;
  std::uint64_t refusals_ = 0;
};

}  // namespace vhdl_analyzer
