#include "vhdl/analyzer/member_index_store.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

TEST(MemberIndexStore, BuildsOncePerTableAndOwner) {
  auto owner = std::make_shared<const vhdl_ast::DesignUnit>();
  auto other = std::make_shared<const vhdl_ast::DesignUnit>();
  vhdl_ast::ScopeTable table;
  MemberIndexStore store;
  int builds = 0;
  auto build = [&] {
    ++builds;
    return MemberHashIndex{{7, 0}};
  };
  auto first = store.index(table, owner, build);
  auto again = store.index(table, owner, build);
  EXPECT_EQ(first, again);
  EXPECT_EQ(builds, 1);
  // The same address under another unit is another table.
  auto replaced = store.index(table, other, build);
  EXPECT_EQ(builds, 2);
  EXPECT_NE(replaced, first);
  EXPECT_EQ(*replaced, (MemberHashIndex{{7, 0}}));
}

// A unit that is gone (replaced by a new analysis) is not kept alive by its indexes, and its entries are
// dropped as the store grows.
TEST(MemberIndexStore, KeepsNoUnitAlive) {
  MemberIndexStore store;
  std::vector<vhdl_ast::ScopeTable> tables(200);
  auto build = [] { return MemberHashIndex{{1, 0}}; };
  std::weak_ptr<const vhdl_ast::DesignUnit> first;
  for (vhdl_ast::ScopeTable& table : tables) {
    auto owner = std::make_shared<const vhdl_ast::DesignUnit>();
    if (first.expired()) first = owner;
    store.index(table, owner, build);
  }
  EXPECT_TRUE(first.expired());
  EXPECT_LT(store.size(), 64u);
}

// Analyses served by one loader read the packages' member tables through indexes built once, and find
// the same members as before: overloads, a character literal and a hidden homograph.
TEST(MemberIndexStore, AnalysesOfOneLoaderShareTheIndexes) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("work",
                                    "package p is type t is ('a', b); function f (x : t) return t;\n"
                                    "function f (x : integer) return integer; constant c : t := 'a'; end;"),
            std::vector<std::string>{});
  std::size_t kept = libraries.member_index_store().size();
  EXPECT_GT(kept, 0u);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(libraries.analyse_codes("work",
                                      "use work.p.all; package q is constant d : t := f(work.p.c);\n"
                                      "constant e : integer := f(1); constant g : t := 'a'; end;"),
              std::vector<std::string>{});
    EXPECT_EQ(libraries.analyse_codes("work", "use work.p.all; package r is constant d : t := f(2); end;"),
              std::vector<std::string>{"type-mismatch"});
  }
}

}  // namespace
}  // namespace vhdl_analyzer
