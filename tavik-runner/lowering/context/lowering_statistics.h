// What one elaboration's lowering costs: how many process statements and subprogram bodies it lowered and
// the time each kind took, each timed span without the spans nested in it.
#pragma once

#include <chrono>
#include <cstdint>

namespace lowering {

struct LoweringStatistics {
  std::uint64_t process_statements = 0;  // process statements of instances, shared or not
  std::uint64_t process_functions = 0;   // process functions lowered for them
  std::uint64_t subprogram_bodies = 0;   // subprogram bodies lowered
  std::uint64_t process_nanoseconds = 0;
  std::uint64_t subprogram_nanoseconds = 0;

  // The bucket that the running span charges, and since when.
  std::uint64_t* charged = nullptr;
  std::chrono::steady_clock::time_point since{};
};

// Charges its lifetime to one bucket of the statistics, less the lifetimes of the spans nested in it.
class LoweringSpan {
 public:
  LoweringSpan(LoweringStatistics& statistics, std::uint64_t& bucket)
      : statistics_(statistics), outer_(statistics.charged) {
    charge();
    statistics_.charged = &bucket;
  }
  ~LoweringSpan() {
    charge();
    statistics_.charged = outer_;
  }
  LoweringSpan(const LoweringSpan&) = delete;
  LoweringSpan& operator=(const LoweringSpan&) = delete;

 private:
  void charge() {
    auto now = std::chrono::steady_clock::now();
    if (statistics_.charged != nullptr)
      *statistics_.charged += static_cast<std::uint64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(now - statistics_.since).count());
    statistics_.since = now;
  }

  LoweringStatistics& statistics_;
  std::uint64_t* outer_;
};

}  // namespace lowering
