// Predefined scalar operations in native code give the interpreter's values and errors: the inline
// integer, enumeration and boolean operations and powers, the std_ulogic tables, the checked unary
// operations, the floating-point arithmetic, relations, conversions, sign changes, division and powers.
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;
using U = mir::Predefined1sTo1s;

// Locals: 0 n, 1 the accumulated result, 2 x, 3 y, 4 an operation's value, 5 a condition. For x and y
// over the std_ulogic positions 0 to 8, every operation's value is folded into the result as
// result * 31 + value; the result plus n is returned.
Program over_positions(std::vector<P> binaries, std::vector<U> unaries, std::uint64_t n) {
  return {
      [binaries, unaries](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
        std::vector<Instruction> body;
        auto fold = [&] {
          body.push_back(ins::CallPredefined2sTo1s{P::IntegerMul, loc(1), imm(31), LocalIndex{1}});
          body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(4), LocalIndex{1}});
        };
        body.push_back(ins::CopyScalar{imm(0), LocalIndex{1}});
        body.push_back(ins::CopyScalar{imm(0), LocalIndex{2}});
        auto outer = static_cast<std::uint32_t>(body.size());
        for (U op : unaries) {
          body.push_back(ins::CallPredefined1sTo1s{op, loc(2), LocalIndex{4}});
          fold();
        }
        body.push_back(ins::CopyScalar{imm(0), LocalIndex{3}});
        auto inner = static_cast<std::uint32_t>(body.size());
        for (P op : binaries) {
          body.push_back(ins::CallPredefined2sTo1s{op, loc(2), loc(3), LocalIndex{4}});
          fold();
          // Both ways lead to the next instruction.
          auto next = static_cast<std::uint32_t>(body.size() + 1);
          body.push_back(ins::BranchOn2s{op, true, loc(3), loc(2), LocalIndex{4}, label(next)});
          fold();
        }
        body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(3), imm(1), LocalIndex{3}});
        body.push_back(ins::BranchOn2s{P::IntegerLess, false, loc(3), imm(9), LocalIndex{5}, label(inner)});
        body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(2), imm(1), LocalIndex{2}});
        body.push_back(ins::BranchOn2s{P::IntegerLess, false, loc(2), imm(9), LocalIndex{5}, label(outer)});
        body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(0), LocalIndex{1}});
        body.push_back(ins::Return{});
        std::uint32_t f = define(design.module(), 1, 1, 6, std::move(body));
        native.push_back(f);
        return define(design.module(), 1, 1, 2, {call(f, {loc(0)}, {1}), ins::Return{}});
      },
      {n}};
}

// One checked operation of the argument (and the constant `right` for a binary one).
Program checked(std::optional<U> unary, P binary, std::uint64_t right, std::uint64_t x) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            Instruction op =
                unary ? Instruction(ins::CallPredefined1sTo1sChecked{*unary, loc(0), site(7), LocalIndex{1}})
                      : Instruction(ins::CallPredefined2sTo1sChecked{binary, loc(0), imm(right), site(7),
                                                                     LocalIndex{1}});
            std::uint32_t f = define(design.module(), 1, 1, 2, {op, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 1, 1, 2, {call(f, {loc(0)}, {1}), ins::Return{}});
          },
          {x}};
}

// TO_BIT or TO_01 of x with the constant `right` as the value of the metavalues.
Program mapping(P op, std::uint64_t right, std::uint64_t x) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f =
                define(design.module(), 1, 1, 2,
                       {ins::CallPredefined2sTo1s{op, loc(0), imm(right), LocalIndex{1}}, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 1, 1, 2, {call(f, {loc(0)}, {1}), ins::Return{}});
          },
          {x}};
}

// A division, mod, rem or power of x by y, checked or not, with y a parameter or a constant.
Program quotient(P op, bool is_checked, bool constant_divisor, std::uint64_t x, std::uint64_t y) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            ScalarSource divisor = constant_divisor ? imm(y) : loc(1);
            Instruction instruction =
                is_checked ? Instruction(ins::CallPredefined2sTo1sChecked{op, loc(0), divisor, site(7),
                                                                          LocalIndex{2}})
                           : Instruction(ins::CallPredefined2sTo1s{op, loc(0), divisor, LocalIndex{2}});
            std::uint32_t f = define(design.module(), 2, 1, 3, {instruction, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 2, 1, 3, {call(f, {loc(0), loc(1)}, {2}), ins::Return{}});
          },
          {x, y}};
}

