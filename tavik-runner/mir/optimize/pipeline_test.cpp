// Tests of the pipelines, the driver entry points and the debugging options.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mir/optimize/events.h"
#include "mir/optimize/optimize.h"
#include "mir/optimize/phases.h"
#include "mir/optimize/test_support.h"
#include "mir/optimize/verify.h"

namespace optimize {
namespace {

using namespace testing;

std::vector<std::string> printed;
void capture_print(std::string_view text) { printed.emplace_back(text); }
std::vector<events::Event> logged;
void capture_event(const events::Event& event) { logged.push_back(event); }

class PipelineTest : public ::testing::Test {
 protected:
  // The installed debugging settings belong to the process: each test starts without any, whatever ran
  // before it, and leaves the ones it found.
  void SetUp() override {
    printed.clear();
    logged.clear();
    pipeline::set_print_sink(capture_print);
    events::set_sink(capture_event);
    events::set_min_level(events::Level::Debug);
    found_settings = pipeline::exchange_debugging(nullptr);
  }
  void TearDown() override {
    (void)pipeline::exchange_debugging(found_settings);
    pipeline::set_print_sink(nullptr);
    events::set_sink(nullptr);
    events::set_min_level(events::Level::Info);
  }

  const pipeline::DebugSettings* found_settings = nullptr;
};

// x = 2; y = x + 3 (folds); y is the result.
OptFunction sample() {
  return block_form({copy(imm(2), 1), add(loc(1), imm(3), 0), copy(imm(9), 2), ret()}, frame(3, 0, 1));
}

TEST_F(PipelineTest, SecondCseRoundSharesWhatTheFirstMadeEqual) {
  // x1 = a + b; x2 = a + b; y1 = x1 + a; y2 = x2 + a; result = y1 + y2: y2 is y1 only once x2 is x1.
  OptFunction f = block_form({add(loc(0), loc(1), 3), add(loc(0), loc(1), 4), add(loc(3), loc(0), 5),
                              add(loc(4), loc(0), 6), add(loc(5), loc(6), 7), copy(loc(7), 2), ret()},
                             frame(8, 2, 1));
  pipeline::run(pipeline::STANDARD, f);
  std::size_t sums = 0;
  for (const Block& block : f.cfg.blocks)
    for (const Instruction& instruction : block.instructions)
      if (auto* call = instruction.get_if<ins::CallPredefined2sTo1s>())
        sums += call->implicit == Predefined2sTo1s::IntegerPlus ? 1 : 0;
  EXPECT_EQ(sums, 3u);
}

TEST_F(PipelineTest, PrintAfterNamedPasses) {
  pipeline::DebugSettings settings;
  settings.print_after = {"cse", " dce", "dce"};
  OptFunction f = sample();
  pipeline::run_with(pipeline::STANDARD, f, &settings);
  // dce runs in every round of the repeat; cse once; " dce" matches nothing.
  ASSERT_GE(printed.size(), 2u);
  EXPECT_EQ(printed[0].substr(0, printed[0].find('\n')), "after cse (NONE) in fn1:");
  EXPECT_EQ(printed[1].substr(0, printed[1].find('\n')), "after dce (INSTRS) in fn1:");
  EXPECT_NE(printed[1].find("  bb0 (entry):\n"), std::string::npos);
}

TEST_F(PipelineTest, BisectCountsOnlyOptionalPasses) {
  pipeline::DebugSettings settings;
  std::uint64_t start = pipeline::bisect_counter().load();
  settings.bisect_limit = start + 1;
  OptFunction f = sample();
  pipeline::run_with(pipeline::STANDARD, f, &settings);
  // Only the first optional pass (propagate) ran: the addition is folded but the dead copies stay.
  EXPECT_EQ(f.cfg.blocks[0].instructions,
            (std::vector<Instruction>{copy(imm(2), 1), copy(imm(5), 0), copy(imm(9), 2)}));
  std::uint64_t executions = pipeline::bisect_counter().load() - start;
  EXPECT_GT(executions, 1u);
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged[0].message, "opt-bisect: execution " + std::to_string(start + 1) +
                                   ", the last that runs, is propagate in fn1");
}

TEST_F(PipelineTest, BisectZeroRunsNoOptionalPass) {
  EXPECT_TRUE(pipeline::bisect_allows(pipeline::bisect_counter(), ~0ull, "x"));
  std::atomic<std::uint64_t> counter{0};
  EXPECT_FALSE(pipeline::bisect_allows(counter, 0, "cse in fn1"));
  EXPECT_TRUE(logged.empty());
  std::atomic<std::uint64_t> five{4};
  EXPECT_TRUE(pipeline::bisect_allows(five, 5, "cse in fn12"));
  EXPECT_FALSE(pipeline::bisect_allows(five, 5, "dce in fn12"));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].message, "opt-bisect: execution 5, the last that runs, is cse in fn12");
}

