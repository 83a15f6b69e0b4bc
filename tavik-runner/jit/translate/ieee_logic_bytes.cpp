// Element-wise logic and `not` of std_logic_1164 and numeric_std on std_ulogic vectors of 1 to 64 elements
// of constant lengths, done on the elements themselves, up to eight bytes at a time: '0', '1', 'L' and 'H'
// hold their value in bit 0 and '0' and '1' are 2 and 3, so the operation on bit 0 of each byte with 2
// added is the result element. A metavalue in an operand takes the helper.
#include <vector>

#include "jit/translate/function_translator.h"
#include "jit/translate/ieee_inline.h"
#include "mir/layouts/records.h"

namespace jit::translate {

namespace {

using T = mir::InlineOpTag;
using L = mir::LogicOp;

constexpr std::uint64_t LOW_BITS = 0x0101010101010101ull;
constexpr std::uint64_t VALUE_MASK = 0xFAFAFAFAFAFAFAFAull;  // zero for '0', '1', 'L' and 'H' ...
constexpr std::uint64_t ZEROS = 0x0202020202020202ull;       // ... after this exclusive or

// A run of elements read and written as one word of 1, 2, 4 or 8 bytes.
struct Chunk {
  std::uint32_t offset = 0;
  std::uint32_t bytes = 0;
};

// Words covering n elements: of eight bytes when n reaches 8, else of the widest size within n, the last
// one read again from the end, overlapping the one before.
std::vector<Chunk> chunks_of(std::uint32_t n) {
  std::uint32_t bytes = n >= 8 ? 8 : n >= 4 ? 4 : n >= 2 ? 2 : 1;
  std::vector<Chunk> chunks;
  for (std::uint32_t k = 0; k + bytes <= n; k += bytes) chunks.push_back({k, bytes});
  if (n % bytes != 0) chunks.push_back({n - bytes, bytes});
  return chunks;
}

std::uint64_t width_mask(std::uint32_t bytes) { return bytes == 8 ? ~0ull : (1ull << (8 * bytes)) - 1; }

}  // namespace

bool Translator::inline_byte_logic(const ins::CallIeee& call, const Label& slow) {
  std::optional<mir::InlineBuiltin> form = inline_form(call.builtin);
  if (!form || (form->op.tag != T::Logic && form->op.tag != T::Not) || !inlinable(call.builtin, call.result))
    return false;
  bool binary = form->op.tag == T::Logic;
  if (call.arguments.size() != (binary ? 4u : 2u)) return false;
  std::uint32_t limit = call.result.array.buffer ? call.result.array.buffer->capacity : 64;
  // Of two operands, one whose layout is not a constant has the other's length or takes the helper.
  std::optional<std::uint32_t> n = ulogic_vector_length(module_, call.arguments[1], limit);
  std::optional<mir::ScalarSource> checked;
  if (binary) {
    std::optional<std::uint32_t> right = ulogic_vector_length(module_, call.arguments[3], limit);
    if (n && !right && !call.arguments[3].is_immediate()) {
      checked = call.arguments[3];
    } else if (!n && right && !call.arguments[1].is_immediate()) {
      checked = call.arguments[1];
      n = right;
    } else if (!n || !right || *n != *right) {
      return false;
    }
  }
  if (!n) return false;
  if (checked) require_vector_layout(*checked, *n, slow);
  x86::Gp left = native_address(call.arguments[0], slow);
  x86::Gp right = binary ? native_address(call.arguments[2], slow) : x86::Gp();

  auto load = [&](const x86::Gp& base, const Chunk& chunk) {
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
  };
  // Every result word is computed before any is stored: the result may be written over an operand.
  std::vector<Chunk> chunks = chunks_of(*n);
  std::uint64_t wide = width_mask(chunks.front().bytes);
  x86::Gp value_mask = constant_word(VALUE_MASK & wide);
  x86::Gp zeros = constant_word(ZEROS & wide);
  x86::Gp low_bits = constant_word(LOW_BITS & wide);
  x86::Gp meta = temp64();
  cc_.xor_(meta.r32(), meta.r32());
  auto count_metavalues = [&](const x86::Gp& word) {
    x86::Gp flag = temp64();
    cc_.mov(flag, word);
    cc_.and_(flag, value_mask);
    cc_.xor_(flag, zeros);
    cc_.or_(meta, flag);
  };
  L op = form->op.logic;
  std::vector<x86::Gp> results;
  for (const Chunk& chunk : chunks) {
    x86::Gp word = load(left, chunk);
    count_metavalues(word);
    if (binary) {
      x86::Gp other = load(right, chunk);
      count_metavalues(other);
      if (op == L::And || op == L::Nand) cc_.and_(word, other);
      if (op == L::Or || op == L::Nor) cc_.or_(word, other);
      if (op == L::Xor || op == L::Xnor) cc_.xor_(word, other);
    }
    cc_.and_(word, low_bits);
    if (!binary || op == L::Nand || op == L::Nor || op == L::Xnor) cc_.xor_(word, low_bits);
    cc_.or_(word, zeros);
    results.push_back(word);
  }
  cc_.test(meta, meta);
  cc_.jnz(slow);

  bool one_to = form->result.direction == mir::InlineDirection::OneTo;
  x86::Gp elements = temp_pointer();
  x86::Gp record;
  if (call.result.array.buffer) {
    cc_.lea(elements, x86::ptr(frame_, frame_offset(call.result.array.buffer->first.value + 5)));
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
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    auto at = static_cast<std::int32_t>(chunks[k].offset);
    switch (chunks[k].bytes) {
      case 8:
        cc_.mov(x86::qword_ptr(elements, at), results[k]);
        break;
      case 4:
        cc_.mov(x86::dword_ptr(elements, at), results[k].r32());
        break;
      case 2:
        cc_.mov(x86::word_ptr(elements, at), results[k].r16());
        break;
      default:
        cc_.mov(x86::byte_ptr(elements, at), results[k].r8());
        break;
    }
  }
  if (call.result.array.buffer)
    place_vector_result(call, *n, one_to);
  else
    write_vector_layout(record, *n, one_to);
  return true;
}

}  // namespace jit::translate
