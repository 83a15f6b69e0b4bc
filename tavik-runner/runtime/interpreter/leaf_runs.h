// Runs of scalar leaves in a composite's ID view and its value, and the kernel's cache of the runs of
// layouts that stay fixed for the run.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "mir/layouts/records.h"
#include "mir/small_list.h"
#include "util/fatal.h"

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

// The views that one process keeps, probed first where its last hit left off (`next`) and, when full,
// replaced oldest first (`replaced`); a cache holds one for each process and one for code outside a process.
struct ProcessProbes {
  std::uint32_t next = 0;
  std::uint32_t replaced = 0;

  // Process IDs are complemented indexes; the list after the processes' serves code outside a process.
  static std::size_t list_of(std::uint32_t process_id, std::size_t lists) {
    std::size_t index = ~process_id;
    return process_id != 0 && index + 1 < lists ? index : lists - 1;
  }
  // The first of `count` positions, from `next` round the list, whose entry `matches`, with `next` moved past
  // it; `count` when none does.
  template <typename Matches>
  [[gnu::always_inline]] std::uint32_t probe(std::uint32_t count, Matches&& matches) {
    std::uint32_t at = next < count ? next : 0;
    for (std::uint32_t tried = 0; tried < count; ++tried) {
      const std::uint32_t here = at;
      at = at + 1 == count ? 0 : at + 1;
      if (matches(here)) [[likely]] {
        next = at;
        return here;
      }
    }
    return count;
  }
  // The position probed first among `count`.
  std::uint32_t first(std::uint32_t count) const { return next < count ? next : 0; }
  // The position a new entry takes in a list of `count` of at most `capacity`: the next one while there is
  // room, else the oldest; the new entry is then probed next.
  std::uint32_t keep(std::uint32_t count, std::uint32_t capacity) {
    std::uint32_t at = count;
    if (count >= capacity) {
      at = replaced;
      replaced = (replaced + 1) % capacity;
    }
    next = at + 1;
    return at;
  }
};

// The run of an ID view of fixed IDs that is one array of scalars, with its span: a vector signal or
// driver that a process reads or assigns at each activation, found without reading its layout again. The
// run's ID pointer is absolute; its value stride and access are those of `value_layout`, the last
// read-only value layout met with it (0 when none), which other value layouts replace at their use. Each
// process keeps the views it met in a list of its own, probed first where its last hit left off: an
// activation meets its views in the order of the one before, so a probe reads one entry. The first entries
// of the lists lie side by side in process order, the order in which a clock edge runs the processes of
// the instances of a design, rather than anywhere in a table that thousands of instances share.
class ViewRunCache {
 public:
  // The entries a process keeps; a process that meets more (a loop over the elements of an array signal)
  // replaces them in turn. A clocked process of a pipeline of a few stages held in an array meets a view of
  // each stage twice (read and assigned), some twenty views.
  static constexpr std::uint32_t PROCESS_ENTRIES = 32;
  // The entries of each process kept side by side with the other processes' first ones.
  static constexpr std::uint32_t INLINE_ENTRIES = 2;

  // Lists for `processes` processes and one for code that runs outside a process.
  explicit ViewRunCache(std::size_t processes)
      : list_count_(processes + 1),
        lists_(processes + 1),
        inline_entries_((processes + 1) * INLINE_ENTRIES) {}
  struct alignas(64) Entry {
    std::uint64_t view = 0;
    std::uint64_t view_layout = 0;
    std::uint64_t value_layout = 0;
    LeafRun run;
    EntitySpan span;
    // The bytes of the last value layout record met with the view outside the read-only heap whose element
    // layout lies in it, with the value stride and access they gave (when `placed` is set): the layout of a
    // temporary, placed again with the same bytes at each activation.
    std::array<std::byte, mir::layouts::LAYOUT_RECORD_BYTES> placed_record{};
    std::int64_t placed_stride = 0;
    std::uint32_t placed_access = 0;
    bool placed = false;
  };
  // The entry of the two addresses that the process (ID, 0 for none) keeps; null when it keeps none.
  // The entry probed first is tested in line: an activation asks for the views of the one before in turn.
  [[gnu::always_inline]] Entry* find(std::uint32_t process_id, std::uint64_t view,
                                     std::uint64_t view_layout) {
    const std::size_t list = ProcessProbes::list_of(process_id, list_count_);
    ProcessList& own = lists_[list];
    if (Entry* entry = find_next(list, own, view, view_layout)) [[likely]]
      return entry;
    return probe(list, own, view, view_layout);
  }
  // find when the entry is the one the process probes first; null otherwise, the list left unprobed.
  [[gnu::always_inline]] Entry* find_next(std::uint32_t process_id, std::uint64_t view,
                                          std::uint64_t view_layout) {
    const std::size_t list = ProcessProbes::list_of(process_id, list_count_);
    return find_next(list, lists_[list], view, view_layout);
  }
  // Keeps `entry` for the process, in place of its oldest when its list is full.
  void insert(std::uint32_t process_id, const Entry& entry) {
    const std::size_t list = ProcessProbes::list_of(process_id, lists_.size());
    ProcessList& own = lists_[list];
    const std::uint32_t at = own.probes.keep(own.count, PROCESS_ENTRIES);
    if (at == own.count) {
      ++own.count;
      if (at >= INLINE_ENTRIES && at - INLINE_ENTRIES == own.capacity) grow(own);
    }
    entry_at(list, own, at) = entry;
    if (at >= INLINE_ENTRIES) own.more_views[at - INLINE_ENTRIES] = entry.view;
  }

