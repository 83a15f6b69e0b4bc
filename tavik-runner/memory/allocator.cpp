// The allocator of objects created by VHDL allocators: a 1 TiB reservation (less under a limit on the address
// space) of 2 MiB pages, each split into slots of one size class or joined into a span, with allocation IDs
// naming the live objects.
#include "memory/allocator.h"

#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "memory/layout_copy.h"
#include "memory/platform.h"
#include "memory/scalar.h"
#include "mir/layouts/records.h"

namespace memory::allocator {
namespace {

std::uint64_t slots_per_page(std::uint8_t size_class) { return (std::uint64_t{1} << 17) >> size_class; }

}  // namespace

std::uint64_t value_size(const std::byte* record) {
  switch (mir::layouts::layout_kind_word(record)) {
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete): {
      std::uint32_t access = 0;
      std::memcpy(&access, record + 28, 4);
      return storage_size(static_cast<mir::AccessType>(access));
    }
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Fp):
      return 8;
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array):
      return mir::layouts::read_array_layout(record).size_direction >> 1;
    case static_cast<std::uint32_t>(mir::layouts::LayoutKind::Record):
      return mir::layouts::read_record_layout(record).size;
    default:
      util::fatal("a layout record holds a known kind");
  }
}

util::Result<Allocator, Exhausted> Allocator::create(std::uint64_t largest) {
  TAVIK_ASSERT(largest % PAGE == 0 && largest != 0, "the allocator reserves whole pages");
  std::uint64_t bytes = largest;
  auto reserved = platform::reserve(bytes);
  if (!reserved) {
    while (!reserved && bytes / 2 >= MIN_RESERVATION && bytes % (2 * PAGE) == 0) {
      bytes /= 2;
      reserved = platform::reserve(bytes);
    }
    // The largest range the limit allows would leave none for the temp stacks and native code: a quarter.
    if (reserved && bytes / 4 >= MIN_RESERVATION && bytes % (4 * PAGE) == 0) {
      platform::release(*reserved, bytes);
      bytes /= 4;
      reserved = platform::reserve(bytes);
    }
  }
  if (!reserved)
    return util::Err(Exhausted{"failed to reserve " + std::to_string(bytes) +
                               " bytes of address space: " + reserved.error().text});
  Allocator allocator;
  allocator.base_ = *reserved;
  allocator.reserved_ = bytes;
  return allocator;
}

Allocator::Allocator(Allocator&& other) noexcept { *this = std::move(other); }

Allocator& Allocator::operator=(Allocator&& other) noexcept {
  if (this != &other) {
    if (base_ != nullptr) platform::release(base_, reserved_);
    base_ = std::exchange(other.base_, nullptr);
    reserved_ = std::exchange(other.reserved_, 0);
    pages_ = std::move(other.pages_);
    for (int k = 0; k < 18; ++k) partial_[k] = std::move(other.partial_[k]);
    free_pages_ = std::move(other.free_pages_);
    live_ = std::exchange(other.live_, {});
  }
  return *this;
}

Allocator::~Allocator() {
  if (base_ != nullptr) platform::release(base_, reserved_);
}

util::Result<std::uint32_t, Exhausted> Allocator::grow() {
  std::uint64_t n = pages_.size();
  if ((n + 1) * PAGE > reserved_) return util::Err(Exhausted{"allocator out of memory"});
  // A design that allocates without end stops with an error of its own before the host runs out of memory
  // and its out-of-memory killer picks a process; what the host has left is read every HOST_CHECK pages,
  // from the HOST_CHECK-th on, so that a design that allocates little never reads it.
  if (n != 0 && n % HOST_CHECK == 0)
    if (std::optional<std::uint64_t> left = platform::available_memory(); left && *left < HOST_RESERVE)
      return util::Err(Exhausted{"allocator out of memory: the host has less than " +
                                 std::to_string(HOST_RESERVE >> 20) + " MiB of memory left"});
  if (!platform::commit(base_ + n * PAGE, PAGE))
    return util::Err(Exhausted{"failed to commit " + std::to_string(PAGE) + " bytes of memory"});
  pages_.push_back(PageRecord{});
  free_pages_.insert(static_cast<std::uint32_t>(n));
  return static_cast<std::uint32_t>(n);
}

util::Result<std::uint64_t, Exhausted> Allocator::allocate_bytes(std::uint64_t len) {
  std::uint64_t len2 = std::max<std::uint64_t>(len, 16);
  if (len > PAGE) {
    std::uint64_t count = (len2 + PAGE - 1) / PAGE;
    TAVIK_ASSERT(pages_.size() <= 0xFFFFFFFFu, "page count fits in u32");
    std::uint64_t start = 0;
    std::uint64_t run = 0;
    for (std::uint64_t i = 0; i < pages_.size() && run < count; ++i) {
      if (pages_[i].state < 2) {
        if (run++ == 0) start = i;
      } else {
        run = 0;
      }
    }
    if (run == 0) start = pages_.size();
    while (run < count) {
      auto grown = grow();
      if (!grown) return util::Err(std::move(grown).error());
      ++run;
    }
    for (std::uint64_t i = start; i < start + count; ++i) {
      auto found = free_pages_.find(static_cast<std::uint32_t>(i));
      if (found == free_pages_.end())
        util::fatal("internal error: entered unreachable code: span page is free");
      free_pages_.erase(found);
      pages_[i] = PageRecord{static_cast<std::uint8_t>(i == start ? 3 : 4), 0,
                             static_cast<std::uint32_t>(count), NO_SLOT, 0};
    }
    return start * PAGE;
  }
  std::uint8_t size_class = size_class_of(len2);
  std::vector<std::uint32_t>& partial = partial_[size_class];
  if (partial.empty()) {
    std::uint32_t page = 0;
    if (free_pages_.empty()) {
      auto grown = grow();
      if (!grown) return util::Err(std::move(grown).error());
      page = *grown;
      free_pages_.erase(page);
    } else {
      page = *free_pages_.rbegin();
      free_pages_.erase(std::prev(free_pages_.end()));
    }
    std::uint64_t slots = slots_per_page(size_class);
    std::uint64_t first = std::uint64_t{page} * PAGE;
    pages_[page] = PageRecord{2, size_class, 0, NO_SLOT, static_cast<std::uint32_t>(slots), first};
    partial.push_back(page);
  }
  return take_slot(size_class);
}

