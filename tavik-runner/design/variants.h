// The process variants that specialize-processes makes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "design/ids.h"

namespace design {

struct ProcessVariant {
  std::vector<ProcessId> instances;
  std::map<std::uint32_t, std::uint64_t> constants;  // scoped id to value
  std::map<std::uint32_t, std::uint64_t> signals;    // scoped id to constant value
  FunctionId function = 0;
  FunctionId specialised = 0;
};

}  // namespace design
