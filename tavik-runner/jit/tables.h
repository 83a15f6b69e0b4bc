// The std_ulogic tables that native code indexes: for each of 15 binary operations, nine 64-bit rows whose
// nibble y of row x holds the result for the positions x and y.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mir/enums.h"

namespace jit::tables {

inline constexpr std::size_t TABLE_COUNT = 15;
using LogicTables = std::array<std::array<std::uint64_t, 9>, TABLE_COUNT>;
static_assert(sizeof(LogicTables) == 1080);

// The number of an operation's table, or none when native code has no table for it.
std::optional<std::uint32_t> table_of(mir::Predefined2sTo1s operation);

// Built once per process on first use.
const LogicTables& build_logic_tables();

}  // namespace jit::tables
