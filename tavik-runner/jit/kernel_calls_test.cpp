// The signal update's conversion and resolution calls give the same results and the same run errors with
// the JIT off, on (threshold 1) and eager, and run native code once their function is compiled.
#include <gtest/gtest.h>

#include <numeric>

#include "jit/jit_test_support.h"
#include "runtime/interpreter/interpreter_executor.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;
using runtime::interpreter::InterpreterExecutor;

Instruction binary(P op, ScalarSource l, ScalarSource r, std::uint32_t result) {
  return ins::CallPredefined2sTo1s{op, l, r, LocalIndex{result}};
}

// The functions that the kernel calls, all native-eligible.
struct KernelFunctions {
  std::uint32_t maximum = 0;   // resolution: the largest source, 0 for none
  std::uint32_t fifth = 0;     // resolution: the source at index 5, a bounds error for fewer
  std::uint32_t identity = 0;  // conversion of a composite actual: its words as an array result
  std::uint32_t scaled = 0;    // conversion of a scalar: 3x + 1, checked
};

KernelFunctions define_functions(runtime::module::Module& module) {
  KernelFunctions f;
  // Locals: 0 and 1 the array, 2 the result, 3 the length, 4 the index, 5 the element, 6 a condition.
  f.maximum =
      define(module, 2, 1, 7,
             {ins::ArrayAttribute{loc(1), mir::ArrayAttributeKind::Length, LocalIndex{3}},
              ins::CopyScalar{imm(0), LocalIndex{2}}, ins::CopyScalar{imm(0), LocalIndex{4}},
              ins::BranchOn2s{P::IntegerLess, true, loc(4), loc(3), LocalIndex{6}, label(9)},
              ins::IndexLookupScalar{{loc(0), loc(1)}, loc(4), mir::AccessType::U64, site(9), LocalIndex{5}},
              ins::BranchOn2s{P::IntegerGreater, true, loc(5), loc(2), LocalIndex{6}, label(7)},
              ins::CopyScalar{loc(5), LocalIndex{2}}, binary(P::IntegerPlus, loc(4), imm(1), 4),
              ins::Jump{label(3)}, ins::Return{}});
  f.fifth =
      define(module, 2, 1, 3,
             {ins::IndexLookupScalar{{loc(0), loc(1)}, imm(5), mir::AccessType::U64, site(7), LocalIndex{2}},
              ins::Return{}});
  f.identity =
      define(module, 2, 2, 4,
             {ins::CopyScalar{loc(0), LocalIndex{2}}, ins::CopyScalar{loc(1), LocalIndex{3}}, ins::Return{}});
  f.scaled = define(module, 1, 1, 2,
                    {ins::CallPredefined2sTo1sChecked{P::IntegerMul, loc(0), imm(3), site(4), LocalIndex{1}},
                     binary(P::IntegerPlus, loc(1), imm(1), 1), ins::Return{}});
  for (std::uint32_t id : {f.maximum, f.fifth, f.identity, f.scaled})
    module.functions.entry(id).native_eligible = true;
  return f;
}

// A kernel on the interpreter's executor in a design with the functions, under the JIT settings.
class KernelCalls {
 public:
  explicit KernelCalls(Settings settings) {
    functions_ = define_functions(design_.module());
    design_.module().lock();
    build_tables(design_.shared_module(), settings, &sink_);
    executor_.emplace(design_.shared_module());
    kernel_ = &design_.start(executor_->executor());
    references_ = design_.shared_module().use_count();
  }
  ~KernelCalls() { finish_compiles(design_.shared_module(), references_); }
  KernelCalls(const KernelCalls&) = delete;
  KernelCalls& operator=(const KernelCalls&) = delete;

  // One call as the signal update makes it: `arguments` as rows x 1, or as 1 x columns when `columns`.
  Outcome call(std::uint32_t function_id, const std::vector<std::uint64_t>& arguments, std::size_t results,
               bool columns = false) {
    runtime::api::ProcessContext process(*kernel_, 0);
    std::size_t errors_before = kernel_->reports.errors.size();
    std::vector<std::uint64_t> words(results, 0);
    auto count = static_cast<std::uint32_t>(arguments.size());
    runtime::FunctionCall request{function_id,         0xFFFFFFFFu,         arguments,
                                  columns ? 1 : count, columns ? count : 1, words};
    Outcome outcome;
    if (kernel_->executor.call_function(kernel_->executor.self, *kernel_, request)) outcome.values = words;
    for (std::size_t i = errors_before; i < kernel_->reports.errors.size(); ++i) {
      outcome.errors.push_back(kernel_->reports.errors[i].message);
      outcome.codes.push_back(kernel_->reports.errors[i].code);
    }
    return outcome;
  }

