// "=" and "/=" of arrays of constant layouts in native code: the operands' bytes compared in words.
#include "jit/translate/array_equality.h"

#include <array>

#include "jit/translate/function_translator.h"
#include "mir/enums.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/layouts.h"

namespace jit::translate {

namespace {

namespace layouts = mir::layouts;

// Operands compared word by word in line; longer ones go to the helper.
constexpr std::uint64_t INLINE_COMPARE_BYTES = 64;

// The bytes of an array of constant layout whose elements are discrete of access `access` and lie next to
// each other; none for any other.
std::optional<std::uint64_t> packed_bytes(const runtime::module::Module& module,
                                          const mir::ScalarSource& layout, std::uint32_t& access) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr ||
      layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
    return std::nullopt;
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  const std::byte* element = constant_record(module, array.inner_layout);
  if (element == nullptr ||
      layouts::layout_kind_word(element) != static_cast<std::uint32_t>(layouts::LayoutKind::Discrete))
    return std::nullopt;
  access = runtime::interpreter::scalar_access_of(element);
  std::uint64_t width = mir::access_width(static_cast<mir::AccessType>(access));
  std::uint64_t stride = array.stride < 0 ? 0 - static_cast<std::uint64_t>(array.stride)
                                          : static_cast<std::uint64_t>(array.stride);
  if (stride != width) return std::nullopt;
  std::int64_t low = array.ascending() ? array.left : array.right;
  std::int64_t high = array.ascending() ? array.right : array.left;
  return high < low ? 0 : static_cast<std::uint64_t>(high - low + 1) * width;
}

}  // namespace

std::optional<StaticArrayEquality> static_array_equality(const runtime::module::Module& module,
                                                         const mir::ins::CallPredefined2cTo1s& binary) {
  using mir::Predefined2cTo1s;
  if (binary.implicit != Predefined2cTo1s::ArrayEquality &&
      binary.implicit != Predefined2cTo1s::ArrayInequality)
    return std::nullopt;
  std::uint32_t left_access = 0;
  std::uint32_t right_access = 0;
  std::optional<std::uint64_t> left = packed_bytes(module, binary.lhs.layout, left_access);
  std::optional<std::uint64_t> right = packed_bytes(module, binary.rhs.layout, right_access);
  if (!left || !right || *left != *right || left_access != right_access || *left == 0 ||
      *left > INLINE_COMPARE_BYTES)
    return std::nullopt;
  return StaticArrayEquality{*left, binary.implicit == Predefined2cTo1s::ArrayInequality};
}

bool Translator::inline_array_equality(const ins::CallPredefined2cTo1s& binary, const Label& slow) {
  std::optional<StaticArrayEquality> plan = static_array_equality(module_, binary);
  if (!plan) return false;
  x86::Gp left = read(binary.lhs.base);
  x86::Gp right = read(binary.rhs.base);
  require_base(left, slow);
  require_base(right, slow);
  x86::Gp a = native_pointer(left, slow);
  x86::Gp b = native_pointer(right, slow);
  // Words of the widest size that fits, the last one again from the end, overlapping; their differences
  // joined by "or".
  std::uint64_t bytes = plan->bytes;
  std::uint32_t width = bytes >= 8 ? 8 : bytes >= 4 ? 4 : bytes >= 2 ? 2 : 1;
  std::array<std::int32_t, INLINE_COMPARE_BYTES / 8 + 1> offsets{};
  std::size_t count = 0;
  for (std::uint64_t at = 0; at + width <= bytes; at += width)
    offsets[count++] = static_cast<std::int32_t>(at);
  if (bytes % width != 0) offsets[count++] = static_cast<std::int32_t>(bytes - width);
  auto load = [&](const x86::Gp& base, std::int32_t offset) {
    x86::Gp word = temp64();
    x86::Mem place = x86::ptr(base, offset);
    place.setSize(width);
    if (width == 8)
      cc_.mov(word, place);
    else if (width == 4)
      cc_.mov(word.r32(), place);
    else
      cc_.movzx(word.r32(), place);
    return word;
  };
  x86::Gp differ;
  for (std::size_t k = 0; k < count; ++k) {
    x86::Gp word = load(a, offsets[k]);
    cc_.xor_(word, load(b, offsets[k]));
    if (k == 0)
      differ = word;
    else
      cc_.or_(differ, word);
  }
  x86::Gp value = temp64();
  cc_.xor_(value.r32(), value.r32());
  cc_.test(differ, differ);
  if (plan->inequality)
    cc_.setnz(value.r8());
  else
    cc_.setz(value.r8());
  define(binary.result.value, value);
  return true;
}

}  // namespace jit::translate
