// Predefined scalar operations in native code: integer, enumeration, physical, access, boolean and
// floating-point operations inline, std_ulogic operations through tables; every other operation runs on the
// interpreter.
#include <bit>

#include "jit/tables.h"
#include "jit/translate/function_translator.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace jit::translate {

namespace {

using P = Predefined2sTo1s;
using U = mir::Predefined1sTo1s;

constexpr std::int32_t LOGIC_TABLES = context_field(offsetof(NativeContext, logic_tables));

// Inline codes: 0 to 9 the integer comparisons (equal, not equal, signed less, signed greater or equal,
// signed greater, signed less or equal, then the four unsigned ones), 10 add, 11 subtract, 12 multiply,
// 14 and 15 the difference and the equivalence of two truth values, 16 to 19 the signed and unsigned
// minimum and maximum.
enum class Inline : std::uint8_t {
  Equal,
  NotEqual,
  Less,
  GreaterEqual,
  Greater,
  LessEqual,
  Below,
  AboveEqual,
  Above,
  BelowEqual,
  Add,
  Subtract,
  Multiply,
  Differ = 14,
  Same = 15,
  Minimum,
  Maximum,
  UnsignedMinimum,
  UnsignedMaximum
};

std::optional<Inline> inline_code(P op) {
  switch (op) {
    case P::IntegerPlus:
    case P::PhysicalPlus:
      return Inline::Add;
    case P::IntegerMinus:
    case P::PhysicalMinus:
      return Inline::Subtract;
    case P::IntegerMul:
    case P::PhysicalIntegerMul:
    case P::IntegerPhysicalMul:
      return Inline::Multiply;
    case P::IntegerEquality:
    case P::EnumEquality:
    case P::BitMatchEquality:
    case P::PhysicalEquality:
    case P::AccessEquality:
      return Inline::Equal;
    case P::IntegerInequality:
    case P::EnumInequality:
    case P::BitMatchInequality:
    case P::PhysicalInequality:
    case P::AccessInequality:
      return Inline::NotEqual;
    case P::IntegerLess:
    case P::PhysicalLess:
      return Inline::Less;
    case P::IntegerLessEqual:
    case P::PhysicalLessEqual:
      return Inline::LessEqual;
    case P::IntegerGreater:
    case P::PhysicalGreater:
      return Inline::Greater;
    case P::IntegerGreaterEqual:
    case P::PhysicalGreaterEqual:
      return Inline::GreaterEqual;
    case P::EnumLess:
    case P::BitMatchLess:
      return Inline::Below;
    case P::EnumLessEqual:
    case P::BitMatchLessEqual:
      return Inline::BelowEqual;
    case P::EnumGreater:
    case P::BitMatchGreater:
      return Inline::Above;
    case P::EnumGreaterEqual:
    case P::BitMatchGreaterEqual:
      return Inline::AboveEqual;
    case P::BooleanXor:
    case P::BitXor:
      return Inline::Differ;
    case P::BooleanXnor:
    case P::BitXnor:
      return Inline::Same;
    case P::IntegerMinimum:
    case P::PhysicalMinimum:
      return Inline::Minimum;
    case P::IntegerMaximum:
    case P::PhysicalMaximum:
      return Inline::Maximum;
    case P::EnumMinimum:
      return Inline::UnsignedMinimum;
    case P::EnumMaximum:
      return Inline::UnsignedMaximum;
    default:
      return std::nullopt;
  }
}

constexpr x86::Inst::Id SET_CONDITION[] = {
    x86::Inst::kIdSete,  x86::Inst::kIdSetne, x86::Inst::kIdSetl,  x86::Inst::kIdSetge, x86::Inst::kIdSetg,
    x86::Inst::kIdSetle, x86::Inst::kIdSetb,  x86::Inst::kIdSetae, x86::Inst::kIdSeta,  x86::Inst::kIdSetbe};
// The jumps on the comparisons, in the same order: each pair of neighbours (2k, 2k + 1) are opposites.
constexpr x86::Inst::Id JUMP_CONDITION[] = {
    x86::Inst::kIdJe,  x86::Inst::kIdJne, x86::Inst::kIdJl,  x86::Inst::kIdJge, x86::Inst::kIdJg,
    x86::Inst::kIdJle, x86::Inst::kIdJb,  x86::Inst::kIdJae, x86::Inst::kIdJa,  x86::Inst::kIdJbe};

bool is_comparison(Inline code) { return static_cast<std::uint8_t>(code) <= 9; }

bool names_register(const mir::ScalarSource& source, std::uint32_t r) {
  return source.is_local() && source.local_index().value == r;
}

// Nine 4-bit results of an operation on the std_ulogic positions 0 to 8, or none when one is 16 or more.
template <class Evaluate>
std::optional<std::uint64_t> packed_table(Evaluate evaluate) {
  std::uint64_t table = 0;
  for (std::uint64_t v = 0; v < 9; ++v) {
    std::optional<std::uint64_t> result = evaluate(v);
    if (!result || *result > 15) return std::nullopt;
    table |= *result << (4 * v);
  }
  return table;
}

// The packed table of a unary std_ulogic operation.
std::optional<std::uint64_t> unary_table(U op) {
  switch (op) {
    case U::StdUlogicNot:
    case U::StdUlogicToX01:
    case U::StdUlogicToX01Z:
    case U::StdUlogicToUX01:
    case U::StdUlogicIsX:
    case U::StdUlogicCondition:
      return packed_table([op](std::uint64_t v) -> std::optional<std::uint64_t> {
        return runtime::interpreter::built_in::unary(op, v);
      });
    default:
      return std::nullopt;
  }
}

// The packed table of TO_BIT and TO_01, whose entry 15 stands for the second operand.
std::optional<std::uint64_t> mapping_table(P op) {
  if (op != P::StdUlogicToBit && op != P::StdUlogicTo01) return std::nullopt;
  return packed_table([op](std::uint64_t v) { return runtime::interpreter::built_in::binary(op, v, 15); });
}

enum class Quotient : std::uint8_t { Div, Mod, Rem };

std::optional<Quotient> quotient_kind(P op) {
  switch (op) {
    case P::IntegerDiv:
    case P::PhysicalIntegerDiv:
    case P::PhysicalPhysicalDiv:
      return Quotient::Div;
    case P::IntegerMod:
    case P::PhysicalMod:
      return Quotient::Mod;
    case P::IntegerRem:
    case P::PhysicalRem:
      return Quotient::Rem;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Translator::division(std::uint32_t i, P op, const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                          std::uint32_t result) {
  std::optional<Quotient> kind = quotient_kind(op);
  if (!kind) return false;
  if (rhs.is_immediate()) {
    std::int64_t divisor = static_cast<std::int64_t>(rhs.immediate_word());
    if (divisor > 1 && std::has_single_bit(static_cast<std::uint64_t>(divisor))) {
      define(result, power_of_two_quotient(op, lhs, divisor));
      return true;
    }
  }
  // A constant divisor other than 0 and -1 needs no test.
  bool tested = !rhs.is_immediate() || rhs.immediate_word() + 1 <= 1;
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp divisor = temp64();
  cc_.mov(divisor, read(rhs));
  if (tested) {
    x86::Gp probe = temp64();
    cc_.lea(probe, x86::qword_ptr(divisor, 1));
    cc_.cmp(probe, 1);
    cc_.jbe(slow);
  }
  x86::Gp low = temp64();
  x86::Gp high = temp64();
  cc_.mov(low, read(lhs));
  cc_.cqo(high, low);
  cc_.idiv(high, low, divisor);
  if (*kind == Quotient::Div) {
    define(result, low);
  } else {
    if (*kind == Quotient::Mod) {
      // The remainder takes the divisor's sign: add the divisor to a non-zero one of the other sign.
      // A constant positive divisor leaves only a negative remainder to correct.
      Label same = cc_.newLabel();
      cc_.test(high, high);
      if (rhs.is_immediate() && static_cast<std::int64_t>(rhs.immediate_word()) > 0) {
        cc_.jns(same);
      } else {
        x86::Gp signs = temp64();
        cc_.jz(same);
        cc_.mov(signs, high);
        cc_.xor_(signs, divisor);
        cc_.jns(same);
      }
      cc_.add(high, divisor);
      cc_.bind(same);
    }
    define(result, high);
  }
  if (tested) slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

// Division by a constant power of two 2^k, which never overflows: mod is the low k bits; div and rem round
// toward zero, so a negative dividend is first raised by 2^k - 1.
x86::Gp Translator::power_of_two_quotient(P op, const mir::ScalarSource& lhs, std::int64_t divisor) {
  const Quotient kind = *quotient_kind(op);
  const auto shift = static_cast<std::uint32_t>(std::countr_zero(static_cast<std::uint64_t>(divisor)));
  auto operand = [this](std::int64_t value) -> Operand {
    if (value == static_cast<std::int32_t>(value)) return imm(value);
    return constant_word(static_cast<std::uint64_t>(value));
  };
  x86::Gp value = temp64();
  cc_.mov(value, read(lhs));
  if (kind == Quotient::Mod) {
    cc_.emit(x86::Inst::kIdAnd, value, operand(divisor - 1));
    return value;
  }
  x86::Gp raised = temp64();
  cc_.mov(raised, value);
  cc_.sar(raised, 63);
  cc_.shr(raised, 64 - shift);
  cc_.add(raised, value);
  if (kind == Quotient::Div) {
    cc_.sar(raised, shift);
    return raised;
  }
  cc_.emit(x86::Inst::kIdAnd, raised, operand(-divisor));
  cc_.sub(value, raised);
  return value;
}

std::optional<x86::Gp> Translator::inline_binary(P op, const mir::ScalarSource& lhs,
                                                 const mir::ScalarSource& rhs) {
  std::optional<Inline> code = inline_code(op);
  if (!code) return std::nullopt;
  x86::Gp result = temp64();
  switch (*code) {
    case Inline::Add:
    case Inline::Subtract:
    case Inline::Multiply: {
      cc_.mov(result, read(lhs));
      Operand right = *code == Inline::Multiply ? Operand(read(rhs)) : read_operand(rhs);
      x86::Inst::Id id = *code == Inline::Add        ? x86::Inst::kIdAdd
                         : *code == Inline::Subtract ? x86::Inst::kIdSub
                                                     : x86::Inst::kIdImul;
      cc_.emit(id, result, right);
      return result;
    }
    case Inline::Differ:
    case Inline::Same: {
      x86::Gp left = temp64();
      x86::Gp right = temp64();
      cc_.xor_(left.r32(), left.r32());
      cc_.xor_(right.r32(), right.r32());
      cc_.xor_(result.r32(), result.r32());
      x86::Gp l = read(lhs);
      cc_.test(l, l);
      cc_.setne(left.r8());
      x86::Gp r = read(rhs);
      cc_.test(r, r);
      cc_.setne(right.r8());
      cc_.cmp(left.r32(), right.r32());
      if (*code == Inline::Differ)
        cc_.setne(result.r8());
      else
        cc_.sete(result.r8());
      return result;
    }
    case Inline::Minimum:
    case Inline::Maximum:
    case Inline::UnsignedMinimum:
    case Inline::UnsignedMaximum: {
      // The left operand, replaced by the right one where that is smaller (larger).
      x86::Gp right = read(rhs);
      cc_.mov(result, read(lhs));
      cc_.cmp(result, right);
      x86::Inst::Id move = *code == Inline::Minimum           ? x86::Inst::kIdCmovg
                           : *code == Inline::Maximum         ? x86::Inst::kIdCmovl
                           : *code == Inline::UnsignedMinimum ? x86::Inst::kIdCmova
                                                              : x86::Inst::kIdCmovb;
      cc_.emit(move, result, right);
      return result;
    }
    default: {
      x86::Gp left = read(lhs);
      Operand right = read_operand(rhs);
      cc_.xor_(result.r32(), result.r32());
      cc_.emit(x86::Inst::kIdCmp, left, right);
      cc_.emit(SET_CONDITION[static_cast<std::uint8_t>(*code)], result.r8());
      return result;
    }
  }
}

void Translator::logic_lookup_unary(std::uint32_t i, std::uint64_t table, const mir::ScalarSource& arg,
                                    std::uint32_t result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp x = read(arg);
  cc_.cmp(x, 9);
  cc_.jae(slow);
  x86::Gp value = temp64();
  x86::Gp shift = temp64();
  cc_.mov(value, table);
  cc_.mov(shift, x);
  cc_.shl(shift.r32(), 2);
  cc_.shr(value, shift.r8());
  cc_.and_(value.r32(), 15);
  define(result, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::logic_lookup_mapping(std::uint32_t i, std::uint64_t table, const mir::ScalarSource& lhs,
                                      const mir::ScalarSource& rhs, std::uint32_t result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp x = read(lhs);
  // Read before the flags are set: an immediate 0 is materialised by an XOR that would clobber them.
  x86::Gp metavalue = read(rhs);
  cc_.cmp(x, 9);
  cc_.jae(slow);
  x86::Gp value = temp64();
  x86::Gp shift = temp64();
  cc_.mov(value, table);
  cc_.mov(shift, x);
  cc_.shl(shift.r32(), 2);
  cc_.shr(value, shift.r8());
  cc_.and_(value.r32(), 15);
  cc_.cmp(value.r32(), 15);
  cc_.cmove(value, metavalue);
  define(result, value);
  slow_path(i, slow, done);
  cc_.bind(done);
}

void Translator::logic_lookup_binary(std::uint32_t i, std::uint32_t table, const mir::ScalarSource& lhs,
                                     const mir::ScalarSource& rhs, std::uint32_t result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp x = read(lhs);
  x86::Gp y = read(rhs);
  cc_.cmp(x, 9);
  cc_.jae(slow);
  cc_.cmp(y, 9);
  cc_.jae(slow);
  x86::Gp base = temp_pointer();
  x86::Gp row = temp64();
  x86::Gp shift = temp64();
  cc_.mov(base, x86::qword_ptr(context_, LOGIC_TABLES));
  cc_.mov(row, x86::qword_ptr(base, x, 3,
                              static_cast<std::int32_t>(table * sizeof(tables::LogicTables::value_type))));
  cc_.mov(shift, y);
  cc_.shl(shift.r32(), 2);
  cc_.shr(row, shift.r8());
  cc_.and_(row.r32(), 15);
  define(result, row);
  slow_path(i, slow, done);
  cc_.bind(done);
}

bool Translator::reads_temp_mark() const {
  for (const auto& [offset, instruction] : decoded_.instructions) {
    std::optional<P> op;
    switch (instruction.opcode()) {
      case Opcode::CopyScalar:
      case Opcode::Branch:
      case Opcode::Jump:
      case Opcode::Return:
      case Opcode::Invalid:
        continue;
      case Opcode::CallPredefined2sTo1s:
        op = instruction.as<ins::CallPredefined2sTo1s>().implicit;
        break;
      case Opcode::CallPredefined2sTo1sChecked:
        op = instruction.as<ins::CallPredefined2sTo1sChecked>().implicit;
        break;
      case Opcode::BranchOn2s:
        op = instruction.as<ins::BranchOn2s>().implicit;
        break;
      default:
        return true;
    }
    if (!inline_code(*op)) return true;
  }
  return false;
}

bool Translator::compare_and_branch(std::uint32_t i, const ins::BranchOn2s& branch) {
  std::optional<Inline> code = inline_code(branch.implicit);
  if (!code || !is_comparison(*code)) return false;
  std::uint32_t result = branch.result.value;
  check_register(result);
  auto condition = static_cast<std::uint8_t>(*code);
  cc_.emit(x86::Inst::kIdCmp, read(branch.lhs), read_operand(branch.rhs));
  // The result after the compare, which has read the operands it may replace; no instruction sets the flags.
  if (!unread_operand(result) && !dead_after(i, result)) {
    x86::Gp value = is_variable(result) ? variable(result) : temp64();
    cc_.emit(SET_CONDITION[condition], value.r8());
    cc_.movzx(value.r32(), value.r8());
    define(result, value);
  }
  cc_.emit(JUMP_CONDITION[branch.negated ? condition ^ 1 : condition], target_label(branch.target.index()));
  return true;
}

std::uint32_t Translator::case_chain_end(std::uint32_t i) {
  constexpr std::uint32_t MIN_SEARCHED_ARMS = 8;
  const auto* first = decoded_.instruction(i).get_if<ins::BranchOn2s>();
  if (first == nullptr || !first->lhs.is_local()) return i;
  std::uint32_t operand = first->lhs.local_index().value;
  auto in_chain = [&](const mir::Instruction& instruction) {
    const auto* branch = instruction.get_if<ins::BranchOn2s>();
    if (branch == nullptr || branch->negated || inline_code(branch->implicit) != Inline::Equal) return false;
    if (!branch->rhs.is_immediate() || !branch->lhs.is_local() || branch->lhs.local_index().value != operand)
      return false;
    std::uint32_t result = branch->result.value;
    check_register(result);
    return result != operand && (unread_operand(result) || facts_.block_local[result] != 0);
  };
  std::uint32_t end = i;
  std::uint32_t count = static_cast<std::uint32_t>(decoded_.instructions.size());
  while (end < count && in_chain(decoded_.instruction(end))) {
    ++end;
    std::uint32_t block = end < count ? decoded_.block_of[end] : blocks::NO_BLOCK;
    if (block == blocks::NO_BLOCK) return i;
    if (entries_[block] != 1) break;
  }
  return end - i >= MIN_SEARCHED_ARMS ? end : i;
}

void Translator::case_search(std::uint32_t i, std::uint32_t end) {
  struct Arm {
    std::uint64_t constant;
    std::uint32_t target;
  };
  std::vector<Arm> arms;
  for (std::uint32_t k = i; k < end; ++k) {
    const auto& branch = decoded_.instruction(k).as<ins::BranchOn2s>();
    arms.push_back({branch.rhs.immediate_word(), branch.target.index()});
  }
  // The first branch on a constant is the one taken.
  std::stable_sort(arms.begin(), arms.end(),
                   [](const Arm& a, const Arm& b) { return a.constant < b.constant; });
  arms.erase(std::unique(arms.begin(), arms.end(),
                         [](const Arm& a, const Arm& b) { return a.constant == b.constant; }),
             arms.end());
  x86::Gp value = read(decoded_.instruction(i).as<ins::BranchOn2s>().lhs);
  x86::Gp wide;
  auto compare = [&](std::uint64_t constant) {
    auto word = static_cast<std::int64_t>(constant);
    if (word >= INT32_MIN && word <= INT32_MAX) {
      cc_.cmp(value, word);
      return;
    }
    if (!wide.isValid()) wide = temp64();
    cc_.mov(wide, constant);
    cc_.cmp(value, wide);
  };
  Label miss = cc_.newLabel();
  constexpr std::size_t LINEAR_ARMS = 4;
  auto search = [&](auto& self, std::size_t low, std::size_t high) -> void {
    if (high - low <= LINEAR_ARMS) {
      for (std::size_t k = low; k < high; ++k) {
        compare(arms[k].constant);
        cc_.je(target_label(arms[k].target));
      }
      cc_.jmp(miss);
      return;
    }
    std::size_t middle = low + (high - low) / 2;
    Label upper = cc_.newLabel();
    compare(arms[middle].constant);
    cc_.je(target_label(arms[middle].target));
    cc_.ja(upper);
    self(self, low, middle);
    cc_.bind(upper);
    self(self, middle + 1, high);
  };
  search(search, 0, arms.size());
  cc_.bind(miss);
  for (std::uint32_t k = i + 1; k < end; ++k) searched_[decoded_.block_of[k]] = 1;
  cc_.jmp(target_label(end));
}

bool Translator::arithmetic_in_place(std::optional<std::uint32_t> checked_at, P op,
                                     const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                                     std::uint32_t result) {
  std::optional<Inline> code = inline_code(op);
  if (!code || (*code != Inline::Add && *code != Inline::Subtract && *code != Inline::Multiply)) return false;
  check_register(result);
  if (!is_variable(result)) return false;
  const mir::ScalarSource* left = &lhs;
  const mir::ScalarSource* right = &rhs;
  if (names_register(*right, result) && !names_register(*left, result)) {
    if (*code == Inline::Subtract) return false;
    std::swap(left, right);
  }
  bool in_place = names_register(*left, result);
  if (checked_at && in_place) {
    // An overflow is undone before the interpreter runs the instruction: an addition or subtraction of an
    // operand that the operation leaves as it was.
    if (*code == Inline::Multiply || names_register(*right, result)) return false;
    if (right->is_local() && !is_variable(right->local_index().value)) return false;
    if (right->is_immediate()) {
      auto word = static_cast<std::int64_t>(right->immediate_word());
      if (word < INT32_MIN || word > INT32_MAX) return false;
    }
  }
  // A value that nothing reads is not computed, unless its overflow is checked.
  if (!checked_at && unread_operand(result)) return true;
  x86::Gp target = variable(result);
  if (!in_place && left->is_immediate())
    define_constant_word(target, left->immediate_word());
  else if (!in_place)
    cc_.mov(target, read(*left));
  Operand operand = *code == Inline::Multiply ? Operand(read(*right)) : read_operand(*right);
  x86::Inst::Id id = *code == Inline::Add        ? x86::Inst::kIdAdd
                     : *code == Inline::Subtract ? x86::Inst::kIdSub
                                                 : x86::Inst::kIdImul;
  cc_.emit(id, target, operand);
  if (!checked_at) return true;
  Label slow = cc_.newLabel();
  cc_.jo(slow);
  x86::Inst::Id undo = *code == Inline::Add ? x86::Inst::kIdSub : x86::Inst::kIdAdd;
  if (in_place)
    overflow_path(*checked_at, slow, [this, undo, target, operand] { cc_.emit(undo, target, operand); });
  else
    overflow_path(*checked_at, slow);
  return true;
}

bool Translator::predefined_binary(std::uint32_t i, P op, const mir::ScalarSource& lhs,
                                   const mir::ScalarSource& rhs, std::uint32_t result) {
  if (std::optional<x86::Gp> value = inline_binary(op, lhs, rhs)) {
    define(result, *value);
    return true;
  }
  if (division(i, op, lhs, rhs, result)) return true;
  if (op == P::FloatingDiv) return floating_division(i, lhs, rhs, result);
  if (op == P::FloatingExp) {
    floating_power(lhs, rhs, result);
    return true;
  }
  if (std::optional<std::uint32_t> table = tables::table_of(op)) {
    logic_lookup_binary(i, *table, lhs, rhs, result);
    return true;
  }
  if (std::optional<std::uint64_t> table = mapping_table(op)) {
    logic_lookup_mapping(i, *table, lhs, rhs, result);
    return true;
  }
  if (std::optional<x86::Gp> value = floating_binary(op, lhs, rhs)) {
    define(result, *value);
    return true;
  }
  return false;
}

bool Translator::predefined_unary(std::uint32_t i, U op, const mir::ScalarSource& arg, std::uint32_t result) {
  if (op == U::BooleanNot || op == U::BitNot) {
    x86::Gp value = read(arg);
    x86::Gp negated = temp64();
    cc_.xor_(negated.r32(), negated.r32());
    cc_.test(value, value);
    cc_.sete(negated.r8());
    define(result, negated);
    return true;
  }
  if (std::optional<std::uint64_t> table = unary_table(op)) {
    logic_lookup_unary(i, *table, arg, result);
    return true;
  }
  return floating_unary(i, op, arg, result);
}

// Sign changes of a floating-point value, the conversion of an integer and the rounding of a value to the
// nearest integer, halves away from zero: magnitudes of 2^52 and above (every one an integer), infinities
// and NaN run interpreted.
bool Translator::floating_unary(std::uint32_t i, U op, const mir::ScalarSource& arg, std::uint32_t result) {
  if (op != U::FloatingAbsolute && op != U::FloatingNegation && op != U::IntegerToFloating &&
      op != U::FloatingToInteger)
    return false;
  x86::Gp value = temp64();
  cc_.mov(value, read(arg));
  if (op == U::FloatingAbsolute || op == U::FloatingNegation) {
    if (op == U::FloatingAbsolute)
      cc_.btr(value, 63);
    else
      cc_.btc(value, 63);
    define(result, value);
    return true;
  }
  x86::Xmm real = temp_xmm();
  if (op == U::IntegerToFloating) {
    cc_.xorps(real, real);
    cc_.cvtsi2sd(real, value);
    cc_.movq(value, real);
    define(result, value);
    return true;
  }
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label rounded = cc_.newLabel();
  constexpr std::uint64_t TWO_TO_52 = 0x4330000000000000ull;
  constexpr std::uint64_t HALF = 0x3FE0000000000000ull;
  x86::Gp magnitude = temp64();
  cc_.mov(magnitude, value);
  cc_.shl(magnitude, 1);
  cc_.cmp(magnitude, constant_word(TWO_TO_52 << 1));
  cc_.jae(slow);
  // The truncated value and the fraction left, both exact below 2^52.
  x86::Xmm whole = temp_xmm();
  x86::Gp integer = temp64();
  cc_.movq(real, value);
  cc_.cvttsd2si(integer, real);
  cc_.xorps(whole, whole);
  cc_.cvtsi2sd(whole, integer);
  cc_.subsd(real, whole);
  cc_.movq(magnitude, real);
  cc_.shl(magnitude, 1);
  cc_.cmp(magnitude, constant_word(HALF << 1));
  cc_.jb(rounded);
  // One step away from zero: -1 for a negative value, else 1.
  cc_.sar(value, 63);
  cc_.or_(value, 1);
  cc_.add(integer, value);
  cc_.bind(rounded);
  define(result, integer);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

// The interpreter's IEEE results, infinities and NaN included: the subtype checks that follow report them.
// A relation with a NaN operand is false, but for "/=". The minimum is the left operand when it is the
// smaller and else the right one, the maximum the right one when it is the larger and else the left one,
// which is what MINSD and MAXSD answer for (left, right) and (right, left).
std::optional<x86::Gp> Translator::floating_binary(P op, const mir::ScalarSource& lhs,
                                                   const mir::ScalarSource& rhs) {
  using Id = x86::Inst::Id;
  x86::Xmm left = temp_xmm();
  x86::Xmm right = temp_xmm();
  x86::Gp result = temp64();
  auto operands = [&] {
    cc_.movq(left, read(lhs));
    cc_.movq(right, read(rhs));
  };
  auto arithmetic = [&](Id id, const x86::Xmm& target, const x86::Xmm& source) {
    operands();
    cc_.emit(id, target, source);
    cc_.movq(result, target);
    return result;
  };
  // The flags of UCOMISD: an unordered pair sets ZF, PF and CF.
  auto relation = [&](const x86::Xmm& first, const x86::Xmm& second, Id condition, std::optional<Id> parity) {
    operands();
    x86::Gp ordered = parity ? temp64() : x86::Gp();
    cc_.xor_(result.r32(), result.r32());
    if (parity) cc_.xor_(ordered.r32(), ordered.r32());
    cc_.ucomisd(first, second);
    cc_.emit(condition, result.r8());
    if (parity) {
      cc_.emit(*parity, ordered.r8());
      cc_.emit(*parity == x86::Inst::kIdSetnp ? x86::Inst::kIdAnd : x86::Inst::kIdOr, result.r32(),
               ordered.r32());
    }
    return result;
  };
  switch (op) {
    case P::FloatingPlus:
      return arithmetic(x86::Inst::kIdAddsd, left, right);
    case P::FloatingMinus:
      return arithmetic(x86::Inst::kIdSubsd, left, right);
    case P::FloatingMul:
      return arithmetic(x86::Inst::kIdMulsd, left, right);
    case P::FloatingMinimum:
      return arithmetic(x86::Inst::kIdMinsd, left, right);
    case P::FloatingMaximum:
      return arithmetic(x86::Inst::kIdMaxsd, right, left);
    case P::FloatingEquality:
      return relation(left, right, x86::Inst::kIdSete, x86::Inst::kIdSetnp);
    case P::FloatingInequality:
      return relation(left, right, x86::Inst::kIdSetne, x86::Inst::kIdSetp);
    case P::FloatingLess:
      return relation(right, left, x86::Inst::kIdSeta, std::nullopt);
    case P::FloatingLessEqual:
      return relation(right, left, x86::Inst::kIdSetae, std::nullopt);
    case P::FloatingGreater:
      return relation(left, right, x86::Inst::kIdSeta, std::nullopt);
    case P::FloatingGreaterEqual:
      return relation(left, right, x86::Inst::kIdSetae, std::nullopt);
    default:
      return std::nullopt;
  }
}

// Division of floating-point values; a zero divisor runs interpreted, which reports it.
bool Translator::floating_division(std::uint32_t i, const mir::ScalarSource& lhs,
                                   const mir::ScalarSource& rhs, std::uint32_t result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp divisor = temp64();
  cc_.mov(divisor, read(rhs));
  x86::Gp magnitude = temp64();
  cc_.mov(magnitude, divisor);
  cc_.add(magnitude, magnitude);
  cc_.jz(slow);
  x86::Xmm left = temp_xmm();
  x86::Xmm right = temp_xmm();
  x86::Gp value = temp64();
  cc_.mov(value, read(lhs));
  cc_.movq(left, value);
  cc_.movq(right, divisor);
  cc_.divsd(left, right);
  cc_.movq(value, left);
  define(result, value);
  slow_path(i, slow, done);
  cc_.bind(done);
  return true;
}

// A floating-point value to an integer power, by the interpreter's steps: squaring the base for each bit
// of the exponent's magnitude, multiplying the result by the base of each set bit from the lowest, and for
// a negative exponent dividing 1.0 by the product. It never fails.
void Translator::floating_power(const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                                std::uint32_t result) {
  constexpr std::uint64_t ONE = 0x3FF0000000000000ull;
  Label loop = cc_.newLabel();
  Label clear = cc_.newLabel();
  Label multiplied = cc_.newLabel();
  Label positive = cc_.newLabel();
  x86::Xmm base = temp_xmm();
  x86::Xmm product = temp_xmm();
  x86::Gp value = temp64();
  x86::Gp exponent = temp64();
  x86::Gp magnitude = temp64();
  cc_.mov(value, read(lhs));
  cc_.movq(base, value);
  cc_.mov(exponent, read(rhs));
  cc_.mov(magnitude, exponent);
  cc_.neg(magnitude);
  cc_.cmovs(magnitude, exponent);
  cc_.movq(product, constant_word(ONE));
  cc_.bind(loop);
  cc_.test(magnitude, magnitude);
  cc_.jz(clear);
  cc_.test(magnitude.r8(), 1);
  cc_.jz(multiplied);
  cc_.mulsd(product, base);
  cc_.bind(multiplied);
  cc_.shr(magnitude, 1);
  cc_.mulsd(base, base);
  cc_.jmp(loop);
  cc_.bind(clear);
  cc_.test(exponent, exponent);
  cc_.jns(positive);
  x86::Xmm one = temp_xmm();
  cc_.movq(one, constant_word(ONE));
  cc_.divsd(one, product);
  cc_.movapd(product, one);
  cc_.bind(positive);
  cc_.movq(value, product);
  define(result, value);
}

// An integer to a power by the interpreter's steps: the result multiplied by the base for each set bit of
// the exponent from the lowest, the base squared while bits remain. Exponents outside 0 .. 2^32 - 1 and
// every overflow run on the interpreter, which reports them or answers the cases of huge exponents.
void Translator::integer_power(std::uint32_t i, const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                               std::uint32_t result) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  Label loop = cc_.newLabel();
  Label multiplied = cc_.newLabel();
  Label finished = cc_.newLabel();
  x86::Gp base = temp64();
  x86::Gp exponent = temp64();
  x86::Gp product = temp64();
  cc_.mov(exponent, read(rhs));
  cc_.mov(product, exponent);
  cc_.shr(product, 32);
  cc_.jnz(slow);
  cc_.mov(base, read(lhs));
  cc_.mov(product.r32(), 1);
  cc_.bind(loop);
  cc_.test(exponent.r8(), 1);
  cc_.jz(multiplied);
  cc_.imul(product, base);
  cc_.jo(slow);
  cc_.bind(multiplied);
  cc_.shr(exponent.r32(), 1);
  cc_.jz(finished);
  cc_.imul(base, base);
  cc_.jo(slow);
  cc_.jmp(loop);
  cc_.bind(finished);
  define(result, product);
  slow_path(i, slow, done);
  cc_.bind(done);
}

// Absolute value and negation of integers and physical values; -2^63 runs on the interpreter, which
// reports the overflow.
bool Translator::checked_unary(std::uint32_t i, U op, const mir::ScalarSource& arg, std::uint32_t result) {
  if (predefined_unary(i, op, arg, result)) return true;
  bool absolute = op == U::IntegerAbsolute || op == U::PhysicalAbsolute;
  if (!absolute && op != U::IntegerNegation && op != U::PhysicalNegation) return false;
  Label slow = cc_.newLabel();
  x86::Gp value = temp64();
  x86::Gp x = read(arg);
  cc_.mov(value, x);
  cc_.neg(value);
  cc_.jo(slow);
  if (absolute) cc_.cmovs(value, x);
  define(result, value);
  overflow_path(i, slow);
  return true;
}

// Checked addition, subtraction, multiplication and powers inline; an overflow runs the instruction on the
// interpreter, which reports it. Other operations with inline code are inline, the rest interpreted.
bool Translator::checked_binary(std::uint32_t i, P op, const mir::ScalarSource& lhs,
                                const mir::ScalarSource& rhs, std::uint32_t result) {
  if (division(i, op, lhs, rhs, result)) return true;
  if (op == P::IntegerExp) {
    integer_power(i, lhs, rhs, result);
    return true;
  }
  if (op == P::FloatingExp) return predefined_binary(i, op, lhs, rhs, result);
  std::optional<Inline> code = inline_code(op);
  if (!code) return false;
  if (*code != Inline::Add && *code != Inline::Subtract && *code != Inline::Multiply)
    return predefined_binary(i, op, lhs, rhs, result);
  if (arithmetic_in_place(i, op, lhs, rhs, result)) return true;
  x86::Gp value = temp64();
  cc_.mov(value, read(lhs));
  Operand right = *code == Inline::Multiply ? Operand(read(rhs)) : read_operand(rhs);
  x86::Inst::Id id = *code == Inline::Add        ? x86::Inst::kIdAdd
                     : *code == Inline::Subtract ? x86::Inst::kIdSub
                                                 : x86::Inst::kIdImul;
  cc_.emit(id, value, right);
  Label slow = cc_.newLabel();
  cc_.jo(slow);
  define(result, value);
  overflow_path(i, slow);
  return true;
}

}  // namespace jit::translate
