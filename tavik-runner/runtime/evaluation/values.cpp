// Values produced by evaluations: function-0 result words, their bytes and layouts, and their copies onto
// the module's heaps.
#include "runtime/evaluation/values.h"

#include <cstring>
#include <string>

#include "memory/layout_copy.h"
#include "memory/scalar.h"

namespace runtime::evaluation {
namespace {

void check_two(std::span<const std::uint64_t> words) {
  if (words.size() != 2) util::fatal("function 0 returns " + std::to_string(words.size()) + " words, not 2");
}

memory::SegmentBases result_bases(const module::Module& module, std::byte* temp_stack_base) {
  memory::SegmentBases bases = module.bases();
  if (temp_stack_base != nullptr) bases.temp_stack = temp_stack_base;
  return bases;
}

}  // namespace

EvaluatedValue word_value(std::span<const std::uint64_t> words) {
  check_two(words);
  TAVIK_ASSERT(words[1] != 0, "layout pointer should be non-null");
  return EvaluatedValue{EvaluatedValue::Kind::Word, words[0], 0, words[1]};
}

EvaluatedValue composite_value(std::span<const std::uint64_t> words) {
  check_two(words);
  TAVIK_ASSERT(words[0] != 0, "composite base pointer should be non-null");
  TAVIK_ASSERT(words[1] != 0, "layout pointer should be non-null");
  return EvaluatedValue{EvaluatedValue::Kind::Composite, 0, words[0], words[1]};
}

EvaluatedValue function_0_value(std::span<const std::uint64_t> words, bool composite) {
  return composite ? composite_value(words) : word_value(words);
}

std::byte* resolve_result_address(const module::Module& module, std::byte* temp_stack_base,
                                  memory::SegmentedAddress address) {
  switch (memory::segment_tag(address)) {
    case 4:
      TAVIK_ASSERT(memory::segment_offset(address) <= 0xFFFFFFFFu, "temp stack offsets are u32");
      break;
    case 5:
      util::fatal("a result of function 0 points into the call stack");
    case 6:
      util::fatal("a result of function 0 points into a native frame");
    default:
      break;
  }
  return memory::resolve(result_bases(module, temp_stack_base), address);
}

std::uint64_t value_size(const std::byte* layout_node) {
  mir::layouts::LayoutHeader node = mir::layouts::read_layout(layout_node);
  if (const auto* d = std::get_if<mir::layouts::DiscreteLayout>(&node))
    return memory::storage_size(d->access_type);
  if (const auto* a = std::get_if<mir::layouts::ArrayLayout>(&node)) return a->size_direction >> 1;
  if (const auto* r = std::get_if<mir::layouts::RecordLayoutHeader>(&node)) return r->size;
  return 8;
}

std::vector<std::byte> value_bytes(const module::Module& module, std::byte* temp_stack_base,
                                   memory::SegmentedAddress data, memory::SegmentedAddress layout) {
  std::uint64_t size = value_size(resolve_result_address(module, temp_stack_base, layout));
  if (size == 0) return {};
  const std::byte* from = resolve_result_address(module, temp_stack_base, data);
  return std::vector<std::byte>(from, from + size);
}

util::Result<std::uint64_t, memory::Exhausted> copy_layout(module::Module& module, std::byte* temp_stack_base,
                                                           memory::SegmentedAddress layout) {
  memory::SegmentBases bases = result_bases(module, temp_stack_base);
  TAVIK_ASSERT(memory::segment_tag(layout) < 5,
               "a result of function 0 points into the heaps or the temp stack");
  memory::layout_copy::LayoutCopy copy(layout);
  if (auto planned = copy.plan(layout, bases); !planned) return util::Err(std::move(planned).error());
  if (copy.total() == 0) {
    TAVIK_ASSERT(memory::segment_tag(layout) == 2, "a layout without nodes to copy is read-only");
    return memory::segment_offset(layout);
  }
  auto place = module.read_only_heap.allocate(copy.total(), 3);
  if (!place) return util::Err(std::move(place).error());
  // The heap may have moved: resolve the sources again after the allocation.
  bases = result_bases(module, temp_stack_base);
  memory::SegmentedAddress root = copy.write(bases, module.read_only_heap.base() + place->offset,
                                             memory::Segment::ReadOnlyHeap, place->offset);
  TAVIK_ASSERT(memory::segment_tag(root) == 2, "the copy is on the read-only heap");
  return memory::segment_offset(root);
}

util::Result<std::pair<std::uint64_t, std::uint64_t>, memory::Exhausted> persist_value(
    module::Module& module, std::byte* temp_stack_base, const EvaluatedValue& value) {
  auto layout = copy_layout(module, temp_stack_base, value.layout);
  if (!layout) return util::Err(std::move(layout).error());
  std::uint64_t layout_address = memory::make_address(memory::Segment::ReadOnlyHeap, *layout);
  if (value.kind == EvaluatedValue::Kind::Word) {
    auto word = module.read_only_heap.push_value(value.word);
    if (!word) return util::Err(std::move(word).error());
    return std::pair{*word, layout_address};
  }
  if (memory::segment_tag(value.base) == 2)
    return std::pair{memory::segment_offset(value.base), layout_address};
  std::vector<std::byte> bytes = value_bytes(module, temp_stack_base, value.base, value.layout);
  auto place = module.read_only_heap.allocate(bytes.size(), 3);
  if (!place) return util::Err(std::move(place).error());
  if (!bytes.empty()) std::memcpy(place->pointer, bytes.data(), bytes.size());
  return std::pair{place->offset, layout_address};
}

}  // namespace runtime::evaluation

