// Composite signal declarations: one run of scalar signal elements, one per scalar leaf of the signal's
// static layout in layout order, with the ID view that lowered code reads them through.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

// The signal object of a composite signal declaration whose subtype has a static layout, with the leaf
// values of its static default or the left bounds of its leaves.
util::Result<design::SignalObjectId, ElaborationError> elaborate_composite_signal(Environment& environment,
                                                                                  EntityRef declaration,
                                                                                  std::uint32_t scope,
                                                                                  EntityRef subtype,
                                                                                  EntityRef default_value);

}  // namespace elaboration
