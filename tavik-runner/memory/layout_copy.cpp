// Copies of layout trees into another region: every node not on the read-only heap is copied once, in
// post-order, with its references mapped to the copies.
#include "memory/layout_copy.h"

#include <algorithm>
#include <cstring>

#include "mir/layouts/records.h"

namespace memory::layout_copy {

util::Result<util::Unit, Exhausted> LayoutCopy::plan(SegmentedAddress address, const SegmentBases& bases) {
  if (segment_tag(address) == static_cast<std::uint8_t>(Segment::ReadOnlyHeap)) return util::Unit{};
  if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source == address; }))
    return util::Unit{};
  const std::byte* node = resolve(bases, address);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(node);
  std::uint64_t size = mir::layouts::LAYOUT_RECORD_BYTES;
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    if (auto inner = plan(array->inner_layout, bases); !inner) return inner;
  } else if (const auto* record = std::get_if<mir::layouts::RecordLayoutHeader>(&header)) {
    for (std::uint32_t i = 0; i < record->num_fields; ++i)
      if (auto field = plan(mir::layouts::read_field(node, i).layout, bases); !field) return field;
    size += mir::layouts::RECORD_FIELD_BYTES * std::uint64_t{record->num_fields};
  }
  entries_.push_back({address, total_});
  if (__builtin_add_overflow(total_, size, &total_)) return util::Err(Exhausted{"layout too large"});
  return util::Unit{};
}

SegmentedAddress LayoutCopy::map(SegmentedAddress reference, Segment target, std::uint64_t base) const {
  if (segment_tag(reference) == static_cast<std::uint8_t>(Segment::ReadOnlyHeap)) return reference;
  auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source == reference; });
  TAVIK_ASSERT(found != entries_.end(), "layout should have been planned");
  return make_address(target, base + found->offset);
}

SegmentedAddress LayoutCopy::write(const SegmentBases& bases, std::byte* destination, Segment target,
                                   std::uint64_t base) const {
  for (const Entry& entry : entries_) {
    const std::byte* node = resolve(bases, entry.source);
    std::byte* copy = destination + entry.offset;
    mir::layouts::LayoutHeader header = mir::layouts::read_layout(node);
    if (auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
      array->inner_layout = map(array->inner_layout, target, base);
      mir::layouts::write_layout(copy, header);
    } else if (const auto* record = std::get_if<mir::layouts::RecordLayoutHeader>(&header)) {
      mir::layouts::write_layout(copy, header);
      for (std::uint32_t i = 0; i < record->num_fields; ++i) {
        mir::layouts::RecordField field = mir::layouts::read_field(node, i);
        field.layout = map(field.layout, target, base);
        mir::layouts::write_field(copy, i, field);
      }
    } else {
      std::memcpy(copy, node, mir::layouts::LAYOUT_RECORD_BYTES);
    }
  }
  return map(root_, target, base);
}

}  // namespace memory::layout_copy
