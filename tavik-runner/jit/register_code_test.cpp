// Arithmetic computed in the result's register and comparisons fused with their branches give the results
// and run errors of the interpreter, whichever operand names the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

// Where the operands of `r3 := a op b` are found: the result register is the left operand, the right one,
// both, neither, or the left one with an immediate right operand.
enum class Shape : std::uint8_t { Left, Right, Both, Apart, Immediate };

// f(a, b): r3 := a op b computed in the given shape (checked or not), then the result r2 := r3; a function
// called natively by an interpreted main with the same two arguments.
Program arithmetic_program(P op, bool checked, Shape shape, std::uint64_t a, std::uint64_t b,
                           std::uint64_t immediate = 5) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto operation = [&](ScalarSource l, ScalarSource r) -> Instruction {
              if (checked) return ins::CallPredefined2sTo1sChecked{op, l, r, site(4), LocalIndex{3}};
              return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{3}};
            };
            std::vector<Instruction> body;
            switch (shape) {
              case Shape::Left:
                body = {ins::CopyScalar{loc(0), LocalIndex{3}}, operation(loc(3), loc(1))};
                break;
              case Shape::Right:
                body = {ins::CopyScalar{loc(1), LocalIndex{3}}, operation(loc(0), loc(3))};
                break;
              case Shape::Both:
                body = {ins::CopyScalar{loc(0), LocalIndex{3}}, operation(loc(3), loc(3))};
                break;
              case Shape::Apart:
                body = {operation(loc(0), loc(1))};
                break;
              case Shape::Immediate:
                body = {ins::CopyScalar{loc(0), LocalIndex{3}}, operation(loc(3), imm(immediate))};
                break;
            }
            body.push_back(ins::CopyScalar{loc(3), LocalIndex{2}});
            body.push_back(ins::Return{});
            auto& module = design.module();
            std::uint32_t f = define(module, 2, 1, 4, std::move(body));
            native.push_back(f);
            return define(module, 2, 1, 3, {call(f, {loc(0), loc(1)}, {2}), ins::Return{}});
          },
          {a, b}};
}

// f(a, b): branches on `a op b` (negated or not) with the comparison's result in r3, to r2 := 20 + r3 when
// taken, else r2 := 10 + r3; when `kept` is false no instruction reads r3 and the results are 20 and 10.
Program compare_program(P op, bool negated, bool kept, std::uint64_t a, std::uint64_t b) {
  return {[=](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            ScalarSource flag = kept ? loc(3) : imm(0);
            auto& module = design.module();
            std::uint32_t f = define(
                module, 2, 1, 4,
                {ins::BranchOn2s{op, negated, loc(0), loc(1), LocalIndex{3}, label(3)},
                 ins::CallPredefined2sTo1s{P::IntegerPlus, imm(10), flag, LocalIndex{2}}, ins::Jump{label(4)},
                 ins::CallPredefined2sTo1s{P::IntegerPlus, imm(20), flag, LocalIndex{2}}, ins::Return{}});
            native.push_back(f);
            return define(module, 2, 1, 3, {call(f, {loc(0), loc(1)}, {2}), ins::Return{}});
          },
          {a, b}};
}

struct Case {
  std::string name;
  Program program;
  Outcome expected;
};

Outcome values(std::uint64_t value) { return {std::vector<std::uint64_t>{value}, {}, {}, {}}; }
Outcome overflow() { return {std::nullopt, {"arithmetic overflow"}, {site(4).value}, {}}; }

constexpr std::uint64_t MAX = INT64_MAX;
constexpr std::uint64_t MIN = static_cast<std::uint64_t>(INT64_MIN);
constexpr std::uint64_t minus(std::int64_t v) { return static_cast<std::uint64_t>(v); }

