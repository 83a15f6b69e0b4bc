// std_logic_1164's and numeric_std's logic operations and numeric_std's "*" on vectors whose layouts are
// known only at run time (parameters) give the same answers, warnings and errors with the JIT off, on and
// eager, and the answers the packages define.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::test {
namespace {

using K = mir::NumericOperandKind;
using S = mir::NumericSign;
using L = mir::LogicOp;
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

struct Case {
  S sign = S::Unsigned;
  std::uint32_t m = 0, n = 0;  // the lengths of a and b
  u128 a = 0, b = 0;           // their bits, leftmost highest
  std::int64_t k = 0;          // the integer factor of a
  bool ascending_b = false;    // b as (0 to n - 1) rather than (n - 1 downto 0)
  bool metavalue = false;      // a's leftmost element 'X'
  bool mismatched = false;     // the logic operations also when m and n differ
};

std::string name_of(const Case& c) {
  return std::string(c.sign == S::Signed ? "signed" : "unsigned") + " m=" + std::to_string(c.m) +
         " n=" + std::to_string(c.n) + " a=" + std::to_string(static_cast<std::uint64_t>(c.a)) +
         " b=" + std::to_string(static_cast<std::uint64_t>(c.b)) + " k=" + std::to_string(c.k) +
         (c.ascending_b ? " ascending" : "") + (c.metavalue ? " metavalue" : "") +
         (c.mismatched ? " mismatched" : "");
}

u128 mask(std::uint32_t n) { return n >= 128 ? ~u128{0} : (u128{1} << n) - 1; }

i128 extend(u128 bits, std::uint32_t n, S sign) {
  bits &= mask(n);
  if (sign == S::Signed && n != 0 && ((bits >> (n - 1)) & 1) != 0) bits |= ~mask(n);
  return static_cast<i128>(bits);
}

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// A std_ulogic vector of the low n bits on the read-only heap, as a base and a layout.
std::pair<ScalarSource, ScalarSource> vector_of(runtime::module::Module& module, u128 bits, std::uint32_t n,
                                                bool ascending = false, bool metavalue = false) {
  auto values = module.read_only_heap.allocate(n + 8, 3).value();
  for (std::uint32_t j = 0; j < n; ++j)
    values.pointer[j] = static_cast<std::byte>(2 + ((bits >> (n - 1 - j)) & 1));
  if (metavalue) values.pointer[0] = std::byte{1};  // 'X'
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  std::int32_t top = static_cast<std::int32_t>(n) - 1;
  mir::layouts::write_layout(
      layout.pointer,
      mir::layouts::ArrayLayout{ascending ? 0 : top, ascending ? top : 0, ascending ? 1 : -1,
                                2 * std::uint64_t{n} + (ascending ? 1 : 0),
                                read_only(module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic))});
  return {imm(read_only(values.offset)), imm(read_only(layout.offset))};
}

// One operation of the program: its operands (a and b, or a and k, or a alone), its expected result and the
// bound checked (the right one of a (1 to n) result, the left one of a (n - 1 downto 0) result).
struct Operation {
  mir::IeeeBuiltin builtin;
  enum class Right { None, B, Integer } right = Right::B;
  u128 expected = 0;
  std::uint32_t length = 0;
  bool one_to = false;
};

