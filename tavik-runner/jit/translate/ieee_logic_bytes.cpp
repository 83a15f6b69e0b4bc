// Element-wise logic and `not` of std_logic_1164 and numeric_std on std_ulogic vectors of 1 to 64 elements
// of constant lengths, std_logic_1164's logic of a vector and a scalar, and the reductions of both
// packages, done on the elements themselves, up to eight bytes at a time: '0', '1', 'L' and 'H' hold their
// value in bit 0 and '0' and '1' are 2 and 3, so the operation on bit 0 of each byte with 2 added is the
// result element. A metavalue in an operand takes the helper. Reductions, IS_X and TO_X01 of vectors of
// any length, their layouts constant or known only at run time, run as loops over the words.
#include <vector>

#include "jit/translate/function_translator.h"
#include "jit/translate/ieee_inline.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

using L = mir::LogicOp;
using Tag = mir::LogicBuiltinTag;
using N = mir::NumericOpTag;
using K = mir::NumericOperandKind;

constexpr std::uint64_t LOW_BITS = 0x0101010101010101ull;
constexpr std::uint64_t VALUE_MASK = 0xFAFAFAFAFAFAFAFAull;  // zero for '0', '1', 'L' and 'H' ...
constexpr std::uint64_t ZEROS = 0x0202020202020202ull;       // ... after this exclusive or

// Words covering n elements: of eight bytes when n reaches 8, else of the widest size within n, the last
// one read again from the end, overlapping the one before.
std::vector<ElementChunk> chunks_of(std::uint32_t n) {
  std::uint32_t bytes = n >= 8 ? 8 : n >= 4 ? 4 : n >= 2 ? 2 : 1;
  std::vector<ElementChunk> chunks;
  for (std::uint32_t k = 0; k + bytes <= n; k += bytes) chunks.push_back({k, bytes});
  if (n % bytes != 0) chunks.push_back({n - bytes, bytes});
  return chunks;
}

std::uint64_t width_mask(std::uint32_t bytes) { return bytes == 8 ? ~0ull : (1ull << (8 * bytes)) - 1; }

bool inverted(L op) { return op == L::Nand || op == L::Nor || op == L::Xnor; }

// The operands of an element-wise operation: the argument positions of the vectors' bases (the first
// vector's layout follows its base) and of a scalar, or none for another built-in.
struct ByteLogicForm {
  L op = L::And;
  bool negate = false;  // `not`
  std::uint32_t left = 0;
  std::optional<std::uint32_t> right;   // a second vector
  std::optional<std::uint32_t> scalar;  // a std_ulogic operand
  bool one_to = true;
  std::size_t arguments = 0;
};

std::optional<ByteLogicForm> byte_logic_form(const mir::IeeeBuiltin& builtin) {
  if (builtin.is_logic) {
    switch (builtin.logic.tag) {
      case Tag::Binary:
        return ByteLogicForm{builtin.logic.logic, false, 0, 2, std::nullopt, true, 4};
      case Tag::VectorScalar:
        return ByteLogicForm{builtin.logic.logic, false, 0, std::nullopt, 2, true, 3};
      case Tag::ScalarVector:
        return ByteLogicForm{builtin.logic.logic, false, 1, std::nullopt, 0, true, 3};
      case Tag::Not:
        return ByteLogicForm{L::And, true, 0, std::nullopt, std::nullopt, true, 2};
      default:
        return std::nullopt;
    }
  }
  const mir::NumericBuiltin& numeric = builtin.numeric;
  if (numeric.left != K::Vector) return std::nullopt;
  if (numeric.op.tag == N::Logic && numeric.right == K::Vector)
    return ByteLogicForm{numeric.op.logic, false, 0, 2, std::nullopt, false, 4};
  if (numeric.op.tag == N::Not && numeric.right == K::None)
    return ByteLogicForm{L::And, true, 0, std::nullopt, std::nullopt, false, 2};
  return std::nullopt;
}

// The logic operation of a reduction, or none for another built-in.
std::optional<L> reduction(const mir::IeeeBuiltin& builtin) {
  if (builtin.is_logic)
    return builtin.logic.tag == Tag::Reduce ? std::optional<L>(builtin.logic.logic) : std::nullopt;
  if (builtin.numeric.op.tag != N::Reduce || builtin.numeric.left != K::Vector) return std::nullopt;
  return builtin.numeric.op.logic;
}

