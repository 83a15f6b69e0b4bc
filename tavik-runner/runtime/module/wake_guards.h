// Installation of the wake-guard tables into the module, and the views of them that dumps and the kernel use.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "runtime/module/module.h"

namespace runtime::module {

struct WaitGuard {
  bool unguarded = false;
  std::uint32_t disjunction = 0;  // disjunction ID, 0 for none
};

// The guard of one wait of one process.
struct ProcessWaitGuard {
  std::uint32_t process = 0;  // process ID
  std::uint32_t wait = 0;     // wait ID
  WaitGuard guard;
};

struct GuardInstallation {
  std::vector<GuardTable> tables;
  std::vector<GuardLiteral> literals;
  std::vector<std::uint32_t> conjunction_offsets{0};
  std::vector<std::uint32_t> disjunction_offsets{0};
  // In any order; of two entries for one wait of a process the later holds.
  std::vector<ProcessWaitGuard> waits;
};

// Replaces the guard tables and records, and sets the guard ID of every static watcher entry.
void install_wake_guards(Module& module, GuardInstallation input);

struct GuardTableView {
  std::span<const GuardLiteral> literals;
  std::span<const std::uint32_t> conjunction_offsets;
  std::uint32_t first_conjunction = 0;
  std::uint32_t end_conjunction = 0;
};
GuardTableView guard_table_view(const Module& module, std::uint32_t disjunction_id);
std::span<const WatcherEntry> static_watchers_of(const Module& module, std::uint32_t signal_id);

}  // namespace runtime::module
