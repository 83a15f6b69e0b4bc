#include "runtime/module/call_graph_inputs.h"

#include <gtest/gtest.h>

#include "mir/opcode.h"

namespace runtime::module {
namespace {

std::uint32_t head(mir::Opcode opcode, std::uint32_t length) {
  return length << 16 | static_cast<std::uint32_t>(opcode);
}

mir::FunctionDefinition code(std::uint32_t self, std::vector<std::uint32_t> words,
                             std::vector<std::uint64_t> pool = {}) {
  words.push_back(0x0000FFFFu);
  mir::FunctionDefinition definition;
  definition.code = mir::Code::from_parts(pool, words);
  definition.function = mir::FunctionId{self};
  definition.locals = 4;
  return definition;
}

TEST(CallGraphInputs, PropertiesAndCallees) {
  auto module = Module::create({}).value();
  FunctionTable& table = module->functions;
  for (int i = 0; i < 4; ++i) (void)table.declare();  // fn1 to fn4
  std::uint32_t call = head(mir::Opcode::Call, 5);
  // fn1: a wait and a file write; fn2: nothing listed; fn3 calls fn4, fn2, fn4 and through a local.
  table.define(id_of(1), code(id_of(1), {head(mir::Opcode::Wait, 7), 0, 0, 0, 0, 0, 0,
                                         head(mir::Opcode::FileWrite, 5), 0, 0, 0, 0}));
  table.define(id_of(2), code(id_of(2), {head(mir::Opcode::Return, 1)}));
  table.define(id_of(3), code(id_of(3),
                              {call,
                               mir::POOL_BIT | 0,
                               0,
                               mir::ABSENT_WORD,
                               0,
                               call,
                               mir::POOL_BIT | 1,
                               0,
                               mir::ABSENT_WORD,
                               0,
                               call,
                               mir::POOL_BIT | 0,
                               0,
                               mir::ABSENT_WORD,
                               0,
                               call,
                               2,
                               0,
                               mir::ABSENT_WORD,
                               0},
                              {4, 2}));
  std::vector<std::uint8_t> properties = function_properties(*module);
  EXPECT_EQ(properties, (std::vector<std::uint8_t>{0x01, 0x90, 0x00, 0x00, 0x01}));
  std::vector<CalleeList> lists = callee_lists(*module);
  EXPECT_EQ(lists[3].callees, (std::vector<std::uint32_t>{id_of(2), id_of(4)}));
  EXPECT_TRUE(lists[3].unknown_callee);
  EXPECT_FALSE(lists[1].unknown_callee);
}

TEST(CallGraphInputs, FullGuardTablesAreDropped) {
  std::vector<GuardTableCandidate> candidates = {
      {1, {0x3F, 0, 0, 0}, 2}, {2, {0x1F, 0, 0, 0}, 2}, {3, {}, 0}};
  drop_full_guard_tables(candidates);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0].key, 2u);
}

TEST(CallGraphInputs, ListSlicesAndScopedSignals) {
  ListTable<int> table;
  std::vector<int> a = {1, 2};
  std::vector<int> b = {3};
  table.push_list(a);
  table.push_list(b);
  auto lists = list_slices(table, 0, 2);
  EXPECT_EQ(lists[1][0], 3);
  auto module = Module::create({}).value();
  module->add_instance(ScopeTables::with_counts({.signals = 1}));
  std::uint32_t scoped[] = {0xFFFFFFFFu, 0xFFFFFFFEu};
  EXPECT_EQ(scoped_signal_ids(*module, 0xFFFFFFFFu, scoped), (std::vector<std::uint32_t>{0, 0}));
}

}  // namespace
}  // namespace runtime::module
