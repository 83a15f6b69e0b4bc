// Array case selectors read as one word.
#include "lowering/control/packed_choices.h"

#include <cstring>
#include <variant>

#include "lowering/composites/layouts.h"
#include "mir/layouts/records.h"

namespace lowering::control {

namespace ml = mir::layouts;

std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(context, layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> inner =
      composites::static_layout(context, ScalarValue::immediate(array->inner_layout));
  const auto* element = inner ? std::get_if<ml::DiscreteLayout>(&*inner) : nullptr;
  if (element == nullptr) return std::nullopt;
  std::uint64_t width = mir::access_width(element->access_type);
  std::uint64_t stride = array->stride < 0 ? 0 - static_cast<std::uint64_t>(array->stride)
                                           : static_cast<std::uint64_t>(array->stride);
  if (stride != width) return std::nullopt;
  std::int64_t low = array->ascending() ? array->left : array->right;
  std::int64_t high = array->ascending() ? array->right : array->left;
  if (high < low || static_cast<std::uint64_t>(high - low) >= PACKED_SELECTOR_BYTES) return std::nullopt;
  std::uint64_t bytes = static_cast<std::uint64_t>(high - low + 1) * width;
  if (bytes > PACKED_SELECTOR_BYTES) return std::nullopt;
  return bytes;
}

std::optional<std::uint64_t> constant_packed_word(LoweringContext& context, ScalarValue base,
                                                  std::uint64_t bytes) {
  if (!base.is_immediate() || bytes == 0 || bytes > PACKED_SELECTOR_BYTES) return std::nullopt;
  std::uint64_t address = base.immediate_word();
  if (address == 0 || ml::region_of(address) != ml::REGION_READ_ONLY) return std::nullopt;
  const memory::heap::Heap& heap = context.module.read_only_heap;
  std::uint64_t offset = ml::offset_of(address);
  if (offset > heap.length() || heap.length() - offset < bytes) return std::nullopt;
  std::uint64_t word = 0;
  std::memcpy(&word, heap.base() + offset, bytes);
  return word;
}

ScalarValue push_packed_word(FunctionLowering& lowering, ScalarValue base, std::uint64_t bytes) {
  // Pieces of 8, 4, 2 and 1 bytes from the start, each added in at its place (the words never carry).
  std::optional<ScalarValue> word;
  std::uint64_t offset = 0;
  for (mir::AccessType access :
       {mir::AccessType::U64, mir::AccessType::U32, mir::AccessType::U16, mir::AccessType::U8}) {
    std::uint64_t width = mir::access_width(access);
    if (bytes - offset < width) continue;
    ScalarValue address = base;
    if (offset != 0) {
      mir::LocalIndex moved = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{base, ScalarValue::immediate(offset), moved});
      address = ScalarValue::local(moved);
    }
    mir::LocalIndex piece = lowering.new_local();
    lowering.push(mir::ins::Load{address, access, piece});
    ScalarValue part = ScalarValue::local(piece);
    if (offset != 0) {
      mir::LocalIndex scaled = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMul, part,
                                                   ScalarValue::immediate(std::uint64_t{1} << (8 * offset)),
                                                   scaled});
      mir::LocalIndex sum = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, *word,
                                                   ScalarValue::local(scaled), sum});
      part = ScalarValue::local(sum);
    }
    word = part;
    offset += width;
  }
  return *word;
}

}  // namespace lowering::control
