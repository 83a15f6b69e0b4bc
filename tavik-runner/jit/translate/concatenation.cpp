// Concatenations of static length in native code: arrays of constant layout and scalar elements joined
// into the frame buffer or onto the temp stack, the result's bounds computed now by the interpreter's rule.
#include <array>
#include <cstring>

#include "jit/translate/concatenation.h"

#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/layouts.h"

namespace jit::translate {

namespace {

namespace layouts = mir::layouts;

// Operands moved one at a time in words loaded before they are stored, as memmove would; longer ones through
// memmove itself.
constexpr std::uint64_t INLINE_MOVE_BYTES = 64;

// The store width of a scalar element's access type, as the interpreter writes it.
std::uint64_t access_width(std::uint32_t access) {
  if (access <= 1) return 1;
  if (access <= 3) return 2;
  if (access <= 5) return 4;
  return 8;
}

}  // namespace

std::optional<StaticConcatenation> static_concatenation(const runtime::module::Module& module,
                                                        const mir::ins::Concatenate& concatenate) {
  const std::byte* element = constant_record(module, concatenate.element);
  const std::byte* index = constant_record(module, concatenate.index_subtype);
  if (element == nullptr || index == nullptr) return std::nullopt;
  std::uint32_t kind = layouts::layout_kind_word(element);
  if (kind != static_cast<std::uint32_t>(layouts::LayoutKind::Discrete) &&
      kind != static_cast<std::uint32_t>(layouts::LayoutKind::Fp))
    return std::nullopt;
  if (layouts::layout_kind_word(index) != static_cast<std::uint32_t>(layouts::LayoutKind::Discrete))
    return std::nullopt;
  StaticConcatenation plan;
  plan.element_size = runtime::interpreter::layout_size(element);
  if (plan.element_size != access_width(runtime::interpreter::scalar_access_of(element))) return std::nullopt;
  std::uint64_t element_layout = concatenate.element.immediate_word();
  bool arrays = true;
  bool null = true;
  std::uint64_t n = 0;
  std::size_t k = 0;
  for (const mir::ConcatOperand* operand : {&concatenate.lhs, &concatenate.rhs}) {
    std::uint64_t length = 1;
    if (operand->kind == mir::ConcatOperand::Kind::Array) {
      const std::byte* record = constant_record(module, operand->composite.layout);
      if (record == nullptr ||
          layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
        return std::nullopt;
      layouts::ArrayLayout array = layouts::read_array_layout(record);
      if (array.inner_layout != element_layout) return std::nullopt;
      plan.bytes[k] = array.size_direction >> 1;
      length = plan.bytes[k] / plan.element_size;
      if (length * plan.element_size != plan.bytes[k]) return std::nullopt;
    } else if (operand->kind == mir::ConcatOperand::Kind::Scalar) {
      arrays = false;
      plan.bytes[k] = plan.element_size;
    } else {
      return std::nullopt;
    }
    null = null && length == 0;
    n += length;
    ++k;
  }
  // Two null arrays answer the right one, and bounds outside the index subtype fail: the helper's cases.
  if (arrays && null) return std::nullopt;
  const layouts::DiscreteLayout bounds = runtime::interpreter::read_discrete_layout(index);
  std::int64_t first = bounds.left;
  std::int64_t last = 0;
  auto steps = static_cast<std::int64_t>(n - 1);
  bool overflow = bounds.ascending ? __builtin_add_overflow(first, steps, &last)
                                   : __builtin_sub_overflow(first, steps, &last);
  bool null_index = bounds.ascending ? bounds.right < bounds.left : bounds.left < bounds.right;
  bool beyond = bounds.ascending ? last > bounds.right : last < bounds.right;
  auto fits = [](std::int64_t bound) { return bound >= INT32_MIN && bound <= INT32_MAX; };
  if (overflow || null_index || beyond || !fits(first) || !fits(last)) return std::nullopt;
  std::uint64_t bytes = plan.bytes[0] + plan.bytes[1];
  if (bytes > 0x7FFFFFF8u - layouts::LAYOUT_RECORD_BYTES) return std::nullopt;
  plan.layout.left = static_cast<std::int32_t>(first);
  plan.layout.right = static_cast<std::int32_t>(last);
  plan.layout.stride = bounds.ascending ? static_cast<std::int64_t>(plan.element_size)
                                        : -static_cast<std::int64_t>(plan.element_size);
  plan.layout.size_direction = bytes * 2 + (bounds.ascending ? 1 : 0);
  plan.layout.inner_layout = element_layout;
  return plan;
}

void Translator::call_memmove(const x86::Gp& to, const x86::Gp& from, const x86::Gp& size) {
  x86::Gp move = temp_pointer();
  cc_.mov(move, reinterpret_cast<std::uint64_t>(
                    static_cast<void* (*)(void*, const void*, std::size_t)>(&std::memmove)));
  InvokeNode* moved = nullptr;
  cc_.invoke(&moved, move, FuncSignatureT<void*, void*, const void*, std::size_t>(CallConvId::kHost));
  moved->setArg(0, to);
  moved->setArg(1, from);
  moved->setArg(2, size);
}

void Translator::move_bytes(const x86::Gp& from, std::uint64_t bytes, const x86::Gp& to) {
  if (bytes == 0) return;
  if (bytes > INLINE_MOVE_BYTES) {
    call_memmove(to, from, constant_word(bytes));
    return;
  }
  // Words of the widest size that fits, the last one again from the end, overlapping.
  std::uint32_t width = bytes >= 8 ? 8 : bytes >= 4 ? 4 : bytes >= 2 ? 2 : 1;
  std::array<std::int32_t, INLINE_MOVE_BYTES / 2> offsets{};
  std::size_t count = 0;
  for (std::uint64_t at = 0; at + width <= bytes; at += width)
    offsets[count++] = static_cast<std::int32_t>(at);
  if (bytes % width != 0) offsets[count++] = static_cast<std::int32_t>(bytes - width);
  std::array<x86::Gp, INLINE_MOVE_BYTES / 2> words;
  auto at = [width](const x86::Gp& base, std::int32_t offset) {
    x86::Mem place = x86::ptr(base, offset);
    place.setSize(width);
    return place;
  };
  auto sized = [width](const x86::Gp& word) -> x86::Gp {
    if (width == 8) return word;
    if (width == 4) return word.r32();
    return width == 2 ? x86::Gp(word.r16()) : x86::Gp(word.r8());
  };
  for (std::size_t k = 0; k < count; ++k) {
    words[k] = temp64();
    if (width >= 4)
      cc_.mov(sized(words[k]), at(from, offsets[k]));
    else
      cc_.movzx(words[k].r32(), at(from, offsets[k]));
  }
  for (std::size_t k = 0; k < count; ++k) cc_.mov(at(to, offsets[k]), sized(words[k]));
}

bool Translator::inline_concatenate(const ins::Concatenate& concatenate, const Label& slow) {
  std::optional<StaticConcatenation> plan = static_concatenation(module_, concatenate);
  if (!plan) return false;
  // The sources' pointers first: past the reservation nothing may leave for the interpreter.
  const mir::ConcatOperand* operands[2] = {&concatenate.lhs, &concatenate.rhs};
  std::array<x86::Gp, 2> sources;
  for (std::size_t k = 0; k < 2; ++k) {
    if (operands[k]->kind == mir::ConcatOperand::Kind::Scalar) {
      sources[k] = read(operands[k]->scalar);
      continue;
    }
    x86::Gp base = read(operands[k]->composite.base);
    require_base(base, slow);
    if (plan->bytes[k] != 0) sources[k] = native_pointer(base, slow);
  }
  std::uint64_t bytes = plan->bytes[0] + plan->bytes[1];
  const std::optional<mir::FrameBuffer>& buffer = concatenate.result.buffer;
  x86::Gp elements = temp_pointer();
  x86::Gp record = temp_pointer();
  x86::Gp base;
  x86::Gp layout;
  if (buffer && buffer->capacity >= bytes) {
    cc_.lea(record, x86::ptr(frame_, frame_offset(buffer->first.value)));
    cc_.lea(elements, x86::ptr(record, layouts::LAYOUT_RECORD_BYTES));
    base = frame_slot_address(buffer->first.value + layouts::LAYOUT_RECORD_BYTES / 8);
    layout = frame_slot_address(buffer->first.value);
  } else {
    // The elements, then the layout record, as the interpreter places them.
    auto padded = static_cast<std::int32_t>((bytes + 7) / 8 * 8);
    auto [pointer, address] =
        reserve_temp(static_cast<std::uint32_t>(padded) + layouts::LAYOUT_RECORD_BYTES, slow);
    cc_.mov(elements, pointer);
    cc_.lea(record, x86::ptr(pointer, padded));
    base = address;
    layout = temp64();
    cc_.lea(layout, x86::ptr(address, padded));
  }
  std::int32_t offset = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    if (operands[k]->kind == mir::ConcatOperand::Kind::Scalar) {
      x86::Mem place = x86::ptr(elements, offset);
      place.setSize(static_cast<std::uint32_t>(plan->element_size));
      const x86::Gp& value = sources[k];
      if (plan->element_size == 8)
        cc_.mov(place, value);
      else if (plan->element_size == 4)
        cc_.mov(place, value.r32());
      else if (plan->element_size == 2)
        cc_.mov(place, value.r16());
      else
        cc_.mov(place, value.r8());
    } else if (plan->bytes[k] != 0) {
      x86::Gp to = elements;
      if (offset != 0) {
        to = temp_pointer();
        cc_.lea(to, x86::ptr(elements, offset));
      }
      move_bytes(sources[k], plan->bytes[k], to);
    }
    offset += static_cast<std::int32_t>(plan->bytes[k]);
  }
  std::array<std::byte, layouts::LAYOUT_RECORD_BYTES> image{};
  layouts::write_array_layout(image.data(), plan->layout);
  for (std::size_t k = 0; k < image.size(); k += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, image.data() + k, 8);
    cc_.mov(x86::qword_ptr(record, static_cast<std::int32_t>(k)), constant_word(word));
  }
  define(concatenate.result.target.base.value, base);
  define(concatenate.result.target.layout.value, layout);
  return true;
}

}  // namespace jit::translate
