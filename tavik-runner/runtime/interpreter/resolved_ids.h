// The signals and drivers that one process's code has looked up in its own scope: once the module is
// locked, a scoped ID answers the same kernel index (or, for a composite, the same ID view) at every
// activation, so the lookups of an activation after the first read a slot rather than the scope tables.
#pragma once

#include <array>
#include <cstdint>

namespace runtime::interpreter {

struct ResolvedIds {
  static constexpr std::uint32_t SLOTS = 8;
  static constexpr std::uint32_t COMPOSITE_SLOTS = 4;

  // A scoped ID (all ones for none, which no lookup names) and the kernel index it resolved to; for a
  // composite, the position of its view among the run-time scope tables' address triples.
  struct Slot {
    std::uint32_t scoped_id = 0xFFFFFFFFu;
    std::uint32_t index = 0;
  };

  explicit ResolvedIds(std::uint32_t scope) : scope_id(scope) {}

  // The slot that the scoped ID of a signal (or, with `driver`, a driver) takes: scoped IDs are complemented
  // indexes, so the low bits of the complement tell a scope's first objects apart.
  Slot& slot(bool driver, std::uint32_t scoped_id) {
    return (driver ? drivers : signals)[~scoped_id & (SLOTS - 1)];
  }

  Slot& composite_slot(bool driver, std::uint32_t scoped_id) {
    return (driver ? composite_drivers : composite_signals)[~scoped_id & (COMPOSITE_SLOTS - 1)];
  }

  std::uint32_t scope_id;  // the process's scope: lookups in any other scope bypass the slots
  std::array<Slot, SLOTS> signals;
  std::array<Slot, SLOTS> drivers;
  std::array<Slot, COMPOSITE_SLOTS> composite_signals;
  std::array<Slot, COMPOSITE_SLOTS> composite_drivers;
};

}  // namespace runtime::interpreter
