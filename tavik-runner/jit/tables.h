// The std_ulogic tables that native code indexes: for each of 15 binary operations, nine 64-bit rows whose
// nibble y of row x holds the result for the positions x and y.
#pragma once

#include <array>
#include <cstdint>

namespace jit::tables {

inline constexpr std::size_t TABLE_COUNT = 15;
using LogicTables = std::array<std::array<std::uint64_t, 9>, TABLE_COUNT>;
static_assert(sizeof(LogicTables) == 1080);

// Built once per process on first use.
const LogicTables& build_logic_tables();

}  // namespace jit::tables
