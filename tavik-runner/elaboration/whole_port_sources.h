// The port sources of a composite part resolved as a whole: each port map that drives the part must
// drive every leaf of it, and each leaf once.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "design/design.h"

namespace elaboration {

class WholePortCheck {
 public:
  // The fault of the port sources of `leaves` (the leaves of one part resolved as a whole, in element
  // order), or nothing when every port map among them drives each leaf exactly once.
  std::optional<std::string_view> fault(const design::Design& design,
                                        std::span<const design::SignalId> leaves);

 private:
  struct Range {
    std::uint32_t start = 0;
    std::uint32_t count = 0;
    std::uint32_t scope = 0;
  };
  // The port map that a formal element belongs to: the scope of the instance whose port it is; nothing for
  // the intermediate elements of conversions, which belong to no signal object.
  std::optional<std::uint32_t> port_map(const design::Design& design, design::SignalId element);

  std::vector<Range> ranges_;  // the signal objects' element ranges by first element, built at first use
};

}  // namespace elaboration
