// What a process instance's scope holds for a scoped identifier: a constant's scalar value, a signal's slot.
#pragma once

#include <cstdint>
#include <optional>

#include "design/ids.h"
#include "runtime/module/module.h"

namespace design {

// A stored scalar constant read by its layout's access type; none for composites and unset entries.
std::optional<std::uint64_t> stored_constant_value(const runtime::module::Module& module,
                                                   const runtime::module::ConstantEntry& entry);

// The scalar value of the constant `scoped_id` in the instance's scope; none when the scope holds none.
std::optional<std::uint64_t> scoped_constant_value(runtime::module::Module& module, std::uint32_t instance,
                                                   std::uint32_t scoped_id);

// The slot of the scalar signal `scoped_id` in the instance's scope; 0 when it names no scalar signal.
SignalId resolve_scoped_signal(runtime::module::Module& module, std::uint32_t instance,
                               std::uint32_t scoped_id);

}  // namespace design
