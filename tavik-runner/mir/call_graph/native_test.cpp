#include "mir/call_graph/native.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "mir/code/writer.h"

namespace mir::call_graph {
namespace {

namespace e = eligibility;

FunctionId fn(std::uint32_t index) { return FunctionId::from_index(index); }
Instruction call(std::uint32_t callee) {
  return ins::Call{ScalarSource::immediate(callee), {}, {}, std::nullopt};
}
Instruction call_local() { return ins::Call{ScalarSource::local(LocalIndex{0}), {}, {}, std::nullopt}; }
Instruction wait(std::optional<std::uint32_t> resume, bool timeout = false) {
  ins::Wait w{{}, WaitSiteId::from_index(0), SiteId::from_index(0), std::nullopt};
  if (resume) w.resume = InstructionId::from_index(*resume);
  if (timeout) w.triggers.timeout = WaitTimeout{WaitTimeout::Kind::Relative, ScalarSource::immediate(10)};
  return w;
}
Instruction file_close() { return ins::FileClose{ScalarSource::local(LocalIndex{0})}; }
Instruction stop() { return ins::EnvControl{EnvControlAction::Stop, ScalarSource::immediate(0)}; }
Instruction file_lookup() { return ins::FileIdLookup{ScalarSource::immediate(1), LocalIndex{0}}; }

// A module of functions given by their instruction lists; an empty optional is an entry without code.
class Module {
 public:
  void add(std::optional<std::vector<Instruction>> body) {
    auto index = static_cast<std::uint32_t>(table_.size());
    if (!body) {
      table_.push_back({nullptr});
      return;
    }
    codes_.push_back(CodeWriter::for_thread().write(fn(index), *body, 1));
    table_.push_back({&codes_.back(), fn(index), 1});
  }
  FunctionTable table() const { return table_; }
  EligibilityFlags flags() const {
    CallGraph graph = CallGraph::from_functions(table_);
    return eligibility_flags(graph, code_summary(table_));
  }

