// Runs of scalar leaves in a composite's ID view and its value, and the kernel's cache of the runs of
// layouts that stay fixed for the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "mir/small_list.h"

namespace runtime::interpreter {

// A run of leaves: `count` ID words from `id` on, `id_stride` bytes apart, zipped with as many value
// scalars from `value` on, `value_stride` bytes apart, stored with `access` (6 for floating words).
struct LeafRun {
  const std::byte* id = nullptr;
  std::byte* value = nullptr;
  std::int64_t id_stride = 0;
  std::int64_t value_stride = 0;
  std::uint32_t count = 0;
  std::uint32_t access = 0;
};
using LeafRuns = mir::SmallList<LeafRun, 8>;

// The runs of a pair of read-only layouts (ID view layout, value layout or 0), with pointers relative to
// the two bases; `mismatch` when two arrays met differ in length.
struct CachedRuns {
  LeafRuns runs;
  bool mismatch = false;
};

struct LayoutPairHash {
  std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const {
    return std::hash<std::uint64_t>{}(key.first * 0x9E3779B97F4A7C15u ^ key.second);
  }
};

// The entity indexes of the ID words of a run when they step by one from the first, up or down: the
// elements of a vector signal or driver. `step` is 0 when they do not.
struct EntitySpan {
  std::uint32_t first = 0;
  std::int32_t step = 0;
};

// The spans of runs whose ID words lie in the locked read-only heap, which never changes: a direct-mapped
// table keyed by the run's ID pointer, count and stride, filled by a scan of the words at a miss.
class EntitySpanCache {
 public:
  EntitySpan find(const LeafRun& run) {
    auto key = reinterpret_cast<std::uintptr_t>(run.id);
    Entry& entry = entries_[(key >> 2 ^ key >> 9 ^ run.count) % entries_.size()];
    if (entry.id != run.id || entry.count != run.count || entry.id_stride != run.id_stride)
      entry = Entry{run.id, run.id_stride, run.count, scan(run)};
    return entry.span;
  }
  // The span of the run's ID words, read one by one.
  static EntitySpan scan(const LeafRun& run);

 private:
  struct Entry {
    const std::byte* id = nullptr;
    std::int64_t id_stride = 0;
    std::uint32_t count = 0;
    EntitySpan span;
  };
  std::array<Entry, 64> entries_{};
};

struct LeafRunCache {
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  std::unordered_map<Key, CachedRuns, LayoutPairHash> entries;
  // The last keys found, in front of the map: a process that reads and assigns a few composite signals
  // every activation meets the same few pairs. The map's elements never move.
  std::array<std::pair<Key, const CachedRuns*>, 8> recent{};
  std::uint32_t next_recent = 0;
  EntitySpanCache spans;

  const CachedRuns* find(const Key& key) {
    for (const auto& [seen, runs] : recent)
      if (runs != nullptr && seen == key) return runs;
    auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    recent[next_recent] = {key, &found->second};
    next_recent = (next_recent + 1) % recent.size();
    return &found->second;
  }
};

}  // namespace runtime::interpreter
