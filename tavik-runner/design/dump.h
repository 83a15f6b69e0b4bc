// The design dump after chosen passes and the invariant checks after every pass (verify-each).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/pipeline.h"

namespace design::dump {

// What the order check compares of a process instance.
struct ProcessSnapshot {
  std::uint64_t data_address = 0;
  std::uint32_t scope = 0;
  bool postponed = false;
  friend bool operator==(const ProcessSnapshot&, const ProcessSnapshot&) = default;
};
std::vector<ProcessSnapshot> snapshot(const Design& design);

// The dump text of the design after a pass.
std::string design_text(const Design& design, std::string_view pass, DesignChanges changes);

// The first broken invariant after the pass, as its message; empty when every check passes.
std::string check_design(const Design& design, std::string_view pass, const DesignPassResults& results,
                         const std::vector<ProcessSnapshot>& snapshot);

}  // namespace design::dump