 private:
  std::deque<Code> codes_;
  std::vector<FunctionEntryView> table_;
};

class RecordingSink : public StatisticsSink {
 public:
  bool on = true;
  std::map<std::string, std::map<std::string, std::uint64_t>> events;
  bool enabled() const override { return on; }
  void emit(std::string_view message,
            std::span<const std::pair<std::string_view, std::uint64_t>> fields) override {
    auto& event = events[std::string(message)];
    for (auto [name, value] : fields) event[std::string(name)] = value;
  }
};

TEST(NativeEligibility, ComputingFunctionIsEligible) {
  Module m;
  m.add(std::vector<Instruction>{ins::ResetTsp{}, ins::Return{}});
  EXPECT_EQ(m.flags(), EligibilityFlags{0});
  CallGraph graph = CallGraph::from_functions(m.table());
  EXPECT_EQ(native_depth(graph, m.flags()), 1u);
}

TEST(NativeEligibility, IneligibilitySpreadsToCallers) {
  Module m;
  m.add(std::vector<Instruction>{call(1), ins::Return{}});
  m.add(std::vector<Instruction>{call(2), ins::Return{}});
  m.add(std::vector<Instruction>{wait(0)});
  EXPECT_EQ(m.flags(), (EligibilityFlags{e::INELIGIBLE_CALLEES, e::INELIGIBLE_CALLEES, e::WAITS}));
}

TEST(NativeEligibility, RecursionAndItsCallers) {
  Module m;
  m.add(std::vector<Instruction>{call(0), ins::Return{}});
  m.add(std::vector<Instruction>{call(0), ins::Return{}});
  // Two that call each other, one of them waiting: both ineligible, and so their caller.
  m.add(std::vector<Instruction>{call(3), ins::Return{}});
  m.add(std::vector<Instruction>{call(2), wait(0), ins::Return{}});
  m.add(std::vector<Instruction>{call(2), ins::Return{}});
  EligibilityFlags flags = m.flags();
  EXPECT_EQ(flags, (EligibilityFlags{e::RECURSION, 0, e::RECURSION | e::INELIGIBLE_CALLEES,
                                     e::RECURSION | e::WAITS, e::INELIGIBLE_CALLEES}));
  EXPECT_EQ(native_flags(5, flags, std::vector<ProcessClass>(5, ProcessClass::not_a_process)),
            (std::vector<NativeFlags>{{true, true, false},
                                      {false, true, false},
                                      {true, false, false},
                                      {true, false, false},
                                      {false, false, false}}));
}

TEST(NativeEligibility, SummaryBits) {
  Module m;
  m.add(std::vector<Instruction>{call_local(), call(3), ins::Return{}});
  m.add(std::vector<Instruction>{file_lookup(), ins::Return{}});
  m.add(std::vector<Instruction>{file_close(),
                                 ins::EnvControl{EnvControlAction::Stop, ScalarSource::immediate(0)}});
  m.add(std::vector<Instruction>{ins::YieldPoint{}, ins::Return{}});
  m.add(std::vector<Instruction>{ins::Return{}});
  m.add(std::nullopt);
  m.add(std::vector<Instruction>{});
  // File operations and a loop's yield points run natively.
  EXPECT_EQ(m.flags(),
            (EligibilityFlags{e::UNKNOWN_CALLEES, 0, e::ENV_CONTROLS, 0, 0, e::NO_CODE, e::NO_CODE}));
}

TEST(NativeEligibility, DepthFollowsEligibleChains) {
  Module m;
  m.add(std::vector<Instruction>{call(1), call(3), ins::Return{}});
  m.add(std::vector<Instruction>{call(2), ins::Return{}});
  m.add(std::vector<Instruction>{ins::Return{}});
  m.add(std::vector<Instruction>{ins::Return{}});
  m.add(std::vector<Instruction>{wait(0)});
  CallGraph graph = CallGraph::from_functions(m.table());
  EXPECT_EQ(native_depth(graph, m.flags()), 3u);
  EXPECT_EQ(native_depth(CallGraph(), EligibilityFlags{}), 0u);
}

TEST(NativeProcesses, Classes) {
  Module m;
  m.add(std::vector<Instruction>{ins::ResetTsp{}, wait(0)});         // native
  m.add(std::vector<Instruction>{wait(0), wait(0, true), wait(1)});  // keeping frames
  m.add(std::vector<Instruction>{wait(0), wait(0, true)});           // timeouts
  m.add(std::vector<Instruction>{wait(0), ins::Return{}});           // returns
  m.add(std::vector<Instruction>{wait(0), stop()});                  // a stop resumes after it: keeps frames
  m.add(std::vector<Instruction>{ins::Return{}});                    // ineligible: no wait
  m.add(std::vector<Instruction>{wait(std::nullopt)});               // absent resume keeps frames
  m.add(std::vector<Instruction>{ins::Return{}});                    // no process
  m.add(std::vector<Instruction>{stop()});                           // a stop without a wait keeps frames
  std::vector<FunctionId> processes = {fn(0), fn(1), fn(2), fn(3), fn(4), fn(5), fn(6), fn(8), fn(0)};
  EligibilityFlags flags = m.flags();
  std::vector<ProcessClass> classes = native_process_classes(m.table(), processes, flags);
  EXPECT_EQ(classes,
            (std::vector<ProcessClass>{
                ProcessClass::native, ProcessClass::keeping_frames, ProcessClass::timeouts_or_dynamic,
                ProcessClass::returns, ProcessClass::keeping_frames, ProcessClass::ineligible,
                ProcessClass::keeping_frames, ProcessClass::not_a_process, ProcessClass::keeping_frames}));

  std::vector<NativeFlags> stored = native_flags(8, flags, classes);
  ASSERT_EQ(stored.size(), 8u);
  EXPECT_EQ(stored[0], (NativeFlags{false, false, true}));
  EXPECT_EQ(stored[7], (NativeFlags{false, true, false}));

  RecordingSink sink;
  native_processes(classes, sink);
  EXPECT_EQ(sink.events["native processes"], (std::map<std::string, std::uint64_t>{{"native", 1},
                                                                                   {"ineligible", 1},
                                                                                   {"keeping_frames", 4},
                                                                                   {"timeouts_or_dynamic", 1},
                                                                                   {"returns", 1}}));
}

// A process whose ineligible callees all have code and never wait calls them on the interpreter, where they
// may stop: it keeps its frame, with or without a wait of its own. A callee that waits, directly or below, a
// call through a local or of a function without code keeps it off native code.
TEST(NativeProcesses, ProcessesCallingOnTheInterpreter) {
  Module m;
  m.add(std::vector<Instruction>{ins::Return{}});              // eligible
  m.add(std::vector<Instruction>{wait(0), ins::Return{}});     // waits
  m.add(std::vector<Instruction>{stop(), ins::Return{}});      // stops
  m.add(std::vector<Instruction>{call(1), wait(0)});           // waits below
  m.add(std::vector<Instruction>{call(2), call(0), wait(0)});  // stops below, one native call
  m.add(std::vector<Instruction>{call(2)});                    // only its callee stops
  m.add(std::vector<Instruction>{call(2), call(7), wait(0)});  // a callee without code
  m.add(std::nullopt);
  m.add(std::vector<Instruction>{call(2), call_local(), wait(0)});  // a call through a local
  m.add(std::vector<Instruction>{call(0), wait(0)});                // native callees only
  m.add(std::vector<Instruction>{call(3), wait(0)});                // waits two calls below
  std::vector<FunctionId> processes = {fn(3), fn(4), fn(5), fn(6), fn(8), fn(9), fn(10)};
  std::vector<ProcessClass> classes = native_process_classes(m.table(), processes, m.flags());
  EXPECT_EQ(classes, (std::vector<ProcessClass>{
                         ProcessClass::not_a_process, ProcessClass::not_a_process,
                         ProcessClass::not_a_process, ProcessClass::ineligible, ProcessClass::keeping_frames,
                         ProcessClass::keeping_frames, ProcessClass::ineligible, ProcessClass::not_a_process,
                         ProcessClass::ineligible, ProcessClass::native, ProcessClass::ineligible}));
}

// A procedure waits natively when it neither stops nor recurses nor calls through a local, and each callee
// is native or waits natively too; a process calls such a procedure natively and keeps its frame.
TEST(NativeProcesses, ProceduresThatWaitNatively) {
  Module m;
  m.add(std::vector<Instruction>{ins::Return{}});                          // eligible
  m.add(std::vector<Instruction>{wait(1, true), call(0), ins::Return{}});  // waits with a timeout
  m.add(std::vector<Instruction>{wait(1), ins::Return{}});                 // waits on its static sensitivity
  m.add(std::vector<Instruction>{call(1), call(1), ins::Return{}});        // waits one call below
  m.add(std::vector<Instruction>{wait(1, true), stop(), ins::Return{}});   // waits and stops
  m.add(std::vector<Instruction>{call(4), ins::Return{}});                 // calls one that cannot
  m.add(std::vector<Instruction>{call_local(), wait(1, true), ins::Return{}});  // a call through a local
  m.add(std::vector<Instruction>{call(1), wait(0)});
  m.add(std::vector<Instruction>{call(3), wait(0)});
  m.add(std::vector<Instruction>{call(5), wait(0)});
  m.add(std::vector<Instruction>{call(2), wait(0)});
  EligibilityFlags flags = m.flags();
  std::vector<std::uint8_t> waiting = native_waiting(m.table(), flags);
  EXPECT_EQ(waiting, (std::vector<std::uint8_t>{0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1}));
  std::vector<FunctionId> processes = {fn(7), fn(8), fn(9), fn(10)};
  std::vector<ProcessClass> classes = native_process_classes(m.table(), processes, flags, waiting);
  EXPECT_EQ(classes[7], ProcessClass::keeping_frames);
  EXPECT_EQ(classes[8], ProcessClass::keeping_frames);
  EXPECT_EQ(classes[9], ProcessClass::ineligible);
  EXPECT_EQ(classes[10], ProcessClass::keeping_frames);
  // Without the procedures that wait natively, each of the three stays on the interpreter.
  std::vector<ProcessClass> interpreted = native_process_classes(m.table(), processes, flags);
  EXPECT_EQ(interpreted[7], ProcessClass::ineligible);
  EXPECT_EQ(interpreted[8], ProcessClass::ineligible);
}

TEST(NativeStatistics, ProcessReasonsNameTheCausesBelowTheirCallees) {
  Module m;
  // Each of the first two also calls a function without code, which keeps it off native code.
  m.add(std::vector<Instruction>{call(4), call(9), wait(0)});           // a procedure that waits, below
  m.add(std::vector<Instruction>{call(5), call(6), call(9), wait(0)});  // a stop and a recursion that stops
  m.add(
      std::vector<Instruction>{call(3), wait(0), stop()});  // a stop of its own, an eligible recursion below
  m.add(std::vector<Instruction>{call(3), ins::Return{}});  // no wait; calls itself, eligible
  m.add(std::vector<Instruction>{call(7), ins::Return{}});  // calls the waiting procedure
  m.add(std::vector<Instruction>{stop(), ins::Return{}});   // a stop
  m.add(std::vector<Instruction>{call(6), stop(), ins::Return{}});  // a recursion that stops
  m.add(std::vector<Instruction>{wait(0), ins::Return{}});          // waits
  m.add(std::vector<Instruction>{ins::ResetTsp{}, wait(0)});        // native
  m.add(std::nullopt);
  std::vector<FunctionId> processes = {fn(0), fn(1), fn(2), fn(3), fn(8)};
  EligibilityFlags flags = m.flags();
  CallGraph graph = CallGraph::from_functions(m.table());
  std::vector<ProcessClass> classes = native_process_classes(m.table(), processes, flags);
  RecordingSink sink;
  native_process_reasons(graph, flags, classes, sink);
  EXPECT_EQ(sink.events["native process reasons"],
            (std::map<std::string, std::uint64_t>{{"without_waits", 1},
                                                  {"recursion", 1},
                                                  {"unknown_callees", 0},
                                                  {"env_controls", 0},
                                                  {"callee_recursion", 1},
                                                  {"callee_unknown_callees", 0},
                                                  {"callee_waits", 1},
                                                  {"callee_env_controls", 1}}));
  RecordingSink off;
  off.on = false;
  native_process_reasons(graph, flags, classes, off);
  EXPECT_TRUE(off.events.empty());
}

TEST(NativeStatistics, EligibilityEvent) {
  Module m;
  m.add(std::vector<Instruction>{call(1), ins::Return{}});
  m.add(std::vector<Instruction>{wait(0)});
  m.add(std::vector<Instruction>{ins::Return{}});
  m.add(std::nullopt);
  CallGraph graph = CallGraph::from_functions(m.table());
  RecordingSink sink;
  native_eligibility(graph, m.flags(), sink);
  auto& event = sink.events["native eligibility"];
  EXPECT_EQ(event["eligible"], 1u);
  EXPECT_EQ(event["ineligible"], 2u);
  EXPECT_EQ(event["waits"], 1u);
  EXPECT_EQ(event["ineligible_callees"], 1u);
  EXPECT_EQ(event["native_depth"], 1u);

  RecordingSink off;
  off.on = false;
  native_eligibility(graph, m.flags(), off);
  EXPECT_TRUE(off.events.empty());

  RecordingSink empty;
  native_eligibility(CallGraph(), {}, empty);
  EXPECT_EQ(empty.events["native eligibility"]["eligible"], 0u);
}

using NativeEligibilityDeathTest = ::testing::Test;

TEST_F(NativeEligibilityDeathTest, NeedsOneEntryPerFunction) {
  EXPECT_DEATH(eligibility_flags(CallGraph(), EligibilityFlags{0}), "one entry per function");
}

}  // namespace
}  // namespace mir::call_graph
