// Copies of layout trees into another region: every node not on the read-only heap is copied once, in
// post-order, with its references mapped to the copies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "memory/exhausted.h"
#include "memory/segmented_address.h"
#include "util/result.h"

namespace memory::layout_copy {

class LayoutCopy {
 public:
  explicit LayoutCopy(SegmentedAddress root) : root_(root) { entries_.reserve(4); }
  LayoutCopy(const LayoutCopy&) = delete;
  LayoutCopy& operator=(const LayoutCopy&) = delete;

  // Adds the tree under `address` to the plan; "layout too large" when the copy's size overflows.
  util::Result<util::Unit, Exhausted> plan(SegmentedAddress address, const SegmentBases& bases);
  // Writes every planned node at destination + its offset; references become `target` addresses at
  // `base` + offset. Answers the root's address in the target region.
  SegmentedAddress write(const SegmentBases& bases, std::byte* destination, Segment target,
                         std::uint64_t base) const;

  std::uint64_t total() const { return total_; }
  std::size_t nodes() const { return entries_.size(); }

 private:
  struct Entry {
    SegmentedAddress source = 0;
    std::uint64_t offset = 0;
  };
  SegmentedAddress map(SegmentedAddress reference, Segment target, std::uint64_t base) const;

  SegmentedAddress root_;
  // Most trees have a few nodes: the entries of up to eight stay in the object.
  alignas(Entry) std::array<std::byte, 12 * sizeof(Entry)> inline_entries_;
  std::pmr::monotonic_buffer_resource entry_memory_{inline_entries_.data(), inline_entries_.size()};
  std::pmr::vector<Entry> entries_{&entry_memory_};
  std::uint64_t total_ = 0;
};

}  // namespace memory::layout_copy
