// The allocator of objects created by VHDL allocators: a 1 TiB reservation (less under a limit on the address
// space) of 2 MiB pages, each split into slots of one size class or joined into a span, with allocation IDs
// naming the live objects.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "memory/allocation_table.h"
#include "memory/exhausted.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "util/fatal.h"
#include "util/result.h"

namespace memory::layout_copy {
class LayoutCopy;
}

namespace memory::allocator {

inline constexpr std::uint64_t RESERVATION = std::uint64_t{1} << 40;
// A limit on the address space (`ulimit -v`) that refuses RESERVATION halves it, down to this.
inline constexpr std::uint64_t MIN_RESERVATION = std::uint64_t{1} << 30;
inline constexpr std::uint64_t PAGE = std::uint64_t{1} << 21;
inline constexpr std::uint64_t NO_SLOT = ~std::uint64_t{0};
// Growth stops while the host has less memory left than this; it is checked every HOST_CHECK pages.
inline constexpr std::uint64_t HOST_RESERVE = std::uint64_t{512} << 20;
inline constexpr std::uint64_t HOST_CHECK = 16;

// The bytes that an object's value takes by the layout record at `record`.
std::uint64_t value_size(const std::byte* record);

// A new object: its allocation ID, the offset of its value from the reservation's base, its layout and the
// bytes its value takes.
struct Placed {
  std::uint64_t id = 0;
  std::uint64_t value_offset = 0;
  SegmentedAddress layout = 0;
  std::uint64_t value_bytes = 0;
};

struct PageRecord {
  std::uint8_t state = 0;  // 0 free, 2 size-class page, 3 first page of a span, 4 further page of a span
  std::uint8_t size_class = 0;
  std::uint32_t count = 0;            // live slots, or the span length in pages
  std::uint64_t free_head = NO_SLOT;  // released slots, the last released first
  std::uint32_t free_slots = 0;
  // The first slot not handed out since the page took its size class, then the ones after it; NO_SLOT when
  // every slot was. Slots are linked only once released, so a page costs nothing per slot when taken.
  std::uint64_t fresh = NO_SLOT;
};

// Used by one thread at a time: the one that elaborates, then the one that runs the simulation.
class Allocator {
 public:
  // Reserves `largest` bytes (a multiple of PAGE); when the operating system refuses them, a quarter of the
  // largest half of it that it grants, down to MIN_RESERVATION; its refusal of the smallest is "failed to
  // reserve {} bytes of address space: {}".
  static util::Result<Allocator, Exhausted> create(std::uint64_t largest = RESERVATION);
  // An allocator without a reservation, until one made by `create` is moved in.
  Allocator() = default;
  Allocator(Allocator&& other) noexcept;
  Allocator& operator=(Allocator&& other) noexcept;
  ~Allocator();

  std::byte* base() const { return base_; }
  std::uint64_t reserved() const { return reserved_; }

