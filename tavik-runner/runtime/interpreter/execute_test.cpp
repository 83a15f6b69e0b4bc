#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <utility>

#include "memory/segmented_address.h"
#include "mir/enums.h"
#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/scalar_built_ins.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;

std::uint32_t op2(mir::Predefined2sTo1s op) { return static_cast<std::uint32_t>(op); }

// Locals: 0 n (parameter), 1 result, 2 i, 3 condition. Sums 1 .. n.
void define_sum(module::Module& module, std::uint32_t id) {
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(0), 1});
  a.emit(Opcode::CopyScalar, {a.constant(1), 2});
  std::uint32_t loop = a.at();
  std::uint32_t branch =
      a.emit(Opcode::BranchOn2s, {byte_word(op2(mir::Predefined2sTo1s::IntegerGreater)), 2, 0, 3, 0});
  a.emit(Opcode::CallPredefined2sTo1sChecked,
         {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 1, 2, 7, 1});
  a.emit(Opcode::CallPredefined2sTo1s,
         {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 2, a.constant(1), 2});
  a.emit(Opcode::Jump, {loop});
  a.patch(branch + 5, a.at());
  a.emit(Opcode::Return, {});
  a.define(module, id, 1, 1, 4);
}

struct Outcome {
  std::optional<std::uint64_t> value;
  api::EndReason end;
};

// Function 0 calls `callee` with `argument` and returns its result.
Outcome run_through_function_0(module::Module& module, std::uint32_t callee, std::uint64_t argument) {
  Assembler zero;
  zero.emit(Opcode::Call,
            {zero.constant(~callee), 1u | 1u << 16, mir::ABSENT_WORD, 0, zero.constant(argument), 0});
  zero.emit(Opcode::Return, {});
  zero.define(module, 0xFFFFFFFFu, 0, 1, 1);
  api::Function0Record record;
  auto result = run_function_0(module, record, 0xFFFFFFFFu);
  module.functions.reset_function_0();
  Outcome outcome{std::nullopt, record.end};
  if (result) {
    outcome.value = result->words[0];
    release_stacks(std::move(*result));
  }
  return outcome;
}

TEST(Interpreter, LoopsCallsAndReturnsInBothContexts) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t sum = module.functions.declare();
  define_sum(module, sum);
  Outcome outcome = run_through_function_0(module, sum, 100);
  ASSERT_TRUE(outcome.value.has_value()) << outcome.end.message;
  EXPECT_EQ(*outcome.value, 5050u);

  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, sum);
  const std::uint64_t argument = 10;
  auto result = run_scalar_function(context, 0xFFFFFFFFu, {&argument, 1}, nullptr);
  EXPECT_EQ(result, 55u);

  // A function that the kernel runs may not wait.
  std::uint32_t waits = module.functions.declare();
  Assembler w;
  w.emit(Opcode::Wait, {1, w.constant(0), 0, 1, 4, mir::ABSENT_WORD});
  w.emit(Opcode::Return, {});
  w.define(module, waits, 0, 0, 1);
  InterpreterContext waiting = make_context(module, waits);
  EXPECT_FALSE(run_function(waiting, 0xFFFFFFFFu, {}).has_value());
  ASSERT_EQ(kernel.reports.errors.size(), 1u);
  EXPECT_EQ(kernel.reports.errors[0].message, "wait statement not allowed in this context");
}

// Locals: 0 n (parameter), 1 result, 2 n - 1 and its sum, 3 condition. Sums n .. 1 by recursion, a frame a
// level.
void define_recursive_sum(module::Module& module, std::uint32_t id) {
  Assembler a;
  std::uint32_t branch = a.emit(
      Opcode::BranchOn2s, {byte_word(op2(mir::Predefined2sTo1s::IntegerEquality)), 0, a.constant(0), 3, 0});
  a.emit(Opcode::CallPredefined2sTo1s,
         {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 0, a.constant(1), 2});
  a.emit(Opcode::Call, {a.constant(~id), 1u | 1u << 16, mir::ABSENT_WORD, 0, 2, 2});
  a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 0, 2, 1});
  a.emit(Opcode::Return, {});
  a.patch(branch + 5, a.at());
  a.emit(Opcode::CopyScalar, {a.constant(0), 1});
  a.emit(Opcode::Return, {});
  a.define(module, id, 1, 1, 4);
}

