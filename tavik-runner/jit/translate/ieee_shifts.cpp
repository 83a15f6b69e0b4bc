// Shifts and rotations of std_ulogic vectors of 1 to 64 elements packed into bits, leftmost highest: a shift
// towards the left end is one towards the high bits. Bits above the vector's length are ignored on store.
#include "jit/translate/function_translator.h"

namespace jit::translate {

x86::Gp Translator::inline_shift(const ShiftForm& form, const x86::Gp& bits, const x86::Gp& count,
                                 std::uint32_t n, const Label& slow) {
  using T = mir::InlineOpTag;
  const mir::InlineOp& op = form.op;
  bool rotate = op.tag == T::RotateLeft || op.tag == T::RotateRight;
  bool arithmetic = op.arithmetic && form.is_signed;
  x86::Gp result = temp64();
  x86::Gp k = temp64();
  cc_.mov(k, count);
  // The shift or rotation towards one end by the count k, which is not negative.
  auto towards = [&](bool left) {
    cc_.mov(result, bits);
    if (rotate) {
      if (n == 64) {
        left ? cc_.rol(result, k.r8()) : cc_.ror(result, k.r8());
        return;
      }
      if ((n & (n - 1)) == 0) {
        cc_.and_(k, n - 1);
      } else {
        x86::Gp remainder = temp64();
        cc_.xor_(remainder.r32(), remainder.r32());
        cc_.div(remainder, k, constant_word(n));
        cc_.mov(k, remainder);
      }
      // The elements that wrap round move n - k places the other way.
      x86::Gp back = temp64();
      x86::Gp wrapped = temp64();
      cc_.mov(back.r32(), n);
      cc_.sub(back, k);
      cc_.mov(wrapped, bits);
      if (left) {
        cc_.shl(result, k.r8());
        cc_.shr(wrapped, back.r8());
      } else {
        cc_.shr(result, k.r8());
        cc_.shl(wrapped, back.r8());
      }
      cc_.or_(result, wrapped);
      return;
    }
    if (form.bounded) {
      cc_.cmp(k, 2147483646);
      cc_.ja(slow);
    }
    if (!left && arithmetic) {
      if (!form.canonical) {
        cc_.test(k, k);
        cc_.jz(slow);
      }
      if (n < 64) {
        cc_.shl(result, 64 - n);
        cc_.sar(result, 64 - n);
      }
      // Past the width every element is the sign.
      x86::Gp most = constant_word(63);
      cc_.cmp(k, 63);
      cc_.cmova(k, most);
      cc_.sar(result, k.r8());
      return;
    }
    x86::Gp zero = temp64();
    cc_.xor_(zero.r32(), zero.r32());
    left ? cc_.shl(result, k.r8()) : cc_.shr(result, k.r8());
    cc_.cmp(k, n);
    cc_.cmovae(result, zero);
  };
  bool left = op.tag == T::ShiftLeft || op.tag == T::RotateLeft;
  if (!form.integer_count) {
    towards(left);
    return result;
  }
  Label negative = cc_.newLabel();
  Label done = cc_.newLabel();
  cc_.test(k, k);
  cc_.js(negative);
  towards(left);
  cc_.jmp(done);
  cc_.bind(negative);
  cc_.cmp(k, -2147483647);
  cc_.jl(slow);
  cc_.neg(k);
  towards(!left);
  cc_.bind(done);
  return result;
}

}  // namespace jit::translate
