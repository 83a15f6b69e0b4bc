// The subtype check of a port associated with signal elements as they are.
#include "elaboration/port_subtypes.h"

#include <string>

#include "design/layouts.h"
#include "elaboration/instances.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> check_port_subtypes(Environment& environment, std::uint32_t scope,
                                                               EntityRef port, EntityRef at,
                                                               design::PortMode mode,
                                                               std::span<const std::uint64_t> formal,
                                                               std::span<const std::uint64_t> actual) {
  bool reads = mode == design::PortMode::In || mode == design::PortMode::Inout;
  bool writes = mode != design::PortMode::In;
  if (formal.size() != actual.size()) return util::Unit{};
  auto fails = [&](const char* side, const char* other) {
    return util::Err{environment.lowering.error_at(
        at, scope,
        std::string("the subtype of the ") + side + " of port \"" + designator_text(environment, port) +
            "\" is not compatible with the subtype of the " + other)};
  };
  for (std::size_t k = 0; k < formal.size(); ++k) {
    std::uint64_t own = formal[k];
    std::uint64_t other = actual[k];
    if (own == other || own == 0 || other == 0) continue;
    if (reads && !design::layouts::layout_contains(environment.module, own, other))
      return fails("actual", "formal");
    if (writes && !design::layouts::layout_contains(environment.module, other, own))
      return fails("formal", "actual");
  }
  return util::Unit{};
}

}  // namespace elaboration