// Recursion returns through every frame, also when the stack grows under the frames of its callers.
TEST(Interpreter, DeepRecursionReturnsThroughEveryFrame) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t sum = module.functions.declare();
  define_recursive_sum(module, sum);
  for (std::uint64_t n : {0u, 1u, 15u, 16u, 17u, 2000u}) {
    Outcome outcome = run_through_function_0(module, sum, n);
    ASSERT_TRUE(outcome.value.has_value()) << outcome.end.message;
    EXPECT_EQ(*outcome.value, n * (n + 1) / 2) << n;
  }
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  for (std::uint64_t n : {3u, 16u, 17u, 3000u}) {
    InterpreterContext context = make_context(module, sum);
    EXPECT_EQ(run_scalar_function(context, 0xFFFFFFFFu, {&n, 1}, nullptr), n * (n + 1) / 2) << n;
  }
}

// A call of two results writes each into the caller's local that the call names, in the call's order, and
// the caller goes on after the call with its own frame.
TEST(Interpreter, ResultsOfACallGoToTheirLocals) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  // Locals: 0 a, 1 b (parameters), 2 a + b, 3 a - b (results).
  std::uint32_t pair = module.functions.declare();
  Assembler p;
  p.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 0, 1, 2});
  p.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 0, 1, 3});
  p.emit(Opcode::Return, {});
  p.define(module, pair, 2, 2, 4);
  // Locals: 0 n (parameter), 1 result, 2 n - 3, 3 n + 3; returns (n + 3) - (n - 3) + n.
  std::uint32_t caller = module.functions.declare();
  Assembler c;
  c.emit(Opcode::Call, {c.constant(~pair), 2u | 2u << 16, mir::ABSENT_WORD, 0, 0, c.constant(3), 3, 2});
  c.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 3, 2, 1});
  c.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 1, 0, 1});
  c.emit(Opcode::Return, {});
  c.define(module, caller, 1, 1, 4);
  Outcome outcome = run_through_function_0(module, caller, 10);
  ASSERT_TRUE(outcome.value.has_value()) << outcome.end.message;
  EXPECT_EQ(*outcome.value, 16u);
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, caller);
  const std::uint64_t argument = 20;
  EXPECT_EQ(run_scalar_function(context, 0xFFFFFFFFu, {&argument, 1}, nullptr), 26u);
}

// Function `id` returns `value`.
void define_constant(module::Module& module, std::uint32_t id, std::uint64_t value) {
  Assembler c;
  c.emit(Opcode::CopyScalar, {c.constant(value), 0});
  c.emit(Opcode::Return, {});
  c.define(module, id, 0, 1, 1);
}

// A call site finds its callee again when the callee is defined anew, while the caller keeps its code, and
// when its callee operand names another function.
TEST(Interpreter, CallSitesFollowTheirCallee) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t first = module.functions.declare();
  std::uint32_t second = module.functions.declare();
  std::uint32_t caller = module.functions.declare();
  define_constant(module, first, 5);
  define_constant(module, second, 7);
  // Locals: 0 the callee (parameter), 1 result.
  Assembler a;
  a.emit(Opcode::Call, {0, 0u | 1u << 16, mir::ABSENT_WORD, 0, 1});
  a.emit(Opcode::Return, {});
  a.define(module, caller, 1, 1, 2);
  auto call = [&](std::uint32_t callee) {
    Outcome outcome = run_through_function_0(module, caller, ~callee);
    EXPECT_TRUE(outcome.value.has_value()) << outcome.end.message;
    return outcome.value.value_or(0);
  };
  EXPECT_EQ(call(first), 5u);
  EXPECT_EQ(call(second), 7u);
  EXPECT_EQ(call(first), 5u);
  define_constant(module, first, 6);
  EXPECT_EQ(call(first), 6u);
  // A callee that has no code any more fails at the call.
  std::uint32_t undefined = module.functions.declare();
  Outcome outcome = run_through_function_0(module, caller, ~undefined);
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_EQ(outcome.end.message, "subprogram called before its body is elaborated");
  EXPECT_EQ(call(second), 7u);
}

// The overflow happens in a callee; the run ends with the error at the instruction's site.
TEST(Interpreter, ScalarSignalsInProcessContext) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  std::uint32_t signal = design.signal(3);
  std::uint32_t driver = design.direct_driver(signal);
  std::uint32_t reader = module.functions.declare();
  Assembler a;
  a.emit(Opcode::SignalPropertyScalar, {a.constant(~signal), 0, 1});
  a.emit(Opcode::DriverReadScalar, {a.constant(~driver), 2, 0});
  std::uint32_t branch = a.emit(Opcode::BranchOnSignalProperty, {a.constant(~signal), byte_word(4), 3, 0});
  a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 1, 2, 0});
  a.patch(branch + 4, a.at());
  a.emit(Opcode::Return, {});
  a.define(module, reader, 0, 1, 4);
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, reader);
  EXPECT_EQ(run_scalar_function(context, 0xFFFFFFFFu, {}, nullptr), 6u);
}