 private:
  struct ProcessList {
    std::unique_ptr<Entry[]> more;  // the entries after the inline ones
    // Their views side by side, which a probe of the whole list compares: a process that meets a new view at
    // each activation (an element of an array signal at a computed index) probes it at every one.
    std::unique_ptr<std::uint64_t[]> more_views;
    std::uint32_t capacity = 0;  // of `more`
    std::uint32_t count = 0;
    ProcessProbes probes;
  };
  // Doubles the room of `more`, up to the entries a process keeps: most processes meet a few views.
  static void grow(ProcessList& own) {
    const std::uint32_t capacity =
        std::min(own.capacity == 0 ? INLINE_ENTRIES : 2 * own.capacity, PROCESS_ENTRIES - INLINE_ENTRIES);
    TAVIK_ASSERT(capacity > own.capacity,
                 "a list grows only while it has fewer entries than a process keeps");
    auto more = std::make_unique<Entry[]>(capacity);
    auto more_views = std::make_unique<std::uint64_t[]>(capacity);
    std::copy_n(own.more.get(), own.capacity, more.get());
    std::copy_n(own.more_views.get(), own.capacity, more_views.get());
    own.more = std::move(more);
    own.more_views = std::move(more_views);
    own.capacity = capacity;
  }
  Entry& entry_at(std::size_t list, ProcessList& own, std::uint32_t at) {
    return at < INLINE_ENTRIES ? inline_entries_[list * INLINE_ENTRIES + at] : own.more[at - INLINE_ENTRIES];
  }
  [[gnu::always_inline]] Entry* find_next(std::size_t list, ProcessList& own, std::uint64_t view,
                                          std::uint64_t view_layout) {
    if (own.count == 0) return nullptr;
    const std::uint32_t first = own.probes.first(own.count);
    Entry& entry = entry_at(list, own, first);
    if (entry.view != view || entry.view_layout != view_layout) return nullptr;
    own.probes.next = first + 1 == own.count ? 0 : first + 1;
    return &entry;
  }
  // find over the process's whole list.
  // A list holds a view once: it is kept only when a probe of the whole list missed it.
  [[gnu::noinline]] Entry* probe(std::size_t list, ProcessList& own, std::uint64_t view,
                                 std::uint64_t view_layout) {
    auto found = [&](std::uint32_t at) {
      own.probes.next = at + 1 == own.count ? 0 : at + 1;
      return &entry_at(list, own, at);
    };
    for (std::uint32_t at = 0; at < std::min(own.count, INLINE_ENTRIES); ++at) {
      const Entry& entry = inline_entries_[list * INLINE_ENTRIES + at];
      if (entry.view == view && entry.view_layout == view_layout) return found(at);
    }
    const std::uint64_t* views = own.more_views.get();
    for (std::uint32_t k = 0; k + INLINE_ENTRIES < own.count; ++k)
      if (views[k] == view && own.more[k].view_layout == view_layout) return found(k + INLINE_ENTRIES);
    return static_cast<Entry*>(nullptr);
  }
  std::size_t list_count_;
  std::vector<ProcessList> lists_;
  std::vector<Entry> inline_entries_;
};

// A run with the span of its ID words.
struct SpannedRun {
  LeafRun run;
  EntitySpan span;
};
using SpannedRuns = mir::SmallList<SpannedRun, 4>;

// The runs of composite ID views of fixed IDs zipped with values of read-only layouts (or nothing), with
// their spans, kept per process as vector views are: the record ports of thousands of instances, each met
// by its own process at every activation. A run's ID pointer is absolute and its value pointer an offset
// from the value's base. The entries lie in one table in the order they were first kept, which is the order
// in which a clock edge first ran the processes, so that an edge reads them in turn.
class CompositeRunCache {
 public:
  // The entries a process keeps; a process that meets more replaces them in turn.
  static constexpr std::uint32_t PROCESS_ENTRIES = 16;

