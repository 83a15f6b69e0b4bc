// IEEE built-ins whose vector lengths or result size are known only at run time: numeric_std's RESIZE,
// TO_UNSIGNED and TO_SIGNED with a size held in a local, "+", "-", "*" and the relations on vectors whose
// layouts come from such a result or a parameter, and the logic operations of std_logic_1164 and numeric_std
// on such vectors. The lengths are read from the layout records; a length outside 1 to 64, a result longer
// than its frame buffer or 64 elements, operands of a logic operation of different lengths, a metavalue and
// an integer that does not fit take the helper.
#include "jit/translate/function_translator.h"
#include "jit/translate/ieee_inline.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

using F = mir::InlineOperandKind;
using T = mir::InlineOpTag;

constexpr std::uint64_t LOW_BITS = 0x0101010101010101ull;
constexpr std::uint64_t VALUE_MASK = 0xFAFAFAFAFAFAFAFAull;  // zero for '0', '1', 'L' and 'H' ...
constexpr std::uint64_t ZEROS = 0x0202020202020202ull;       // ... after this exclusive or
constexpr std::uint64_t GATHER = 0x8040201008040201ull;
constexpr std::uint64_t SPREAD = 0x0102040810204080ull;
constexpr std::uint64_t CARRY = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint32_t RECORD = mir::layouts::LAYOUT_RECORD_BYTES;

// The length of a constant std_ulogic vector layout of stride 1 or -1, or 0 for another constant layout.
std::uint32_t constant_vector_length(const runtime::module::Module& module, const std::byte* record) {
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  if (!std::holds_alternative<mir::layouts::ArrayLayout>(header)) return 0;
  const auto& array = std::get<mir::layouts::ArrayLayout>(header);
  std::uint64_t ulogic = memory::make_address(
      memory::Segment::ReadOnlyHeap, module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  if ((array.stride != 1 && array.stride != -1) || array.inner_layout != ulogic) return 0;
  std::int64_t low = array.ascending() ? array.left : array.right;
  std::int64_t high = array.ascending() ? array.right : array.left;
  return high < low || high - low >= 64 ? 0 : static_cast<std::uint32_t>(high - low + 1);
}

}  // namespace

