// IEEE built-ins on std_ulogic vectors of 1 to 64 elements whose layouts are constants: the elements packed
// into bits eight at a time, the operation on the bits, the result stored as '0' and '1' elements in the
// instruction's frame buffer. Metavalues, integers that do not fit and every other case take the helper.
#include <array>
#include <cstring>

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
constexpr std::uint64_t EXACT_MASK = 0xFEFEFEFEFEFEFEFEull;  // ... or for '0' and '1' ...
constexpr std::uint64_t ZEROS = 0x0202020202020202ull;       // ... after this exclusive or
constexpr std::uint64_t GATHER = 0x8040201008040201ull;
constexpr std::uint64_t SPREAD = 0x0102040810204080ull;
constexpr std::uint64_t CARRY = 0x7F7F7F7F7F7F7F7Full;

// The array layout record that a constant operand names, or none.
std::optional<mir::layouts::ArrayLayout> constant_array(const runtime::module::Module& module,
                                                        const mir::ScalarSource& layout) {
  const std::byte* record = constant_record(module, layout);
  if (record == nullptr) return std::nullopt;
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(record);
  if (!std::holds_alternative<mir::layouts::ArrayLayout>(header)) return std::nullopt;
  return std::get<mir::layouts::ArrayLayout>(header);
}

std::uint64_t range_length(const mir::layouts::ArrayLayout& array) {
  std::int64_t low = array.ascending() ? array.left : array.right;
  std::int64_t high = array.ascending() ? array.right : array.left;
  return high < low ? 0 : static_cast<std::uint64_t>(high - low + 1);
}

// The length of a constant array layout when it lies in 1 to `limit`.
std::optional<std::uint32_t> bounded_length(const mir::layouts::ArrayLayout& array, std::uint32_t limit) {
  std::uint64_t n = range_length(array);
  if (n == 0 || n > std::min<std::uint32_t>(limit, 64)) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

// One prepared argument: a vector (its length, then its bits), an integer, or a result length known at
// translation time.
struct Argument {
  F form = F::Vector;
  mir::ScalarSource operand;  // a vector's base, an integer's value
  std::uint32_t n = 0;        // a vector's length, a size
  x86::Gp value;              // a vector's bits, an integer's value
  // A vector whose layout is known only at run time: taken to have the other vector's length, checked
  // before it is packed.
  std::optional<mir::ScalarSource> checked_layout;
};

}  // namespace

