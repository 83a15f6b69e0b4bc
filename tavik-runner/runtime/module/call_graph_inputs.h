// The inputs of the call graph read from the function table (a property byte and the callee list of each
// function), and small helpers of the design passes over the module's tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/module/module.h"

namespace runtime::module {

inline constexpr std::uint8_t PROPERTY_NO_CODE = 0x01;
inline constexpr std::uint8_t PROPERTY_WAIT = 0x10;
inline constexpr std::uint8_t PROPERTY_ENV_CONTROL = 0x20;
inline constexpr std::uint8_t PROPERTY_YIELD_POINT = 0x40;
inline constexpr std::uint8_t PROPERTY_FILE_OPERATION = 0x80;

std::vector<std::uint8_t> function_properties(const Module& module);

struct CalleeList {
  std::vector<std::uint32_t> callees;  // function IDs, highest first, without repeats
  bool unknown_callee = false;
};
std::vector<CalleeList> callee_lists(const Module& module);

template <class T>
std::vector<std::span<const T>> list_slices(const ListTable<T>& table, std::uint32_t first,
                                            std::uint32_t end) {
  std::vector<std::span<const T>> lists;
  for (std::uint32_t j = first; j < end; ++j) {
    TAVIK_ASSERT(j + 1 < table.offsets.size(), "a list index lies inside the offset array");
    std::uint32_t from = table.offsets[j];
    std::uint32_t to = table.offsets[j + 1];
    TAVIK_ASSERT(from <= to && to <= table.items.size(), "list offsets are ordered and inside the items");
    lists.push_back(std::span<const T>(table.items).subspan(from, to - from));
  }
  return lists;
}

struct GuardTableCandidate {
  std::uint64_t key = 0;
  std::array<std::uint64_t, 4> bits{};
  std::uint8_t positions = 0;
};
// Drops the candidates whose set holds all n(n + 1) positions: they filter nothing.
void drop_full_guard_tables(std::vector<GuardTableCandidate>& candidates);

// The signal ID of each scalar scoped signal, 0 for a pending or composite one.
std::vector<std::uint32_t> scoped_signal_ids(Module& module, std::uint32_t instance_id,
                                             std::span<const std::uint32_t> scoped_ids);

}  // namespace runtime::module