bool is_x(const mir::IeeeBuiltin& builtin) {
  if (builtin.is_logic) return builtin.logic.tag == Tag::IsX;
  return builtin.numeric.op.tag == N::IsX && builtin.numeric.left == K::Vector &&
         builtin.numeric.right == K::None;
}

// Vectors longer than this take the helper.
constexpr std::uint32_t SCAN_LIMIT = 1u << 30;

}  // namespace

x86::Gp Translator::load_chunk(const x86::Gp& base, const ElementChunk& chunk) {
  x86::Gp word = temp64();
  auto at = static_cast<std::int32_t>(chunk.offset);
  switch (chunk.bytes) {
    case 8:
      cc_.mov(word, x86::qword_ptr(base, at));
      break;
    case 4:
      cc_.mov(word.r32(), x86::dword_ptr(base, at));
      break;
    case 2:
      cc_.movzx(word.r32(), x86::word_ptr(base, at));
      break;
    default:
      cc_.movzx(word.r32(), x86::byte_ptr(base, at));
      break;
  }
  return word;
}

void Translator::store_chunk(const x86::Gp& word, const ElementChunk& chunk, const x86::Gp& base) {
  auto at = static_cast<std::int32_t>(chunk.offset);
  switch (chunk.bytes) {
    case 8:
      cc_.mov(x86::qword_ptr(base, at), word);
      break;
    case 4:
      cc_.mov(x86::dword_ptr(base, at), word.r32());
      break;
    case 2:
      cc_.mov(x86::word_ptr(base, at), word.r16());
      break;
    default:
      cc_.mov(x86::byte_ptr(base, at), word.r8());
      break;
  }
}

void Translator::count_metavalues(const x86::Gp& word, const x86::Gp& value_mask, const x86::Gp& zeros,
                                  const x86::Gp& meta) {
  x86::Gp flag = temp64();
  cc_.mov(flag, word);
  cc_.and_(flag, value_mask);
  cc_.xor_(flag, zeros);
  cc_.or_(meta, flag);
}

bool Translator::inline_byte_logic(const ins::CallIeee& call, const Label& slow) {
  if (std::optional<L> op = reduction(call.builtin))
    return inline_byte_reduction(call, *op, slow) || inline_byte_scan(call, op, slow);
  if (is_x(call.builtin)) return inline_byte_scan(call, std::nullopt, slow);
  if (call.builtin.is_logic && call.builtin.logic.tag == Tag::Map &&
      call.builtin.logic.map == mir::MapTarget::ToX01 &&
      call.builtin.logic.element == mir::ElementKind::StdUlogic)
    return inline_to_x01(call, slow);
  std::optional<ByteLogicForm> form = byte_logic_form(call.builtin);
  if (!form || call.arguments.size() != form->arguments || call.result.kind != mir::IeeeResult::Kind::Array)
    return false;
  const std::optional<mir::FrameBuffer>& buffer = call.result.array.buffer;
  if (buffer && buffer->capacity == 0) return false;
  std::uint32_t limit = buffer ? buffer->capacity : 64;
  // Of two vectors, one whose layout is not a constant has the other's length or takes the helper.
  const mir::ScalarSource& left_layout = call.arguments[form->left + 1];
  std::optional<std::uint32_t> n = ulogic_vector_length(module_, left_layout, limit);
  std::optional<mir::ScalarSource> checked;
  if (form->right) {
    const mir::ScalarSource& right_layout = call.arguments[*form->right + 1];
    std::optional<std::uint32_t> right = ulogic_vector_length(module_, right_layout, limit);
    if (n && !right && !right_layout.is_immediate()) {
      checked = right_layout;
    } else if (!n && right && !left_layout.is_immediate()) {
      checked = left_layout;
      n = right;
    } else if (!n || !right || *n != *right) {
      return false;
    }
  }
  if (!n) return false;
  if (checked) require_vector_layout(*checked, *n, slow);
  x86::Gp left = native_address(call.arguments[form->left], slow);
  x86::Gp right = form->right ? native_address(call.arguments[*form->right], slow) : x86::Gp();

  std::vector<ElementChunk> chunks = chunks_of(*n);
  std::uint64_t wide = width_mask(chunks.front().bytes);
  x86::Gp value_mask = constant_word(VALUE_MASK & wide);
  x86::Gp zeros = constant_word(ZEROS & wide);
  x86::Gp low_bits = constant_word(LOW_BITS & wide);
  x86::Gp meta = temp64();
  cc_.xor_(meta.r32(), meta.r32());
  // A scalar operand as a word of its value bit in every byte, '0', '1', 'L' and 'H' alone.
  x86::Gp scalar;
  if (form->scalar) {
    x86::Gp value = read(call.arguments[*form->scalar]);
    x86::Gp flag = temp64();
    cc_.mov(flag, value);
    cc_.and_(flag, -6);
    cc_.xor_(flag, 2);
    cc_.or_(meta, flag);
    scalar = temp64();
    cc_.mov(scalar, value);
    cc_.and_(scalar, 1);
    cc_.imul(scalar, low_bits);
  }
  // Every result word is computed before any is stored: the result may be written over an operand.
  std::vector<x86::Gp> results;
  for (const ElementChunk& chunk : chunks) {
    x86::Gp word = load_chunk(left, chunk);
    count_metavalues(word, value_mask, zeros, meta);
    x86::Gp other = scalar;
    if (form->right) {
      other = load_chunk(right, chunk);
      count_metavalues(other, value_mask, zeros, meta);
    }
    if (other.isValid()) {
      if (form->op == L::And || form->op == L::Nand) cc_.and_(word, other);
      if (form->op == L::Or || form->op == L::Nor) cc_.or_(word, other);
      if (form->op == L::Xor || form->op == L::Xnor) cc_.xor_(word, other);
    }
    cc_.and_(word, low_bits);
    if (form->negate || inverted(form->op)) cc_.xor_(word, low_bits);
    cc_.or_(word, zeros);
    results.push_back(word);
  }
  cc_.test(meta, meta);
  cc_.jnz(slow);

  x86::Gp elements = temp_pointer();
  x86::Gp record;
  if (buffer) {
    cc_.lea(elements, x86::ptr(frame_, frame_offset(buffer->first.value + 5)));
  } else {
    constexpr std::uint32_t RECORD = mir::layouts::LAYOUT_RECORD_BYTES;
    auto [reserved, address] = reserve_temp(RECORD + (*n + 7) / 8 * 8, slow);
    record = reserved;
    cc_.lea(elements, x86::ptr(record, RECORD));
    x86::Gp base = temp64();
    cc_.lea(base, x86::ptr(address, RECORD));
    define(call.result.array.target.base.value, base);
    define(call.result.array.target.layout.value, address);
  }
  for (std::size_t k = 0; k < chunks.size(); ++k) store_chunk(results[k], chunks[k], elements);
  if (buffer)
    place_vector_result(call, *n, form->one_to);
  else
    write_vector_layout(record, *n, form->one_to);
  return true;
}

