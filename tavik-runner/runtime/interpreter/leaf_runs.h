// Runs of scalar leaves in a composite's ID view and its value, and the kernel's cache of the runs of
// layouts that stay fixed for the run.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "mir/layouts/records.h"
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
  // A table of `entries` entries, a power of two.
  explicit EntitySpanCache(std::size_t entries) : entries_(entries) {}
  EntitySpan find(const LeafRun& run) {
    auto key = reinterpret_cast<std::uintptr_t>(run.id);
    Entry& entry = entries_[(key >> 2 ^ key >> 9 ^ run.count) & (entries_.size() - 1)];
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
  std::vector<Entry> entries_;
};

// The run of an ID view of fixed IDs that is one array of scalars, with its span: a vector signal or
// driver that a process reads or assigns at each activation, found by one probe without reading its layout
// again. The run's ID pointer is absolute; its value stride and access are those of `value_layout`, the last
// read-only value layout met with it (0 when none), which other value layouts replace at their use. A
// direct-mapped table keyed by the view's address and its layout's.
class ViewRunCache {
 public:
  // A table of `entries` entries, a power of two.
  explicit ViewRunCache(std::size_t entries) : entries_(entries) {}
  struct Entry {
    std::uint64_t view = 0;
    std::uint64_t view_layout = 0;
    LeafRun run;
    EntitySpan span;
    std::uint64_t value_layout = 0;
    // The bytes of the last value layout record met with the view outside the read-only heap whose element
    // layout lies in it, with the value stride and access they gave (when `placed` is set): the layout of a
    // temporary, placed again with the same bytes at each activation.
    std::array<std::byte, mir::layouts::LAYOUT_RECORD_BYTES> placed_record{};
    std::int64_t placed_stride = 0;
    std::uint32_t placed_access = 0;
    bool placed = false;
  };
  // Null when the table holds no entry for the two addresses.
  Entry* find(std::uint64_t view, std::uint64_t view_layout) {
    Entry& entry = entries_[slot(view, view_layout)];
    return entry.view == view && entry.view_layout == view_layout ? &entry : nullptr;
  }
  void insert(const Entry& entry) { entries_[slot(entry.view, entry.view_layout)] = entry; }

 private:
  std::size_t slot(std::uint64_t view, std::uint64_t view_layout) const {
    return static_cast<std::size_t>(view >> 3 ^ view_layout >> 5) & (entries_.size() - 1);
  }
  std::vector<Entry> entries_;
};

struct LeafRunCache {
  // Tables sized for a design of that many processes: most processes of a large design read and assign views
  // of their own (the ports of their instance), which a few dozen entries would keep evicting.
  explicit LeafRunCache(std::size_t processes)
      : spans(table_entries(processes)), views(table_entries(processes)) {}
  static std::size_t table_entries(std::size_t processes) {
    return std::bit_ceil(std::clamp<std::size_t>(4 * processes, 64, 16384));
  }
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  // Open addressing: a design of thousands of instances that each read their own port views misses the
  // recent keys at most activations, and a probe then reads the key beside its neighbours'. The runs stay in
  // place while the map grows.
  boost::unordered_flat_map<Key, std::unique_ptr<CachedRuns>, LayoutPairHash> entries;
  // The last keys found, in front of the map: a process that reads and assigns a few composite signals
  // every activation meets the same few pairs.
  std::array<std::pair<Key, const CachedRuns*>, 8> recent{};
  std::uint32_t next_recent = 0;
  EntitySpanCache spans;
  ViewRunCache views;

  const CachedRuns* find(const Key& key) {
    for (const auto& [seen, runs] : recent)
      if (runs != nullptr && seen == key) return runs;
    auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    recent[next_recent] = {key, found->second.get()};
    next_recent = (next_recent + 1) % recent.size();
    return found->second.get();
  }
};

}  // namespace runtime::interpreter
