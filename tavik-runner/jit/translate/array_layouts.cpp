// Array layouts known only at run time, read in native code from their records: the kind word, the 32-bit
// bounds, the stride and the size word whose bit 0 is the direction.
#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

constexpr std::int32_t LEFT = 8;
constexpr std::int32_t RIGHT = 12;
constexpr std::int32_t STRIDE = 16;
constexpr std::int32_t SIZE_DIRECTION = 24;

}  // namespace

x86::Gp Translator::array_record(const mir::ScalarSource& layout, const Label& slow) {
  x86::Gp record = native_address(layout, slow);
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(slow);
  return record;
}

void Translator::prepare_layout_records() {
  kept_records_.assign(entry_.locals, std::nullopt);
  // A function, entered afresh on every call, would resolve each record once a call all the same.
  if (kind_ == Kind::Function) return;
  auto keep = [this](const mir::ScalarSource& layout, const mir::ScalarSource& index) {
    if (!layout.is_local() || index.is_immediate() || known_array(layout)) return;
    std::uint32_t r = layout.local_index().value;
    if (r >= entry_.locals || in_frame_[r] || kept_records_[r]) return;
    KeptRecord kept{new_uint64(cc_, "kept_layout"), new_uint64(cc_, "kept_record")};
    // No address has the tag of all ones: the first lookup resolves its layout whatever the register holds.
    cc_.mov(kept.word, imm(-1));
    kept_records_[r] = kept;
  };
  for (const auto& [offset, instruction] : decoded_.instructions) {
    if (const auto* lookup = instruction.get_if<ins::IndexLookup>())
      keep(lookup->source.layout, lookup->index);
    else if (const auto* scalar = instruction.get_if<ins::IndexLookupScalar>())
      keep(scalar->source.layout, scalar->index);
  }
}

std::optional<x86::Gp> Translator::kept_array_record(const mir::ScalarSource& layout, const Label& slow) {
  if (!layout.is_local() || layout.local_index().value >= kept_records_.size()) return std::nullopt;
  const std::optional<KeptRecord>& kept = kept_records_[layout.local_index().value];
  if (!kept) return std::nullopt;
  x86::Gp word = read(layout);
  x86::Gp record = temp64();
  Label resolve = cc_.newLabel();
  Label found = cc_.newLabel();
  cc_.cmp(word, kept->word);
  cc_.jne(resolve);
  cc_.mov(record, kept->record);
  cc_.bind(found);
  cold_paths_.push_back([this, word, record, held = *kept, resolve, found, slow] {
    cc_.bind(resolve);
    cc_.mov(record, native_pointer(word, slow));
    cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
    cc_.jne(slow);
    x86::Gp tag = temp64();
    cc_.mov(tag, word);
    cc_.shr(tag, memory::SEGMENT_SHIFT);
    cc_.cmp(tag.r32(), static_cast<std::uint32_t>(memory::Segment::ReadOnlyHeap));
    Label lasting = cc_.newLabel();
    cc_.je(lasting);
    cc_.cmp(tag.r32(), static_cast<std::uint32_t>(memory::Segment::TempStack));
    cc_.jne(found);
    cc_.bind(lasting);
    cc_.mov(held.word, word);
    cc_.mov(held.record, record);
    cc_.jmp(found);
  });
  return record;
}

x86::Gp Translator::descending_mask(const x86::Gp& record) {
  x86::Gp mask = temp64();
  cc_.mov(mask, x86::qword_ptr(record, SIZE_DIRECTION));
  cc_.and_(mask, 1);
  cc_.sub(mask, 1);
  return mask;
}

// high - low + 1, or 0 when that is not positive.
x86::Gp Translator::array_length(const x86::Gp& record) {
  x86::Gp length = temp64();
  x86::Gp left = temp64();
  x86::Gp mask = descending_mask(record);
  cc_.movsxd(length, x86::dword_ptr(record, RIGHT));
  cc_.movsxd(left, x86::dword_ptr(record, LEFT));
  cc_.sub(length, left);
  cc_.xor_(length, mask);
  cc_.sub(length, mask);
  cc_.add(length, 1);
  x86::Gp zero = temp64();
  cc_.xor_(zero.r32(), zero.r32());
  cc_.test(length, length);
  cc_.cmovs(length, zero);
  return length;
}

x86::Gp Translator::runtime_element_offset(const x86::Gp& record, const mir::ScalarSource& index,
                                           const Label& slow) {
  // The distance from the left bound in the array's direction and the range's span, both negated for a
  // descending array; the index lies inside when 0 <= distance <= span, one unsigned comparison once the
  // span is known not to be negative (a null range).
  x86::Gp offset = temp64();
  x86::Gp left = temp64();
  x86::Gp span = temp64();
  x86::Gp distance = temp64();
  x86::Gp mask = descending_mask(record);
  cc_.mov(offset, read(index));
  cc_.movsxd(left, x86::dword_ptr(record, LEFT));
  cc_.sub(offset, left);
  cc_.movsxd(span, x86::dword_ptr(record, RIGHT));
  cc_.sub(span, left);
  cc_.mov(distance, offset);
  cc_.xor_(distance, mask);
  cc_.sub(distance, mask);
  cc_.xor_(span, mask);
  cc_.sub(span, mask);
  cc_.test(span, span);
  cc_.js(slow);
  cc_.cmp(distance, span);
  cc_.ja(slow);
  // The stride is negative for a descending array, so (index - left) * stride is the byte offset either way.
  cc_.imul(offset, x86::qword_ptr(record, STRIDE));
  return offset;
}

void Translator::runtime_index_lookup_scalar(const ins::IndexLookupScalar& lookup, const x86::Gp& record,
                                             const Label& slow) {
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(slow);
  x86::Gp offset = runtime_element_offset(record, lookup.index, slow);
  x86::Gp pointer = native_address(lookup.source.base, slow);
  cc_.add(pointer, offset);
  define(lookup.result.value, load_value(lookup.access_type, pointer));
}

x86::Gp Translator::runtime_array_attribute(const x86::Gp& record, mir::ArrayAttributeKind attribute) {
  x86::Gp value = temp64();
  switch (attribute) {
    case mir::ArrayAttributeKind::Left:
      cc_.movsxd(value, x86::dword_ptr(record, LEFT));
      break;
    case mir::ArrayAttributeKind::Right:
      cc_.movsxd(value, x86::dword_ptr(record, RIGHT));
      break;
    case mir::ArrayAttributeKind::High:
    case mir::ArrayAttributeKind::Low: {
      bool high = attribute == mir::ArrayAttributeKind::High;
      x86::Gp other = temp64();
      cc_.movsxd(value, x86::dword_ptr(record, high ? LEFT : RIGHT));
      cc_.movsxd(other, x86::dword_ptr(record, high ? RIGHT : LEFT));
      cc_.test(x86::byte_ptr(record, SIZE_DIRECTION), 1);
      cc_.cmovnz(value, other);
      break;
    }
    case mir::ArrayAttributeKind::Length:
      return array_length(record);
    case mir::ArrayAttributeKind::Ascending:
      cc_.mov(value, x86::qword_ptr(record, SIZE_DIRECTION));
      cc_.and_(value, 1);
      break;
  }
  return value;
}

}  // namespace jit::translate
