#include "runtime/module/scope_entries.h"

#include <gtest/gtest.h>

namespace runtime::module {
namespace {

std::unique_ptr<Module> with_instance() {
  auto module = Module::create({}).value();
  module->add_instance(ScopeTables{});
  return module;
}

TEST(ScopeEntries, MissingAndPendingEntriesAreFatal) {
  auto module = with_instance();
  EXPECT_DEATH((void)constant_entry(*module, 0xFFFFFFFFu, 0xFFFFFFFFu), "scope sc0 has no entry scst0");
  grow_to(module->global_scope.variables, 0);
  EXPECT_DEATH((void)variable_entry(*module, 0xFFFFFFFFu, 0x7FFFFFFFu),
               "scope sc0 looks up sv2147483648, which is pending");
  module->instance_scopes[0].constants.push_back({0x100, 8, 16});  // low byte 0: pending
  EXPECT_DEATH((void)constant_entry(*module, 0xFFFFFFFFu, 0xFFFFFFFFu),
               "scope sc0 looks up scst0, which is pending");
}

TEST(ScopeEntries, WritesGrowWithPendingEntries) {
  auto module = with_instance();
  ScopeTables& tables = *scope_of(*module, 0xFFFFFFFFu, 0xFFFFFFFCu).tables;
  set_file_entry(tables, 0xFFFFFFFCu, 7);
  ASSERT_EQ(tables.files.size(), 4u);
  EXPECT_EQ(file_entry(*module, 0xFFFFFFFFu, 0xFFFFFFFCu), 7u);
  EXPECT_DEATH((void)file_entry(*module, 0xFFFFFFFFu, 0xFFFFFFFEu),
               "scope sc0 looks up sf1, which is pending");
  set_variable_entry(tables, 0xFFFFFFFFu, {0, 24, 40});
  set_variable_entry(tables, 0xFFFFFFFFu, {1, 32, 40});
  EXPECT_EQ(tables.variables.size(), 1u);
  EXPECT_EQ(variable_entry(*module, 0xFFFFFFFFu, 0xFFFFFFFFu).address, 32u);
  set_file_entry(module->global_scope, 0x7FFFFFFCu, 9);
  EXPECT_EQ(module->global_scope.files.size(), 4u);
  EXPECT_EQ(file_entry(*module, 0xFFFFFFFEu, 0x7FFFFFFCu), 9u);  // the instance is not used
}

TEST(ScopeEntries, FirstDriverIdReadsTheIdArray) {
  auto module = with_instance();
  std::uint32_t ids[] = {0xFFFFFFFAu, 0xFFFFFFF9u};
  std::uint64_t array = module->read_only_heap.push_slice(std::span<const std::uint32_t>(ids)).value();
  set_driver_entry(module->instance_scopes[0], 0xFFFFFFFFu,
                   {1, 0, memory::make_address(memory::Segment::ReadOnlyHeap, array), 40});
  EXPECT_EQ(first_driver_id(*module, 0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFAu);
}

}  // namespace
}  // namespace runtime::module