x86::Gp Translator::sized_vector_length(const mir::ScalarSource& layout, bool ulogic, const Label& slow,
                                        std::uint32_t limit) {
  x86::Gp record = native_address(layout, slow);
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(slow);
  if (ulogic) {
    x86::Gp word = temp64();
    cc_.mov(word, x86::qword_ptr(record, 16));
    cc_.add(word, 1);
    cc_.test(word, ~std::int32_t{2});
    cc_.jnz(slow);  // a stride of 1 or -1
    std::uint64_t element = memory::make_address(
        memory::Segment::ReadOnlyHeap, module_.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
    cc_.cmp(constant_word(element), x86::qword_ptr(record, 32));
    cc_.jne(slow);
  }
  // right - left, negated for a descending range: n - 1 for n elements, taken when it lies in 0 to limit - 1.
  x86::Gp n = temp64();
  x86::Gp left = temp64();
  cc_.movsxd(n, x86::dword_ptr(record, 12));
  cc_.movsxd(left, x86::dword_ptr(record, 8));
  cc_.sub(n, left);
  Label ascending = cc_.newLabel();
  cc_.test(x86::byte_ptr(record, 24), 1);
  cc_.jnz(ascending);
  cc_.neg(n);
  cc_.bind(ascending);
  cc_.cmp(n, limit - 1);
  cc_.ja(slow);
  cc_.add(n, 1);
  return n;
}

std::pair<x86::Gp, x86::Gp> Translator::pack_sized_vector(const x86::Gp& address, const x86::Gp& n) {
  x86::Gp bits = temp64();
  x86::Gp meta = temp64();
  x86::Gp offset = temp64();
  cc_.xor_(bits.r32(), bits.r32());
  cc_.xor_(meta.r32(), meta.r32());
  cc_.xor_(offset.r32(), offset.r32());
  Label words = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.cmp(n, 8);
  cc_.jae(words);
  // Fewer than eight elements: one at a time.
  {
    Label next = cc_.newLabel();
    cc_.bind(next);
    x86::Gp element = temp64();
    x86::Gp flag = temp64();
    cc_.movzx(element.r32(), x86::byte_ptr(address, offset));
    cc_.mov(flag.r32(), element.r32());
    cc_.and_(flag.r32(), 0xFA);
    cc_.xor_(flag.r32(), 0x02);
    cc_.or_(meta, flag);
    cc_.and_(element.r32(), 1);
    cc_.shl(bits, 1);
    cc_.or_(bits, element);
    cc_.add(offset, 1);
    cc_.cmp(offset, n);
    cc_.jb(next);
    cc_.jmp(done);
  }
  // Eight elements a word; a last partial word is read again from the vector's end, overlapping.
  cc_.bind(words);
  x86::Gp value_mask = constant_word(VALUE_MASK);
  x86::Gp zeros = constant_word(ZEROS);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp gather = constant_word(GATHER);
  auto gather_word = [&](const x86::Mem& at) {
    x86::Gp word = temp64();
    x86::Gp flag = temp64();
    cc_.mov(word, at);
    cc_.mov(flag, word);
    cc_.and_(flag, value_mask);
    cc_.xor_(flag, zeros);
    cc_.or_(meta, flag);
    cc_.and_(word, low_bits);
    cc_.imul(word, gather);
    cc_.shr(word, 56);
    return word;
  };
  x86::Gp end = temp64();
  cc_.mov(end, n);
  cc_.and_(end, ~std::int32_t{7});
  Label next = cc_.newLabel();
  cc_.bind(next);
  x86::Gp word = gather_word(x86::qword_ptr(address, offset));
  cc_.shl(bits, 8);
  cc_.or_(bits, word);
  cc_.add(offset, 8);
  cc_.cmp(offset, end);
  cc_.jb(next);
  x86::Gp rest = temp64();
  cc_.mov(rest, n);
  cc_.and_(rest, 7);
  cc_.jz(done);
  x86::Gp last = gather_word(x86::qword_ptr(address, n, 0, -8));
  x86::Gp mask = temp64();
  cc_.mov(mask.r32(), 1);
  cc_.shl(mask, rest.r8());
  cc_.sub(mask, 1);
  cc_.and_(last, mask);
  cc_.shl(bits, rest.r8());
  cc_.or_(bits, last);
  cc_.bind(done);
  return {bits, meta};
}

void Translator::store_sized_vector(const x86::Gp& bits, const x86::Gp& n, const x86::Gp& address) {
  Label words = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp shift = temp64();
  cc_.cmp(n, 8);
  cc_.jae(words);
  // Fewer than eight elements: one at a time, leftmost (highest bit) first.
  {
    x86::Gp offset = temp64();
    cc_.xor_(offset.r32(), offset.r32());
    cc_.mov(shift, n);
    Label next = cc_.newLabel();
    cc_.bind(next);
    cc_.sub(shift, 1);
    x86::Gp element = temp64();
    cc_.mov(element, bits);
    cc_.shr(element, shift.r8());
    cc_.and_(element.r32(), 1);
    cc_.or_(element.r32(), 2);
    cc_.mov(x86::byte_ptr(address, offset), element.r8());
    cc_.add(offset, 1);
    cc_.test(shift, shift);
    cc_.jnz(next);
    cc_.jmp(done);
  }
  // The eight elements of each byte of bits as one word; a last partial word again at the end, overlapping.
  cc_.bind(words);
  x86::Gp spread = constant_word(SPREAD);
  x86::Gp carry = constant_word(CARRY);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp zeros = constant_word(ZEROS);
  auto spread_byte = [&](const x86::Gp& word, const x86::Mem& at) {
    cc_.and_(word.r32(), 0xFF);
    cc_.imul(word, low_bits);
    cc_.and_(word, spread);
    cc_.add(word, carry);
    cc_.shr(word, 7);
    cc_.and_(word, low_bits);
    cc_.or_(word, zeros);
    cc_.mov(at, word);
  };
  x86::Gp to = temp_pointer();
  cc_.mov(to, address);
  cc_.mov(shift, n);
  cc_.sub(shift, 8);
  Label next = cc_.newLabel();
  cc_.bind(next);
  x86::Gp word = temp64();
  cc_.mov(word, bits);
  cc_.shr(word, shift.r8());
  spread_byte(word, x86::qword_ptr(to));
  cc_.add(to, 8);
  cc_.sub(shift, 8);
  cc_.jns(next);
  cc_.test(n.r32(), 7);
  cc_.jz(done);
  x86::Gp tail = temp64();
  cc_.mov(tail, bits);
  spread_byte(tail, x86::qword_ptr(address, n, 0, -8));
  cc_.bind(done);
}

void Translator::copy_sized_elements(const x86::Gp& source, const x86::Gp& count,
                                     const x86::Gp& destination) {
  Label words = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp offset = temp64();
  x86::Gp element = temp64();
  cc_.xor_(offset.r32(), offset.r32());
  cc_.test(count, count);
  cc_.jz(done);
  cc_.cmp(count, 8);
  cc_.jae(words);
  Label next_byte = cc_.newLabel();
  cc_.bind(next_byte);
  cc_.movzx(element.r32(), x86::byte_ptr(source, offset));
  cc_.mov(x86::byte_ptr(destination, offset), element.r8());
  cc_.add(offset, 1);
  cc_.cmp(offset, count);
  cc_.jb(next_byte);
  cc_.jmp(done);
  // Eight elements a word; a last partial word again from the end, overlapping.
  cc_.bind(words);
  x86::Gp end = temp64();
  cc_.mov(end, count);
  cc_.sub(end, 8);
  Label next_word = cc_.newLabel();
  cc_.bind(next_word);
  cc_.mov(element, x86::qword_ptr(source, offset));
  cc_.mov(x86::qword_ptr(destination, offset), element);
  cc_.add(offset, 8);
  cc_.cmp(offset, end);
  cc_.jb(next_word);
  cc_.mov(element, x86::qword_ptr(source, end));
  cc_.mov(x86::qword_ptr(destination, end), element);
  cc_.bind(done);
}

void Translator::fill_sized_elements(const x86::Gp& pattern, const x86::Gp& count,
                                     const x86::Gp& destination) {
  Label words = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp offset = temp64();
  cc_.xor_(offset.r32(), offset.r32());
  cc_.cmp(count, 8);
  cc_.jae(words);
  Label next_byte = cc_.newLabel();
  cc_.bind(next_byte);
  cc_.mov(x86::byte_ptr(destination, offset), pattern.r8());
  cc_.add(offset, 1);
  cc_.cmp(offset, count);
  cc_.jb(next_byte);
  cc_.jmp(done);
  cc_.bind(words);
  x86::Gp end = temp64();
  cc_.mov(end, count);
  cc_.sub(end, 8);
  Label next_word = cc_.newLabel();
  cc_.bind(next_word);
  cc_.mov(x86::qword_ptr(destination, offset), pattern);
  cc_.add(offset, 8);
  cc_.cmp(offset, end);
  cc_.jb(next_word);
  cc_.mov(x86::qword_ptr(destination, end), pattern);
  cc_.bind(done);
}

void Translator::write_sized_layout(const x86::Gp& record, const x86::Gp& n, bool one_to) {
  // The record of a null range (-1 downto 0 or 1 to 0) with the moving bound and the size patched in.
  write_vector_layout(record, 0, one_to);
  x86::Gp word = temp64();
  if (one_to) {
    cc_.mov(x86::dword_ptr(record, 12), n.r32());
    cc_.lea(word, x86::ptr(n, n, 0, 1));
  } else {
    cc_.lea(word, x86::ptr(n, -1));
    cc_.mov(x86::dword_ptr(record, 8), word.r32());
    cc_.lea(word, x86::ptr(n, n));
  }
  cc_.mov(x86::qword_ptr(record, 24), word);
}

std::pair<x86::Gp, x86::Gp> Translator::sized_result(const ins::CallIeee& call, const x86::Gp& n,
                                                     const Label& slow) {
  x86::Gp elements = temp_pointer();
  if (call.result.array.buffer) {
    std::uint32_t first = call.result.array.buffer->first.value;
    cc_.cmp(n, call.result.array.buffer->capacity);
    cc_.ja(slow);
    x86::Gp record = temp_pointer();
    cc_.lea(record, x86::ptr(frame_, frame_offset(first)));
    cc_.lea(elements, x86::ptr(frame_, frame_offset(first + 5)));
    return {record, elements};
  }
  // On the temp stack: the record, then the elements rounded up to words.
  x86::Gp state = temp_pointer();
  x86::Gp top = temp64();
  x86::Gp new_top = temp64();
  cc_.mov(state, x86::qword_ptr(context_, INTERPRETER));
  cc_.mov(top.r32(), x86::dword_ptr(state, TEMP_TOP_OFFSET));
  cc_.lea(new_top, x86::ptr(n, RECORD + 7));
  cc_.and_(new_top, ~std::int32_t{7});
  cc_.add(new_top, top);
  cc_.cmp(new_top.r32(), x86::dword_ptr(state, TEMP_COMMITTED_OFFSET));
  cc_.ja(slow);
  cc_.mov(x86::dword_ptr(state, TEMP_TOP_OFFSET), new_top.r32());
  x86::Gp record = temp_pointer();
  cc_.mov(record, x86::qword_ptr(context_, context_field(offsetof(NativeContext, temp_stack))));
  cc_.add(record, top);
  cc_.lea(elements, x86::ptr(record, RECORD));
  x86::Gp address = temp64();
  cc_.mov(address, memory::make_address(memory::Segment::TempStack, 0));
  cc_.or_(address, top);
  x86::Gp base = temp64();
  cc_.lea(base, x86::ptr(address, RECORD));
  define(call.result.array.target.base.value, base);
  define(call.result.array.target.layout.value, address);
  return {record, elements};
}

void Translator::finish_sized_result(const ins::CallIeee& call, const x86::Gp& record, const x86::Gp& n,
                                     bool one_to) {
  write_sized_layout(record, n, one_to);
  if (!call.result.array.buffer) return;
  std::uint32_t first = call.result.array.buffer->first.value;
  define(call.result.array.target.base.value, frame_slot_address(first + 5));
  define(call.result.array.target.layout.value, frame_slot_address(first));
}

void Translator::require_sized_width(const x86::Gp& value, const x86::Gp& n, bool is_signed,
                                     const Label& slow) {
  x86::Gp rest = temp64();
  x86::Gp shift = temp64();
  cc_.lea(shift, x86::ptr(n, -1));
  cc_.mov(rest, value);
  if (is_signed) {
    cc_.sar(rest, shift.r8());
    cc_.add(rest, 1);
    cc_.cmp(rest, 1);
    cc_.ja(slow);
  } else {
    cc_.shr(rest, shift.r8());
    cc_.shr(rest, 1);
    cc_.jnz(slow);
  }
}

bool Translator::inline_sized_ieee(const ins::CallIeee& call, const Label& slow) {
  std::optional<mir::InlineBuiltin> form = inline_form(call.builtin);
  if (!form || !inlinable(call.builtin, call.result)) return false;
  T tag = form->op.tag;
  bool logic = tag == T::Logic || tag == T::Not;
  if (call.builtin.is_logic && !logic) return false;
  if (!logic && tag != T::Resize && tag != T::ToVector && tag != T::Add && tag != T::Sub && tag != T::Mul &&
      tag != T::Relation && tag != T::ToInteger)
    return false;
  bool is_signed = form->sign == mir::NumericSign::Signed;
  std::uint32_t capacity = call.result.array.buffer ? call.result.array.buffer->capacity : 64;

  // Each operand: a vector (its base and layout), an integer, or a size (a number or another array's
  // length). Constant layouts and sizes that cannot be inline leave the call to the helper.
  struct Operand {
    F form;
    const mir::ScalarSource* value = nullptr;   // a vector's base, an integer, a number
    const mir::ScalarSource* layout = nullptr;  // a vector's layout, a size's array
    std::uint32_t constant = 0;                 // a length known at translation time
  };
  std::vector<Operand> operands;
  std::size_t next = 0;
  for (std::optional<F> kind : {std::optional<F>(form->left), form->right}) {
    if (!kind) continue;
    std::size_t count = *kind == F::Vector || *kind == F::SizeOf ? 2 : 1;
    if (next + count > call.arguments.size()) return false;
    Operand operand{*kind, &call.arguments[next]};
    if (count == 2) operand.layout = &call.arguments[next + 1];
    if (operand.layout != nullptr && operand.layout->is_immediate()) {
      const std::byte* record = constant_record(module_, *operand.layout);
      if (record == nullptr) return false;
      if (*kind == F::Vector) {
        operand.constant = constant_vector_length(module_, record);
        if (operand.constant == 0) return false;
      } else {
        mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
        if (!std::holds_alternative<mir::layouts::ArrayLayout>(header)) return false;
        const auto& array = std::get<mir::layouts::ArrayLayout>(header);
        std::int64_t span = array.ascending() ? std::int64_t{array.right} - array.left
                                              : std::int64_t{array.left} - array.right;
        if (span < 0 || span >= std::min<std::int64_t>(capacity, 64)) return false;
        operand.constant = static_cast<std::uint32_t>(span + 1);
      }
    }
    if (*kind == F::Size && operand.value->is_immediate()) {
      std::uint64_t n = operand.value->immediate_word();
      if (n == 0 || n > std::min<std::uint32_t>(capacity, 64)) return false;
      operand.constant = static_cast<std::uint32_t>(n);
    }
    next += count;
    operands.push_back(operand);
  }
  if (operands.size() != (tag == T::ToInteger || tag == T::Not ? 1u : 2u)) return false;
  for (const Operand& operand : operands)
    if (operand.constant > capacity) return false;
  if (tag == T::Resize && (operands[0].form != F::Vector || operands[1].form == F::Integer)) return false;
  if (tag == T::ToVector && (operands[0].form != F::Integer || operands[1].form == F::Vector)) return false;

  // The lengths, read at run time unless constant.
  auto length_of = [&](const Operand& operand) {
    if (operand.constant != 0) return constant_word(operand.constant);
    if (operand.form == F::Size) {
      x86::Gp n = temp64();
      cc_.mov(n, read(*operand.value));
      x86::Gp test = temp64();
      cc_.lea(test, x86::ptr(n, -1));
      cc_.cmp(test, std::min<std::uint32_t>(capacity, 64) - 1);
      cc_.ja(slow);  // a null or too long result
      return n;
    }
    return sized_vector_length(*operand.layout, operand.form == F::Vector, slow);
  };
  std::vector<x86::Gp> lengths;
  for (const Operand& operand : operands)
    lengths.push_back(operand.form == F::Integer ? x86::Gp() : length_of(operand));

  if (tag == T::Resize) {
    // Copied element by element, metavalues too. Unsigned: '0' on the left, or the rightmost `size`
    // elements. Signed: the leftmost (sign) element first, repeated to fill, then the rightmost size - 1.
    const x86::Gp& n = lengths[0];
    const x86::Gp& size = lengths[1];
    x86::Gp source = native_address(*operands[0].value, slow);
    auto [record, destination] = sized_result(call, size, slow);
    if (call.result.array.buffer) {
      // A source inside the result's own buffer is left to the helper.
      Label apart = cc_.newLabel();
      x86::Gp end = temp_pointer();
      cc_.lea(end, x86::ptr(destination, size));
      cc_.cmp(source, end);
      cc_.jae(apart);
      cc_.lea(end, x86::ptr(source, n));
      cc_.cmp(destination, end);
      cc_.jb(slow);
      cc_.bind(apart);
    }
    x86::Gp kept = temp64();
    cc_.mov(kept, n);
    cc_.cmp(kept, size);
    cc_.cmova(kept, size);
    x86::Gp pattern = temp64();
    if (is_signed) {
      cc_.movzx(pattern.r32(), x86::byte_ptr(source));
      cc_.imul(pattern, constant_word(LOW_BITS));
      cc_.sub(kept, 1);
    } else {
      cc_.mov(pattern, ZEROS);
    }
    fill_sized_elements(pattern, size, destination);
    x86::Gp from = temp_pointer();
    x86::Gp to = temp_pointer();
    cc_.mov(from, source);
    cc_.add(from, n);
    cc_.sub(from, kept);
    cc_.mov(to, destination);
    cc_.add(to, size);
    cc_.sub(to, kept);
    copy_sized_elements(from, kept, to);
    finish_sized_result(call, record, size, false);
    return true;
  }

  // Pack the vectors; a metavalue in any of them takes the helper. Signed vectors are sign-extended.
  x86::Gp metavalues;
  std::vector<x86::Gp> values;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    const Operand& operand = operands[k];
    if (operand.form == F::Integer) {
      values.push_back(read(*operand.value));
      continue;
    }
    if (operand.form != F::Vector) {
      values.emplace_back();
      continue;
    }
    x86::Gp pointer = native_address(*operand.value, slow);
    auto [bits, meta] = operand.constant != 0 ? pack_vector(pointer, operand.constant, false)
                                              : pack_sized_vector(pointer, lengths[k]);
    if (metavalues.isValid()) {
      cc_.or_(metavalues, meta);
    } else {
      metavalues = meta;
    }
    if (is_signed) {
      x86::Gp shift = temp64();
      cc_.mov(shift.r32(), 64);
      cc_.sub(shift, lengths[k]);
      cc_.shl(bits, shift.r8());
      cc_.sar(bits, shift.r8());
    }
    values.push_back(bits);
  }
  if (metavalues.isValid()) {
    cc_.test(metavalues, metavalues);
    cc_.jnz(slow);
  }

  if (tag == T::ToInteger) {
    // Values outside the 32-bit integers, and a negative one-element vector, take the helper.
    x86::Gp value = values[0];
    if (is_signed) {
      Label wider = cc_.newLabel();
      cc_.cmp(lengths[0], 1);
      cc_.jne(wider);
      cc_.test(value, value);
      cc_.js(slow);
      cc_.bind(wider);
    }
    require_integer(value, is_signed, slow);
    define(call.result.scalar.value, value);
    return true;
  }

  if (tag == T::Relation) {
    define(call.result.scalar.value, compared(values[0], values[1], form->op.comparison, is_signed));
    return true;
  }

  // The result length: the size, the operand's of a logic operation (both of the same), the sum of a
  // product's (an integer taken to the vector's length), or the longer vector's.
  bool vectors = operands.size() == 2 && operands[0].form == F::Vector && operands[1].form == F::Vector;
  x86::Gp length;
  if (tag == T::ToVector) {
    length = lengths[1];
  } else if (logic) {
    length = lengths[0];
    if (tag == T::Logic) {
      cc_.cmp(length, lengths[1]);
      cc_.jne(slow);  // the helper reports the different lengths
    }
  } else if (tag == T::Mul) {
    length = temp64();
    const x86::Gp& width = operands[0].form == F::Vector ? lengths[0] : lengths[1];
    if (vectors)
      cc_.lea(length, x86::ptr(lengths[0], lengths[1]));
    else
      cc_.lea(length, x86::ptr(width, width));
    cc_.cmp(length, std::min<std::uint32_t>(capacity, 64));
    cc_.ja(slow);
    for (std::size_t k = 0; k < 2; ++k)
      if (operands[k].form == F::Integer) require_sized_width(values[k], width, is_signed, slow);
  } else if (vectors) {
    length = temp64();
    cc_.mov(length, lengths[0]);
    cc_.cmp(length, lengths[1]);
    cc_.cmovb(length, lengths[1]);
  } else {
    length = operands[0].form == F::Vector ? lengths[0] : lengths[1];
  }
  // An integer that needs more elements than the result has warns on the helper.
  if (tag == T::Add || tag == T::Sub || tag == T::ToVector)
    for (std::size_t k = 0; k < 2; ++k)
      if (operands[k].form == F::Integer) require_sized_width(values[k], length, is_signed, slow);
  x86::Gp bits = temp64();
  cc_.mov(bits, values[0]);
  if (tag == T::Add) cc_.add(bits, values[1]);
  if (tag == T::Sub) cc_.sub(bits, values[1]);
  if (tag == T::Mul) cc_.imul(bits, values[1]);  // the exact product of n1 + n2 <= 64 bits
  if (tag == T::Not) cc_.not_(bits);
  if (tag == T::Logic) {
    using L = mir::LogicOp;
    L op = form->op.logic;
    if (op == L::And || op == L::Nand) cc_.and_(bits, values[1]);
    if (op == L::Or || op == L::Nor) cc_.or_(bits, values[1]);
    if (op == L::Xor || op == L::Xnor) cc_.xor_(bits, values[1]);
    if (op == L::Nand || op == L::Nor || op == L::Xnor) cc_.not_(bits);
  }
  auto [record, elements] = sized_result(call, length, slow);
  store_sized_vector(bits, length, elements);
  finish_sized_result(call, record, length, form->result.direction == mir::InlineDirection::OneTo);
  return true;
}

