// The specialize-processes pass: copies of process functions with the values their instances see bound.
#pragma once

#include <optional>
#include <vector>

#include "design/pipeline.h"

namespace design::specialize {

std::vector<ProcessVariant> specialize(Design& design,
                                       const std::vector<std::optional<std::uint64_t>>& constant_slots,
                                       Counters* counters);

}  // namespace design::specialize
