// What the lowering of a resolved signal asks of its resolution function: the element subtype of the
// parameter array, whether two layouts are one, and whether the parameter's index has room for the sources.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/layouts/internal_error.h"
#include "mir/layouts/memory.h"
#include "mir/operands.h"

namespace lowering::layouts {

// The element subtype of the array type of a resolution function's parameter.
Internal<ast_core::EntityRef> resolution_parameter_element(environment::NodeStore& store,
                                                           ast_core::EntityRef parameter_subtype);

// Whether two layout operands denote the same layout: the same local, or static layouts that are one
// address or equal records on the read-only heap.
bool same_layout_reference(const mir::layouts::Memory& memory, mir::ScalarSource a, mir::ScalarSource b);

// Fails when the index subtype of the parameter has fewer values than the signal has sources.
util::Status<InternalError> check_resolution_sources(std::uint64_t sources,
                                                     std::optional<std::uint64_t> values);

}  // namespace lowering::layouts
