#include "runtime/module/module.h"

#include <gtest/gtest.h>

#include "mir/instruction.h"
#include "mir/opcode.h"
#include "runtime/module/constants.h"
#include "runtime/module/ids.h"

namespace runtime::module {
namespace {

using mir::layouts::ArrayLayout;
using mir::layouts::DiscreteLayout;
using mir::layouts::RecordLayoutHeader;

std::unique_ptr<Module> new_module(std::vector<SourceFileEntry> files = {}) {
  return Module::create(std::move(files)).value();
}

mir::layouts::LayoutHeader node_at(const Module& module, std::uint64_t address) {
  return mir::layouts::read_layout(memory::resolve(module.bases(), address));
}

TEST(Module, NewModuleHoldsFunction0AndTheBuiltinLayouts) {
  auto module = new_module();
  EXPECT_EQ(module->functions.size(), 1u);
  EXPECT_FALSE(module->functions.entry(0xFFFFFFFFu).is_defined());
  EXPECT_EQ(module->functions.entry(0xFFFFFFFFu).id, 0xFFFFFFFFu);
  EXPECT_TRUE(module->instance_scopes.empty());
  struct Case {
    BuiltinLayout which;
    std::uint64_t offset;
    DiscreteLayout node;
  };
  std::vector<Case> cases = {
      {BuiltinLayout::Character, 0, {0, 255, true, mir::AccessType::U8}},
      {BuiltinLayout::Id, 40, {0, 4294967294, true, mir::AccessType::U32}},
      {BuiltinLayout::FullRange, 80, {INT64_MIN, INT64_MAX, true, mir::AccessType::U64}},
      {BuiltinLayout::Positive, 120, {1, 2147483647, true, mir::AccessType::U32}},
      {BuiltinLayout::StdUlogic, 160, {0, 8, true, mir::AccessType::U8}},
      {BuiltinLayout::Bit, 200, {0, 1, true, mir::AccessType::U8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(module->builtin_layout(c.which), c.offset);
    EXPECT_EQ(std::get<DiscreteLayout>(
                  node_at(*module, memory::make_address(memory::Segment::ReadOnlyHeap, c.offset))),
              c.node);
  }
}

TEST(Module, ScopedIdsSelectInstanceOrGlobalTables) {
  auto module = new_module();
  module->add_instance(ScopeTables::with_counts({.signals = 1}));
  std::uint32_t second = module->add_instance(ScopeTables::with_counts({.constants = 2}));
  EXPECT_EQ(second, 0xFFFFFFFEu);
  EXPECT_EQ(&module->scope(second, 0xFFFFFFFFu), &module->instance_scopes[1]);
  EXPECT_EQ(&module->scope(second, 0x7FFFFFFFu), &module->global_scope);
  EXPECT_EQ(scoped_index(0x7FFFFFFEu), 1u);
  EXPECT_EQ(scoped_index(0xFFFFFFFFu), 0u);
}

TEST(Module, WritingPastTheEndGrowsWithPendingEntries) {
  ScopeTables tables;
  grow_to(tables.constants, 5) = ConstantEntry{1, 8, 16};
  ASSERT_EQ(tables.constants.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tables.constants[i].set, 0u);
  EXPECT_EQ(tables.constants[5].set, 1u);
  EXPECT_EQ(grow_to(tables.variables, 0).tag, 2u);
}

TEST(Module, LockFreezesAndShrinksTheHeaps) {
  auto module = new_module();
  ASSERT_TRUE(module->read_only_heap.allocate(3 << 20, 3));
  EXPECT_EQ(module->read_only_heap.capacity(), 4u << 20);
  EXPECT_FALSE(module->runtime_scopes);
  module->lock();
  EXPECT_TRUE(module->locked());
  EXPECT_TRUE(module->runtime_scopes);
  EXPECT_EQ(module->read_only_heap.capacity(), 4u << 20);
  EXPECT_DEATH((void)module->read_only_heap.allocate(8, 3), "assertion failed: !self.is_locked");
}

TEST(Module, LockRefusesADefinedFunction0) {
  auto module = new_module();
  mir::FunctionDefinition definition;
  definition.code = mir::Code::from_parts({}, std::vector<std::uint32_t>{1u << 16 | 65, 0x0000FFFFu});
  definition.function = mir::FUNCTION_0;
  module->functions.define_function_0(std::move(definition));
  EXPECT_DEATH(module->lock(), "function 0 is defined when the module is locked");
}

TEST(Module, PositionsPrintWithTheirFileOnly) {
  auto module = new_module({{std::string("top.vhd"), 0}, {std::nullopt, 0}});
  EXPECT_EQ(module->position_text({1, 0, 12, 5}), "top.vhd:12:5");
  EXPECT_EQ(module->position_text({1, 1, 12, 5}), "");
  EXPECT_EQ(module->position_text({1, 2, 12, 5}), "");
  EXPECT_EQ(module->position_text({0, 0, 12, 5}), "");
  EXPECT_EQ(module->location_text({1, 0, 12, 5}), "top.vhd:12:5:");
  EXPECT_EQ(module->location_text({1, 2, 12, 5}), "");
}

TEST(Module, LocationsShareTheirUnitText) {
  auto module = new_module();
  ScopeDescription scope{0, "ieee", std::make_shared<const std::string>("package body numeric_std")};
  std::uint32_t first = module->push_location(scope, {1, 0, 3, 4});
  std::uint32_t second = module->push_location(scope, {1, 0, 3, 4});
  EXPECT_EQ(first, 0xFFFFFFFFu);
  EXPECT_EQ(second, 0xFFFFFFFEu);
  EXPECT_EQ(module->locations[0].unit_text.get(), module->locations[1].unit_text.get());
  scope.library_tag = 2;
  module->push_location(scope, {});
  EXPECT_EQ(module->locations[2].library_name, "");
}

TEST(ModuleLayouts, RecordPlacesFieldsByAlignment) {
  auto module = new_module();
  std::uint64_t before = module->read_only_heap.length();
  std::vector<SizedLayout> fields = {
      {0x0200000000000000, 1, 0}, {0x0200000000000050, 8, 3}, {0x0200000000000000, 2, 1}};
  SizedLayout record = record_layout(*module, fields).value();
  EXPECT_EQ(record.size, 24u);
  EXPECT_EQ(record.align_log2, 3);
  EXPECT_EQ(module->read_only_heap.length() - before, 88u);
  const std::byte* node = memory::resolve(module->bases(), record.layout);
  EXPECT_EQ(std::get<RecordLayoutHeader>(mir::layouts::read_layout(node)), (RecordLayoutHeader{3, 24}));
  EXPECT_EQ(mir::layouts::read_field(node, 0).offset, 0u);
  EXPECT_EQ(mir::layouts::read_field(node, 1).offset, 8u);
  EXPECT_EQ(mir::layouts::read_field(node, 2).offset, 16u);
  SizedLayout empty = record_layout(*module, {}).value();
  EXPECT_EQ(empty.size, 0u);
  EXPECT_EQ(empty.align_log2, 0);
}

TEST(ModuleLayouts, ArrayIndexRanges) {
  auto module = new_module();
  SizedLayout element{0x0200000000000028, 4, 2};
  struct Case {
    std::int64_t left, right;
    bool ascending;
    std::int64_t stride;
    std::uint64_t size_direction;
  };
  std::vector<Case> cases = {
      {1, 10, true, 4, 81}, {10, 1, false, -4, 80}, {5, 4, true, 4, 1}, {4, 5, false, -4, 0}};
  for (const Case& c : cases) {
    SizedLayout array = evaluation::array_index_range(*module, c.left, c.right, c.ascending, element).value();
    auto node = std::get<ArrayLayout>(node_at(*module, array.layout));
    EXPECT_EQ(node.stride, c.stride);
    EXPECT_EQ(node.size_direction, c.size_direction);
    EXPECT_EQ(node.inner_layout, element.layout);
    EXPECT_EQ(array.size, c.size_direction >> 1);
  }
  EXPECT_EQ(evaluation::array_index_range(*module, 2147483648, 5, true, element).error().message,
            "array index range outside the range -2**31 to 2**31-1: 2147483648 to 5");
  EXPECT_FALSE(evaluation::array_index_range(*module, INT32_MIN, INT32_MAX, true, element));
}

TEST(ModuleConstants, StringsIdsAndWords) {
  auto module = new_module();
  std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
  PlacedData text = push_string(*module, abc).value();
  auto layout = std::get<ArrayLayout>(
      node_at(*module, memory::make_address(memory::Segment::ReadOnlyHeap, text.layout)));
  EXPECT_EQ(layout.right, 3);
  EXPECT_EQ(layout.size_direction, 7u);
  EXPECT_EQ(layout.inner_layout, memory::make_address(memory::Segment::ReadOnlyHeap, 0));
  EXPECT_EQ(std::memcmp(module->read_only_heap.base() + text.data, "abc", 3), 0);
  PlacedData empty = push_string(*module, {}).value();
  EXPECT_EQ(empty.data, 0u);

  auto fresh = new_module();
  PlacedData first = push_u32_constant(*fresh, 7).value();
  PlacedData second = push_u32_constant(*fresh, 9).value();
  EXPECT_EQ(second.data, first.data + 4);
  EXPECT_EQ(first.layout, 40u);

  std::vector<std::uint32_t> ids = {0, 5};
  PlacedData placed =
      id_layout(*module, ids, memory::make_address(memory::Segment::ReadOnlyHeap, 40)).value();
  std::uint32_t words[2];
  std::memcpy(words, module->read_only_heap.base() + placed.data, 8);
  EXPECT_EQ(words[0], 0xFFFFFFFFu);
  EXPECT_EQ(words[1], 0xFFFFFFFAu);
}

// Encoded code of one call: callee pool entry, counts, scope, argument locals, result locals.
mir::FunctionDefinition caller_of(std::uint32_t self, std::uint64_t callee_word, std::uint32_t arguments,
                                  std::vector<std::uint32_t> result_locals, std::uint32_t locals) {
  std::vector<std::uint32_t> words;
  auto results = static_cast<std::uint32_t>(result_locals.size());
  std::uint32_t length = mir::ins::Call::FIRST_ARGUMENT_WORD + arguments + results;
  words.push_back(length << 16 | static_cast<std::uint32_t>(mir::Opcode::Call));
  words.push_back(mir::POOL_BIT | 0);
  words.push_back(arguments | results << 16);
  words.push_back(mir::ABSENT_WORD);  // no scope
  words.push_back(0);                 // no site
  for (std::uint32_t i = 0; i < arguments; ++i) words.push_back(i);
  for (std::uint32_t local : result_locals) words.push_back(local);
  words.push_back(0x0000FFFFu);
  mir::FunctionDefinition definition;
  definition.code = mir::Code::from_parts(std::vector<std::uint64_t>{callee_word}, words);
  definition.function = mir::FunctionId{self};
  definition.locals = locals;
  return definition;
}

TEST(FunctionTable, DeclareDefineAndReset) {
  FunctionTable table;
  EXPECT_EQ(table.declare(), 0xFFFFFFFEu);
  EXPECT_FALSE(table.entry(0xFFFFFFFEu).is_defined());
  EXPECT_TRUE(table.entry(0xFFFFFFFEu).memory_ranges.has_value());
  table.define_function_0(caller_of(0xFFFFFFFFu, 1, 0, {}, 1));
  EXPECT_DEATH(table.define_function_0(caller_of(0xFFFFFFFFu, 1, 0, {}, 1)), "function 0 is already defined");
  table.reset_function_0();
  EXPECT_FALSE(table.entry(0xFFFFFFFFu).is_defined());
  table.define_function_0(caller_of(0xFFFFFFFFu, 1, 0, {}, 1));
  EXPECT_TRUE(table.entry(0xFFFFFFFFu).is_defined());
}

TEST(FunctionTable, CallVerificationMessages) {
  FunctionTable table;
  for (int i = 0; i < 4; ++i) (void)table.declare();  // fn1 to fn4
  table.define(id_of(3), caller_of(id_of(3), 4, 2, {}, 4));
  // A callee without code fails when it is called; its arity is not known.
  EXPECT_FALSE(table.describe_function(id_of(3)).has_value());
  table.define(id_of(2), caller_of(id_of(2), 0xFFFFFFFFu, 0, {}, 1));
  EXPECT_EQ(table.describe_function(id_of(2)).value(),
            "call arity mismatch:\nfn2/0: callee 0x00000000ffffffff (i64: 4294967295, u64: 4294967295) does "
            "not exist");
  table.define(id_of(4), caller_of(id_of(4), 1, 0, {}, 1));
  table.define(id_of(1), caller_of(id_of(1), 4, 0, {7, 8}, 2));
  EXPECT_EQ(table.describe_function(id_of(1)).value(),
            "call arity mismatch:\nfn1/0: 2 result locals, but fn4 has 0 results\n"
            "fn1/0: result local LocalIndex(7) is outside the caller's 2 locals");
  // The result locals follow the four head words and the arguments: with one argument in local 0, the
  // result local 5 is the one checked, not the argument.
  FunctionTable results;
  (void)results.declare();
  mir::FunctionDefinition one_to_one = caller_of(id_of(1), 0xFFFFFFFFu, 0, {}, 1);
  one_to_one.parameters = 1;
  one_to_one.results = 1;
  results.define(id_of(1), std::move(one_to_one));
  results.define_function_0(caller_of(0xFFFFFFFFu, 1, 1, {5}, 2));
  EXPECT_EQ(results.describe_function(0xFFFFFFFFu).value(),
            "call arity mismatch:\nfn0/0: result local LocalIndex(5) is outside the caller's 2 locals");
  results.reset_function_0();
  results.define_function_0(caller_of(0xFFFFFFFFu, 1, 1, {1}, 2));
  EXPECT_FALSE(results.describe_function(0xFFFFFFFFu).has_value());

  table.define(id_of(4), caller_of(id_of(4), 2, 0, {}, 1));
  table.define(id_of(2), caller_of(id_of(2), 1, 0, {}, 1));
  table.define(id_of(1), caller_of(id_of(1), 4, 0, {}, 1));
  table.define(id_of(3), caller_of(id_of(3), 4, 0, {}, 1));
  table.define_function_0(caller_of(0xFFFFFFFFu, 3, 0, {}, 1));
  EXPECT_FALSE(table.describe_all_functions().has_value());
}

}  // namespace
}  // namespace runtime::module
