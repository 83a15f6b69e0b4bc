// The driver ids that each process holds for each signal it drives, kept flat: an entry per (process,
// signal) pair in the order they are added, their ids runs of one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "design/ids.h"

namespace design {

// The driver ids of one process for the elements of a signal from the first to the last it drives, 0 where
// it drives none: a process driving a few elements of a large signal holds those only.
struct DrivenLeaves {
  std::uint32_t first = 0;  // the element position of ids[0]
  std::span<const DriverId> ids;

  // The driver id of the element at `position` of the signal, 0 when the process drives none there.
  DriverId at(std::size_t position) const {
    return position >= first && position - first < ids.size() ? ids[position - first] : 0;
  }
};

class ProcessDriverTable {
 public:
  struct Entry {
    ProcessId process = 0;
    SignalObjectId signal = 0;
    std::uint32_t first = 0;   // the element position of the first id
    std::uint32_t offset = 0;  // of the first id in the table of ids
    std::uint32_t count = 0;
  };

  // Adds the entry of the pair with `count` ids, all 0, and returns them to be filled: valid until the next
  // entry is added. An entry added later for the same pair stands for it.
  std::span<DriverId> add(ProcessId process, SignalObjectId signal, std::uint32_t first, std::uint32_t count);
  // The leaves of an entry by its index in the order of adding.
  DrivenLeaves leaves(std::size_t entry) const;
  const Entry& entry(std::size_t k) const { return entries_[k]; }
  std::size_t size() const { return entries_.size(); }
  // The entries standing for their pairs (the last one added of each), by process and then by signal, both
  // in ID order (descending index values: the first process and signal first).
  std::vector<std::uint32_t> in_process_order() const;
  // The leaves that stand for the pair; none (no ids) when the process drives none of the signal.
  DrivenLeaves find(ProcessId process, SignalObjectId signal) const;

 private:
  std::vector<Entry> entries_;
  std::vector<DriverId> ids_;
};

}  // namespace design