  // Lists for `processes` processes and one for code that runs outside a process.
  explicit CompositeRunCache(std::size_t processes) : list_count_(processes + 1), lists_(processes + 1) {}
  struct Entry {
    std::uint64_t view = 0;
    std::uint64_t view_layout = 0;
    std::uint64_t value_layout = 0;
    bool mismatch = false;
    mir::SmallList<SpannedRun, 2> runs;
  };
  // The entry of the three addresses that the process (ID, 0 for none) keeps; null when it keeps none.
  // The entry probed first is tested in line, as the view-run cache's is.
  [[gnu::always_inline]] const Entry* find(std::uint32_t process_id, std::uint64_t view,
                                           std::uint64_t view_layout, std::uint64_t value_layout) {
    ProcessList& own = lists_[ProcessProbes::list_of(process_id, list_count_)];
    if (const Entry* entry = find_next(own, view, view_layout, value_layout)) [[likely]]
      return entry;
    return probe(own, view, view_layout, value_layout);
  }
  // find when the entry is the one the process probes first; null otherwise, the list left unprobed.
  [[gnu::always_inline]] const Entry* find_next(std::uint32_t process_id, std::uint64_t view,
                                                std::uint64_t view_layout, std::uint64_t value_layout) {
    return find_next(lists_[ProcessProbes::list_of(process_id, list_count_)], view, view_layout,
                     value_layout);
  }
  // Whether the entry the process probes first is that of the three addresses: the composite view it met
  // first at its last activation. The probe order is left as it is.
  bool is_next(std::uint32_t process_id, std::uint64_t view, std::uint64_t view_layout,
               std::uint64_t value_layout) const {
    const ProcessList& own = lists_[ProcessProbes::list_of(process_id, lists_.size())];
    const auto count = static_cast<std::uint32_t>(own.slots.size());
    return count != 0 && is(entries_[own.slots[own.probes.first(count)]], view, view_layout, value_layout);
  }
  // Keeps `entry` for the process, in place of its oldest when its list is full.
  void insert(std::uint32_t process_id, Entry entry) {
    ProcessList& own = lists_[ProcessProbes::list_of(process_id, lists_.size())];
    const auto count = static_cast<std::uint32_t>(own.slots.size());
    const std::uint32_t at = own.probes.keep(count, PROCESS_ENTRIES);
    if (at == count) {
      TAVIK_ASSERT(entries_.size() < 0xFFFFFFFFu, "composite run entries are numbered by 32 bits");
      own.slots.push_back(static_cast<std::uint32_t>(entries_.size()));
      entries_.push_back(std::move(entry));
    } else {
      entries_[own.slots[at]] = std::move(entry);
    }
  }

 private:
  struct ProcessList {
    mir::SmallList<std::uint32_t, 2> slots;  // the process's entries in the table
    ProcessProbes probes;
  };
  static bool is(const Entry& entry, std::uint64_t view, std::uint64_t view_layout,
                 std::uint64_t value_layout) {
    return entry.view == view && entry.view_layout == view_layout && entry.value_layout == value_layout;
  }
  [[gnu::always_inline]] const Entry* find_next(ProcessList& own, std::uint64_t view,
                                                std::uint64_t view_layout, std::uint64_t value_layout) {
    const auto count = static_cast<std::uint32_t>(own.slots.size());
    if (count == 0) return nullptr;
    const std::uint32_t first = own.probes.first(count);
    const Entry& entry = entries_[own.slots[first]];
    if (!is(entry, view, view_layout, value_layout)) return nullptr;
    own.probes.next = first + 1 == count ? 0 : first + 1;
    return &entry;
  }
  // find over the process's whole list.
  [[gnu::noinline]] const Entry* probe(ProcessList& own, std::uint64_t view, std::uint64_t view_layout,
                                       std::uint64_t value_layout) {
    const auto count = static_cast<std::uint32_t>(own.slots.size());
    const std::uint32_t at = own.probes.probe(count, [&](std::uint32_t here) {
      return is(entries_[own.slots[here]], view, view_layout, value_layout);
    });
    return at < count ? &entries_[own.slots[at]] : nullptr;
  }
  std::size_t list_count_;
  std::vector<ProcessList> lists_;
  std::vector<Entry> entries_;
};

struct LeafRunCache {
  // A span table sized for a design of that many processes: most processes of a large design read and
  // assign views of their own (the ports of their instance), which a few dozen entries would keep evicting.
  explicit LeafRunCache(std::size_t processes)
      : spans(table_entries(processes)), views(processes), composites(processes) {}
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
  CompositeRunCache composites;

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
