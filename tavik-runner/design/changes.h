// The flag set a design pass returns to say what it changed.
#pragma once

#include <cstdint>
#include <string>

namespace design {

struct DesignChanges {
  static constexpr std::uint8_t TAPES = 1;
  static constexpr std::uint8_t NUMBERING = 2;
  static constexpr std::uint8_t DRIVERS = 4;
  static constexpr std::uint8_t BODIES = 8;
  static constexpr std::uint8_t WATCHERS = 16;

  std::uint8_t bits = 0;

  bool empty() const { return bits == 0; }
  // Tapes, numbering or drivers: the cached constant slots are stale.
  bool invalidates_constants() const { return (bits & 7) != 0; }
  friend bool operator==(DesignChanges, DesignChanges) = default;
};

// "TAPES | DRIVERS", or "NONE".
std::string changes_text(DesignChanges changes);

}  // namespace design
