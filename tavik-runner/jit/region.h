// Regions: the blocks that native code runs when the interpreter reaches an EnterNative instruction, the
// functions they may call natively and their weight; and the cost class of each instruction.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "jit/blocks.h"

namespace runtime::module {
class Module;
}

namespace jit::region {

inline constexpr std::uint32_t MAX_REGION_INSTRUCTIONS = 4096;
inline constexpr std::uint32_t MIN_WEIGHT = 16;

struct RegionDescription {
  std::vector<std::uint8_t> in_region;  // one byte per block
  std::vector<std::uint32_t> callees;   // function IDs, in order of discovery
  std::uint32_t start = 0;              // instruction index of the EnterNative
  std::uint32_t weight = 0;
};

// 0 inline, 1 helper call, 2 interpreted, 3 ends a region.
std::uint8_t native_class(const mir::Instruction& instruction);

inline constexpr std::uint32_t NO_START = 0xFFFFFFFFu;

// Per region number below `regions`, the instruction index of its first EnterNative, or NO_START.
std::vector<std::uint32_t> region_starts(const blocks::DecodedFunction& decoded, std::uint32_t regions);

// A selection finds its region's start in `starts`, which region_starts answered for the code.
std::optional<RegionDescription> select_region(const blocks::DecodedFunction& decoded,
                                               std::span<const std::uint32_t> starts, std::uint32_t region,
                                               const runtime::module::Module& module);
// The selection again, calling only the first selection's callees that have not failed since.
std::optional<RegionDescription> reselect_region(const blocks::DecodedFunction& decoded,
                                                 std::span<const std::uint32_t> starts, std::uint32_t region,
                                                 const RegionDescription& first,
                                                 const runtime::module::Module& module);

// The callee of a call named directly by ID, or none (a call through a local or of no function).
std::optional<std::uint32_t> direct_callee(const mir::Instruction& instruction);

}  // namespace jit::region