TEST_F(PipelineTest, StatisticsCountRunsAndChanges) {
  pipeline::DebugSettings settings;
  settings.statistics = true;
  const pipeline::Pass& dce = pipeline::pass(pipeline::PassId::Dce);
  std::uint64_t runs = dce.runs.load();
  std::uint64_t changed = dce.changed.load();
  OptFunction f = sample();
  pipeline::run_with(pipeline::STANDARD, f, &settings);
  EXPECT_GE(dce.runs.load(), runs + 1);
  EXPECT_EQ(dce.changed.load(), changed + 1);
}

TEST_F(PipelineTest, SwitchedOffPassSkipsItsCleanUp) {
  OptFunction f = block_form({copy(imm(0), 1), branch(3, loc(1)), copy(imm(1), 0), ret()}, frame(2, 0, 1));
  f.switches = PassSwitches{};
  pipeline::run_with(pipeline::MAIN, f, verify_each());
  EXPECT_EQ(f.cfg.blocks.size(), 3u);
}

TEST_F(PipelineTest, ConfigureSplitsPrintAfterAndWarns) {
  setenv("TAVIK_PRINT_AFTER", "cse, dce", 1);
  setenv("TAVIK_FUNCTION_0_PASSES", "sometimes", 1);
  pipeline::DebugSettings settings = pipeline::configure(std::nullopt, true);
  unsetenv("TAVIK_PRINT_AFTER");
  unsetenv("TAVIK_FUNCTION_0_PASSES");
  EXPECT_EQ(settings.print_after, (std::vector<std::string>{"cse", " dce"}));
  EXPECT_FALSE(settings.function_0_always);
  EXPECT_TRUE(settings.statistics);
  EXPECT_TRUE(settings.verify_each);
  pipeline::check_print_after(settings);
  std::vector<std::string> messages;
  for (const auto& e : logged) messages.push_back(e.message);
  EXPECT_EQ(messages, (std::vector<std::string>{"TAVIK_FUNCTION_0_PASSES is `sometimes`, not `always`",
                                                "TAVIK_PRINT_AFTER names no pass ` dce`"}));
  pipeline::DebugSettings second;
  pipeline::set_debugging(second);
  EXPECT_EQ(pipeline::installed_settings()->print_after.size(), 2u);
  EXPECT_EQ(logged.back().message, "the debugging settings of the pipelines are set already");
}

TEST_F(PipelineTest, PassStatisticsEvents) {
  pipeline::DebugSettings settings;
  settings.statistics = true;
  settings.bisect_limit = ~0ull;
  pipeline::set_debugging(settings);
  OptFunction f = sample();
  pipeline::run(pipeline::STANDARD, f);
  logged.clear();
  pass_statistics(pipeline::passes());
  ASSERT_GE(logged.size(), 2u);
  EXPECT_EQ(logged[0].message,
            "opt-bisect: " + std::to_string(pipeline::bisect_counter().load()) +
                " executions of passes with a row, of which the first 18446744073709551615 ran");
  EXPECT_EQ(logged[1].message, "pass statistics");
  EXPECT_EQ(logged[1].fields[0].first, "pass");
}

TEST(Steps, RepeatStopsWhenTheFirstChildReportsNothing) {
  // A hook step reports nothing, so a Repeat headed by it runs one round only.
  static int hooks = 0;
  static constexpr pipeline::Step HOOK[] = {
      {.kind = pipeline::Step::Kind::Hook, .hook = [](OptFunction&) { ++hooks; }}};
  static constexpr pipeline::Step REPEAT[] = {
      {.kind = pipeline::Step::Kind::Repeat, .max_rounds = 5, .children = HOOK}};
  OptFunction f = sample();
  EXPECT_EQ(pipeline::run_with(REPEAT, f, verify_each()), Changes::none());
  EXPECT_EQ(hooks, 1);
  static constexpr pipeline::Step NO_ROUNDS[] = {
      {.kind = pipeline::Step::Kind::Repeat, .max_rounds = 0, .children = HOOK}};
  EXPECT_EQ(pipeline::run_with(NO_ROUNDS, f, verify_each()), Changes::none());
  EXPECT_EQ(hooks, 1);
}

TEST(Driver, EmptyAndBadTargetsComeBackUntouched) {
  std::vector<Instruction> empty;
  OptimizedFunction a = optimize_function(empty, mir::FunctionId::from_index(2), all_on(), frame(0));
  EXPECT_TRUE(std::holds_alternative<Untouched>(a.body));
  std::vector<Instruction> past = {jump(2)};
  OptimizedFunction b = optimize_function(past, mir::FunctionId::from_index(2), all_on(), frame(0));
  ASSERT_TRUE(std::holds_alternative<Untouched>(b.body));
  EXPECT_EQ(std::get<Untouched>(b.body).instructions, (std::vector<Instruction>{jump(2)}));
  std::vector<Instruction> out;
  finish_function(std::move(b), out);
  EXPECT_EQ(out, (std::vector<Instruction>{jump(2)}));
}