  // An object of the layout (resolved through `bases`): header, value, and a copy of the layout's nodes
  // that are not on the read-only heap. Answers its allocation ID.
  util::Result<std::uint64_t, Exhausted> allocate(SegmentedAddress layout, const SegmentBases& bases) {
    auto placed = place_object(layout, bases);
    if (!placed) return util::Err(std::move(placed).error());
    return placed->id;
  }
  // The same object with where its value lies, for callers that go on to write it.
  util::Result<Placed, Exhausted> place_object(SegmentedAddress layout, const SegmentBases& bases);
  // An object of a layout on the read-only heap whose value takes `size` bytes (its `value_size`), as
  // `allocate` makes it without reading the layout again.
  util::Result<Placed, Exhausted> allocate_shared(std::uint64_t size, SegmentedAddress layout) {
    TAVIK_ASSERT(segment_tag(layout) == static_cast<std::uint8_t>(Segment::ReadOnlyHeap),
                 "a shared layout is on the read-only heap");
    if (std::optional<Placed> placed = place_small(size, layout)) return *placed;
    auto block = take_block(size, 0);
    if (!block) return util::Err(std::move(block).error());
    return enter(*block, layout, size);
  }
  // The object of `allocate_shared` when a page of its size class has room and an ID is free: no page is
  // taken, so nothing can fail.
  std::optional<Placed> place_small(std::uint64_t size, SegmentedAddress layout) {
    std::optional<Block> block = take_small_block(size, 0);
    if (!block) return std::nullopt;
    std::optional<std::uint64_t> id = live_.add(Allocated{layout, block->header + 8});
    if (!id) {
      // The slow path meets the same refusal and reports it.
      release_block(block->header);
      return std::nullopt;
    }
    return Placed{*id, block->header + 8, layout, size};
  }
  // The object of `place_object` when a page of its size class has room, an ID is free and its layout
  // record (at `record`) is on the read-only heap or is an array's whose element layout is there: no page
  // is taken and no layout tree is copied, so nothing can fail.
  std::optional<Placed> place_small_object(SegmentedAddress layout, const std::byte* record) {
    constexpr auto shared = static_cast<std::uint8_t>(Segment::ReadOnlyHeap);
    if (segment_tag(layout) == shared) return place_small(value_size(record), layout);
    if (mir::layouts::layout_kind_word(record) != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array))
      return std::nullopt;
    const mir::layouts::ArrayLayout array = mir::layouts::read_array_layout(record);
    if (segment_tag(array.inner_layout) != shared) return std::nullopt;
    const std::uint64_t size = array.size_direction >> 1;
    std::optional<Block> block = take_small_block(size, mir::layouts::LAYOUT_RECORD_BYTES);
    if (!block) return std::nullopt;
    const std::uint64_t copy = block->header + 8 + block->value_bytes;
    std::memcpy(base_ + copy, record, mir::layouts::LAYOUT_RECORD_BYTES);
    const SegmentedAddress object_layout = make_address(Segment::Allocator, copy);
    std::optional<std::uint64_t> id = live_.add(Allocated{object_layout, block->header + 8});
    if (!id) {
      // The slow path meets the same refusal and reports it.
      release_block(block->header);
      return std::nullopt;
    }
    return Placed{*id, block->header + 8, object_layout, size};
  }
  // Fatal "allocation ID should identify a live object" for an ID that is not live.
  Allocated lookup(std::uint64_t id) const {
    std::optional<Allocated> found = find(id);
    TAVIK_ASSERT(found.has_value(), "allocation ID should identify a live object");
    return *found;
  }
  // The live object of the ID, or none.
  std::optional<Allocated> find(std::uint64_t id) const { return live_.find(id); }
  // The live objects' table as native code reads it; at one address while the allocator is not moved.
  const AllocationTable::Slots& live_slots() const { return live_.slots(); }
  // Releases a live object; anything else does nothing.
  void deallocate(std::uint64_t id) {
    std::uint64_t v = live_.take(id);
    if (v < 8 || v % 8 != 0) return;
    release_block(v - 8);
  }

  // Page level: the offset of a slot of at least `len` bytes, or of a span of pages when `len` is larger than
  // a page.
  util::Result<std::uint64_t, Exhausted> allocate_bytes(std::uint64_t len);
  util::Result<std::uint32_t, Exhausted> grow();
  const std::vector<PageRecord>& pages() const { return pages_; }

