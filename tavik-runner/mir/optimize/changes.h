// The change set that a pass or a pipeline step reports.
#pragma once

#include <cstdint>
#include <string>

namespace optimize {

struct Changes {
  static constexpr std::uint8_t CFG = 1;
  static constexpr std::uint8_t INSTRS = 2;
  static constexpr std::uint8_t FRAME = 4;

  std::uint8_t bits = 0;

  constexpr bool empty() const { return bits == 0; }
  constexpr bool intersects(Changes other) const { return (bits & other.bits) != 0; }
  constexpr Changes operator|(Changes other) const {
    return Changes{static_cast<std::uint8_t>(bits | other.bits)};
  }
  constexpr Changes& operator|=(Changes other) {
    bits |= other.bits;
    return *this;
  }
  friend constexpr bool operator==(Changes, Changes) = default;

  static constexpr Changes none() { return Changes{0}; }
  static constexpr Changes cfg() { return Changes{CFG}; }
  static constexpr Changes instrs() { return Changes{INSTRS}; }
  static constexpr Changes frame() { return Changes{FRAME}; }
};

// The set flags joined by " | ", or "NONE".
std::string to_string(Changes changes);

}  // namespace optimize
