// Unit positions as the unit records hold them. An archive lists its archived units, then the external
// units that they depend on; the library record numbers them in that one list. A unit record names an
// archived unit by its place in the list, but an external unit by its place among the externals counted
// from EXTERNAL_POSITIONS, so that adding archived units leaves the records of the others as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace archive {

inline constexpr std::uint32_t EXTERNAL_POSITIONS = std::uint32_t{1} << 30;

// The record position of the unit at `listed` in a list that begins with `archived` archived units.
inline std::uint32_t record_position(std::uint32_t listed, std::size_t archived) {
  return listed < archived ? listed : EXTERNAL_POSITIONS + (listed - static_cast<std::uint32_t>(archived));
}

// The place in the list of `count` units, `archived` of them archived, of a record position; none when
// the position names no unit of the list.
inline std::optional<std::uint32_t> listed_position(std::uint32_t position, std::size_t archived,
                                                    std::size_t count) {
  if (position < EXTERNAL_POSITIONS) {
    if (position < archived) return position;
    return std::nullopt;
  }
  std::size_t listed = archived + (position - EXTERNAL_POSITIONS);
  if (listed >= count) return std::nullopt;
  return static_cast<std::uint32_t>(listed);
}

}  // namespace archive