 private:
  // A taken block: the offset of its header and the bytes of its value, rounded up to whole words.
  struct Block {
    std::uint64_t header = 0;
    std::uint64_t value_bytes = 0;
  };
  static std::uint8_t size_class_of(std::uint64_t len) {
    return static_cast<std::uint8_t>(std::bit_width(std::max<std::uint64_t>(len, 16) - 1) - 4);
  }
  static std::uint64_t slot_size(std::uint8_t size_class) { return std::uint64_t{16} << size_class; }
  // A slot of the class's last page with room, which must exist.
  std::uint64_t take_slot(std::uint8_t size_class) {
    std::vector<std::uint32_t>& partial = partial_[size_class];
    TAVIK_ASSERT(!partial.empty(), "a slot is taken from a page with room");
    std::uint32_t page = partial.back();
    PageRecord& record = pages_[page];
    TAVIK_ASSERT(record.state == 2, "a page with room of a size class is a size-class page");
    std::uint64_t head = record.free_head;
    if (head != NO_SLOT) {
      record.free_head = word(head)[1];
    } else {
      TAVIK_ASSERT(record.fresh != NO_SLOT, "a page with free slots has a released or a fresh one");
      head = record.fresh;
      std::uint64_t next = head + slot_size(size_class);
      record.fresh = next % PAGE != 0 ? next : NO_SLOT;
    }
    --record.free_slots;
    ++record.count;
    if (record.free_slots == 0) partial.pop_back();
    return head;
  }
  // The block of `take_block` when it fits a slot of a page with room, which cannot fail.
  std::optional<Block> take_small_block(std::uint64_t size, std::uint64_t extra) {
    if (size > PAGE || extra > PAGE) return std::nullopt;
    std::uint64_t rounded = (size + 7) / 8 * 8;
    std::uint64_t total = rounded + 8 + extra;
    if (total > PAGE) return std::nullopt;
    std::uint8_t size_class = size_class_of(total);
    if (partial_[size_class].empty()) return std::nullopt;
    std::uint64_t o = take_slot(size_class);
    // The header: a live mark in its first byte, the rest zero.
    std::memset(base_ + o, 0, 8);
    *reinterpret_cast<std::uint8_t*>(base_ + o) = 1;
    return Block{o, rounded};
  }
  // Takes a block for a value of `size` bytes followed by `extra` bytes of layout.
  util::Result<Block, Exhausted> take_block(std::uint64_t size, std::uint64_t extra) {
    if (std::optional<Block> block = take_small_block(size, extra)) return *block;
    std::uint64_t rounded = 0;
    std::uint64_t total = 0;
    if (__builtin_add_overflow(size, 7, &rounded) ||
        __builtin_add_overflow(rounded / 8 * 8, 8 + extra, &total))
      return util::Err(Exhausted{"allocation too large"});
    rounded = rounded / 8 * 8;
    if (total > reserved_) return too_large(total);
    std::uint64_t o = 0;
    if (total <= PAGE && !partial_[size_class_of(total)].empty()) {
      o = take_slot(size_class_of(total));
    } else {
      auto placed = allocate_bytes(total);
      if (!placed) return util::Err(std::move(placed).error());
      o = *placed;
    }
    // The header: a live mark in its first byte, the rest zero.
    std::memset(base_ + o, 0, 8);
    *reinterpret_cast<std::uint8_t*>(base_ + o) = 1;
    TAVIK_ASSERT(pages_[o / PAGE].state == 2 || pages_[o / PAGE].state == 3,
                 "a block's header is in a size-class page or at the start of a span");
    return Block{o, rounded};
  }
  static util::Err<Exhausted> too_large(std::uint64_t total);
  // Enters the object of the block with its layout and the bytes of its value.
  util::Result<Placed, Exhausted> enter(Block block, SegmentedAddress object_layout, std::uint64_t size) {
    std::optional<std::uint64_t> id = live_.add(Allocated{object_layout, block.header + 8});
    if (!id) {
      release_block(block.header);
      return util::Err(Exhausted{"allocation ID overflow"});
    }
    return Placed{*id, block.header + 8, object_layout, size};
  }
  // Takes a block for a value of `size` bytes and the planned copy of its layout (none when the layout is
  // shared as it is), and enters the object.
  util::Result<Placed, Exhausted> place(std::uint64_t size, SegmentedAddress layout,
                                        const layout_copy::LayoutCopy* copy, const SegmentBases& bases);
  void remove_partial_page(std::uint8_t size_class, std::uint32_t page);
  void release_slot(std::uint64_t header, std::uint32_t page);
  void release_span(std::uint32_t first);
  // Releases the block whose header is at the offset, when it is a live slot or the start of a span.
  void release_block(std::uint64_t header);
  std::uint64_t* word(std::uint64_t offset) const { return reinterpret_cast<std::uint64_t*>(base_ + offset); }

  std::byte* base_ = nullptr;
  std::uint64_t reserved_ = 0;
  std::vector<PageRecord> pages_;
  std::vector<std::uint32_t> partial_[18];
  std::set<std::uint32_t> free_pages_;
  AllocationTable live_;
};

}  // namespace memory::allocator
