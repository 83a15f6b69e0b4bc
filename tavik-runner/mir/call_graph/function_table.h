// What the call scans, the call graph and the native decisions read of the module's function table.
#pragma once

#include <cstdint>
#include <span>

#include "mir/code/code.h"
#include "mir/ids.h"

namespace mir::call_graph {

// One entry of the function table, in table order.
struct FunctionEntryView {
  const Code* code = nullptr;  // none while the entry holds no code
  FunctionId id{0xFFFFFFFFu};  // the entry's own id
  std::uint32_t locals = 0;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;

  bool has_code() const { return code != nullptr && code->word_count() != 0; }
};

using FunctionTable = std::span<const FunctionEntryView>;

}  // namespace mir::call_graph
