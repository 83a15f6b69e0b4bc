#include "runtime/module/scope_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace runtime::module {
namespace {

std::vector<std::uint64_t> values(const ScopeTable<ConstantEntry>& table) {
  std::vector<std::uint64_t> seen;
  for (const ConstantEntry& entry : table) seen.push_back(entry.value);
  return seen;
}

TEST(ScopeTable, NestedTableReadsTheEnclosingEntriesThenItsOwn) {
  ScopeTable<ConstantEntry> enclosing{{1, 10, 0}, {1, 11, 0}};
  ScopeTable<ConstantEntry> nested = ScopeTable<ConstantEntry>::nested_in(enclosing);
  nested.push_back({1, 12, 0});
  EXPECT_EQ(nested.shared(), 2u);
  EXPECT_EQ(values(nested), (std::vector<std::uint64_t>{10, 11, 12}));
  // Entries the enclosing table gains later are not the nested table's.
  enclosing.push_back({1, 13, 0});
  EXPECT_EQ(nested.size(), 3u);
  EXPECT_EQ(nested[2].value, 12u);
}

TEST(ScopeTable, WritingASharedEntryLeavesTheEnclosingTableAlone) {
  ScopeTable<ConstantEntry> enclosing{{1, 10, 0}, {1, 11, 0}};
  ScopeTable<ConstantEntry> nested = ScopeTable<ConstantEntry>::nested_in(enclosing);
  nested.push_back({1, 12, 0});
  nested.writable(1).value = 21;
  EXPECT_EQ(nested.shared(), 0u);
  EXPECT_EQ(values(nested), (std::vector<std::uint64_t>{10, 21, 12}));
  EXPECT_EQ(values(enclosing), (std::vector<std::uint64_t>{10, 11}));
  // Writing its own entries keeps the sharing.
  ScopeTable<ConstantEntry> other = ScopeTable<ConstantEntry>::nested_in(enclosing);
  grow_to(other, 3).value = 33;
  EXPECT_EQ(other.shared(), 2u);
  EXPECT_EQ(values(other), (std::vector<std::uint64_t>{10, 11, 0, 33}));
}

TEST(ScopeTable, TablesNestTwice) {
  ScopeTables outer = ScopeTables::with_counts({2, 1, 1, 1, 1});
  outer.signals.writable(1) = {0, 0, 8, 40};
  ScopeTables middle = ScopeTables::nested_in(outer);
  middle.signals.push_back({0, 0, 16, 40});
  ScopeTables inner = ScopeTables::nested_in(middle);
  EXPECT_EQ(inner.signals.shared(), 3u);
  EXPECT_EQ(inner.signals[1].value, 8u);
  EXPECT_EQ(inner.signals[2].value, 16u);
  EXPECT_EQ(inner.variables.size(), 1u);
  // Shrinking into the shared entries is refused.
  EXPECT_DEATH(inner.signals.resize(2), "a nested scope's table keeps the entries it shares");
}

TEST(ScopeTable, PendingEntriesAreStoredOnceWritten) {
  ScopeTable<IdArrayEntry> table = ScopeTable<IdArrayEntry>::pending(2);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].tag, 2u);
  table.push_back({0, 0, 8, 40});
  ScopeTable<IdArrayEntry> nested = ScopeTable<IdArrayEntry>::nested_in(table);
  EXPECT_EQ(nested[0].tag, 2u);
  EXPECT_EQ(nested[2].value, 8u);
  table.writable(1) = {0, 0, 16, 40};
  EXPECT_EQ(table.shared(), 0u);
  EXPECT_EQ(table[0].tag, 2u);
  EXPECT_EQ(table[1].value, 16u);
  EXPECT_EQ(table[2].value, 8u);
  // The nested table reads what its enclosing one holds now.
  EXPECT_EQ(nested[1].value, 16u);
}

TEST(ScopeTable, CopiesOwnTheirEntriesAndResizeFillsPendingOnes) {
  ScopeTable<ConstantEntry> enclosing{{1, 10, 0}};
  ScopeTable<ConstantEntry> table = ScopeTable<ConstantEntry>::nested_in(enclosing);
  for (std::uint64_t k = 0; k < 5; ++k) table.push_back({1, 20 + k, 0});
  ScopeTable<ConstantEntry> copy = table;
  copy.writable(3).value = 99;
  EXPECT_EQ(values(table), (std::vector<std::uint64_t>{10, 20, 21, 22, 23, 24}));
  EXPECT_EQ(values(copy), (std::vector<std::uint64_t>{10, 20, 21, 99, 23, 24}));
  EXPECT_EQ(copy.shared(), 1u);
  // Shrinking then growing again leaves the new entries in their before-elaboration state.
  copy.resize(3);
  copy.resize(5);
  EXPECT_EQ(values(copy), (std::vector<std::uint64_t>{10, 20, 21, 0, 0}));
  EXPECT_EQ(copy[4].set, 0u);
  // A moved table keeps the entries and the sharing; the one it left is empty.
  ScopeTable<ConstantEntry> moved = std::move(copy);
  EXPECT_EQ(values(moved), (std::vector<std::uint64_t>{10, 20, 21, 0, 0}));
  EXPECT_EQ(moved.shared(), 1u);
}

}  // namespace
}  // namespace runtime::module
