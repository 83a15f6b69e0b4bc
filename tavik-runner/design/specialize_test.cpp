#include "design/specialize.h"

#include <gtest/gtest.h>

#include <set>

#include "design/test_support.h"
#include "mir/optimize/test_support.h"

namespace design {
namespace {

using namespace optimize::testing;
using testing::TestDesign;
namespace ins = mir::ins;

// A process function that reads the instance constant with scoped id ~2 and drives a signal unless it is 1.
std::uint32_t define_process_function(runtime::module::Module& module) {
  std::uint32_t id = module.functions.declare();
  mir::FunctionBuilder b = mir::FunctionBuilder::take_storage(mir::FunctionId{id}, 0, 0);
  b.locals = 3;
  b.simulation_only = true;
  b.push(ins::ConstantLookupScalar{imm(~2u), mir::LocalIndex{1}});
  b.push(branch(3, loc(1)));
  b.push(ins::ScheduleTransactionsScalar{imm(1), {{imm(0), imm(0)}}, mir::DelayMechanism::inertial(), {}});
  b.push(ret());
  module.functions.define(id, b.finish_retaining());
  return id;
}

// Process instances of the function, each in an instance whose constant ~2 holds the given value.
void add_instances(runtime::module::Module& module, std::uint32_t function,
                   const std::vector<std::uint8_t>& values) {
  for (std::uint8_t value : values) {
    std::uint32_t instance = module.add_instance(runtime::module::ScopeTables::with_counts({.constants = 3}));
    std::uint64_t at = module.read_only_heap.push_value(value).value();
    module.instance_scopes[index_of(instance)].constants.writable(2) = {
        1, at, module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic)};
    module.processes.push_back({0, instance, function, 0, false});
  }
}

TEST(Specialize, InstancesThatAgreeShareOneVariant) {
  TestDesign test;
  auto& module = *test.design.module;
  std::uint32_t function = define_process_function(module);
  std::vector<std::uint8_t> values;
  for (int k = 0; k < 16; ++k) values.push_back(k % 2 == 0 ? 1 : 0);
  add_instances(module, function, values);
  Counters counters;
  std::vector<ProcessVariant> variants = specialize::specialize(test.design, {}, &counters);
  ASSERT_EQ(variants.size(), 2u);
  EXPECT_EQ(variants[0].constants, (std::map<std::uint32_t, std::uint64_t>{{2, 1}}));
  EXPECT_EQ(variants[1].constants, (std::map<std::uint32_t, std::uint64_t>{{2, 0}}));
  EXPECT_EQ(variants[0].instances.size(), 8u);
  EXPECT_EQ(variants[0].function, function);
  for (ProcessId process : variants[0].instances)
    EXPECT_EQ(module.processes[index_of(process)].function, variants[0].specialised);
  EXPECT_TRUE(module.functions.entry(variants[1].specialised).is_defined());
  EXPECT_EQ(counters, (Counters{{"functions", 1},
                                {"defined", 2},
                                {"variants", 2},
                                {"instances", 16},
                                {"constants", 2},
                                {"signals", 0}}));
}

// A value that only feeds data is bound where every instance sees it, and left unbound where it would
// split the instances into copies of their own.
TEST(Specialize, AValueThatOnlyFeedsDataIsBoundOnlyWhereTheInstancesAgree) {
  for (std::vector<std::uint8_t> values :
       {std::vector<std::uint8_t>{5, 5, 5}, std::vector<std::uint8_t>{5, 6, 5}}) {
    TestDesign test;
    auto& module = *test.design.module;
    std::uint32_t function = module.functions.declare();
    mir::FunctionBuilder b = mir::FunctionBuilder::take_storage(mir::FunctionId{function}, 0, 0);
    b.locals = 3;
    b.simulation_only = true;
    b.push(ins::ConstantLookupScalar{imm(~2u), mir::LocalIndex{1}});
    b.push(ins::ScheduleTransactionsScalar{imm(1), {{loc(1), imm(0)}}, mir::DelayMechanism::inertial(), {}});
    b.push(ret());
    module.functions.define(function, b.finish_retaining());
    add_instances(module, function, values);
    std::size_t functions_before = module.functions.size();
    std::vector<ProcessVariant> variants = specialize::specialize(test.design, {}, nullptr);
    bool agree = values[1] == values[0];
    ASSERT_EQ(variants.size(), agree ? 1u : 0u);
    EXPECT_EQ(module.functions.size(), functions_before + (agree ? 1 : 0));
    for (const runtime::module::ProcessRecord& process : module.processes)
      EXPECT_EQ(process.function, agree ? variants[0].specialised : function);
    if (agree) {
      EXPECT_EQ(variants[0].constants, (std::map<std::uint32_t, std::uint64_t>{{2, 5}}));
    }
  }
}

TEST(Specialize, ValueSetsWhoseVariantsComeOutAlikeShareOneFunction) {
  // Every value but 0 skips the schedule: 1 and 2 fold to the same code, 0 keeps the schedule.
  TestDesign test;
  auto& module = *test.design.module;
  std::uint32_t function = define_process_function(module);
  add_instances(module, function, {0, 1, 2, 2});
  std::size_t functions_before = module.functions.size();
  Counters counters;
  std::vector<ProcessVariant> variants = specialize::specialize(test.design, {}, &counters);
  ASSERT_EQ(variants.size(), 3u);
  EXPECT_EQ(module.functions.size(), functions_before + 2);
  EXPECT_NE(module.processes[0].function, module.processes[1].function);
  EXPECT_EQ(module.processes[1].function, module.processes[2].function);
  EXPECT_EQ(module.processes[2].function, module.processes[3].function);
  EXPECT_EQ(variants[1].specialised, variants[2].specialised);
  EXPECT_EQ(variants[2].constants, (std::map<std::uint32_t, std::uint64_t>{{2, 2}}));
  EXPECT_EQ(variants[2].instances.size(), 2u);
  EXPECT_EQ(counters, (Counters{{"functions", 1},
                                {"defined", 2},
                                {"variants", 3},
                                {"instances", 4},
                                {"constants", 3},
                                {"signals", 0}}));
}

TEST(Specialize, AFunctionWithFewValueSetsGetsAVariantForEach) {
  for (std::vector<std::uint8_t> values : {std::vector<std::uint8_t>{1}, std::vector<std::uint8_t>(7, 1),
                                           std::vector<std::uint8_t>{1, 2, 2, 3, 4}}) {
    TestDesign test;
    auto& module = *test.design.module;
    std::uint32_t function = define_process_function(module);
    add_instances(module, function, values);
    std::vector<ProcessVariant> variants = specialize::specialize(test.design, {}, nullptr);
    std::set<std::uint8_t> sets(values.begin(), values.end());
    ASSERT_EQ(variants.size(), sets.size());
    for (std::size_t p = 0; p < values.size(); ++p) {
      const ProcessVariant& variant = variants[std::distance(sets.begin(), sets.find(values[p]))];
      EXPECT_EQ(variant.constants, (std::map<std::uint32_t, std::uint64_t>{{2, values[p]}}));
      EXPECT_EQ(module.processes[p].function, variant.specialised);
    }
  }
}

TEST(Specialize, TooFewAgreeingInstancesAmongManyValueSetsMakeNoVariant) {
  for (std::vector<std::uint8_t> values : {std::vector<std::uint8_t>{1, 2, 3, 4, 5},
                                           std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5}}) {
    TestDesign test;
    std::uint32_t function = define_process_function(*test.design.module);
    add_instances(*test.design.module, function, values);
    EXPECT_TRUE(specialize::specialize(test.design, {}, nullptr).empty());
    EXPECT_EQ(test.design.module->processes.front().function, function);
  }
  // Eight that agree get their variant; the four others keep the function.
  TestDesign test;
  auto& module = *test.design.module;
  std::uint32_t function = define_process_function(module);
  add_instances(module, function, {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5});
  std::vector<ProcessVariant> variants = specialize::specialize(test.design, {}, nullptr);
  ASSERT_EQ(variants.size(), 1u);
  EXPECT_EQ(variants[0].instances.size(), 8u);
  for (std::size_t p = 8; p < module.processes.size(); ++p) EXPECT_EQ(module.processes[p].function, function);
}

TEST(Specialize, TheConstantSlotsOfUndrivenSignals) {
  TestDesign test;
  test.signal(5);
  test.driver(test.signal(6));
  auto results = pipeline::run(design_passes(), test.design, {});
  ASSERT_TRUE(results);
  ASSERT_TRUE(results->constant_slots);
  EXPECT_EQ(*results->constant_slots, (std::vector<std::optional<std::uint64_t>>{5, std::nullopt}));
  EXPECT_TRUE(results->variants.empty());
}

}  // namespace
}  // namespace design