std::vector<Operation> operations(const Case& c) {
  std::vector<Operation> all;
  using R = Operation::Right;
  if (c.m == c.n || c.mismatched) {
    auto logic = [&](L op, u128 bits) {
      all.push_back({mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(op)), R::B, bits, c.m, true});
    };
    logic(L::And, c.a & c.b);
    logic(L::Or, c.a | c.b);
    logic(L::Xor, c.a ^ c.b);
    logic(L::Nand, ~(c.a & c.b));
    logic(L::Nor, ~(c.a | c.b));
    logic(L::Xnor, ~(c.a ^ c.b));
    mir::NumericBuiltin numeric_xor{{mir::NumericOpTag::Logic, L::Xor}, c.sign, K::Vector, K::Vector};
    all.push_back({mir::IeeeBuiltin::of(numeric_xor), R::B, c.a ^ c.b, c.m, false});
  }
  all.push_back(
      {mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::Not)), R::None, ~c.a, c.m, true});
  mir::NumericBuiltin numeric_not{{mir::NumericOpTag::Not}, c.sign, K::Vector, K::None};
  all.push_back({mir::IeeeBuiltin::of(numeric_not), R::None, ~c.a, c.m, false});
  // Products of up to 128 elements, exact in 128 bits (modulo 2^128 alike for both signs).
  if (c.m <= 64 && c.n <= 64) {
    auto a = static_cast<u128>(extend(c.a, c.m, c.sign));
    mir::NumericBuiltin product{{mir::NumericOpTag::Mul}, c.sign, K::Vector, K::Vector};
    all.push_back({mir::IeeeBuiltin::of(product), R::B, a * static_cast<u128>(extend(c.b, c.n, c.sign)),
                   c.m + c.n, false});
    // The integer is converted to a's length first, truncated with a warning when it does not fit.
    mir::NumericBuiltin scaled{
        {mir::NumericOpTag::Mul}, c.sign, K::Vector, c.sign == S::Signed ? K::Integer : K::Natural};
    auto k = static_cast<u128>(extend(static_cast<u128>(static_cast<i128>(c.k)), c.m, c.sign));
    all.push_back({mir::IeeeBuiltin::of(scaled), R::Integer, a * k, 2 * c.m, false});
  }
  for (Operation& operation : all) operation.expected &= mask(operation.length);
  return all;
}

// Parameters 0 to 4: a's base and layout, b's, and k. Each operation's result goes on the temp stack; the
// results are, for each, its checked bound and whether it equals the expected value.
Program logic_program(const Case& c) {
  return {[c](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::vector<Operation> all = operations(c);
            auto count = static_cast<std::uint32_t>(all.size());
            std::uint32_t scratch = 5 + 2 * count;
            std::uint32_t first = scratch + 1;
            std::vector<Instruction> body;
            for (std::uint32_t j = 0; j < count; ++j) {
              const Operation& operation = all[j];
              std::vector<ScalarSource> arguments = {loc(0), loc(1)};
              if (operation.right == Operation::Right::B) arguments.insert(arguments.end(), {loc(2), loc(3)});
              if (operation.right == Operation::Right::Integer) arguments.push_back(loc(4));
              std::uint32_t base = first + 2 * j;
              body.push_back(ins::CallIeee{
                  operation.builtin, std::move(arguments), site(7),
                  mir::IeeeResult::of_array({{LocalIndex{base}, LocalIndex{base + 1}}, std::nullopt})});
            }
            for (std::uint32_t j = 0; j < count; ++j) {
              const Operation& operation = all[j];
              std::uint32_t base = first + 2 * j;
              std::uint32_t result = 5 + 2 * j;
              body.push_back(
                  ins::OffsetPointer{loc(base + 1), imm(operation.one_to ? 12 : 8), LocalIndex{scratch}});
              body.push_back(ins::Load{loc(scratch), mir::AccessType::I32, LocalIndex{result}});
              auto [value, layout] = vector_of(module, operation.expected, operation.length);
              body.push_back(ins::CallIeee{mir::IeeeBuiltin::of(mir::NumericBuiltin{
                                               {mir::NumericOpTag::Eq}, S::Unsigned, K::Vector, K::Vector}),
                                           {loc(base), loc(base + 1), value, layout},
                                           site(8),
                                           mir::IeeeResult::of_scalar(LocalIndex{result + 1})});
            }
            body.push_back(ins::ResetTsp{});
            body.push_back(ins::Return{});
            std::uint32_t f = define(module, 5, 2 * count, first + 2 * count, std::move(body));
            native.push_back(f);
            auto [a, a_layout] = vector_of(module, c.a, c.m, false, c.metavalue);
            auto [b, b_layout] = vector_of(module, c.b, c.n, c.ascending_b);
            std::vector<std::uint32_t> results;
            for (std::uint32_t j = 0; j < 2 * count; ++j) results.push_back(1 + j);
            std::vector<ScalarSource> arguments = {a, a_layout, b, b_layout, loc(0)};
            return define(module, 1, 2 * count, 1 + 2 * count,
                          {call(f, arguments, results), call(f, arguments, results), ins::Return{}});
          },
          {static_cast<std::uint64_t>(c.k)}};
}

