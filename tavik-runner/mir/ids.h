// Ids of the intermediate code: complemented keys for instructions, sites, formats and functions,
// plain indexes for frame locals and blocks.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "util/entity_key.h"
#include "util/fatal.h"

namespace mir {

struct InstructionTag {
  static constexpr const char* PREFIX = "in";
};
struct SiteTag {
  static constexpr const char* PREFIX = "rs";
};
struct WaitSiteTag {
  static constexpr const char* PREFIX = "ws";
};
struct FormatTag {
  static constexpr const char* PREFIX = "fmt";
};
struct FunctionTag {
  static constexpr const char* PREFIX = "fn";
};

// Each holds the bitwise complement of an index; 0 names nothing.
using InstructionId = entity_map::Key<InstructionTag>;
using SiteId = entity_map::Key<SiteTag>;
using WaitSiteId = entity_map::Key<WaitSiteTag>;
using FormatId = entity_map::Key<FormatTag>;
using FunctionId = entity_map::Key<FunctionTag>;

// Function 0, the temporary function of an elaboration-time evaluation.
inline constexpr FunctionId FUNCTION_0 = FunctionId{0xFFFFFFFFu};

// One 64-bit word of a function's frame; a plain index.
struct LocalIndex {
  std::uint32_t value = 0;

  friend constexpr bool operator==(LocalIndex, LocalIndex) = default;
  friend constexpr auto operator<=>(LocalIndex, LocalIndex) = default;
};

// A block of the block form: a plain index in 0 to 2^32 - 2, with a distinct none value.
struct BlockId {
  static constexpr std::uint32_t NONE_VALUE = 0xFFFFFFFFu;
  std::uint32_t value = NONE_VALUE;

  static constexpr BlockId from_index(std::size_t index) {
    if (index >= NONE_VALUE) [[unlikely]]
      util::fatal("assertion failed: index < u32::MAX as usize");
    return BlockId{static_cast<std::uint32_t>(index)};
  }
  static constexpr BlockId none() { return BlockId{}; }
  constexpr std::uint32_t index() const { return value; }
  constexpr bool is_some() const { return value != NONE_VALUE; }

  friend constexpr bool operator==(BlockId, BlockId) = default;
  friend constexpr auto operator<=>(BlockId, BlockId) = default;
};

}  // namespace mir

template <>
struct std::hash<mir::LocalIndex> {
  std::size_t operator()(mir::LocalIndex local) const noexcept {
    return std::hash<std::uint32_t>{}(local.value);
  }
};
template <>
struct std::hash<mir::BlockId> {
  std::size_t operator()(mir::BlockId block) const noexcept {
    return std::hash<std::uint32_t>{}(block.value);
  }
};