void Allocator::remove_partial_page(std::uint8_t size_class, std::uint32_t page) {
  std::erase(partial_[size_class], page);
}

void Allocator::release_slot(std::uint64_t header, std::uint32_t page) {
  PageRecord& record = pages_[page];
  *reinterpret_cast<std::uint8_t*>(base_ + header) = 0;
  ++record.free_slots;
  std::uint32_t old = record.count--;
  std::vector<std::uint32_t>& partial = partial_[record.size_class];
  if (old == 1) {
    if (partial.size() == 1 && partial[0] == page) {
      // The class's last page with room stays in it, set back to its first slot: an object taken and
      // released over and over costs no page hand-over.
      record.free_head = NO_SLOT;
      record.fresh = std::uint64_t{page} * PAGE;
    } else {
      remove_partial_page(record.size_class, page);
      record.state = 0;
      free_pages_.insert(page);
    }
    return;
  }
  word(header)[1] = record.free_head;
  record.free_head = header;
  if (old == slots_per_page(record.size_class)) partial.push_back(page);
}

void Allocator::release_span(std::uint32_t first) {
  *reinterpret_cast<std::uint8_t*>(base_ + std::uint64_t{first} * PAGE) = 0;
  std::uint32_t count = pages_[first].count;
  for (std::uint32_t i = first; i < first + count; ++i) {
    pages_[i].state = 0;
    free_pages_.insert(i);
  }
}

namespace {

// Whether the layout record refers to nothing off the read-only heap: a copy of its bytes then serves the
// object as a copy of the whole tree.
bool refers_only_to_shared_layouts(const mir::layouts::LayoutHeader& header) {
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header))
    return segment_tag(array->inner_layout) == static_cast<std::uint8_t>(Segment::ReadOnlyHeap);
  return !std::holds_alternative<mir::layouts::RecordLayoutHeader>(header);
}

}  // namespace

util::Result<Placed, Exhausted> Allocator::place_object(SegmentedAddress layout, const SegmentBases& bases) {
  const std::byte* record = resolve(bases, layout);
  if (std::optional<Placed> placed = place_small_object(layout, record)) return *placed;
  std::uint64_t size = value_size(record);
  // A layout on the read-only heap outlives every object: the object refers to it as it is.
  if (segment_tag(layout) == static_cast<std::uint8_t>(Segment::ReadOnlyHeap))
    return place(size, layout, nullptr, bases);
  if (refers_only_to_shared_layouts(mir::layouts::read_layout(record))) {
    auto block = take_block(size, mir::layouts::LAYOUT_RECORD_BYTES);
    if (!block) return util::Err(std::move(block).error());
    std::uint64_t c = block->header + 8 + block->value_bytes;
    std::memcpy(base_ + c, record, mir::layouts::LAYOUT_RECORD_BYTES);
    return enter(*block, make_address(Segment::Allocator, c), size);
  }
  layout_copy::LayoutCopy copy(layout);
  if (auto planned = copy.plan(layout, bases); !planned) return util::Err(std::move(planned).error());
  return place(size, layout, &copy, bases);
}

util::Err<Exhausted> Allocator::too_large(std::uint64_t total) {
  return util::Err(Exhausted{"allocation too large: " + std::to_string(total) + " bytes"});
}

util::Result<Placed, Exhausted> Allocator::place(std::uint64_t size, SegmentedAddress layout,
                                                 const layout_copy::LayoutCopy* copy,
                                                 const SegmentBases& bases) {
  auto block = take_block(size, copy != nullptr ? copy->total() : 0);
  if (!block) return util::Err(std::move(block).error());
  SegmentedAddress object_layout = layout;
  if (copy != nullptr) {
    std::uint64_t c = block->header + 8 + block->value_bytes;
    SegmentBases with_self = bases;
    with_self.allocator = base_;
    object_layout = copy->write(with_self, base_ + c, Segment::Allocator, c);
  }
  return enter(*block, object_layout, size);
}

void Allocator::release_block(std::uint64_t b) {
  std::uint64_t c = b / PAGE;
  if (c >= pages_.size()) return;
  bool live = *reinterpret_cast<std::uint8_t*>(base_ + b) != 0;
  PageRecord& record = pages_[c];
  if (record.state == 2) {
    // Slots of a class lie at multiples of their size from the page's start, which is a multiple of every
    // slot size.
    bool boundary = (b & (slot_size(record.size_class) - 1)) == 0;
    if (boundary && live) release_slot(b, static_cast<std::uint32_t>(c));
  } else if (record.state == 3 && b % PAGE == 0 && live) {
    release_span(static_cast<std::uint32_t>(c));
  }
}

}  // namespace memory::allocator