std::vector<std::uint64_t> expected_values(const Case& c) {
  std::vector<std::uint64_t> values;
  for (const Operation& operation : operations(c)) {
    values.push_back(operation.one_to ? operation.length : operation.length - 1);
    values.push_back(1);
  }
  return values;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  u128 pattern = (u128{0x9E3779B97F4A7C15ull} << 64) | 0xC2B2AE3D27D4EB4Full;
  for (std::uint32_t m : {1u, 7u, 8u, 9u, 31u, 32u, 33u, 63u, 64u, 65u}) {
    u128 ones = mask(m);
    u128 top = u128{1} << (m - 1);
    std::int64_t fits = m >= 31 ? 0x7FFFFFFF : static_cast<std::int64_t>(ones);
    for (S sign : {S::Unsigned, S::Signed}) {
      std::int64_t k = sign == S::Signed ? (m >= 32 ? -0x80000000ll : -(std::int64_t{1} << (m - 1))) : fits;
      all.push_back({sign, m, m, ones, ones, k});
      all.push_back({sign, m, m, top, top, sign == S::Signed ? -1 : 0});
      all.push_back({sign, m, m, pattern & ones, (pattern >> 7) & ones, 3, true});
    }
  }
  // Products of different lengths, up to and past 64 elements, and integers that do not fit.
  for (auto [m, n] : {std::pair{8u, 24u}, {24u, 8u}, {1u, 63u}, {31u, 33u}, {40u, 30u}, {3u, 62u}}) {
    for (S sign : {S::Unsigned, S::Signed}) {
      all.push_back({sign, m, n, mask(m), mask(n), 1});
      all.push_back({sign, m, n, pattern & mask(m), (pattern >> 3) & mask(n), 2, true});
    }
  }
  for (std::uint32_t m : {1u, 7u, 8u, 31u}) {
    all.push_back({S::Unsigned, m, m, mask(m), 1, std::int64_t{1} << m});
    all.push_back({S::Signed, m, m, mask(m), 1, -(std::int64_t{1} << m) - 1});
  }
  return all;
}

TEST(JitIeeeSizedLogic, OffOnAndEagerAgree) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(name_of(c));
    Program program = logic_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected_outcome = off.run();
    EXPECT_EQ(expected_outcome.values, expected_values(c)) << expected_outcome;
    expect_native_modes_agree(program, expected_outcome);
  }
}

// A metavalue gives 'X' elements and warnings; logic operands of different lengths fail; null operands give
// null results. The same in every mode.
TEST(JitIeeeSizedLogic, MetavaluesLengthsAndNullsAgree) {
  for (Case c : {Case{S::Unsigned, 8, 8, 0x5A, 0x0F, 3, false, true},
                 Case{S::Signed, 33, 33, mask(33), 5, -2, true, true},
                 Case{S::Unsigned, 8, 9, 0x5A, 0x0F, 3, false, false, true},
                 Case{S::Unsigned, 40, 24, 1, 2, 3, true, false, true}, Case{S::Unsigned, 0, 0, 0, 0, 0},
                 Case{S::Signed, 0, 4, 0, 9, 1}}) {
    SCOPED_TRACE(name_of(c));
    Program program = logic_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected_outcome = off.run();
    EXPECT_FALSE(expected_outcome.reports.empty()) << expected_outcome;
    expect_native_modes_agree(program, expected_outcome);
  }
}

}  // namespace
}  // namespace jit::test
