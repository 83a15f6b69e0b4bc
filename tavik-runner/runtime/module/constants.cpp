// Layouts and constants placed on the module's read-only heap during elaboration and lowering.
#include "runtime/module/constants.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "memory/segmented_address.h"

namespace runtime::module {
namespace {

ConstantError from(memory::Exhausted exhausted) { return ConstantError{std::move(exhausted.message)}; }

}  // namespace

util::Result<SizedLayout, memory::Exhausted> record_layout(Module& module,
                                                           std::span<const SizedLayout> fields) {
  TAVIK_ASSERT(fields.size() <= 0xFFFFFFFFu, "record has too many fields");
  std::uint64_t running = 0;
  std::uint8_t align = 0;
  std::vector<mir::layouts::RecordField> placed;
  placed.reserve(fields.size());
  for (const SizedLayout& field : fields) {
    std::uint64_t step = std::uint64_t{1} << field.align_log2;
    std::uint64_t offset = (running + step - 1) / step * step;
    TAVIK_ASSERT(offset >= running && offset + field.size >= offset, "record size overflows");
    running = offset + field.size;
    align = std::max(align, field.align_log2);
    placed.push_back({offset, field.layout});
  }
  std::uint64_t step = std::uint64_t{1} << align;
  std::uint64_t size = (running + step - 1) / step * step;
  TAVIK_ASSERT(size >= running, "record size overflows");
  auto node = module.read_only_heap.allocate(
      mir::layouts::LAYOUT_RECORD_BYTES + mir::layouts::RECORD_FIELD_BYTES * fields.size(), 3);
  if (!node) return util::Err(std::move(node).error());
  mir::layouts::write_layout(
      node->pointer, mir::layouts::RecordLayoutHeader{static_cast<std::uint32_t>(fields.size()), size});
  for (std::uint32_t i = 0; i < placed.size(); ++i) mir::layouts::write_field(node->pointer, i, placed[i]);
  auto header = std::get<mir::layouts::RecordLayoutHeader>(mir::layouts::read_layout(node->pointer));
  return SizedLayout{memory::make_address(memory::Segment::ReadOnlyHeap, node->offset), header.size, align};
}

util::Result<PlacedData, ConstantError> push_string(Module& module, std::span<const std::uint8_t> bytes) {
  if (bytes.size() > 0x7FFFFFFFu) return util::Err(ConstantError{"string is too long"});
  std::uint64_t data = 0;
  if (!bytes.empty()) {
    auto placed = module.read_only_heap.push_slice(bytes);
    if (!placed) return util::Err(from(std::move(placed).error()));
    data = *placed;
  }
  auto n = static_cast<std::int32_t>(bytes.size());
  mir::layouts::ArrayLayout layout{
      1, n, 1, std::uint64_t(bytes.size()) * 2 + 1,
      memory::make_address(memory::Segment::ReadOnlyHeap, module.builtin_layout(BuiltinLayout::Character))};
  auto node = push_layout_node(module.read_only_heap, layout);
  if (!node) return util::Err(from(std::move(node).error()));
  return PlacedData{data, *node};
}

util::Result<PlacedData, memory::Exhausted> push_u32_constant(Module& module, std::uint32_t value) {
  auto slot = module.read_only_heap.allocate(4, 2);
  if (!slot) return util::Err(std::move(slot).error());
  std::memcpy(slot->pointer, &value, 4);
  return PlacedData{slot->offset, module.builtin_layout(BuiltinLayout::Id)};
}

util::Result<std::uint64_t, memory::Exhausted> push_word_constant(Module& module, std::uint64_t word) {
  return module.read_only_heap.push_value(word);
}

util::Result<PlacedData, memory::Exhausted> id_layout(Module& module, std::span<const std::uint32_t> ids,
                                                      std::uint64_t layout) {
  std::vector<std::uint32_t> complemented;
  complemented.reserve(std::max<std::size_t>(ids.size(), 1));
  for (std::uint32_t id : ids) complemented.push_back(~id);
  if (complemented.empty()) complemented.push_back(0xFFFFFFFFu);
  auto placed = module.read_only_heap.push_slice(std::span<const std::uint32_t>(complemented));
  if (!placed) return util::Err(std::move(placed).error());
  TAVIK_ASSERT(memory::segment_tag(layout) == 2, "ID layouts are read-only");
  return PlacedData{*placed, memory::segment_offset(layout)};
}

util::Result<PlacedData, memory::Exhausted> id_run_layout(Module& module, std::span<const std::uint32_t> ids,
                                                          std::uint32_t first, std::uint64_t layout) {
  if (first == 0) return id_layout(module, ids, layout);
  TAVIK_ASSERT(!ids.empty(), "a run of ID cells past the first has a cell");
  // Aligned to 8 bytes, a single cell is bumped at the end rather than put in a spare slot below.
  auto run = module.read_only_heap.allocate(4 * ids.size(), 3);
  if (!run) return util::Err(std::move(run).error());
  for (std::size_t k = 0; k < ids.size(); ++k) {
    std::uint32_t complemented = ~ids[k];
    std::memcpy(run->pointer + 4 * k, &complemented, 4);
  }
  TAVIK_ASSERT(run->offset >= 4 * std::uint64_t{first}, "the cells before a run lie inside the heap");
  TAVIK_ASSERT(memory::segment_tag(layout) == 2, "ID layouts are read-only");
  return PlacedData{run->offset - 4 * std::uint64_t{first}, memory::segment_offset(layout)};
}

util::Result<std::uint64_t, memory::Exhausted> push_layout_node(memory::heap::Heap& heap,
                                                                const mir::layouts::LayoutHeader& node) {
  auto place = heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
  if (!place) return util::Err(std::move(place).error());
  mir::layouts::write_layout(place->pointer, node);
  return place->offset;
}

}  // namespace runtime::module

namespace runtime::evaluation {

util::Result<module::SizedLayout, module::ConstantError> array_index_range(
    module::Module& module, std::int64_t left, std::int64_t right, bool ascending,
    const module::SizedLayout& element) {
  auto refuse = [&] {
    return util::Err(module::ConstantError{"array index range outside the range -2**31 to 2**31-1: " +
                                           std::to_string(left) + " to " + std::to_string(right)});
  };
  if (left < INT32_MIN || left > INT32_MAX || right < INT32_MIN || right > INT32_MAX) return refuse();
  std::int64_t high = ascending ? right : left;
  std::int64_t low = ascending ? left : right;
  std::uint64_t length = high >= low ? static_cast<std::uint64_t>(high - low + 1) : 0;
  if (length >= (std::uint64_t{1} << 32)) return refuse();
  std::uint64_t size = 0;
  if (__builtin_mul_overflow(element.size, length, &size) || size >= (std::uint64_t{1} << 63))
    return refuse();
  auto stride = static_cast<std::int64_t>(element.size);
  mir::layouts::ArrayLayout node{static_cast<std::int32_t>(left), static_cast<std::int32_t>(right),
                                 ascending ? stride : -stride, size * 2 + (ascending ? 1 : 0),
                                 element.layout};
  auto offset = module::push_layout_node(module.read_only_heap, node);
  if (!offset) return util::Err(module::ConstantError{std::move(offset).error().message});
  return module::SizedLayout{memory::make_address(memory::Segment::ReadOnlyHeap, *offset), size,
                             element.align_log2};
}

}  // namespace runtime::evaluation