bool Translator::inline_byte_reduction(const ins::CallIeee& call, L op, const Label& slow) {
  if (call.arguments.size() != 2 || call.result.kind != mir::IeeeResult::Kind::Scalar) return false;
  std::optional<std::uint32_t> n = ulogic_vector_length(module_, call.arguments[1], 64);
  if (!n) return false;
  x86::Gp vector = native_address(call.arguments[0], slow);
  std::vector<ElementChunk> chunks = chunks_of(*n);
  std::uint64_t wide = width_mask(chunks.front().bytes);
  x86::Gp value_mask = constant_word(VALUE_MASK & wide);
  x86::Gp zeros = constant_word(ZEROS & wide);
  x86::Gp meta = temp64();
  cc_.xor_(meta.r32(), meta.r32());
  // The words joined by the operation; a last word overlapping the one before drops the bytes already
  // counted when they would count twice, for a parity.
  x86::Gp joined;
  std::uint32_t covered = 0;
  for (const ElementChunk& chunk : chunks) {
    x86::Gp word = load_chunk(vector, chunk);
    count_metavalues(word, value_mask, zeros, meta);
    bool parity = op == L::Xor || op == L::Xnor;
    if (parity && covered > chunk.offset) cc_.shr(word, 8 * (covered - chunk.offset));
    covered = chunk.offset + chunk.bytes;
    if (!joined.isValid()) {
      joined = word;
    } else if (op == L::And || op == L::Nand) {
      cc_.and_(joined, word);
    } else if (op == L::Or || op == L::Nor) {
      cc_.or_(joined, word);
    } else {
      cc_.xor_(joined, word);
    }
  }
  cc_.test(meta, meta);
  cc_.jnz(slow);
  x86::Gp low_bits = constant_word(LOW_BITS & wide);
  cc_.and_(joined, low_bits);
  x86::Gp value = temp64();
  cc_.xor_(value.r32(), value.r32());
  if (op == L::And || op == L::Nand) {
    cc_.cmp(joined, low_bits);
    cc_.sete(value.r8());
  } else if (op == L::Or || op == L::Nor) {
    cc_.test(joined, joined);
    cc_.setnz(value.r8());
  } else {
    // The parity of the bytes' low bits.
    x86::Gp half = temp64();
    for (std::uint32_t shift : {32u, 16u, 8u}) {
      cc_.mov(half, joined);
      cc_.shr(half, shift);
      cc_.xor_(joined, half);
    }
    cc_.mov(value.r32(), joined.r32());
    cc_.and_(value.r32(), 1);
  }
  if (inverted(op)) cc_.xor_(value.r32(), 1);
  cc_.add(value.r32(), 2);
  define(call.result.scalar.value, value);
  return true;
}