bool Translator::inline_sign_operation(const ins::CallIeee& call, const Label& slow) {
  if (call.builtin.is_logic) return false;
  const mir::NumericBuiltin& numeric = call.builtin.numeric;
  bool negate = numeric.op.tag == mir::NumericOpTag::Neg;
  if ((!negate && numeric.op.tag != mir::NumericOpTag::Abs) || numeric.sign != mir::NumericSign::Signed ||
      numeric.left != mir::NumericOperandKind::Vector || call.arguments.size() != 2 ||
      call.result.kind != mir::IeeeResult::Kind::Array ||
      (call.result.array.buffer && call.result.array.buffer->capacity == 0))
    return false;
  x86::Gp n = sized_vector_length(call.arguments[1], true, slow);
  auto [bits, meta] = pack_sized_vector(native_address(call.arguments[0], slow), n);
  cc_.test(meta, meta);
  cc_.jnz(slow);
  // The number, sign-extended from bit n - 1; its negation modulo 2^n, of the most negative value too.
  x86::Gp shift = temp64();
  cc_.mov(shift.r32(), 64);
  cc_.sub(shift.r32(), n.r32());
  cc_.shl(bits, shift.r8());
  cc_.sar(bits, shift.r8());
  x86::Gp negated = temp64();
  cc_.mov(negated, bits);
  cc_.neg(negated);
  if (!negate) {
    cc_.test(bits, bits);
    cc_.cmovs(bits, negated);
    negated = bits;
  }
  auto [record, elements] = sized_result(call, n, slow);
  store_sized_vector(negated, n, elements);
  finish_sized_result(call, record, n, false);
  return true;
}

}  // namespace jit::translate