// One unary operation of the argument, checked or not.
Program unary(U op, bool is_checked, std::uint64_t x) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            Instruction instruction =
                is_checked ? Instruction(ins::CallPredefined1sTo1sChecked{op, loc(0), site(7), LocalIndex{1}})
                           : Instruction(ins::CallPredefined1sTo1s{op, loc(0), LocalIndex{1}});
            std::uint32_t f = define(design.module(), 1, 1, 2, {instruction, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 1, 1, 2, {call(f, {loc(0)}, {1}), ins::Return{}});
          },
          {x}};
}

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

void expect_agreement(const Program& program) {
  ProgramRun off(program, {Mode::Off, 1, 1});
  Outcome expected = off.run();
  ProgramRun eager(program, {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run(), expected);
  for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
  EXPECT_EQ(eager.run(), expected);
}

TEST(NativePredefined, StdUlogicTablesAgree) {
  expect_agreement(over_positions(
      {P::StdUlogicAnd, P::StdUlogicNand, P::StdUlogicOr, P::StdUlogicNor, P::StdUlogicXor, P::StdUlogicXnor,
       P::StdUlogicMatchEquality, P::StdUlogicMatchLess, P::StdUlogicMatchGreaterEqual, P::StdUlogicStdMatch,
       P::StdUlogicRisingEdge, P::StdUlogicFallingEdge},
      {U::StdUlogicNot, U::StdUlogicToX01, U::StdUlogicToX01Z, U::StdUlogicToUX01, U::StdUlogicIsX,
       U::StdUlogicCondition},
      5));
}

TEST(NativePredefined, MappingsReplaceTheirMetavalues) {
  // TO_BIT and TO_01 of x with y as the value of the metavalues.
  expect_agreement(over_positions({P::StdUlogicToBit, P::StdUlogicTo01}, {}, 1));
}

TEST(NativePredefined, MappingsTakeAConstantForTheMetavalues) {
  // A constant 0 (the default of TO_BIT's XMAP) is materialised by an XOR, which sets the flags.
  for (P op : {P::StdUlogicToBit, P::StdUlogicTo01})
    for (std::uint64_t right : {0, 1, 2})
      for (std::uint64_t x = 0; x < 9; ++x) expect_agreement(mapping(op, right, x));
}

TEST(NativePredefined, InlineAndHelperOperationsAgree) {
  expect_agreement(
      over_positions({P::IntegerEquality, P::IntegerInequality, P::IntegerLess,     P::IntegerGreaterEqual,
                      P::EnumLess,        P::EnumGreater,       P::EnumLessEqual,   P::EnumGreaterEqual,
                      P::BooleanXor,      P::BooleanXnor,       P::BitXor,          P::BitXnor,
                      P::IntegerMinimum,  P::IntegerMaximum,    P::EnumMinimum,     P::EnumMaximum,
                      P::FloatingPlus,    P::FloatingLess,      P::FloatingMaximum, P::PhysicalMinimum,
                      P::IntegerMinus,    P::PhysicalIntegerMul},
                     {U::BooleanNot, U::BitNot}, 3));
}

TEST(NativePredefined, CheckedUnaryOperationsOverflowOnTheInterpreter) {
  const std::uint64_t lowest = 0x8000000000000000ull;
  for (U op : {U::IntegerAbsolute, U::IntegerNegation, U::PhysicalAbsolute, U::PhysicalNegation}) {
    for (std::uint64_t x : {std::uint64_t{0}, std::uint64_t{5}, ~std::uint64_t{0}, lowest, lowest + 1}) {
      SCOPED_TRACE(std::string(mir::enum_name(op)) + " of " + std::to_string(x));
      expect_agreement(checked(op, P::IntegerPlus, 0, x));
    }
  }
  ProgramRun eager(checked(U::IntegerNegation, P::IntegerPlus, 0, lowest), {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run().errors, std::vector<std::string>{"arithmetic overflow"});
  ProgramRun absolute(checked(U::IntegerAbsolute, P::IntegerPlus, 0, ~std::uint64_t{0}),
                      {Mode::Eager, 1000, 1});
  EXPECT_EQ(absolute.run().values, std::vector<std::uint64_t>{1});
}

TEST(NativePredefined, CheckedPhysicalArithmeticOverflowsOnTheInterpreter) {
  const std::uint64_t highest = 0x7FFFFFFFFFFFFFFFull;
  for (P op :
       {P::PhysicalPlus, P::PhysicalMinus, P::PhysicalIntegerMul, P::IntegerPhysicalMul, P::IntegerMul}) {
    for (std::uint64_t x : {std::uint64_t{3}, highest, ~std::uint64_t{0} - 2}) {
      SCOPED_TRACE(std::string(mir::enum_name(op)) + " of " + std::to_string(x));
      expect_agreement(checked(std::nullopt, op, op == P::PhysicalMinus ? ~std::uint64_t{0} : 2, x));
    }
  }
}

// Checked arithmetic at sites 11 to 16 of one function of x, y and n (locals 0 to 2; 3 the result, 4 and
// 7 values, 5 a count, 6 a condition): 4 = (x + y) * 3; n times 3 = 3 + x - y in place; then, unless
// x < y, 7 = 3 * 3 and 3 = 7 + y.
Program checked_sites(std::uint64_t x, std::uint64_t y, std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f = define(
                design.module(), 3, 1, 8,
                {ins::CopyScalar{imm(0), LocalIndex{3}}, ins::CopyScalar{imm(0), LocalIndex{5}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), loc(1), site(11), LocalIndex{4}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerMul, loc(4), imm(3), site(12), LocalIndex{4}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(3), loc(0), site(13), LocalIndex{3}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerMinus, loc(3), loc(1), site(14), LocalIndex{3}},
                 ins::CallPredefined2sTo1s{P::IntegerPlus, loc(5), imm(1), LocalIndex{5}},
                 ins::BranchOn2s{P::IntegerLess, false, loc(5), loc(2), LocalIndex{6}, label(4)},
                 ins::BranchOn2s{P::IntegerLess, false, loc(0), loc(1), LocalIndex{6}, label(11)},
                 ins::CallPredefined2sTo1sChecked{P::IntegerMul, loc(3), loc(3), site(15), LocalIndex{7}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(7), loc(1), site(16), LocalIndex{3}},
                 ins::Return{}});
            native.push_back(f);
            return define(design.module(), 3, 1, 4, {call(f, {loc(0), loc(1), loc(2)}, {3}), ins::Return{}});
          },
          {x, y, n}};
}