TEST(Interpreter, ScalarWaveformChecks) {
  struct Case {
    std::vector<std::int64_t> delays;
    std::int64_t reject;  // -2 transport, -3 inertial
    const char* error;    // empty when the waveform is scheduled
  };
  const Case cases[] = {
      {{2}, -3, ""},
      {{2, 5}, -2, ""},
      {{-1}, -3, "negative delay in a waveform element"},
      {{2}, 3, "reject time is greater than the first delay"},
      {{2}, -1, "negative reject time"},
      {{2, 2}, -3, "waveform delays are not strictly increasing"},
      {{2, -4}, -3, "negative delay in a waveform element"},
  };
  for (const Case& c : cases) {
    runtime::testing::TestDesign design;
    module::Module& module = design.module();
    std::uint32_t driver = design.direct_driver(design.signal(0));
    std::uint32_t assign = module.functions.declare();
    Assembler a;
    std::uint32_t mechanism = c.reject == -2   ? mir::TRANSPORT_WORD
                              : c.reject == -3 ? mir::ABSENT_WORD
                                               : a.constant(static_cast<std::uint64_t>(c.reject));
    std::vector<std::uint32_t> fields = {a.constant(~driver), static_cast<std::uint32_t>(c.delays.size()),
                                         mechanism, 5};
    for (std::int64_t delay : c.delays) {
      fields.push_back(a.constant(1));
      fields.push_back(a.constant(static_cast<std::uint64_t>(delay)));
    }
    std::uint32_t start = a.emit(Opcode::ScheduleTransactionsScalar, {});
    a.patch(start, static_cast<std::uint32_t>(fields.size() + 1) << 16 |
                       mir::opcode_number(Opcode::ScheduleTransactionsScalar));
    for (std::uint32_t field : fields) a.emit_word(field);
    a.emit(Opcode::Return, {});
    a.define(module, assign, 0, 0, 1);
    Kernel& kernel = design.start();
    api::ProcessContext process(kernel, 0);
    InterpreterContext context = make_context(module, assign);
    bool returned = run_function(context, 0xFFFFFFFFu, {}).has_value();
    EXPECT_EQ(returned, std::string_view(c.error).empty()) << c.error;
    if (!returned) {
      ASSERT_EQ(kernel.reports.errors.size(), 1u);
      EXPECT_EQ(kernel.reports.errors[0].message, c.error);
      EXPECT_EQ(kernel.reports.errors[0].code, 5u);
    }
  }
}

TEST(Interpreter, CheckedOverflowFailsAtItsSite) {
  auto owner = module::Module::create({}).value();
  std::uint32_t add = owner->functions.declare();
  Assembler a;
  a.emit(Opcode::CallPredefined2sTo1sChecked,
         {byte_word(op2(mir::Predefined2sTo1s::IntegerPlus)), 0, a.constant(1), 7, 1});
  a.emit(Opcode::Return, {});
  a.define(*owner, add, 1, 1, 2);
  Outcome outcome = run_through_function_0(*owner, add, 9223372036854775807ull);
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_EQ(outcome.end.kind, 2);
  EXPECT_EQ(outcome.end.message, "arithmetic overflow");
  EXPECT_EQ(outcome.end.location, 7u);
  EXPECT_EQ(run_through_function_0(*owner, add, 41).value, 42u);
}

