// Random well-formed functions run through every pipeline: the verifier holds and results stay the same.
#include <gtest/gtest.h>

#include <random>

#include "mir/optimize/optimize.h"
#include "mir/optimize/test_support.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace optimize {
namespace {

using namespace testing;
using mir::Predefined1sTo1s;
namespace built_in = runtime::interpreter::built_in;

constexpr std::uint32_t PARAMETERS = 2;
constexpr std::uint32_t RESULTS = 2;

// A small evaluator of the scalar instructions over a flat list.
std::optional<std::vector<std::uint64_t>> evaluate(const std::vector<Instruction>& code, std::uint32_t locals,
                                                   const std::vector<std::uint64_t>& arguments) {
  std::vector<std::uint64_t> frame(std::max(locals, PARAMETERS + RESULTS), 0);
  for (std::size_t i = 0; i < arguments.size(); ++i) frame[i] = arguments[i];
  auto value = [&](const ScalarSource& s) {
    return s.is_local() ? frame.at(s.local_index().value) : s.immediate_word();
  };
  std::size_t pc = 0;
  for (int steps = 0; steps < 200000; ++steps) {
    if (pc >= code.size()) return std::nullopt;
    const Instruction& instruction = code[pc++];
    auto jump_to = [&](mir::InstructionId target) { pc = target.index(); };
    if (auto* c = instruction.get_if<ins::CopyScalar>()) {
      frame.at(c->target.value) = value(c->source);
    } else if (auto* u = instruction.get_if<ins::CallPredefined1sTo1s>()) {
      frame.at(u->result.value) = built_in::unary(u->implicit, value(u->arg));
    } else if (auto* call = instruction.get_if<ins::CallPredefined2sTo1s>()) {
      auto v = built_in::binary(call->implicit, value(call->lhs), value(call->rhs));
      if (!v) return std::nullopt;
      frame.at(call->result.value) = *v;
    } else if (auto* on2 = instruction.get_if<ins::BranchOn2s>()) {
      auto v = built_in::binary(on2->implicit, value(on2->lhs), value(on2->rhs));
      if (!v) return std::nullopt;
      frame.at(on2->result.value) = *v;
      if ((*v != 0) != on2->negated) jump_to(on2->target);
    } else if (auto* on1 = instruction.get_if<ins::BranchOn1s>()) {
      std::uint64_t v = built_in::unary(on1->implicit, value(on1->arg));
      frame.at(on1->result.value) = v;
      if ((v != 0) != on1->negated) jump_to(on1->target);
    } else if (auto* br = instruction.get_if<ins::Branch>()) {
      if ((value(br->condition) != 0) != br->negated) jump_to(br->target);
    } else if (auto* j = instruction.get_if<ins::Jump>()) {
      jump_to(j->target);
    } else if (instruction.is<ins::Return>()) {
      return std::vector<std::uint64_t>(frame.begin() + PARAMETERS, frame.begin() + PARAMETERS + RESULTS);
    } else if (instruction.is<ins::EnterNative>()) {
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Structured random code: assignments, if/else, bounded loops and early returns.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  std::vector<Instruction> function(std::uint32_t& locals) {
    temps_ = 4 + pick(6);
    next_local_ = PARAMETERS + RESULTS + temps_;
    code_.clear();
    for (std::uint32_t t = 0; t < temps_; ++t) code_.push_back(copy(imm(pick(5)), PARAMETERS + RESULTS + t));
    for (std::uint32_t r = 0; r < RESULTS; ++r) code_.push_back(copy(imm(0), PARAMETERS + r));
    statements(3);
    for (std::uint32_t r = 0; r < RESULTS; ++r) code_.push_back(copy(readable(), PARAMETERS + r));
    code_.push_back(ret());
    locals = next_local_;
    return std::move(code_);
  }

 private:
  std::uint32_t pick(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng_); }
  std::uint32_t temp() { return PARAMETERS + RESULTS + pick(temps_); }
  ScalarSource readable() {
    std::uint32_t k = pick(10);
    if (k < 2) return imm(pick(7));
    if (k < 4) return loc(pick(PARAMETERS));
    return loc(temp());
  }
  std::uint32_t here() const { return static_cast<std::uint32_t>(code_.size()); }

  void assignment() {
    static constexpr Predefined2sTo1s BINARY[] = {
        Predefined2sTo1s::IntegerMinimum,  Predefined2sTo1s::IntegerMaximum,
        Predefined2sTo1s::IntegerEquality, Predefined2sTo1s::IntegerLess,
        Predefined2sTo1s::BitXor,          Predefined2sTo1s::IntegerInequality};
    static constexpr Predefined1sTo1s UNARY[] = {
        Predefined1sTo1s::BooleanNot, Predefined1sTo1s::IntegerNegation, Predefined1sTo1s::IntegerAbsolute};
    // Fresh locals give single definitions; reused temps give several.
    std::uint32_t target = pick(2) == 0 ? temp() : fresh();
    switch (pick(3)) {
      case 0:
        code_.push_back(copy(readable(), target));
        break;
      case 1:
        code_.push_back(binary(BINARY[pick(6)], readable(), readable(), target));
        break;
      default:
        code_.push_back(ins::CallPredefined1sTo1s{UNARY[pick(3)], readable(), LocalIndex{target}});
        break;
    }
    if (target >= PARAMETERS + RESULTS + temps_ && pick(2) == 0) code_.push_back(copy(loc(target), temp()));
  }
  std::uint32_t fresh() { return next_local_++; }

  void statements(int depth) {
    std::uint32_t count = 1 + pick(5);
    for (std::uint32_t i = 0; i < count; ++i) statement(depth);
  }

  void statement(int depth) {
    std::uint32_t k = depth > 0 ? pick(10) : 0;
    if (k < 5) {
      assignment();
    } else if (k < 7) {
      // if (cond) then else
      std::uint32_t condition = fresh();
      code_.push_back(binary(Predefined2sTo1s::IntegerLess, readable(), readable(), condition));
      std::size_t branch_at = here();
      code_.push_back(branch(0, loc(condition), pick(2) == 0));
      statements(depth - 1);
      std::size_t jump_at = here();
      code_.push_back(jump(0));
      code_[branch_at].as<ins::Branch>().target = to(here());
      statements(depth - 1);
      code_[jump_at].as<ins::Jump>().target = to(here());
    } else if (k < 9) {
      // for counter in 0 .. n - 1
      std::uint32_t counter = fresh();
      std::uint32_t test = fresh();
      code_.push_back(copy(imm(0), counter));
      std::uint32_t header = here();
      code_.push_back(binary(Predefined2sTo1s::IntegerLess, loc(counter), imm(1 + pick(3)), test));
      std::size_t exit_at = here();
      code_.push_back(branch(0, loc(test), true));
      statements(depth - 1);
      code_.push_back(add(loc(counter), imm(1), counter));
      code_.push_back(jump(header));
      code_[exit_at].as<ins::Branch>().target = to(here());
    } else {
      // if (cond) return early
      std::uint32_t condition = fresh();
      code_.push_back(binary(Predefined2sTo1s::IntegerEquality, readable(), readable(), condition));
      std::size_t branch_at = here();
      code_.push_back(branch(0, loc(condition), true));
      code_.push_back(copy(readable(), PARAMETERS));
      code_.push_back(ret());
      code_[branch_at].as<ins::Branch>().target = to(here());
    }
  }

  std::mt19937 rng_;
  std::vector<Instruction> code_;
  std::uint32_t temps_ = 0;
  std::uint32_t next_local_ = 0;
};

struct Optimized {
  std::vector<Instruction> code;
  std::uint32_t locals;
};

Optimized run_pipelines(std::vector<Instruction> code, std::uint32_t locals, mir::FunctionId function,
                        PassSwitches switches, bool heads, bool specialize, bool withheld) {
  FrameDescription f = frame(locals, PARAMETERS, RESULTS);
  f.insert_heads = heads;
  if (withheld) f.memory_ranges.reset();
  OptimizedFunction optimized = optimize_function(code, function, switches, f);
  if (specialize) {
    Binding binding;
    binding.constants[7] = 1;
    run_steps_on_body(pipeline::SPECIALIZE, optimized, &binding);
  }
  std::vector<Instruction> out;
  FinishedFunction finished = finish_function(std::move(optimized), out);
  return {std::move(out), finished.frame.locals};
}

class PropertyTest : public ::testing::Test {
 protected:
  // Every pass is checked here; the settings found are put back for the tests that follow.
  void SetUp() override {
    found_settings = pipeline::exchange_debugging(nullptr);
    pipeline::set_debugging(*verify_each());
  }
  void TearDown() override { (void)pipeline::exchange_debugging(found_settings); }

  const pipeline::DebugSettings* found_settings = nullptr;
};

TEST_F(PropertyTest, EveryPipelineKeepsTheResults) {
  std::mt19937 arguments_rng(99);
  std::size_t evaluated = 0;
  std::size_t instructions_before = 0;
  std::size_t instructions_after = 0;
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    Generator generator(seed);
    std::uint32_t locals = 0;
    std::vector<Instruction> code = generator.function(locals);
    std::vector<std::vector<std::uint64_t>> inputs;
    for (int k = 0; k < 4; ++k) inputs.push_back({arguments_rng() % 7, arguments_rng() % 7});
    std::vector<std::optional<std::vector<std::uint64_t>>> expected;
    for (const auto& input : inputs) expected.push_back(evaluate(code, locals, input));
    for (const auto& e : expected) evaluated += e.has_value() ? 1 : 0;
    instructions_before += code.size();
    PassSwitches switches = all_on();
    for (std::size_t s = 0; s < 5; ++s) switches[s] = (seed >> s) & 1 ? 0 : 1;
    struct Variant {
      mir::FunctionId function;
      PassSwitches switches;
      bool heads;
      bool specialize;
      bool withheld;
    };
    std::vector<Variant> variants = {{mir::FunctionId::from_index(1), all_on(), false, false, false},
                                     {mir::FunctionId::from_index(1), switches, seed % 2 == 0, false, false},
                                     {mir::FunctionId::from_index(1), all_on(), true, true, false},
                                     {mir::FunctionId::from_index(1), all_on(), false, false, true},
                                     {mir::FUNCTION_0, all_on(), false, false, false}};
    for (const Variant& v : variants) {
      Optimized result =
          run_pipelines(code, locals, v.function, v.switches, v.heads, v.specialize, v.withheld);
      EXPECT_LE(result.locals, locals) << "seed " << seed;
      if (v.function != mir::FUNCTION_0 && !v.heads && !v.withheld) instructions_after += result.code.size();
      for (std::size_t k = 0; k < inputs.size(); ++k)
        EXPECT_EQ(evaluate(result.code, result.locals, inputs[k]), expected[k]) << "seed " << seed;
    }
  }
  // Every generated function terminates, and the optimiser does shrink them.
  EXPECT_EQ(evaluated, 300u * 4);
  EXPECT_LT(instructions_after, instructions_before * 2);
}

}  // namespace
}  // namespace optimize