TEST(NativePredefined, EachCheckedOperationReportsItsOwnOverflow) {
  const auto word = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
  const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
  const std::int64_t root = 3037000499;  // the largest whose square is a 64-bit integer
  struct Case {
    const char* name;
    std::int64_t x, y, n;
    bool overflows;
  };
  const Case cases[] = {
      {"x + y", highest, 1, 1, true},
      {"times 3", std::int64_t{1} << 62, 0, 1, true},
      {"adding x in the fifth round", std::int64_t{1} << 61, 1, 10, true},
      {"subtracting y in the first round", std::int64_t{1} << 62, -(std::int64_t{1} << 62), 1, true},
      {"the square after the loop", std::int64_t{1} << 40, 1, 1, true},
      {"the sum after the loop", root + (std::int64_t{1} << 33), std::int64_t{1} << 33, 1, true},
      {"none", 5, 3, 4, false},
      {"none, past the square", 1, 2, 3, false},
  };
  std::vector<std::uint32_t> codes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program program = checked_sites(word(c.x), word(c.y), word(c.n));
    expect_agreement(program);
    ProgramRun eager(program, {Mode::Eager, 1000, 1});
    Outcome outcome = eager.run();
    EXPECT_EQ(outcome.errors.size(), c.overflows ? 1u : 0u);
    EXPECT_EQ(outcome.values.has_value(), !c.overflows);
    if (!outcome.codes.empty()) codes.push_back(outcome.codes[0]);
  }
  // Each overflow is reported at the site of its own operation.
  std::vector<std::uint32_t> distinct = codes;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(codes.size(), 6u);
  EXPECT_EQ(distinct.size(), codes.size());
}