// The integer and physical operations of prepared code give binary_checked's value or its error, at the
// site.
TEST(Interpreter, CheckedIntegerOperationsAgreeWithTheCheckedBuiltIns) {
  using mir::Predefined2sTo1s;
  const std::int64_t top = INT64_MAX;
  const std::int64_t bottom = INT64_MIN;
  const std::pair<std::int64_t, std::int64_t> operands[] = {{7, -3},      {-7, 3},     {-8, 2}, {top, 1},
                                                            {bottom, -1}, {bottom, 1}, {5, 0},  {0, -1}};
  const Predefined2sTo1s operations[] = {
      Predefined2sTo1s::IntegerPlus,         Predefined2sTo1s::IntegerMinus,
      Predefined2sTo1s::IntegerMul,          Predefined2sTo1s::IntegerDiv,
      Predefined2sTo1s::IntegerMod,          Predefined2sTo1s::IntegerRem,
      Predefined2sTo1s::IntegerExp,          Predefined2sTo1s::PhysicalPlus,
      Predefined2sTo1s::PhysicalMinus,       Predefined2sTo1s::PhysicalIntegerMul,
      Predefined2sTo1s::IntegerPhysicalMul,  Predefined2sTo1s::PhysicalIntegerDiv,
      Predefined2sTo1s::PhysicalPhysicalDiv, Predefined2sTo1s::PhysicalMod,
      Predefined2sTo1s::PhysicalRem};
  for (auto [l, r] : operands) {
    for (Predefined2sTo1s operation : operations) {
      auto owner = module::Module::create({}).value();
      std::uint32_t function = owner->functions.declare();
      Assembler a;
      a.emit(Opcode::CallPredefined2sTo1sChecked,
             {byte_word(op2(operation)), a.constant(static_cast<std::uint64_t>(l)),
              a.constant(static_cast<std::uint64_t>(r)), 7, 1});
      a.emit(Opcode::Return, {});
      a.define(*owner, function, 1, 1, 2);
      Outcome outcome = run_through_function_0(*owner, function, 0);
      built_in::CheckedResult expected =
          built_in::binary_checked(operation, static_cast<std::uint64_t>(l), static_cast<std::uint64_t>(r));
      if (expected.error.empty()) {
        EXPECT_EQ(outcome.value, expected.value) << static_cast<int>(operation) << " of " << l << ", " << r;
      } else {
        EXPECT_FALSE(outcome.value.has_value()) << static_cast<int>(operation) << " of " << l << ", " << r;
        EXPECT_EQ(outcome.end.message, expected.error);
        EXPECT_EQ(outcome.end.location, 7u);
      }
    }
  }
}

