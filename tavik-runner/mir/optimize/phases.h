// Phase bits of the pass table that the verifier reads.
#pragma once

#include <cstdint>

namespace optimize::phases {

inline constexpr std::uint8_t NONE = 0;
inline constexpr std::uint8_t MAY_RESTART = 1;
inline constexpr std::uint8_t FUSES = 2;
inline constexpr std::uint8_t HEADS = 4;
inline constexpr std::uint8_t FACTS = 8;

}  // namespace optimize::phases