TEST(Driver, FunctionZeroStaysFlatWithoutLoops) {
  std::vector<Instruction> list = {copy(imm(2), 1), add(loc(1), imm(3), 0), ret()};
  OptimizedFunction a = optimize_function(list, mir::FUNCTION_0, all_on(), frame(2, 0, 1));
  ASSERT_TRUE(std::holds_alternative<Flat>(a.body));
  std::vector<Instruction> looping = {copy(imm(2), 1), jump(0)};
  OptimizedFunction b = optimize_function(looping, mir::FUNCTION_0, all_on(), frame(2, 0, 1));
  EXPECT_TRUE(std::holds_alternative<Blocks>(b.body));
}

TEST(Driver, OrdinaryFunctionsAreOptimisedAndLaidOut) {
  std::vector<Instruction> list = {copy(imm(2), 5), add(loc(5), imm(3), 0), copy(imm(7), 6), ret()};
  OptimizedFunction a = optimize_function(list, mir::FunctionId::from_index(4), all_on(), frame(7, 0, 1));
  EXPECT_TRUE(list.empty());
  std::vector<Instruction> out;
  FinishedFunction finished = finish_function(std::move(a), out);
  EXPECT_EQ(out, (std::vector<Instruction>{copy(imm(5), 0), ret()}));
  EXPECT_EQ(finished.frame.locals, 1u);
}

TEST(Verifier, FactsOfFlatAndBlockForms) {
  ins::Wait restart;
  restart.wait_site = mir::WaitSiteId::from_index(4);
  restart.resume = to(0);
  OptFunction flat;
  flat.instructions = {ins::LoadProcessData{LocalIndex{2}, 3}, restart};
  verify::VerifyFacts facts = verify::verify(flat);
  EXPECT_EQ(facts.process_data_ranges, (std::vector<verify::Range>{{2, 3}}));
  EXPECT_EQ(facts.wait_sites, (std::vector<std::uint64_t>{4}));
  EXPECT_EQ(facts.restart_sites, (std::vector<std::uint64_t>{4}));
  OptFunction blocks = block_form(std::move(flat.instructions), frame(5));
  verify::VerifyFacts block_facts = verify::verify(blocks);
  EXPECT_EQ(block_facts.restart_sites, (std::vector<std::uint64_t>{4}));
}

TEST(Verifier, CheckRules) {
  OptFunction f = block_form({copy(imm(1), 0), ret()}, frame(3, 1, 1));
  verify::CheckState state = verify::initial_state(f);
  EXPECT_EQ(verify::check(state, 0, f), "");
  f.cfg.blocks[0].instructions.push_back(ins::BranchOn1s{});
  EXPECT_EQ(verify::check(state, 0, f).substr(0, 8), "bb0 has ");
  f.cfg.blocks[0].instructions.pop_back();
  f.cfg.blocks[0].instructions.push_back(ins::CallPredefined1sTo1s{});
  f.cfg.blocks[0].instructions.push_back(ins::EnterNative{0});
  EXPECT_EQ(verify::check(state, 0, f), "an EnterNative precedes the heads");
  EXPECT_EQ(verify::check(state, phases::HEADS, f), "");
  f.frame.locals = 1;
  EXPECT_EQ(verify::check(state, 0, f), "the 1 locals leave no room for the parameters and the results");
  f.frame.locals = 3;
  f.cfg.blocks[0].terminator = term::Jump{bb(7)};
  EXPECT_EQ(verify::check(state, 0, f), "bb0 has an edge to no block");
}

TEST(Verifier, NewRestartPointNeedsMayRestart) {
  ins::Wait wait;
  wait.wait_site = mir::WaitSiteId::from_index(2);
  OptFunction f = block_form({copy(imm(1), 0), wait, ret()}, frame(1));
  verify::CheckState state = verify::initial_state(f);
  f.cfg.blocks[0].terminator.as<term::Wait>().resume = bb(0);
  EXPECT_EQ(verify::check(state, 0, f), "a Wait of ws2 became a restart point");
}

TEST(VerifierDeath, RestartReadsAndPassFailures) {
  ins::Wait wait;
  wait.wait_site = mir::WaitSiteId::from_index(1);
  wait.resume = to(0);
  OptFunction f = block_form({add(loc(1), imm(1), 1), wait}, frame(2));
  EXPECT_EQ(verify::restart_read_error(f),
            "in fn1: a restart point reads the locals [1] before it writes them, in a frame of 2 locals");
  FrameDescription withheld = frame(2);
  withheld.memory_ranges.reset();
  OptFunction g = block_form({add(loc(1), imm(1), 1), wait}, withheld);
  EXPECT_EQ(verify::restart_read_error(g), "");
  // A parameter is written by the caller: a procedure whose loop of waits begins at its entry reads it.
  OptFunction procedure = block_form({add(loc(0), imm(1), 1), wait}, frame(2, 1));
  EXPECT_EQ(verify::restart_read_error(procedure), "");
  auto broken_range = [] {
    OptFunction h = block_form({copy(imm(1), 0), ret()}, frame(3, 1, 1));
    h.frame.memory_ranges = std::vector<MemoryRange>{{2, 4}};
    pipeline::run_with(pipeline::CFG_CLEANUP, h, verify_each());
  };
  EXPECT_DEATH(broken_range(),
               "after thread-jumps in fn1: the memory range of 4 locals from 2 lies past the 3 locals");
}

}  // namespace
}  // namespace optimize