// Each instruction alone in a function: whether the function context refuses it, and with which error.
TEST(Interpreter, FunctionContextRefusals) {
  struct Case {
    Opcode opcode;
    std::initializer_list<std::uint32_t> fields;
    const char* message;
  };
  const Case cases[] = {
      {Opcode::SignalPropertyScalar, {0, 0, 0}, "signal read during elaboration"},
      {Opcode::DriverReadScalar, {0, 0, 9}, "signal read during elaboration"},
      {Opcode::DriverDrivingScalar, {0, 0, 9}, "signal read during elaboration"},
      {Opcode::ScheduleTransactionsScalar, {0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleForceReleaseScalar, {0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleTransactionsScalarScoped, {0, 0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::SignalProperty, {0, 0, 0, 0, 0, 0}, "signal read during elaboration"},
      {Opcode::SignalPropertyReduction, {0, 0, 0, 0}, "signal read during elaboration"},
      {Opcode::BranchOnSignalProperty, {0, 0, 0, 0}, "signal read during elaboration"},
      {Opcode::DriverRead, {0, 0, 0, 0, 9}, "signal read during elaboration"},
      {Opcode::ScheduleTransactions, {0, 0, 0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleForce, {0, 0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleRelease, {0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::StoreProcessData, {0, 1}, "process data accessed during elaboration"},
      {Opcode::ProcessData, {0}, "process data accessed during elaboration"},
      {Opcode::LoadProcessData, {0, 1}, "process data accessed during elaboration"},
      {Opcode::Wait, {0, 0, 0, 1, 9, mir::ABSENT_WORD}, "wait statement not allowed in this context"},
      {Opcode::ExecutionError, {9, 3}, "value does not belong to subtype"},
      {Opcode::ExecutionError, {9, 0}, "function ended without a return statement"},
  };
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    module::Module& module = *owner;
    Assembler a;
    a.emit(c.opcode, c.fields);
    a.emit(Opcode::Return, {});
    a.define(module, 0xFFFFFFFFu, 0, 0, 2);
    api::Function0Record record;
    auto result = run_function_0(module, record, 0xFFFFFFFFu);
    EXPECT_FALSE(result.has_value()) << mir::opcode_name(c.opcode);
    EXPECT_EQ(record.end.message, c.message) << mir::opcode_name(c.opcode);
    bool located = c.opcode == Opcode::Wait || c.opcode == Opcode::ExecutionError ||
                   c.opcode == Opcode::DriverReadScalar || c.opcode == Opcode::DriverDrivingScalar ||
                   c.opcode == Opcode::DriverRead;
    EXPECT_EQ(record.end.location, located ? 9u : 0u) << mir::opcode_name(c.opcode);
    module.functions.reset_function_0();
  }
}

TEST(Interpreter, NoOpsAndBranches) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::YieldPoint, {});
  a.emit(Opcode::EnterNative, {0});
  a.emit(Opcode::ResetTsp, {});
  a.emit(Opcode::CopyScalar, {a.constant(0), 1});
  std::uint32_t branch = a.emit(Opcode::Branch, {0, 1, byte_word(1)});  // taken: zero condition, negated
  a.emit(Opcode::CopyScalar, {a.constant(111), 0});
  a.patch(branch + 1, a.at());
  a.emit(Opcode::CallPredefined1sTo1s,
         {byte_word(static_cast<std::uint32_t>(mir::Predefined1sTo1s::IntegerNegation)), a.constant(5), 1});
  a.emit(Opcode::CheckFact, {a.constant(3), a.constant(3), 0});
  a.emit(Opcode::CopyScalar, {1, 0});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 1, 2);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  ASSERT_TRUE(result.has_value()) << record.end.message;
  EXPECT_EQ(result->words[0], static_cast<std::uint64_t>(-5));
  release_stacks(std::move(*result));
}

// The floating operations and the branches on floating relations give evaluate_binary's words: NaNs pass as
// it passes them, the left first, and no relation holds for a NaN.
TEST(Interpreter, FloatingOperationsAndBranchesAgreeWithTheBuiltIns) {
  using mir::Predefined2sTo1s;
  auto word = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const std::uint64_t nan_a = 0x7FF0000000000001ull;
  const std::uint64_t nan_b = 0xFFF8000000000002ull;
  const std::pair<std::uint64_t, std::uint64_t> operands[] = {
      {word(1.5), word(-0.25)},   {word(2.0), word(2.0)}, {word(-0.0), word(0.0)},
      {word(1e308), word(1e308)}, {word(1.0), word(0.0)}, {nan_a, word(1.0)},
      {word(1.0), nan_b},         {nan_a, nan_b},         {word(-1.0 / 0.0), word(3.0)}};
  const Predefined2sTo1s operations[] = {Predefined2sTo1s::FloatingPlus, Predefined2sTo1s::FloatingMinus,
                                         Predefined2sTo1s::FloatingMul, Predefined2sTo1s::FloatingDiv};
  const Predefined2sTo1s relations[] = {Predefined2sTo1s::FloatingLess, Predefined2sTo1s::FloatingLessEqual,
                                        Predefined2sTo1s::FloatingGreater,
                                        Predefined2sTo1s::FloatingGreaterEqual};
  auto run = [](Assembler& a) {
    auto owner = module::Module::create({}).value();
    a.define(*owner, 0xFFFFFFFFu, 0, 1, 2);
    api::Function0Record record;
    auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
    EXPECT_TRUE(result.has_value()) << record.end.message;
    std::uint64_t value = result ? result->words[0] : 0;
    if (result) release_stacks(std::move(*result));
    return value;
  };
  for (auto [l, r] : operands) {
    for (Predefined2sTo1s operation : operations) {
      Assembler a;
      a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(operation)), a.constant(l), a.constant(r), 0});
      a.emit(Opcode::Return, {});
      EXPECT_EQ(run(a), built_in::evaluate_binary(operation, l, r))
          << static_cast<int>(operation) << " of " << std::hex << l << ", " << r;
    }
    for (Predefined2sTo1s relation : relations) {
      for (std::uint32_t negated : {0u, 1u}) {
        Assembler a;
        std::uint32_t branch = a.emit(
            Opcode::BranchOn2s, {byte_word(op2(relation), negated), a.constant(l), a.constant(r), 1, 0});
        a.emit(Opcode::CopyScalar, {a.constant(0), 0});
        a.emit(Opcode::Return, {});
        a.patch(branch + 5, a.at());
        a.emit(Opcode::CopyScalar, {a.constant(1), 0});
        a.emit(Opcode::Return, {});
        bool holds = built_in::evaluate_binary(relation, l, r) != 0;
        EXPECT_EQ(run(a), holds != (negated != 0) ? 1u : 0u)
            << static_cast<int>(relation) << " negated " << negated << " of " << std::hex << l << ", " << r;
      }
    }
  }
}