namespace runtime::module {
namespace {

std::byte* room(Module& module, memory::SegmentedAddress address, std::uint64_t bytes) {
  if (memory::segment_tag(address) != 3)
    util::fatal(memory::address_text(address) + " is not in the read-write heap");
  if (memory::segment_offset(address) + bytes > module.read_write_heap.length())
    util::fatal(memory::address_text(address) + " has no room for " + std::to_string(bytes) + " bytes");
  return module.read_write_heap.base() + memory::segment_offset(address);
}

}  // namespace

void write_words(Module& module, memory::SegmentedAddress address, std::span<const std::uint64_t> words) {
  std::byte* at = room(module, address, 8 * words.size());
  if (!words.empty()) std::memcpy(at, words.data(), 8 * words.size());
}

util::Result<std::pair<memory::SegmentedAddress, memory::SegmentedAddress>, memory::Exhausted>
persist_variable(Module& module, std::byte* temp_stack_base, const evaluation::EvaluatedValue& value,
                 memory::SegmentedAddress destination) {
  std::vector<std::byte> bytes;
  if (value.kind == evaluation::EvaluatedValue::Kind::Composite) {
    bytes = evaluation::value_bytes(module, temp_stack_base, value.base, value.layout);
  } else {
    bytes.resize(8);
    std::memcpy(bytes.data(), &value.word, 8);
  }
  if (destination == 0) {
    auto place = module.read_write_heap.allocate(bytes.size(), 3);
    if (!place) return util::Err(std::move(place).error());
    destination = memory::make_address(memory::Segment::ReadWriteHeap, place->offset);
  }
  std::byte* at = room(module, destination, bytes.size());
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  auto layout = evaluation::copy_layout(module, temp_stack_base, value.layout);
  if (!layout) return util::Err(std::move(layout).error());
  return std::pair{destination, memory::make_address(memory::Segment::ReadOnlyHeap, *layout)};
}

util::Result<util::Unit, memory::Exhausted> persist_data_region(Module& module, std::byte* temp_stack_base,
                                                                memory::SegmentedAddress region,
                                                                std::span<const DataSlot> slots) {
  for (const DataSlot& slot : slots) {
    memory::SegmentedAddress at = memory::make_address(
        memory::Segment::ReadWriteHeap, memory::segment_offset(region) + 8 * std::uint64_t{slot.word});
    std::uint64_t pair[2];
    std::memcpy(pair, room(module, at, slot.kind == 0 ? 8 : 16), slot.kind == 0 ? 8 : 16);
    if (slot.kind == 0) {
      if (pair[0] == 0) continue;
      auto layout = evaluation::copy_layout(module, temp_stack_base, pair[0]);
      if (!layout) return util::Err(std::move(layout).error());
      std::uint64_t word = memory::make_address(memory::Segment::ReadOnlyHeap, *layout);
      write_words(module, at, std::span<const std::uint64_t>(&word, 1));
      continue;
    }
    if (pair[0] == 0 || pair[1] == 0) continue;
    evaluation::EvaluatedValue value{evaluation::EvaluatedValue::Kind::Composite, 0, pair[0], pair[1]};
    std::uint64_t fresh[2];
    if (slot.kind == 1) {
      auto persisted = persist_variable(module, temp_stack_base, value, 0);
      if (!persisted) return util::Err(std::move(persisted).error());
      fresh[0] = persisted->first;
      fresh[1] = persisted->second;
    } else {
      auto persisted = evaluation::persist_value(module, temp_stack_base, value);
      if (!persisted) return util::Err(std::move(persisted).error());
      fresh[0] = memory::make_address(memory::Segment::ReadOnlyHeap, persisted->first);
      fresh[1] = persisted->second;
    }
    write_words(module, at, fresh);
  }
  return util::Unit{};
}

}  // namespace runtime::module
