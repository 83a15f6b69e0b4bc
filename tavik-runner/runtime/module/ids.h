// Table IDs of the runtime module: 32-bit words holding the bitwise complement of an index, never 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/fatal.h"

namespace runtime::module {

// Every table holds at most 0xFFFFFFFF entries; IDs are 32-bit complements of indexes.
inline constexpr std::uint32_t id_of(std::size_t index) { return ~static_cast<std::uint32_t>(index); }
inline constexpr std::uint32_t index_of(std::uint32_t id) { return ~id; }

// Fatal when a table of `length` entries cannot take one more.
inline void check_table_room(std::size_t length) {
  TAVIK_ASSERT(length < 0xFFFFFFFFu, "assertion failed: self.elements.len() <= K::MAX as usize");
}

// Scoped IDs: bit 31 set names an entry of the instance's tables, clear an entry of the global tables.
inline constexpr bool is_instance_local(std::uint32_t scoped_id) { return (scoped_id & 0x80000000u) != 0; }
inline constexpr std::uint32_t scoped_index(std::uint32_t scoped_id) { return ~scoped_id & 0x7FFFFFFFu; }

}  // namespace runtime::module