// A CheckSubtype of a constant scalar subtype on the read-only heap passes the values the plain check passes
// and fails at its site on the others: the bounds, just outside them, NaN, a null range and a descending one;
// with the assignment of the value after it as well.
TEST(Interpreter, RangeChecksOfConstantSubtypesAgreeWithThePlainCheck) {
  auto word = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const std::uint64_t nan = 0x7FF8000000000000ull;
  struct Case {
    mir::layouts::LayoutHeader subtype;
    std::uint64_t value;
    bool passes;
  };
  const Case cases[] = {
      {mir::layouts::FpLayout{-1.0, 2.5, true}, word(2.5), true},
      {mir::layouts::FpLayout{-1.0, 2.5, true}, word(-1.0), true},
      {mir::layouts::FpLayout{-1.0, 2.5, true}, word(2.5000000000000004), false},
      {mir::layouts::FpLayout{-1.0, 2.5, true}, nan, false},
      {mir::layouts::FpLayout{2.5, -1.0, false}, word(0.0), true},
      {mir::layouts::FpLayout{2.5, -1.0, true}, word(0.0), false},
      {mir::layouts::FpLayout{-1.7976931348623157e308, 1.7976931348623157e308, true}, word(1.0 / 0.0), false},
      {mir::layouts::DiscreteLayout{-3, 9, true, mir::AccessType::I32}, static_cast<std::uint64_t>(-3), true},
      {mir::layouts::DiscreteLayout{-3, 9, true, mir::AccessType::I32}, 10, false},
      {mir::layouts::DiscreteLayout{9, -3, false, mir::AccessType::I32}, 0, true},
      {mir::layouts::DiscreteLayout{9, -3, true, mir::AccessType::I32}, 0, false},
  };
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    auto place = owner->read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
    mir::layouts::write_layout(owner->read_only_heap.base() + place.offset, c.subtype);
    const std::uint64_t subtype = memory::make_address(memory::Segment::ReadOnlyHeap, place.offset);
    // Alone, then with the copy of the checked value after it, which runs with the check.
    for (bool assigns : {false, true}) {
      Assembler a;
      std::uint32_t value = a.constant(c.value);
      a.emit(Opcode::CheckSubtype, {value, a.constant(subtype), 7});
      a.emit(Opcode::CopyScalar, {assigns ? value : a.constant(1), 0});
      a.emit(Opcode::Return, {});
      a.define(*owner, 0xFFFFFFFFu, 0, 1, 1);
      InterpreterContext context = make_context(*owner, 0xFFFFFFFFu);
      EXPECT_EQ(scalar_in_subtype(context, c.value, subtype), c.passes) << std::hex << c.value;
      api::Function0Record record;
      auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
      owner->functions.reset_function_0();
      ASSERT_EQ(result.has_value(), c.passes) << std::hex << c.value << " assigned " << assigns;
      if (result) {
        EXPECT_EQ(result->words[0], assigns ? c.value : 1u) << std::hex << c.value;
        release_stacks(std::move(*result));
      } else {
        EXPECT_EQ(record.end.message, SUBTYPE_ERROR);
        EXPECT_EQ(record.end.location, 7u);
      }
    }
  }
}

// Stores a word through OffsetPointer into the read-write heap and loads it back as signed bytes; loads a
// frame slot through LoadFramePointer.
TEST(Interpreter, LoadsAndStores) {
  auto owner = module::Module::create({}).value();
  auto place = owner->read_write_heap.allocate(16, 3).value();
  std::uint64_t base = memory::make_address(memory::Segment::ReadWriteHeap, place.offset);
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(0xFFFFFFFFFFFFFF80ull), 1});
  a.emit(Opcode::OffsetPointer, {a.constant(base), a.constant(8), 2});
  a.emit(Opcode::Store, {1, 2, static_cast<std::uint32_t>(mir::AccessType::U64)});
  a.emit(Opcode::Load, {2, static_cast<std::uint32_t>(mir::AccessType::I8), 3});
  a.emit(Opcode::LoadFramePointer, {2});
  a.emit(Opcode::OffsetPointer, {2, a.constant(24), 2});
  a.emit(Opcode::Load, {2, static_cast<std::uint32_t>(mir::AccessType::U16), 0});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 1, 4);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  ASSERT_TRUE(result.has_value()) << record.end.message;
  EXPECT_EQ(result->words[0], 0xFF80u);
  release_stacks(std::move(*result));
}