x86::Gp Translator::scanned_length(const mir::ScalarSource& layout, const Label& slow) {
  if (std::optional<std::uint32_t> length = ulogic_vector_length(module_, layout, 64))
    return constant_word(*length);
  if (layout.is_immediate()) return {};
  return sized_vector_length(layout, true, slow, SCAN_LIMIT);
}

bool Translator::inline_to_x01(const ins::CallIeee& call, const Label& slow) {
  if (call.arguments.size() != 2 || call.result.kind != mir::IeeeResult::Kind::Array) return false;
  if (call.result.array.buffer && call.result.array.buffer->capacity == 0) return false;
  x86::Gp n = scanned_length(call.arguments[1], slow);
  if (!n.isValid()) return false;
  x86::Gp vector = native_address(call.arguments[0], slow);
  auto [record, elements] = sized_result(call, n, slow);
  x86::Gp value_mask = constant_word(VALUE_MASK);
  x86::Gp zeros = constant_word(ZEROS);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp seven = constant_word(0x7F7F7F7F7F7F7F7Full);
  x86::Gp bytes_of = constant_word(0xFF);
  x86::Gp offset = temp64();
  cc_.xor_(offset.r32(), offset.r32());
  // '0' and 'L' to '0', '1' and 'H' to '1', every other element to 'X': the value bit with 2 added, or 1
  // in the bytes whose flag is not zero. A last partial word is mapped again from the end, which changes
  // nothing in the elements already mapped, even where the result is written over the operand.
  auto map_word = [&](const x86::Mem& from, const x86::Mem& to) {
    x86::Gp word = temp64();
    x86::Gp flag = temp64();
    x86::Gp high = temp64();
    cc_.mov(word, from);
    cc_.mov(flag, word);
    cc_.and_(flag, value_mask);
    cc_.xor_(flag, zeros);
    cc_.mov(high, flag);
    cc_.and_(high, seven);
    cc_.add(high, seven);
    cc_.or_(high, flag);
    cc_.shr(high, 7);
    cc_.and_(high, low_bits);  // 1 in each byte that is not '0', '1', 'L' or 'H'
    cc_.and_(word, low_bits);
    cc_.or_(word, zeros);
    x86::Gp mask = temp64();
    cc_.mov(mask, high);
    cc_.imul(mask, bytes_of);
    cc_.not_(mask);
    cc_.and_(word, mask);
    cc_.or_(word, high);
    cc_.mov(to, word);
  };
  Label bytes = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.cmp(n, 8);
  cc_.jb(bytes);
  {
    Label next = cc_.newLabel();
    cc_.bind(next);
    map_word(x86::qword_ptr(vector, offset), x86::qword_ptr(elements, offset));
    cc_.add(offset, 8);
    x86::Gp rest = temp64();
    cc_.mov(rest, n);
    cc_.sub(rest, offset);
    cc_.cmp(rest, 8);
    cc_.jae(next);
    cc_.test(rest, rest);
    cc_.jz(done);
    map_word(x86::qword_ptr(vector, n, 0, -8), x86::qword_ptr(elements, n, 0, -8));
    cc_.jmp(done);
  }
  cc_.bind(bytes);
  {
    Label next = cc_.newLabel();
    cc_.bind(next);
    x86::Gp element = temp64();
    x86::Gp flag = temp64();
    x86::Gp unknown = temp64();
    cc_.movzx(element.r32(), x86::byte_ptr(vector, offset));
    cc_.mov(flag.r32(), element.r32());
    cc_.and_(flag.r32(), 0xFA);
    cc_.xor_(flag.r32(), 0x02);
    cc_.and_(element.r32(), 1);
    cc_.or_(element.r32(), 2);
    cc_.mov(unknown.r32(), 1);
    cc_.test(flag.r32(), flag.r32());
    cc_.cmovnz(element.r32(), unknown.r32());
    cc_.mov(x86::byte_ptr(elements, offset), element.r8());
    cc_.add(offset, 1);
    cc_.cmp(offset, n);
    cc_.jb(next);
  }
  cc_.bind(done);
  finish_sized_result(call, record, n, true);
  return true;
}

