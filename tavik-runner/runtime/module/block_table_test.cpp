#include "runtime/module/block_table.h"

#include "runtime/module/scope_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace runtime::module {
namespace {

TEST(BlockTable, KeepsOrderAcrossBlockEdges) {
  for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 12u}) {
    BlockTable<std::size_t, 4> table;
    for (std::size_t k = 0; k < count; ++k) table.push_back(10 * k);
    EXPECT_EQ(table.size(), count);
    EXPECT_EQ(table.empty(), count == 0);
    std::vector<std::size_t> listed;
    for (std::size_t entry : table) listed.push_back(entry);
    std::vector<std::size_t> expected;
    for (std::size_t k = 0; k < count; ++k) expected.push_back(10 * k);
    EXPECT_EQ(listed, expected) << count << " entries";
  }
}

TEST(BlockTable, EntriesStayWhereTheyAreAsItGrows) {
  BlockTable<std::size_t, 2> table;
  table.push_back(7);
  const std::size_t* first = &table[0];
  for (std::size_t k = 0; k < 1000; ++k) table.push_back(k);
  EXPECT_EQ(first, &table[0]);
  EXPECT_EQ(table[0], 7u);
  table[1000] = 5;
  EXPECT_EQ(table[1000], 5u);
}

TEST(BlockTable, NestedScopeReadsItsEnclosingScopeAfterBlocksAreAdded) {
  BlockTable<ScopeTables, 2> scopes;
  scopes.push_back(ScopeTables::with_counts({.signals = 1}));
  scopes[0].signals.writable(0).word = 42;
  scopes.push_back(ScopeTables::nested_in(scopes[0]));
  for (int k = 0; k < 9; ++k) scopes.push_back(ScopeTables{});
  EXPECT_EQ(scopes[1].signals[0].word, 42u);
}

}  // namespace
}  // namespace runtime::module