// A set global constant array read by index right after its lookup, which the prepared code runs as one
// handler: ascending and descending 32-bit bounds, every element, the indexes just past them, and the element
// read as a signed 32-bit value.
TEST(Interpreter, ElementsOfSetConstantArraysAgreeWithTheirLayouts) {
  auto owner = module::Module::create({}).value();
  module::Module& module = *owner;
  auto value = module.read_only_heap.allocate(32, 3).value();
  const std::int64_t elements[4] = {-7, 11, 1LL << 40, -(1LL << 33)};
  std::memcpy(value.pointer, elements, sizeof elements);
  struct Case {
    const char* name;
    mir::layouts::ArrayLayout layout;
    mir::AccessType access;
    std::int64_t first;
  };
  const Case cases[] = {
      {"ascending", {2, 5, 8, 1, 0}, mir::AccessType::U64, 2},
      {"descending", {5, 2, 8, 0, 0}, mir::AccessType::U64, 5},
      {"int32 ends", {2147483646, 2147483647, 8, 1, 0}, mir::AccessType::U64, 2147483646},
      {"low words, signed", {-4, -1, 8, 1, 0}, mir::AccessType::I32, -4},
  };
  std::uint32_t id = 0x7FFFFFFFu;
  for (const Case& c : cases) {
    auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
    mir::layouts::write_layout(module.read_only_heap.base() + layout.offset, c.layout);
    module::grow_to(module.global_scope.constants, module::scoped_index(id)) =
        module::ConstantEntry{1, value.offset, layout.offset};
    const std::int64_t count = std::int64_t{c.layout.left} > c.layout.right
                                   ? std::int64_t{c.layout.left} - c.layout.right + 1
                                   : std::int64_t{c.layout.right} - c.layout.left + 1;
    const std::int64_t step = c.layout.ascending() ? 1 : -1;
    for (std::int64_t k = -1; k <= count; ++k) {
      const std::int64_t index = c.first + k * step;
      Assembler a;
      a.emit(Opcode::CopyScalar, {a.constant(static_cast<std::uint64_t>(index)), 3});
      a.emit(Opcode::ConstantLookup, {a.constant(id), 1, 2});
      a.emit(Opcode::IndexLookupScalar, {1, 2, 3, static_cast<std::uint32_t>(c.access), 0, 0});
      a.emit(Opcode::Return, {});
      a.define(module, 0xFFFFFFFFu, 0, 1, 4);
      api::Function0Record record;
      auto result = run_function_0(module, record, 0xFFFFFFFFu);
      module.functions.reset_function_0();
      if (k < 0 || k == count) {
        EXPECT_FALSE(result.has_value()) << c.name << " " << index;
        EXPECT_EQ(record.end.message, "index does not belong to the index range") << c.name << " " << index;
        continue;
      }
      ASSERT_TRUE(result.has_value()) << c.name << " " << index << ": " << record.end.message;
      std::uint64_t expected = static_cast<std::uint64_t>(elements[k]);
      if (c.access == mir::AccessType::I32)
        expected = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(elements[k])});
      EXPECT_EQ(result->words[0], expected) << c.name << " " << index;
      release_stacks(std::move(*result));
    }
    --id;
  }
}

// Elaboration-order checks of constant and variable lookups in the global scope tables (entry 0).
TEST(Interpreter, LookupsDuringElaboration) {
  auto owner = module::Module::create({}).value();
  module::Module& module = *owner;
  const std::uint32_t entry0 = 0x7FFFFFFFu;
  auto run = [&](Opcode opcode, bool shared, std::string* error) -> std::optional<std::uint64_t> {
    Assembler a;
    a.emit(opcode, {a.constant(entry0), 0, 1});
    a.emit(Opcode::Return, {});
    a.define(module, 0xFFFFFFFFu, 0, 1, 2);
    api::Function0Record record;
    record.shared_variables = shared;
    auto result = run_function_0(module, record, 0xFFFFFFFFu);
    module.functions.reset_function_0();
    *error = record.end.message;
    if (!result) return std::nullopt;
    std::uint64_t word = result->words[0];
    release_stacks(std::move(*result));
    return word;
  };
  std::string error;
  EXPECT_FALSE(run(Opcode::ConstantLookupScalar, false, &error).has_value());
  EXPECT_EQ(error, "object accessed before its declaration is elaborated");
  EXPECT_FALSE(run(Opcode::ConstantLookup, false, &error).has_value());
  EXPECT_EQ(error, "object accessed before its declaration is elaborated");

  auto value = module.read_only_heap.allocate(8, 3).value();
  std::int32_t minus_five = -5;
  std::memcpy(value.pointer, &minus_five, 4);
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(module.read_only_heap.base() + layout.offset,
                             mir::layouts::DiscreteLayout{-10, 10, true, mir::AccessType::I32});
  module::grow_to(module.global_scope.constants, 0) = module::ConstantEntry{1, value.offset, layout.offset};
  EXPECT_EQ(run(Opcode::ConstantLookupScalar, false, &error), static_cast<std::uint64_t>(-5)) << error;
  EXPECT_EQ(run(Opcode::ConstantLookup, false, &error),
            memory::make_address(memory::Segment::ReadOnlyHeap, value.offset))
      << error;

  EXPECT_FALSE(run(Opcode::VariableLookup, false, &error).has_value());
  EXPECT_EQ(error, "shared variable accessed before its declaration is elaborated");
  module::grow_to(module.global_scope.variables, 0) = module::VariableEntry{1, value.offset, layout.offset};
  EXPECT_FALSE(run(Opcode::VariableLookup, false, &error).has_value());
  EXPECT_EQ(error, "shared variable accessed during elaboration");
  EXPECT_EQ(run(Opcode::VariableLookup, true, &error),
            memory::make_address(memory::Segment::ReadOnlyHeap, value.offset));
  module.global_scope.variables[0] = module::VariableEntry{0, 1234, 0};
  EXPECT_EQ(run(Opcode::VariableLookup, false, &error), 1234u);
}

