// Record layouts made at run time, written inline on the temp stack: the 40-byte record then the field table.
#include <algorithm>
#include <array>
#include <cstdint>

#include "jit/translate/function_translator.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

namespace layouts = mir::layouts;

// Records of more fields are rare and keep their register pressure off the native code.
constexpr std::size_t MOST_INLINE_FIELDS = 16;

// Where one field starts: folded while every size before it is an immediate, else in a register.
struct FieldPlace {
  std::uint64_t offset = 0;
  x86::Gp offset_register;
  x86::Gp layout;
};

}  // namespace

// The field offsets are computed before anything is reserved, so that a null field layout or a size that
// overflows jumps to the interpreter, which reports it, with nothing written.
void Translator::create_record_layout(std::uint32_t i, const ins::CreateRecordLayout& create) {
  const std::size_t count = create.fields.size();
  const bool inline_shape =
      create.storage.kind == mir::Storage::Kind::TempStack && count > 0 && count <= MOST_INLINE_FIELDS &&
      std::ranges::all_of(create.fields, [](const mir::RecordFieldInfo& field) {
        return field.alignment < 64 &&
               !(field.inner_layout.is_immediate() && field.inner_layout.immediate_word() == 0);
      });
  if (!inline_shape) {
    interpret(i);
    return;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  std::uint64_t folded_end = 0;
  x86::Gp end;
  std::uint32_t largest = 0;
  bool folded_overflow = false;
  // The end rounded up to 2^exponent bytes, in place.
  auto round_up = [&](std::uint32_t exponent) {
    if (exponent == 0) return;
    const std::uint64_t mask = (std::uint64_t{1} << exponent) - 1;
    if (!end.isValid()) {
      folded_overflow |= __builtin_add_overflow(folded_end, mask, &folded_end);
      folded_end &= ~mask;
      return;
    }
    x86::Gp rounded = temp64();
    cc_.mov(rounded, end);
    cc_.add(rounded, constant_word(mask));
    cc_.jc(slow);
    cc_.and_(rounded, constant_word(~mask));
    end = rounded;
  };
  std::array<FieldPlace, MOST_INLINE_FIELDS> places{};
  for (std::size_t f = 0; f < count; ++f) {
    const mir::RecordFieldInfo& field = create.fields[f];
    FieldPlace& place = places[f];
    place.layout = read(field.inner_layout);
    if (field.inner_layout.is_local()) {
      cc_.test(place.layout, place.layout);
      cc_.jz(slow);
    }
    round_up(field.alignment);
    largest = std::max<std::uint32_t>(largest, field.alignment);
    if (!end.isValid() && field.size.is_immediate()) {
      place.offset = folded_end;
      folded_overflow |= __builtin_add_overflow(folded_end, field.size.immediate_word(), &folded_end);
      continue;
    }
    if (!end.isValid()) end = constant_word(folded_end);
    place.offset_register = end;
    x86::Gp next = temp64();
    cc_.mov(next, end);
    cc_.add(next, read(field.size));
    cc_.jc(slow);
    end = next;
  }
  round_up(largest);
  if (folded_overflow) {
    // A size past 2^64 bytes is the interpreter's to report.
    interpret(i);
    return;
  }
  const auto bytes =
      static_cast<std::uint32_t>(layouts::LAYOUT_RECORD_BYTES + layouts::RECORD_FIELD_BYTES * count);
  auto [node, layout] = reserve_temp(bytes, slow);
  auto store = [&](std::int32_t at, const x86::Gp& word, std::uint64_t folded) {
    if (word.isValid())
      cc_.mov(x86::qword_ptr(node, at), word);
    else if (folded <= 0x7FFFFFFFu)
      cc_.mov(x86::qword_ptr(node, at), imm(folded));
    else
      cc_.mov(x86::qword_ptr(node, at), constant_word(folded));
  };
  store(0, x86::Gp{}, static_cast<std::uint64_t>(layouts::LayoutKind::Record));
  store(8, x86::Gp{}, count);
  store(16, end, folded_end);
  store(24, x86::Gp{}, 0);
  store(32, x86::Gp{}, 0);
  for (std::size_t f = 0; f < count; ++f) {
    const auto at = static_cast<std::int32_t>(layouts::LAYOUT_RECORD_BYTES + layouts::RECORD_FIELD_BYTES * f);
    store(at, places[f].offset_register, places[f].offset);
    store(at + 8, places[f].layout, 0);
  }
  if (create.storage.durable) keep_temp_mark();
  define(create.result.value, layout);
  slow_path(i, slow, done);
  cc_.bind(done);
}

}  // namespace jit::translate