// -x at site 21 and abs y at site 22 (locals 0 and 1), their sum the result (local 2).
Program checked_signs(std::uint64_t x, std::uint64_t y) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f = define(
                design.module(), 2, 1, 5,
                {ins::CallPredefined1sTo1sChecked{U::IntegerNegation, loc(0), site(21), LocalIndex{3}},
                 ins::CallPredefined1sTo1sChecked{U::IntegerAbsolute, loc(1), site(22), LocalIndex{4}},
                 ins::CallPredefined2sTo1s{P::IntegerPlus, loc(3), loc(4), LocalIndex{2}}, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 2, 1, 3, {call(f, {loc(0), loc(1)}, {2}), ins::Return{}});
          },
          {x, y}};
}

TEST(NativePredefined, EachSignChangeReportsItsOwnOverflow) {
  const std::uint64_t lowest = 0x8000000000000000ull;
  std::vector<std::uint32_t> codes;
  for (auto [x, y] : {std::pair{lowest, std::uint64_t{1}}, std::pair{std::uint64_t{1}, lowest}}) {
    Program program = checked_signs(x, y);
    expect_agreement(program);
    ProgramRun eager(program, {Mode::Eager, 1000, 1});
    Outcome outcome = eager.run();
    ASSERT_EQ(outcome.errors, std::vector<std::string>{"arithmetic overflow"});
    codes.push_back(outcome.codes[0]);
  }
  EXPECT_NE(codes[0], codes[1]);
  ProgramRun eager(checked_signs(5, ~std::uint64_t{0}), {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run().values, std::vector<std::uint64_t>{~std::uint64_t{3}});
}

TEST(NativePredefined, DivisionModAndRemAgreeOnEverySign) {
  const std::uint64_t lowest = 0x8000000000000000ull;
  const std::uint64_t minus = ~std::uint64_t{0};
  const std::uint64_t values[] = {0, 7, 1021, minus - 6, minus, lowest, lowest + 1, 0x7FFFFFFFFFFFFFFFull};
  for (P op : {P::IntegerDiv, P::IntegerMod, P::IntegerRem, P::PhysicalIntegerDiv, P::PhysicalPhysicalDiv,
               P::PhysicalMod, P::PhysicalRem}) {
    for (std::uint64_t x : values) {
      for (std::uint64_t y : {std::uint64_t{0}, std::uint64_t{3}, minus, minus - 2, std::uint64_t{1021},
                              lowest, std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{16},
                              std::uint64_t{1} << 32, std::uint64_t{1} << 62}) {
        for (bool is_checked : {true, false}) {
          for (bool constant : {true, false}) {
            SCOPED_TRACE(std::string(mir::enum_name(op)) + " of " + std::to_string(x) + " by " +
                         std::to_string(y) + (is_checked ? " checked" : "") + (constant ? " constant" : ""));
            expect_agreement(quotient(op, is_checked, constant, x, y));
          }
        }
      }
    }
  }
  ProgramRun eager(quotient(P::IntegerMod, true, false, 5, 0), {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run().errors, std::vector<std::string>{"division by zero"});
  ProgramRun mod(quotient(P::IntegerMod, true, true, minus - 6, 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(mod.run().values, std::vector<std::uint64_t>{2});
  // A constant power of two: -7 div 4 = -1, -7 mod 4 = 1, -7 rem 4 = -3.
  const std::pair<P, std::uint64_t> by_four[] = {
      {P::IntegerDiv, minus}, {P::IntegerMod, 1}, {P::IntegerRem, minus - 2}};
  for (auto [op, expected] : by_four) {
    ProgramRun run(quotient(op, true, true, minus - 6, 4), {Mode::Eager, 1000, 1});
    EXPECT_EQ(run.run().values, std::vector<std::uint64_t>{expected}) << mir::enum_name(op);
  }
}

TEST(NativePredefined, IntegerPowersAgreeAndOverflowOnTheInterpreter) {
  const std::uint64_t lowest = 0x8000000000000000ull;
  const std::uint64_t minus = ~std::uint64_t{0};
  const std::uint64_t bases[] = {0, 1, minus, 2, minus - 1, 3, minus - 6, 1u << 31, lowest, lowest - 1};
  const std::uint64_t exponents[] = {0,     1,     2, 3, 31, 62, 63, 64, 0xFFFFFFFFull, 0x100000000ull,
                                     minus, lowest};
  for (std::uint64_t x : bases) {
    for (std::uint64_t y : exponents) {
      for (bool constant : {true, false}) {
        SCOPED_TRACE(std::to_string(x) + " ** " + std::to_string(y) + (constant ? " constant" : ""));
        expect_agreement(quotient(P::IntegerExp, true, constant, x, y));
      }
    }
  }
  ProgramRun power(quotient(P::IntegerExp, true, false, minus - 2, 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(power.run().values, std::vector<std::uint64_t>{minus - 26});
  ProgramRun overflow(quotient(P::IntegerExp, true, false, 2, 63), {Mode::Eager, 1000, 1});
  EXPECT_EQ(overflow.run().errors, std::vector<std::string>{"arithmetic overflow"});
  ProgramRun negative(quotient(P::IntegerExp, true, true, 2, minus), {Mode::Eager, 1000, 1});
  EXPECT_EQ(negative.run().errors, std::vector<std::string>{"negative exponent of an integer"});
}

TEST(NativePredefined, FloatingRoundingConversionsAndSignsAgree) {
  const double two52 = 4503599627370496.0;
  const std::uint64_t reals[] = {bits(0.0),
                                 bits(-0.0),
                                 bits(0.5),
                                 bits(-0.5),
                                 bits(1.5),
                                 bits(2.5),
                                 bits(-2.5),
                                 bits(-3.7),
                                 bits(0.49999999999999994),
                                 bits(two52 - 0.5),
                                 bits(two52),
                                 bits(-two52 - 2.0),
                                 bits(1e300),
                                 bits(-1e300),
                                 bits(5e-324),
                                 bits(std::numeric_limits<double>::infinity()),
                                 bits(-std::numeric_limits<double>::infinity()),
                                 bits(std::numeric_limits<double>::quiet_NaN())};
  for (U op : {U::FloatingToInteger, U::FloatingAbsolute, U::FloatingNegation}) {
    for (std::uint64_t x : reals) {
      for (bool is_checked : {true, false}) {
        SCOPED_TRACE(std::string(mir::enum_name(op)) + " of " + std::to_string(x));
        expect_agreement(unary(op, is_checked, x));
      }
    }
  }
  for (std::uint64_t x : {std::uint64_t{0}, ~std::uint64_t{0}, (std::uint64_t{1} << 53) + 1,
                          std::uint64_t{1} << 63, ~(std::uint64_t{1} << 63)}) {
    SCOPED_TRACE("IntegerToFloating of " + std::to_string(x));
    expect_agreement(unary(U::IntegerToFloating, false, x));
  }
  ProgramRun eager(unary(U::FloatingToInteger, false, bits(-2.5)), {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run().values, std::vector<std::uint64_t>{~std::uint64_t{2}});
}

TEST(NativePredefined, FloatingDivisionByZeroRunsOnTheInterpreter) {
  for (std::uint64_t x : {bits(1.0), bits(-0.0), bits(std::numeric_limits<double>::quiet_NaN())}) {
    for (std::uint64_t y : {bits(0.0), bits(-0.0), bits(3.0), bits(-1e-310)}) {
      for (bool constant : {true, false}) {
        SCOPED_TRACE(std::to_string(x) + " / " + std::to_string(y) + (constant ? " constant" : ""));
        expect_agreement(quotient(P::FloatingDiv, false, constant, x, y));
      }
    }
  }
}

TEST(NativePredefined, FloatingPowersAgreeBitForBit) {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::uint64_t lowest = 0x8000000000000000ull;
  const std::uint64_t bases[] = {bits(0.0),
                                 bits(-0.0),
                                 bits(1.0),
                                 bits(-1.0),
                                 bits(2.0),
                                 bits(0.5),
                                 bits(10.0),
                                 bits(1e300),
                                 bits(-3.5),
                                 bits(0.1),
                                 bits(1.0000001),
                                 bits(5e-324),
                                 bits(-2.2250738585072014e-308 / 3),
                                 bits(infinity),
                                 bits(-infinity),
                                 bits(std::numeric_limits<double>::quiet_NaN())};
  const std::int64_t exponents[] = {0,
                                    1,
                                    -1,
                                    2,
                                    -2,
                                    7,
                                    31,
                                    -31,
                                    1074,
                                    -1074,
                                    1023,
                                    -1023,
                                    1 << 30,
                                    -(1ll << 40),
                                    0x7FFFFFFFFFFFFFFFll,
                                    static_cast<std::int64_t>(lowest)};
  for (std::uint64_t x : bases) {
    for (std::int64_t n : exponents) {
      for (bool is_checked : {true, false}) {
        for (bool constant : {true, false}) {
          SCOPED_TRACE(std::to_string(std::bit_cast<double>(x)) + " ** " + std::to_string(n) +
                       (is_checked ? " checked" : "") + (constant ? " constant" : ""));
          expect_agreement(quotient(P::FloatingExp, is_checked, constant, x, static_cast<std::uint64_t>(n)));
        }
      }
    }
  }
  // The product's rounding at each step, not the correctly rounded power: 0.1 ** 3 is not 1e-3.
  ProgramRun eager(quotient(P::FloatingExp, false, false, bits(0.1), 3), {Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.run().values, std::vector<std::uint64_t>{bits(0.1 * 0.1 * 0.1)});
  ProgramRun negative(quotient(P::FloatingExp, true, true, bits(0.0), ~std::uint64_t{0}),
                      {Mode::Eager, 1000, 1});
  EXPECT_EQ(negative.run().values, std::vector<std::uint64_t>{bits(infinity)});
  for (std::uint32_t id : negative.native()) EXPECT_EQ(negative.state_of(id), EntryState::Compiled);
}

// The relation of x and y as a branch: 1 when taken, else 0.
Program branch(P op, std::uint64_t x, std::uint64_t y) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f = define(design.module(), 2, 1, 4,
                                     {ins::CopyScalar{imm(1), LocalIndex{2}},
                                      ins::BranchOn2s{op, false, loc(0), loc(1), LocalIndex{3}, label(3)},
                                      ins::CopyScalar{imm(0), LocalIndex{2}}, ins::Return{}});
            native.push_back(f);
            return define(design.module(), 2, 1, 3, {call(f, {loc(0), loc(1)}, {2}), ins::Return{}});
          },
          {x, y}};
}

TEST(NativePredefined, FloatingArithmeticAndRelationsAgreeOnSpecialValues) {
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double largest = std::numeric_limits<double>::max();
  const double values[] = {0.0, -0.0, 1.5, -2.25, largest, -largest, 5e-324, infinity, -infinity, nan, -nan};
  for (P op : {P::FloatingPlus, P::FloatingMinus, P::FloatingMul, P::FloatingMinimum, P::FloatingMaximum,
               P::FloatingEquality, P::FloatingInequality, P::FloatingLess, P::FloatingLessEqual,
               P::FloatingGreater, P::FloatingGreaterEqual}) {
    for (double x : values) {
      for (double y : values) {
        SCOPED_TRACE(std::string(mir::enum_name(op)) + " of " + std::to_string(x) + " and " +
                     std::to_string(y));
        expect_agreement(quotient(op, false, false, bits(x), bits(y)));
        expect_agreement(quotient(op, false, true, bits(x), bits(y)));
        if (op >= P::FloatingEquality && op <= P::FloatingGreaterEqual)
          expect_agreement(branch(op, bits(x), bits(y)));
      }
    }
  }
}

}  // namespace
}  // namespace jit::test
