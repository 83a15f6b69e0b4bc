// Short arrays of discrete elements read and compared as words.
#include "lowering/composites/packed_words.h"

#include <algorithm>
#include <cstring>
#include <variant>

#include "lowering/composites/layouts.h"
#include "mir/layouts/records.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;

// Emits the reading of `bytes` (1 to 8) bytes at `offset` from `base` as one word: pieces of 8, 4, 2 and 1
// bytes, each added in at its place (the pieces never carry).
ScalarValue push_word(FunctionLowering& lowering, ScalarValue base, std::uint64_t offset,
                      std::uint64_t bytes) {
  std::optional<ScalarValue> word;
  std::uint64_t done = 0;
  for (mir::AccessType access :
       {mir::AccessType::U64, mir::AccessType::U32, mir::AccessType::U16, mir::AccessType::U8}) {
    std::uint64_t width = mir::access_width(access);
    if (bytes - done < width) continue;
    ScalarValue address = base;
    if (offset + done != 0) {
      mir::LocalIndex moved = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{base, ScalarValue::immediate(offset + done), moved});
      address = ScalarValue::local(moved);
    }
    mir::LocalIndex piece = lowering.new_local();
    lowering.push(mir::ins::Load{address, access, piece});
    ScalarValue part = ScalarValue::local(piece);
    if (done != 0) {
      mir::LocalIndex scaled = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMul, part,
                                                   ScalarValue::immediate(std::uint64_t{1} << (8 * done)),
                                                   scaled});
      mir::LocalIndex sum = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, *word,
                                                   ScalarValue::local(scaled), sum});
      part = ScalarValue::local(sum);
    }
    word = part;
    done += width;
  }
  TAVIK_ASSERT(word.has_value(), "a packed word has 1 to 8 bytes");
  return *word;
}

}  // namespace

std::optional<std::uint64_t> packed_bytes(LoweringContext& context, ScalarValue layout) {
  std::optional<ml::LayoutHeader> header = static_layout(context, layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> inner = static_layout(context, ScalarValue::immediate(array->inner_layout));
  const auto* element = inner ? std::get_if<ml::DiscreteLayout>(&*inner) : nullptr;
  if (element == nullptr) return std::nullopt;
  std::uint64_t width = mir::access_width(element->access_type);
  std::uint64_t stride = array->stride < 0 ? 0 - static_cast<std::uint64_t>(array->stride)
                                           : static_cast<std::uint64_t>(array->stride);
  if (stride != width) return std::nullopt;
  std::int64_t low = array->ascending() ? array->left : array->right;
  std::int64_t high = array->ascending() ? array->right : array->left;
  if (high < low || static_cast<std::uint64_t>(high - low) >= PACKED_ARRAY_BYTES) return std::nullopt;
  std::uint64_t bytes = static_cast<std::uint64_t>(high - low + 1) * width;
  if (bytes > PACKED_ARRAY_BYTES) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::uint64_t>> constant_packed_words(LoweringContext& context, ScalarValue base,
                                                                std::uint64_t bytes) {
  if (!base.is_immediate() || bytes == 0 || bytes > PACKED_ARRAY_BYTES) return std::nullopt;
  std::uint64_t address = base.immediate_word();
  if (address == 0 || ml::region_of(address) != ml::REGION_READ_ONLY) return std::nullopt;
  const memory::heap::Heap& heap = context.module.read_only_heap;
  std::uint64_t offset = ml::offset_of(address);
  if (offset > heap.length() || heap.length() - offset < bytes) return std::nullopt;
  std::vector<std::uint64_t> words((bytes + PACKED_WORD_BYTES - 1) / PACKED_WORD_BYTES, 0);
  for (std::uint64_t w = 0; w < words.size(); ++w)
    std::memcpy(&words[w], heap.base() + offset + w * PACKED_WORD_BYTES,
                std::min(PACKED_WORD_BYTES, bytes - w * PACKED_WORD_BYTES));
  return words;
}

std::vector<ScalarValue> push_packed_words(FunctionLowering& lowering, ScalarValue base,
                                           std::uint64_t bytes) {
  std::vector<ScalarValue> words;
  for (std::uint64_t offset = 0; offset < bytes; offset += PACKED_WORD_BYTES)
    words.push_back(ScalarValue::local(
        lowering.into_local(push_word(lowering, base, offset, std::min(PACKED_WORD_BYTES, bytes - offset)))));
  return words;
}

std::optional<ScalarValue> packed_equality(FunctionLowering& lowering, const mir::CompositeSource& lhs,
                                           const mir::CompositeSource& rhs, bool unequal) {
  std::optional<std::uint64_t> bytes = packed_bytes(lowering.context, lhs.layout);
  if (!bytes || packed_bytes(lowering.context, rhs.layout) != bytes) return std::nullopt;
  bool constant_left = lhs.base.is_immediate();
  const mir::CompositeSource& computed = constant_left ? rhs : lhs;
  std::optional<std::vector<std::uint64_t>> constant =
      constant_packed_words(lowering.context, (constant_left ? lhs : rhs).base, *bytes);
  if (!constant) return std::nullopt;
  std::vector<ScalarValue> words = push_packed_words(lowering, computed.base, *bytes);
  // Each word's comparison, joined by "and" ("or" for "/=") as the least (greatest) of 0 and 1.
  std::optional<ScalarValue> answer;
  for (std::size_t w = 0; w < words.size(); ++w) {
    mir::LocalIndex compared = lowering.new_local();
    lowering.push(mir::ins::CallPredefined2sTo1s{
        unequal ? mir::Predefined2sTo1s::IntegerInequality : mir::Predefined2sTo1s::IntegerEquality, words[w],
        ScalarValue::immediate((*constant)[w]), compared});
    if (answer) {
      mir::LocalIndex joined = lowering.new_local();
      lowering.push(mir::ins::CallPredefined2sTo1s{
          unequal ? mir::Predefined2sTo1s::EnumMaximum : mir::Predefined2sTo1s::EnumMinimum, *answer,
          ScalarValue::local(compared), joined});
      compared = joined;
    }
    answer = ScalarValue::local(compared);
  }
  return answer;
}

}  // namespace lowering::composites