TEST(Interpreter, ReportsReachTheKernel) {
  runtime::testing::TestDesign design;
  module::Module& module = design.module();
  // Longer than a string's inline bytes, so a handler that kept it past its jump would leak it.
  const std::string_view message = "hello from a report longer than inline text";
  const auto n = static_cast<std::int32_t>(message.size());
  auto text = module.read_write_heap.allocate(message.size(), 0).value();
  std::memcpy(text.pointer, message.data(), message.size());
  auto layout = module.read_write_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::ArrayLayout array{1, n, 1, static_cast<std::uint64_t>(n) * 2 + 1,
                                  module.builtin_layout(module::BuiltinLayout::Character)};
  mir::layouts::write_layout(module.read_write_heap.base() + layout.offset, array);
  std::uint32_t reporter = module.functions.declare();
  Assembler a;
  a.emit(Opcode::Report,
         {byte_word(1), a.constant(memory::make_address(memory::Segment::ReadWriteHeap, text.offset)),
          a.constant(memory::make_address(memory::Segment::ReadWriteHeap, layout.offset)), a.constant(1), 0});
  a.emit(Opcode::Return, {});
  a.define(module, reporter, 0, 0, 1);
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, reporter);
  EXPECT_TRUE(run_function(context, 0xFFFFFFFFu, {}).has_value());
  ASSERT_EQ(kernel.reports.records.size(), 1u);
  EXPECT_EQ(kernel.reports.records[0].report.message, message);
  EXPECT_EQ(kernel.reports.records[0].report.severity, 1);
  EXPECT_TRUE(kernel.reports.records[0].report.is_report_statement);
}

TEST(Interpreter, TempStackReservations) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::ReserveTsp, {a.constant(0), 0, 3, 1});
  a.emit(Opcode::ReserveTsp, {a.constant(12), 1, 3, 1});
  a.emit(Opcode::ResetTsp, {});
  a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 3, 0});
  a.emit(Opcode::CallPredefined2sTo1s, {byte_word(op2(mir::Predefined2sTo1s::IntegerMinus)), 0, 1, 0});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 1, 2);
  api::Function0Record record;
  auto result = run_function_0(*owner, record, 0xFFFFFFFFu);
  ASSERT_TRUE(result.has_value()) << record.end.message;
  EXPECT_EQ(result->words[0], 16u);  // the durable 12 bytes, rounded to 16, survive ResetTsp
  release_stacks(std::move(*result));
  owner->functions.reset_function_0();

  Assembler b;
  b.emit(Opcode::ReserveTsp, {b.constant(std::uint64_t{1} << 32), 0, 3, 0});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  api::Function0Record failed;
  EXPECT_FALSE(run_function_0(*owner, failed, 0xFFFFFFFFu).has_value());
  EXPECT_EQ(failed.end.message, "object does not fit into the free temp stack space");
  EXPECT_EQ(failed.end.location, 3u);
}

TEST(Interpreter, StopAndFailedCheckFact) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::EnvControl, {byte_word(1), a.constant(3)});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  api::Function0Record record;
  EXPECT_FALSE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value());
  EXPECT_EQ(record.end.kind, 1);
  EXPECT_TRUE(record.end.finish);
  EXPECT_EQ(record.end.status, 3u);
  owner->functions.reset_function_0();

  Assembler b;
  b.emit(Opcode::CheckFact, {b.constant(3), b.constant(4), 1});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  api::Function0Record second;
  EXPECT_FALSE(run_function_0(*owner, second, 0xFFFFFFFFu).has_value());
  EXPECT_EQ(second.end.kind, 2);
}

TEST(InterpreterDeath, MalformedCode) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(0), 5});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  api::Function0Record record;
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), "local 5 is outside the frame");
  owner->functions.reset_function_0();
  Assembler b;
  b.emit(Opcode::YieldPoint, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), "Invalid instruction at fn0/@1");
}

}  // namespace
}  // namespace runtime::interpreter
