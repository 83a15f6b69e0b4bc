// The constant slots: for every slot, its value when that value can never change during the simulation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "design/pipeline.h"

namespace design::wake_guards {

std::vector<std::optional<std::uint64_t>> constant_slots(const Design& design, const ElementClasses& classes);

}  // namespace design::wake_guards