bool Translator::inline_byte_scan(const ins::CallIeee& call, std::optional<L> op, const Label& slow) {
  if (call.arguments.size() != 2 || call.result.kind != mir::IeeeResult::Kind::Scalar) return false;
  x86::Gp n = scanned_length(call.arguments[1], slow);
  if (!n.isValid()) return false;
  x86::Gp vector = native_address(call.arguments[0], slow);
  x86::Gp value_mask = constant_word(VALUE_MASK);
  x86::Gp zeros = constant_word(ZEROS);
  x86::Gp low_bits = constant_word(LOW_BITS);
  x86::Gp meta = temp64();
  x86::Gp joined = temp64();  // bit 0 of each byte: "or" of the values, or of their complements for "and"
  x86::Gp offset = temp64();
  cc_.xor_(meta.r32(), meta.r32());
  cc_.xor_(joined.r32(), joined.r32());
  cc_.xor_(offset.r32(), offset.r32());
  bool parity = op && (*op == L::Xor || *op == L::Xnor);
  bool all = op && (*op == L::And || *op == L::Nand);
  auto join = [&](const x86::Gp& word, bool single) {
    if (!op) return;
    if (all && single) cc_.xor_(word.r32(), 1);
    if (all && !single) cc_.xor_(word, low_bits);
    if (parity)
      cc_.xor_(joined, word);
    else
      cc_.or_(joined, word);
  };
  Label bytes = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.cmp(n, 8);
  cc_.jb(bytes);
  // Eight elements a word; a last partial word again from the end, its bytes counted before shifted out.
  {
    Label next = cc_.newLabel();
    cc_.bind(next);
    x86::Gp word = temp64();
    cc_.mov(word, x86::qword_ptr(vector, offset));
    count_metavalues(word, value_mask, zeros, meta);
    join(word, false);
    cc_.add(offset, 8);
    x86::Gp rest = temp64();
    cc_.mov(rest, n);
    cc_.sub(rest, offset);
    cc_.cmp(rest, 8);
    cc_.jae(next);
    cc_.test(rest, rest);
    cc_.jz(done);
    x86::Gp last = temp64();
    cc_.mov(last, x86::qword_ptr(vector, n, 0, -8));
    count_metavalues(last, value_mask, zeros, meta);
    if (parity) {
      x86::Gp shift = temp64();
      cc_.mov(shift.r32(), 8);
      cc_.sub(shift.r32(), rest.r32());
      cc_.shl(shift.r32(), 3);
      cc_.shr(last, shift.r8());
    }
    join(last, false);
    cc_.jmp(done);
  }
  // Fewer than eight elements: one at a time.
  cc_.bind(bytes);
  {
    Label next = cc_.newLabel();
    cc_.bind(next);
    x86::Gp element = temp64();
    cc_.movzx(element.r32(), x86::byte_ptr(vector, offset));
    x86::Gp flag = temp64();
    cc_.mov(flag.r32(), element.r32());
    cc_.and_(flag.r32(), 0xFA);
    cc_.xor_(flag.r32(), 0x02);
    cc_.or_(meta, flag);
    join(element, true);
    cc_.add(offset, 1);
    cc_.cmp(offset, n);
    cc_.jb(next);
  }
  cc_.bind(done);
  x86::Gp value = temp64();
  cc_.xor_(value.r32(), value.r32());
  if (!op) {
    cc_.test(meta, meta);
    cc_.setnz(value.r8());
    define(call.result.scalar.value, value);
    return true;
  }
  cc_.test(meta, meta);
  cc_.jnz(slow);
  cc_.and_(joined, low_bits);
  if (parity) {
    x86::Gp half = temp64();
    for (std::uint32_t shift : {32u, 16u, 8u}) {
      cc_.mov(half, joined);
      cc_.shr(half, shift);
      cc_.xor_(joined, half);
    }
    cc_.mov(value.r32(), joined.r32());
    cc_.and_(value.r32(), 1);
  } else {
    cc_.test(joined, joined);
    if (all)
      cc_.setz(value.r8());
    else
      cc_.setnz(value.r8());
  }
  if (inverted(*op)) cc_.xor_(value.r32(), 1);
  cc_.add(value.r32(), 2);
  define(call.result.scalar.value, value);
  return true;
}

}  // namespace jit::translate