std::optional<std::uint32_t> ulogic_vector_length(const runtime::module::Module& module,
                                                  const mir::ScalarSource& layout, std::uint32_t limit) {
  std::optional<mir::layouts::ArrayLayout> array = constant_array(module, layout);
  std::uint64_t ulogic = memory::make_address(
      memory::Segment::ReadOnlyHeap, module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  if (!array || (array->stride != 1 && array->stride != -1) || array->inner_layout != ulogic)
    return std::nullopt;
  return bounded_length(*array, limit);
}

x86::Gp Translator::constant_word(std::uint64_t value) {
  x86::Gp word = temp64();
  if (value <= 0xFFFFFFFFu)
    cc_.mov(word.r32(), value);  // the shorter encoding, which clears the high half
  else
    cc_.mov(word, value);
  return word;
}

void Translator::require_integer(const x86::Gp& value, bool is_signed, const Label& slow) {
  x86::Gp test = temp64();
  cc_.mov(test, value);
  if (is_signed) {
    cc_.add(test, 0x7FFFFFFF);
    cc_.add(test, 1);
    cc_.shr(test, 32);
  } else {
    cc_.shr(test, 31);
  }
  cc_.test(test, test);
  cc_.jnz(slow);
}

x86::Gp Translator::compared(const x86::Gp& left, const x86::Gp& right, mir::InlineComparison comparison,
                             bool is_signed) {
  x86::Gp truth = temp64();
  cc_.xor_(truth.r32(), truth.r32());
  cc_.cmp(left, right);
  using C = mir::InlineComparison;
  switch (comparison) {
    case C::Eq:
      cc_.sete(truth.r8());
      break;
    case C::Ne:
      cc_.setne(truth.r8());
      break;
    case C::Lt:
      is_signed ? cc_.setl(truth.r8()) : cc_.setb(truth.r8());
      break;
    case C::Le:
      is_signed ? cc_.setle(truth.r8()) : cc_.setbe(truth.r8());
      break;
    case C::Gt:
      is_signed ? cc_.setg(truth.r8()) : cc_.seta(truth.r8());
      break;
    case C::Ge:
      is_signed ? cc_.setge(truth.r8()) : cc_.setae(truth.r8());
      break;
  }
  return truth;
}

std::pair<x86::Gp, x86::Gp> Translator::pack_vector(const x86::Gp& address, std::uint32_t n, bool exact) {
  x86::Gp bits = temp64();
  x86::Gp meta = temp64();
  cc_.xor_(bits.r32(), bits.r32());
  cc_.xor_(meta.r32(), meta.r32());
  if (n < 8) {
    for (std::uint32_t k = 0; k < n; ++k) {
      x86::Gp element = temp64();
      x86::Gp flag = temp64();
      cc_.movzx(element.r32(), x86::byte_ptr(address, static_cast<std::int32_t>(k)));
      cc_.mov(flag.r32(), element.r32());
      cc_.and_(flag.r32(), exact ? 0xFE : 0xFA);
      cc_.xor_(flag.r32(), 0x02);
      cc_.or_(meta, flag);
      cc_.and_(element.r32(), 1);
      cc_.shl(bits, 1);
      cc_.or_(bits, element);
    }
    return {bits, meta};
  }
  x86::Gp value_mask = constant_word(exact ? EXACT_MASK : VALUE_MASK);
  x86::Gp zeros = constant_word(ZEROS);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp gather = constant_word(GATHER);
  // Eight elements a word; a last partial word is read again from the vector's end, overlapping.
  auto word_at = [&](std::uint32_t offset, std::uint32_t count) {
    x86::Gp word = temp64();
    x86::Gp flag = temp64();
    cc_.mov(word, x86::qword_ptr(address, static_cast<std::int32_t>(offset)));
    cc_.mov(flag, word);
    cc_.and_(flag, value_mask);
    cc_.xor_(flag, zeros);
    cc_.or_(meta, flag);
    cc_.and_(word, low_bits);
    cc_.imul(word, gather);
    cc_.shr(word, 56);
    if (count < 8) cc_.and_(word.r32(), (1u << count) - 1);
    cc_.shl(bits, count);
    cc_.or_(bits, word);
  };
  for (std::uint32_t k = 0; k + 8 <= n; k += 8) word_at(k, 8);
  if (n % 8 != 0) word_at(n - 8, n % 8);
  return {bits, meta};
}

void Translator::store_vector(const x86::Gp& bits, std::uint32_t n, const x86::Gp& address) {
  if (n < 8) {
    for (std::uint32_t k = 0; k < n; ++k) {
      x86::Gp element = temp64();
      cc_.mov(element, bits);
      cc_.shr(element, n - 1 - k);
      cc_.and_(element.r32(), 1);
      cc_.or_(element.r32(), 2);
      cc_.mov(x86::byte_ptr(address, static_cast<std::int32_t>(k)), element.r8());
    }
    return;
  }
  x86::Gp spread = constant_word(SPREAD);
  x86::Gp carry = constant_word(CARRY);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp zeros = constant_word(ZEROS);
  // The eight elements of the byte of bits that ends `shift` bits above bit 0, as one word.
  auto word_at = [&](std::uint32_t offset, std::uint32_t shift) {
    x86::Gp word = temp64();
    cc_.mov(word, bits);
    if (shift != 0) cc_.shr(word, shift);
    cc_.and_(word.r32(), 0xFF);
    cc_.imul(word, low_bits);
    cc_.and_(word, spread);
    cc_.add(word, carry);
    cc_.shr(word, 7);
    cc_.and_(word, low_bits);
    cc_.or_(word, zeros);
    cc_.mov(x86::qword_ptr(address, static_cast<std::int32_t>(offset)), word);
  };
  for (std::uint32_t k = 0; k + 8 <= n; k += 8) word_at(k, n - 8 - k);
  if (n % 8 != 0) word_at(n - 8, 0);
}

void Translator::copy_elements(const x86::Gp& source, std::uint32_t count, const x86::Gp& destination) {
  // Eight elements a word; a last partial word again from the end, overlapping.
  auto word_at = [&](std::uint32_t offset) {
    x86::Gp word = temp64();
    cc_.mov(word, x86::qword_ptr(source, static_cast<std::int32_t>(offset)));
    cc_.mov(x86::qword_ptr(destination, static_cast<std::int32_t>(offset)), word);
  };
  if (count < 8) {
    for (std::uint32_t k = 0; k < count; ++k) {
      x86::Gp element = temp32();
      cc_.movzx(element, x86::byte_ptr(source, static_cast<std::int32_t>(k)));
      cc_.mov(x86::byte_ptr(destination, static_cast<std::int32_t>(k)), element.r8());
    }
    return;
  }
  for (std::uint32_t k = 0; k + 8 <= count; k += 8) word_at(k);
  if (count % 8 != 0) word_at(count - 8);
}

void Translator::fill_elements(const x86::Gp& pattern, std::uint32_t count, const x86::Gp& destination) {
  if (count < 8) {
    for (std::uint32_t k = 0; k < count; ++k)
      cc_.mov(x86::byte_ptr(destination, static_cast<std::int32_t>(k)), pattern.r8());
    return;
  }
  for (std::uint32_t k = 0; k + 8 <= count; k += 8)
    cc_.mov(x86::qword_ptr(destination, static_cast<std::int32_t>(k)), pattern);
  if (count % 8 != 0) cc_.mov(x86::qword_ptr(destination, static_cast<std::int32_t>(count - 8)), pattern);
}

void Translator::place_vector_result(const ins::CallIeee& call, std::uint32_t length, bool one_to) {
  std::uint32_t first = call.result.array.buffer->first.value;
  x86::Gp record = temp_pointer();
  cc_.lea(record, x86::ptr(frame_, frame_offset(first)));
  write_vector_layout(record, length, one_to);
  define(call.result.array.target.base.value, frame_slot_address(first + 5));
  define(call.result.array.target.layout.value, frame_slot_address(first));
}

void Translator::place_vector_on_temp(const ins::CallIeee& call, const x86::Gp& bits, std::uint32_t length,
                                      bool one_to, const Label& slow) {
  constexpr std::uint32_t RECORD = mir::layouts::LAYOUT_RECORD_BYTES;
  auto [record, address] = reserve_temp(RECORD + (length + 7) / 8 * 8, slow);
  x86::Gp elements = temp_pointer();
  cc_.lea(elements, x86::ptr(record, RECORD));
  store_vector(bits, length, elements);
  write_vector_layout(record, length, one_to);
  x86::Gp base = temp64();
  cc_.lea(base, x86::ptr(address, RECORD));
  define(call.result.array.target.base.value, base);
  define(call.result.array.target.layout.value, address);
}

void Translator::write_vector_layout(const x86::Gp& record, std::uint32_t length, bool one_to) {
  mir::layouts::ArrayLayout layout;
  layout.left = one_to ? 1 : static_cast<std::int32_t>(length) - 1;
  layout.right = one_to ? static_cast<std::int32_t>(length) : 0;
  layout.stride = one_to ? 1 : -1;
  layout.size_direction = std::uint64_t{length} * 2 + (one_to ? 1 : 0);
  layout.inner_layout = memory::make_address(
      memory::Segment::ReadOnlyHeap, module_.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  std::array<std::byte, mir::layouts::LAYOUT_RECORD_BYTES> bytes{};
  mir::layouts::write_array_layout(bytes.data(), layout);
  for (std::size_t k = 0; k < bytes.size(); k += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + k, 8);
    cc_.mov(x86::qword_ptr(record, static_cast<std::int32_t>(k)), constant_word(word));
  }
}

void Translator::inline_resize(const ins::CallIeee& call, const mir::ScalarSource& vector, std::uint32_t n,
                               std::uint32_t size, bool is_signed, const Label& slow) {
  std::uint32_t first = call.result.array.buffer->first.value;
  x86::Gp source = native_address(vector, slow);
  x86::Gp destination = temp_pointer();
  cc_.lea(destination, x86::ptr(frame_, frame_offset(first + 5)));
  // A source inside the result's own buffer is left to the helper.
  Label apart = cc_.newLabel();
  x86::Gp end = temp_pointer();
  cc_.lea(end, x86::ptr(destination, static_cast<std::int32_t>(size)));
  cc_.cmp(source, end);
  cc_.jae(apart);
  cc_.lea(end, x86::ptr(source, static_cast<std::int32_t>(n)));
  cc_.cmp(destination, end);
  cc_.jb(slow);
  cc_.bind(apart);
  // Unsigned: '0' on the left, or the rightmost `size` elements. Signed: the leftmost (sign) element first,
  // repeated to fill, then the rightmost size - 1 elements.
  std::uint32_t kept = std::min(n, size);
  x86::Gp pattern = temp64();
  if (is_signed) {
    cc_.movzx(pattern.r32(), x86::byte_ptr(source));
    cc_.imul(pattern, constant_word(LOW_BITS));
    --kept;
  } else {
    cc_.mov(pattern, ZEROS);
  }
  fill_elements(pattern, size, destination);
  if (kept != 0) {
    x86::Gp from = temp_pointer();
    x86::Gp to = temp_pointer();
    cc_.lea(from, x86::ptr(source, static_cast<std::int32_t>(n - kept)));
    cc_.lea(to, x86::ptr(destination, static_cast<std::int32_t>(size - kept)));
    copy_elements(from, kept, to);
  }
  place_vector_result(call, size, false);
}

void Translator::require_width(const x86::Gp& value, std::uint32_t n, bool is_signed, const Label& slow) {
  if (n >= 64) return;
  x86::Gp rest = temp64();
  cc_.mov(rest, value);
  if (is_signed) {
    cc_.sar(rest, n - 1);
    cc_.add(rest, 1);
    cc_.cmp(rest, 1);
    cc_.ja(slow);
  } else {
    cc_.shr(rest, n);
    cc_.jnz(slow);
  }
}

void Translator::require_vector_layout(const mir::ScalarSource& layout, std::uint32_t n, const Label& slow) {
  x86::Gp record = native_address(layout, slow);
  cc_.cmp(x86::dword_ptr(record), static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array));
  cc_.jne(slow);
  x86::Gp word = temp64();
  cc_.mov(word, x86::qword_ptr(record, 16));
  cc_.add(word, 1);
  cc_.test(word, ~std::int32_t{2});
  cc_.jnz(slow);  // a stride of 1 or -1
  std::uint64_t ulogic = memory::make_address(
      memory::Segment::ReadOnlyHeap, module_.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  cc_.cmp(constant_word(ulogic), x86::qword_ptr(record, 32));
  cc_.jne(slow);
  require_element_count(record, n, slow);
}

void Translator::require_element_count(const x86::Gp& record, std::uint64_t n, const Label& slow) {
  // right - left, negated for a descending range: n - 1 for n elements.
  x86::Gp span = temp64();
  x86::Gp left = temp64();
  cc_.movsxd(span, x86::dword_ptr(record, 12));
  cc_.movsxd(left, x86::dword_ptr(record, 8));
  cc_.sub(span, left);
  Label ascending = cc_.newLabel();
  cc_.test(x86::byte_ptr(record, 24), 1);
  cc_.jnz(ascending);
  cc_.neg(span);
  cc_.bind(ascending);
  cc_.cmp(span, n - 1);
  cc_.jne(slow);
}

bool Translator::inline_ieee(const ins::CallIeee& call, const Label& slow) {
  return inline_byte_logic(call, slow) || inline_constant_ieee(call, slow) || inline_sized_ieee(call, slow) ||
         inline_sign_operation(call, slow);
}

bool Translator::inline_constant_ieee(const ins::CallIeee& call, const Label& slow) {
  std::optional<mir::InlineBuiltin> form = inline_form(call.builtin);
  if (!form || !inlinable(call.builtin, call.result)) return false;
  // RESIZE copies into a frame buffer; one on the temp stack has the run-time sized form.
  if (form->op.tag == T::Resize && !call.result.array.buffer) return false;
  bool is_signed = form->sign == mir::NumericSign::Signed;
  // Result lengths are bounded by the frame buffer; the vectors of RESIZE, TO_INTEGER and the conversions
  // only by 64, those of the other operations by the result's buffer too.
  std::uint32_t size_limit = form->result.kind == mir::InlineResult::Kind::Array && call.result.array.buffer
                                 ? call.result.array.buffer->capacity
                                 : 64;
  bool free_vectors =
      form->op.tag == T::Resize || form->op.tag == T::ToInteger || form->op.tag == T::ToVector;
  std::uint32_t vector_limit = free_vectors ? 64 : size_limit;
  // Prepare the arguments at translation time; any vector without a constant std_ulogic layout of 1 to the
  // limit of elements, and any result length that is not a constant within the buffer, leave the call to
  // the helper.
  // Of two vectors of a logic operation, one whose layout is not a constant (a slice, an element, the
  // result of an earlier call) has the length of the other or fails: it is checked at run time to have it.
  // Sums, products and relations read such a length at run time in the sized form.
  bool both_vectors = form->left == F::Vector && form->right == F::Vector;
  bool checked = both_vectors && form->op.tag == T::Logic;
  std::vector<Argument> arguments;
  std::size_t next = 0;
  for (std::optional<F> kind : {std::optional<F>(form->left), form->right}) {
    if (!kind) continue;
    Argument argument;
    argument.form = *kind;
    std::size_t operands = *kind == F::Vector || *kind == F::SizeOf ? 2 : 1;
    if (next + operands > call.arguments.size()) return false;
    argument.operand = call.arguments[next];
    if (*kind == F::Vector) {
      const mir::ScalarSource& layout = call.arguments[next + 1];
      if (std::optional<std::uint32_t> n = ulogic_vector_length(module_, layout, vector_limit)) {
        argument.n = *n;
      } else if (checked && !layout.is_immediate()) {
        argument.checked_layout = layout;
      } else {
        return false;
      }
    } else if (*kind == F::SizeOf) {
      std::optional<mir::layouts::ArrayLayout> array = constant_array(module_, call.arguments[next + 1]);
      std::optional<std::uint32_t> n = array ? bounded_length(*array, size_limit) : std::nullopt;
      if (!n) return false;
      argument.form = F::Size;
      argument.n = *n;
    } else if (*kind == F::Size) {
      if (!argument.operand.is_immediate()) return false;
      std::uint64_t n = argument.operand.immediate_word();
      if (n == 0 || n > std::min<std::uint32_t>(size_limit, 64)) return false;
      argument.n = static_cast<std::uint32_t>(n);
    }
    next += operands;
    arguments.push_back(argument);
  }
  if (both_vectors) {
    if (arguments.size() != 2) return false;
    for (std::size_t k = 0; k < 2; ++k) {
      if (!arguments[k].checked_layout) continue;
      if (arguments[1 - k].checked_layout) return false;
      arguments[k].n = arguments[1 - k].n;
    }
  }
  if (form->op.tag == T::Logic && arguments[0].n != arguments[1].n) return false;
  // Shifts keep the elements, so only '0' and '1' are packed; a signed right shift by 0 keeps the operand's
  // range, and one of a single element always does.
  bool shift = form->op.tag == T::ShiftLeft || form->op.tag == T::ShiftRight ||
               form->op.tag == T::RotateLeft || form->op.tag == T::RotateRight;
  bool canonical = false;
  if (shift) {
    std::optional<mir::layouts::ArrayLayout> array = constant_array(module_, call.arguments[1]);
    canonical = array && !array->ascending() &&
                array->left == static_cast<std::int64_t>(arguments[0].n) - 1 && array->right == 0;
    if (form->op.arithmetic && is_signed && arguments[0].n == 1 && !canonical) return false;
  }
  if (form->op.tag == T::Resize) {
    if (arguments.size() != 2 || arguments[0].form != F::Vector || arguments[1].form != F::Size)
      invariant("internal error: entered unreachable code: RESIZE of a vector to a size");
    inline_resize(call, arguments[0].operand, arguments[0].n, arguments[1].n, is_signed, slow);
    return true;
  }
  std::uint32_t length = 0;
  for (const Argument& argument : arguments) length = std::max(length, argument.n);
  if (form->op.tag == T::Mul) {
    // A product has the elements of both operands, an integer one converted to the vector's length; the
    // exact product fits one word.
    bool vectors = arguments[0].form == F::Vector && arguments[1].form == F::Vector;
    length = vectors ? arguments[0].n + arguments[1].n : 2 * length;
    if (length > 64 || length > size_limit) return false;
  }

  // Pack the vectors; a metavalue in any of them takes the helper.
  x86::Gp metavalues;
  for (Argument& argument : arguments) {
    if (argument.form == F::Size) continue;
    if (argument.form != F::Vector) {
      argument.value = read(argument.operand);
      continue;
    }
    if (argument.checked_layout) require_vector_layout(*argument.checked_layout, argument.n, slow);
    x86::Gp pointer = native_address(argument.operand, slow);
    auto [bits, meta] = pack_vector(pointer, argument.n, shift);
    if (metavalues.isValid()) {
      cc_.or_(metavalues, meta);
    } else {
      metavalues = meta;
    }
    argument.value = bits;
  }
  if (metavalues.isValid()) {
    cc_.test(metavalues, metavalues);
    cc_.jnz(slow);
  }

  // The operands as numbers: signed vectors sign-extended.
  auto number = [&](const Argument& argument) {
    if (argument.form != F::Vector || !is_signed || argument.n == 64) return argument.value;
    x86::Gp value = temp64();
    cc_.mov(value, argument.value);
    cc_.shl(value, 64 - argument.n);
    cc_.sar(value, 64 - argument.n);
    return value;
  };

  switch (form->op.tag) {
    case T::Relation:
      define(call.result.scalar.value,
             compared(number(arguments[0]), number(arguments[1]), form->op.comparison, is_signed));
      return true;
    case T::ToInteger: {
      // Values outside the 32-bit integers, and a negative one-element vector, take the helper.
      x86::Gp value = number(arguments[0]);
      if (is_signed && arguments[0].n == 1) {
        cc_.test(value, value);
        cc_.js(slow);
      }
      require_integer(value, is_signed, slow);
      define(call.result.scalar.value, value);
      return true;
    }
    default:
      break;
  }

  x86::Gp bits = temp64();
  switch (form->op.tag) {
    case T::Add:
    case T::Sub: {
      // An integer that needs more elements than the vector has warns on the helper.
      for (const Argument& argument : arguments)
        if (argument.form == F::Integer) require_width(argument.value, length, is_signed, slow);
      cc_.mov(bits, number(arguments[0]));
      if (form->op.tag == T::Add)
        cc_.add(bits, number(arguments[1]));
      else
        cc_.sub(bits, number(arguments[1]));
      break;
    }
    case T::Mul: {
      // An integer that needs more elements than the vector has warns on the helper.
      std::uint32_t width = 0;
      for (const Argument& argument : arguments)
        if (argument.form == F::Vector) width = argument.n;
      for (const Argument& argument : arguments)
        if (argument.form == F::Integer) require_width(argument.value, width, is_signed, slow);
      cc_.mov(bits, number(arguments[0]));
      cc_.imul(bits, number(arguments[1]));
      break;
    }
    case T::ToVector:
      // A value that needs more elements than the size warns on the helper.
      require_width(arguments[0].value, length, is_signed, slow);
      cc_.mov(bits, arguments[0].value);
      break;
    case T::Not:
      cc_.mov(bits, arguments[0].value);
      cc_.not_(bits);
      break;
    case T::Logic: {
      using L = mir::LogicOp;
      cc_.mov(bits, arguments[0].value);
      L op = form->op.logic;
      if (op == L::And || op == L::Nand) cc_.and_(bits, arguments[1].value);
      if (op == L::Or || op == L::Nor) cc_.or_(bits, arguments[1].value);
      if (op == L::Xor || op == L::Xnor) cc_.xor_(bits, arguments[1].value);
      if (op == L::Nand || op == L::Nor || op == L::Xnor) cc_.not_(bits);
      break;
    }
    case T::ShiftLeft:
    case T::ShiftRight:
    case T::RotateLeft:
    case T::RotateRight: {
      // std_logic_1164's operators refuse a shift count past the index range; numeric_std's do not.
      ShiftForm shift_form{
          form->op, is_signed,
          call.builtin.is_logic || call.builtin.numeric.right == mir::NumericOperandKind::Integer,
          call.builtin.is_logic, canonical};
      cc_.mov(bits, inline_shift(shift_form, arguments[0].value, arguments[1].value, length, slow));
      break;
    }
    default:
      invariant("an inline built-in with an array result is arithmetic, logic or a shift");
  }

  // The result in the frame buffer, or on the temp stack without one: the elements, then its layout record.
  bool one_to = form->result.direction == mir::InlineDirection::OneTo;
  if (!call.result.array.buffer) {
    place_vector_on_temp(call, bits, length, one_to, slow);
    return true;
  }
  x86::Gp elements = temp_pointer();
  cc_.lea(elements, x86::ptr(frame_, frame_offset(call.result.array.buffer->first.value + 5)));
  store_vector(bits, length, elements);
  place_vector_result(call, length, one_to);
  return true;
}

}  // namespace jit::translate
