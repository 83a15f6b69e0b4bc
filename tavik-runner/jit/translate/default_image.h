// The default value of a constant layout, worked out when a unit is translated.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "mir/instruction.h"
#include "runtime/module/module.h"

namespace jit::translate {

inline constexpr std::size_t MAX_IMAGE_BYTES = 256;

// The bytes of the default value (every scalar its subtype's left value) of a record or array layout whose
// records all lie on the read-only heap of the locked module, with padding zero; none for any other layout,
// an empty value, or one of more than MAX_IMAGE_BYTES bytes.
std::optional<std::vector<std::byte>> default_image(const runtime::module::Module& module,
                                                    const mir::ScalarSource& layout);

}  // namespace jit::translate
