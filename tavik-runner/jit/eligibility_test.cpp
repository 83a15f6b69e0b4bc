// The native flags that the run driver writes into the function table from the call graph.
#include "jit/eligibility.h"

#include <gtest/gtest.h>

#include <map>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

class CountingLog : public mir::call_graph::StatisticsSink {
 public:
  bool enabled() const override { return true; }
  void emit(std::string_view message,
            std::span<const std::pair<std::string_view, std::uint64_t>> fields) override {
    messages.emplace_back(message);
    if (message == "interpreted waiting processes")
      for (auto [name, value] : fields) waiting[std::string(name)] = value;
  }
  std::vector<std::string> messages;
  std::map<std::string, std::uint64_t> waiting;
};

Instruction static_wait() {
  return ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(0), site(), label(0)};
}

TEST(NativeFlags, EligibleFunctionsAndNativeProcessesFollowTheCallGraph) {
  runtime::testing::TestDesign design;
  auto& module = design.module();
  using P = mir::Predefined2sTo1s;
  std::uint32_t leaf =
      define(module, 1, 1, 2,
             {ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}}, ins::Return{}});
  std::uint32_t caller = define(module, 1, 1, 2, {call(leaf, {loc(0)}, {1}), ins::Return{}});
  std::uint32_t recursive = module.functions.declare();
  {
    mir::FunctionBuilder builder = mir::FunctionBuilder::take_storage(mir::FunctionId{recursive}, 1, 1);
    builder.locals = 2;
    builder.push(call(recursive, {loc(0)}, {1}));
    builder.push(ins::Return{});
    module.functions.define(recursive, builder.finish());
  }
  std::uint32_t process = define(module, 0, 0, 1, {call(caller, {imm(3)}, {0}), static_wait()});
  std::uint32_t timed =
      define(module, 0, 0, 1,
             {ins::Wait{{mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, imm(5)}, std::nullopt},
                        mir::WaitSiteId::from_index(0),
                        site(),
                        label(0)}});
  mir::Signals composite;
  composite.composites.push_back(mir::CompositeSource{loc(0), loc(0)});
  std::uint32_t on_composite =
      define(module, 0, 0, 1,
             {ins::Wait{{std::nullopt, composite}, mir::WaitSiteId::from_index(0), site(), label(0)}});
  std::uint32_t calls_recursive = define(module, 0, 0, 1, {call(recursive, {imm(3)}, {0}), static_wait()});
  for (std::uint32_t f : {process, timed, on_composite, calls_recursive})
    module.processes.push_back({0, 0xFFFFFFFFu, f, 0, false});

  CountingLog log;
  decide_native_flags(module, log);
  auto entry = [&](std::uint32_t f) { return &module.functions.entry(f); };
  EXPECT_TRUE(entry(leaf)->native_eligible);
  EXPECT_TRUE(entry(caller)->native_eligible);
  // A recursion runs natively, its calls testing the machine stack.
  EXPECT_TRUE(entry(recursive)->native_eligible);
  EXPECT_TRUE(entry(recursive)->recursive);
  EXPECT_FALSE(entry(leaf)->recursive);
  EXPECT_TRUE(entry(process)->native_process);
  EXPECT_FALSE(entry(process)->native_eligible);
  EXPECT_TRUE(entry(timed)->native_process);
  EXPECT_TRUE(entry(on_composite)->native_process);
  EXPECT_TRUE(entry(calls_recursive)->native_process);
  EXPECT_FALSE(entry(leaf)->native_process);
  EXPECT_EQ(log.messages,
            (std::vector<std::string>{"native eligibility", "native processes", "native process reasons",
                                      "interpreted waiting processes"}));
  EXPECT_EQ(log.waiting, (std::map<std::string, std::uint64_t>{{"returns", 0}}));
}

}  // namespace
}  // namespace jit::test
