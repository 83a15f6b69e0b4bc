// Per-unit collections of the query index: the names written in a unit with what they denote, the
// declarations that complete others, and the unit's symbol outline.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "session/query/design_units.h"

namespace session {

// The declaration that resolution recorded in a name node (simple, operator, character or selected name).
std::optional<DeclarationRef> resolved_declaration(const vhdl_ast::DesignUnit& unit, NodeId name);

}  // namespace session

namespace ide {

using session::DesignUnits;
using session::UnitKey;

// The unit's occurrences ordered by span (start, then end), stably.
std::vector<session::Occurrence> unit_occurrences(const DesignUnits& index, UnitKey key,
                                                  const vhdl_ast::DesignUnit& unit);
// The occurrences whose span holds the offset; else those that end exactly there.
std::vector<session::Occurrence> occurrences_at(std::span<const session::Occurrence> ordered,
                                                std::uint32_t offset);
session::CompletionMaps completion_maps(const DesignUnits& index, UnitKey key,
                                        const vhdl_ast::DesignUnit& unit);
// Named declarations and statements written in the unit's text, ordered by span.
std::vector<session::UnitSymbol> unit_symbols(const DesignUnits& index, UnitKey key,
                                              const vhdl_ast::DesignUnit& unit);

}  // namespace ide
