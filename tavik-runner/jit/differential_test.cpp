// The same programs give the same results and the same run errors with the JIT off, on (threshold 1) and
// eager.
#include <gtest/gtest.h>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

Instruction binary(P op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}
Instruction checked(P op, ScalarSource l, ScalarSource r, std::uint32_t result, std::uint32_t at = 3) {
  return ins::CallPredefined2sTo1sChecked{op, l, r, site(at), LocalIndex{result}};
}
Instruction ret() { return ins::Return{}; }

// Locals: 0 n, 1 sum (the result), 2 i, 3 condition. Sums 1 .. n with a checked addition.
std::uint32_t define_sum(runtime::module::Module& module) {
  return define(module, 1, 1, 4,
                {ins::CopyScalar{imm(0), LocalIndex{1}}, ins::CopyScalar{imm(1), LocalIndex{2}},
                 ins::BranchOn2s{P::IntegerGreater, false, loc(2), loc(0), LocalIndex{3}, label(7)},
                 checked(P::IntegerPlus, loc(1), loc(2), 1), binary(P::IntegerPlus, loc(2), imm(1), 2),
                 ins::Jump{label(2)}, ins::Jump{label(7)}, ret()});
}

// An interpreted function that calls `callee` with its one argument `times` times and returns the last
// result (results follow the parameters among the locals).
std::uint32_t define_main(runtime::module::Module& module, std::uint32_t callee, std::uint32_t times) {
  return define(module, 1, 1, 3,
                {ins::CopyScalar{imm(0), LocalIndex{1}}, call(callee, {loc(0)}, {2}),
                 binary(P::IntegerPlus, loc(1), imm(1), 1),
                 ins::BranchOn2s{P::IntegerLess, false, loc(1), imm(times), LocalIndex{2 + 0}, label(1)},
                 call(callee, {loc(0)}, {1}), ret()});
}

Program sum_program(std::uint64_t n) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t sum = define_sum(design.module());
            native.push_back(sum);
            return define_main(design.module(), sum, 3);
          },
          {n}};
}

// f(x) = g(x) + 1, g(x) = h(x) * 2 (checked), h(x) = x - 3 with a scope operand on the call.
Program chain_program(std::uint64_t x) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t h = define(module, 1, 1, 2, {binary(P::IntegerMinus, loc(0), imm(3), 1), ret()});
            std::uint32_t g =
                define(module, 1, 1, 2,
                       {call(h, {loc(0)}, {1}), checked(P::IntegerMul, loc(1), imm(2), 1, 5), ret()});
            std::uint32_t f = define(
                module, 1, 1, 2, {call(g, {loc(0)}, {1}), binary(P::IntegerPlus, loc(1), imm(1), 1), ret()});
            native = {h, g, f};
            return define_main(module, f, 4);
          },
          {x}};
}

// Division through the interpreter from native code; a zero divisor fails there.
Program division_program(std::uint64_t divisor) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t divide =
                define(design.module(), 1, 1, 2, {checked(P::IntegerDiv, imm(100), loc(0), 1, 9), ret()});
            native.push_back(divide);
            return define_main(design.module(), divide, 2);
          },
          {divisor}};
}

// A fact check inline, failing through the interpreter.
Program fact_program(std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t check = define(design.module(), 1, 1, 2,
                                         {ins::CheckFact{loc(0), imm(5), mir::BindingFact::ConstantValue},
                                          ins::CopyScalar{loc(0), LocalIndex{1}}, ret()});
            native.push_back(check);
            return define_main(design.module(), check, 2);
          },
          {value}};
}

// A temp-stack word written and read back natively, its address reserved through the interpreter, and
// boolean and enumeration operations on it.
Program memory_program(std::uint64_t value) {
  return {[](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            std::uint32_t f =
                define(design.module(), 1, 1, 5,
                       {ins::ReserveTsp{imm(8), false, site(4), LocalIndex{1}},
                        ins::Store{LocalIndex{0}, loc(1), mir::AccessType::U64},
                        ins::Load{loc(1), mir::AccessType::I8, LocalIndex{2}},
                        ins::Load{loc(1), mir::AccessType::U16, LocalIndex{3}},
                        binary(P::EnumLess, loc(2), loc(3), 4),
                        ins::CallPredefined1sTo1s{mir::Predefined1sTo1s::BooleanNot, loc(4), LocalIndex{4}},
                        binary(P::IntegerPlus, loc(2), loc(3), 0), binary(P::IntegerMinus, loc(0), loc(4), 0),
                        ins::CopyScalar{loc(0), LocalIndex{1}}, ins::ResetTsp{}, ret()});
            native.push_back(f);
            return define_main(design.module(), f, 3);
          },
          {value}};
}

struct Case {
  const char* name;
  Program program;
};

class Differential : public ::testing::TestWithParam<int> {};

std::vector<Case> cases() {
  return {{"sum", sum_program(100)},
          {"chain", chain_program(10)},
          {"chain overflow", chain_program(0x7FFFFFFFFFFFFFF0ull)},
          {"division", division_program(7)},
          {"division by zero", division_program(0)},
          {"fact holds", fact_program(5)},
          {"fact fails", fact_program(6)},
          {"memory", memory_program(0x1FF80)},
          {"memory negative byte", memory_program(0x80FF)}};
}

TEST(JitDifferential, OffOnAndEagerAgree) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    ProgramRun off(c.program, {Mode::Off, 1, 1});
    Outcome expected = off.run();
    for (std::uint32_t id : off.native()) EXPECT_EQ(off.state_of(id), EntryState::Counting);

    ProgramRun eager(c.program, {Mode::Eager, 1000, 1});
    EXPECT_EQ(eager.run(), expected);
    for (std::uint32_t id : eager.native()) EXPECT_EQ(eager.state_of(id), EntryState::Compiled);
    EXPECT_EQ(eager.run(), expected);

    ProgramRun on(c.program, {Mode::On, 1, 1});
    EXPECT_EQ(on.run(), expected);
    on.settle();
    for (std::uint32_t id : on.native()) EXPECT_EQ(on.state_of(id), EntryState::Compiled);
    EXPECT_EQ(on.run(), expected);
  }
}

TEST(JitDifferential, ResultsOfTheCases) {
  ProgramRun sum(sum_program(100), {Mode::Eager, 1000, 1});
  EXPECT_EQ(sum.run().values, std::vector<std::uint64_t>{5050});
  ProgramRun chain(chain_program(10), {Mode::Eager, 1000, 1});
  EXPECT_EQ(chain.run().values, std::vector<std::uint64_t>{15});
  ProgramRun overflow(chain_program(0x7FFFFFFFFFFFFFF0ull), {Mode::Eager, 1000, 1});
  Outcome failed = overflow.run();
  EXPECT_FALSE(failed.values.has_value());
  EXPECT_EQ(failed.errors, std::vector<std::string>{"arithmetic overflow"});
  ProgramRun zero(division_program(0), {Mode::Eager, 1000, 1});
  EXPECT_EQ(zero.run().errors, std::vector<std::string>{"division by zero"});
}

}  // namespace
}  // namespace jit::test