  // The calls of every case, in order: lengths that keep their layouts and longer ones, none, errors
  // between successful calls.
  std::vector<Outcome> all_cases() {
    std::vector<Outcome> outcomes;
    std::vector<std::uint64_t> long_sources(300);
    std::iota(long_sources.begin(), long_sources.end(), 7);
    for (int round = 0; round < 2; ++round) {
      outcomes.push_back(call(functions_.maximum, {4, 9, 2}, 1));
      outcomes.push_back(call(functions_.maximum, {}, 1));
      outcomes.push_back(call(functions_.maximum, {1, 2, 3, 40, 5, 6, 7}, 1));
      outcomes.push_back(call(functions_.maximum, long_sources, 1));
      outcomes.push_back(call(functions_.fifth, {1, 2, 3}, 1));
      outcomes.push_back(call(functions_.fifth, {1, 2, 3, 4, 5, 66}, 1));
      outcomes.push_back(call(functions_.identity, {8, 6, 4}, 3, true));
      outcomes.push_back(call(functions_.scaled, {14}, 1));
      outcomes.push_back(call(functions_.scaled, {std::uint64_t{1} << 62}, 1));
      outcomes.push_back(call(functions_.maximum, {4, 11, 2}, 1));
    }
    return outcomes;
  }

  EntryState state_of(std::uint32_t function_id) {
    return design_.module().jit->function_entries[~function_id].current();
  }
  void settle() { jit::test::settle(design_.module()); }
  const KernelFunctions& functions() const { return functions_; }

 private:
  RecordingSink sink_;
  runtime::testing::TestDesign design_;
  std::optional<InterpreterExecutor> executor_;
  runtime::Kernel* kernel_ = nullptr;
  KernelFunctions functions_;
  long references_ = 0;
};

std::vector<std::uint32_t> all_functions(const KernelFunctions& f) {
  return {f.maximum, f.fifth, f.identity, f.scaled};
}

TEST(JitKernelCalls, OffOnAndEagerAgree) {
  KernelCalls off({Mode::Off, 1, 1});
  std::vector<Outcome> expected = off.all_cases();
  for (std::uint32_t id : all_functions(off.functions())) EXPECT_EQ(off.state_of(id), EntryState::Counting);

  KernelCalls eager({Mode::Eager, 1000, 1});
  EXPECT_EQ(eager.all_cases(), expected);
  for (std::uint32_t id : all_functions(eager.functions()))
    EXPECT_EQ(eager.state_of(id), EntryState::Compiled);

  KernelCalls on({Mode::On, 1, 1});
  EXPECT_EQ(on.all_cases(), expected);
  on.settle();
  for (std::uint32_t id : all_functions(on.functions())) EXPECT_EQ(on.state_of(id), EntryState::Compiled);
  EXPECT_EQ(on.all_cases(), expected);
}

TEST(JitKernelCalls, ResultsOfTheCases) {
  KernelCalls eager({Mode::Eager, 1000, 1});
  const KernelFunctions& f = eager.functions();
  EXPECT_EQ(eager.call(f.maximum, {4, 9, 2}, 1).values, std::vector<std::uint64_t>{9});
  EXPECT_EQ(eager.call(f.maximum, {}, 1).values, std::vector<std::uint64_t>{0});
  std::vector<std::uint64_t> long_sources(300);
  std::iota(long_sources.begin(), long_sources.end(), 7);
  EXPECT_EQ(eager.call(f.maximum, long_sources, 1).values, std::vector<std::uint64_t>{306});
  EXPECT_EQ(eager.call(f.identity, {8, 6, 4}, 3, true).values, (std::vector<std::uint64_t>{8, 6, 4}));
  EXPECT_EQ(eager.call(f.scaled, {14}, 1).values, std::vector<std::uint64_t>{43});
  Outcome bounds = eager.call(f.fifth, {1, 2, 3}, 1);
  EXPECT_FALSE(bounds.values.has_value());
  ASSERT_EQ(bounds.errors.size(), 1u);
  Outcome overflow = eager.call(f.scaled, {std::uint64_t{1} << 62}, 1);
  EXPECT_FALSE(overflow.values.has_value());
  EXPECT_EQ(overflow.errors.size(), 1u);
  // A failed call leaves nothing behind: the next calls of each length still resolve.
  EXPECT_EQ(eager.call(f.maximum, {4, 11, 2}, 1).values, std::vector<std::uint64_t>{11});
  EXPECT_EQ(eager.call(f.fifth, {1, 2, 3, 4, 5, 66}, 1).values, std::vector<std::uint64_t>{66});
}

}  // namespace
}  // namespace jit::test