std::vector<Case> arithmetic_cases() {
  return {
      {"add left", arithmetic_program(P::IntegerPlus, false, Shape::Left, 7, 5), values(12)},
      {"add right", arithmetic_program(P::IntegerPlus, false, Shape::Right, 7, 5), values(12)},
      {"add both", arithmetic_program(P::IntegerPlus, false, Shape::Both, 7, 5), values(14)},
      {"add apart", arithmetic_program(P::IntegerPlus, false, Shape::Apart, 7, 5), values(12)},
      {"subtract left", arithmetic_program(P::IntegerMinus, false, Shape::Left, 7, 5), values(2)},
      {"subtract right", arithmetic_program(P::IntegerMinus, false, Shape::Right, 7, 5), values(2)},
      {"subtract both", arithmetic_program(P::IntegerMinus, false, Shape::Both, 7, 5), values(0)},
      {"subtract immediate", arithmetic_program(P::IntegerMinus, false, Shape::Immediate, 7, 0), values(2)},
      {"multiply right", arithmetic_program(P::IntegerMul, false, Shape::Right, 7, 5), values(35)},
      {"multiply both", arithmetic_program(P::IntegerMul, false, Shape::Both, 7, 5), values(49)},
      {"unchecked add wraps", arithmetic_program(P::IntegerPlus, false, Shape::Left, MAX, 1), values(MIN)},
      {"checked add left", arithmetic_program(P::IntegerPlus, true, Shape::Left, 7, 5), values(12)},
      {"checked add right", arithmetic_program(P::IntegerPlus, true, Shape::Right, minus(-7), 5),
       values(minus(-2))},
      {"checked subtract right", arithmetic_program(P::IntegerMinus, true, Shape::Right, 7, 5), values(2)},
      {"checked multiply left", arithmetic_program(P::IntegerMul, true, Shape::Left, minus(-7), 5),
       values(minus(-35))},
      {"checked add left overflows", arithmetic_program(P::IntegerPlus, true, Shape::Left, MAX, 1),
       overflow()},
      {"checked add right overflows", arithmetic_program(P::IntegerPlus, true, Shape::Right, 1, MAX),
       overflow()},
      {"checked add both overflows", arithmetic_program(P::IntegerPlus, true, Shape::Both, MAX, 0),
       overflow()},
      {"checked add apart overflows", arithmetic_program(P::IntegerPlus, true, Shape::Apart, MAX, MAX),
       overflow()},
      {"checked subtract left overflows", arithmetic_program(P::IntegerMinus, true, Shape::Left, MIN, 1),
       overflow()},
      {"checked subtract right overflows", arithmetic_program(P::IntegerMinus, true, Shape::Right, MIN, 1),
       overflow()},
      {"checked add immediate overflows", arithmetic_program(P::IntegerPlus, true, Shape::Immediate, MAX, 0),
       overflow()},
      {"checked subtract immediate overflows",
       arithmetic_program(P::IntegerMinus, true, Shape::Immediate, MIN, 0, 1), overflow()},
      {"checked subtract of a wide immediate overflows",
       arithmetic_program(P::IntegerMinus, true, Shape::Immediate, minus(-2), 0, MAX), overflow()},
      {"checked add of a wide immediate",
       arithmetic_program(P::IntegerPlus, true, Shape::Immediate, 1, 0, 0x100000000), values(0x100000001)},
      {"checked multiply left overflows", arithmetic_program(P::IntegerMul, true, Shape::Left, MAX, 2),
       overflow()},
      {"checked multiply both overflows", arithmetic_program(P::IntegerMul, true, Shape::Both, MIN, 0),
       overflow()},
  };
}

std::vector<Case> compare_cases() {
  return {
      {"less taken", compare_program(P::IntegerLess, false, true, minus(-3), 2), values(21)},
      {"less not taken", compare_program(P::IntegerLess, false, true, 2, minus(-3)), values(10)},
      {"less negated", compare_program(P::IntegerLess, true, true, 2, minus(-3)), values(20)},
      {"less, result unread", compare_program(P::IntegerLess, false, false, minus(-3), 2), values(20)},
      {"less equal at equality", compare_program(P::IntegerLessEqual, false, true, 4, 4), values(21)},
      {"greater negated, unread", compare_program(P::IntegerGreater, true, false, 4, 4), values(20)},
      {"greater equal", compare_program(P::IntegerGreaterEqual, false, true, 5, 4), values(21)},
      {"equality negated", compare_program(P::IntegerEquality, true, true, 5, 4), values(20)},
      {"inequality", compare_program(P::IntegerInequality, false, true, 5, 4), values(21)},
      {"enumeration below", compare_program(P::EnumLess, false, true, 1, 200), values(21)},
      {"enumeration below, unsigned", compare_program(P::EnumLess, false, true, 1, minus(-1)), values(21)},
      {"enumeration above, unread", compare_program(P::EnumGreater, false, false, 200, 1), values(20)},
      {"enumeration above equal negated", compare_program(P::EnumGreaterEqual, true, true, 1, 200),
       values(20)},
      {"enumeration below equal", compare_program(P::EnumLessEqual, false, true, 2, 1), values(10)},
  };
}

TEST(JitRegisterCode, ArithmeticAgreesWithTheInterpreter) {
  for (const Case& c : arithmetic_cases()) {
    SCOPED_TRACE(c.name);
    ProgramRun off(c.program, {Mode::Off, 1, 1});
    EXPECT_EQ(off.run(), c.expected);
    ProgramRun eager(c.program, {Mode::Eager, 1000, 1});
    EXPECT_EQ(eager.run(), c.expected);
    for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
    EXPECT_EQ(eager.run(), c.expected);
  }
}

TEST(JitRegisterCode, FusedBranchesAgreeWithTheInterpreter) {
  for (const Case& c : compare_cases()) {
    SCOPED_TRACE(c.name);
    ProgramRun off(c.program, {Mode::Off, 1, 1});
    EXPECT_EQ(off.run(), c.expected);
    ProgramRun eager(c.program, {Mode::Eager, 1000, 1});
    EXPECT_EQ(eager.run(), c.expected);
    for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
  }
}

}  // namespace
}  // namespace jit::test
