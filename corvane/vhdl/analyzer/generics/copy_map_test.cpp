#include "vhdl/analyzer/generics/copy_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace vhdl_analyzer::generics {
namespace {

using ast_core::NodeId;

std::uint32_t id(std::size_t index) { return NodeId::from_index(index).value; }

TEST(CopyMap, KeepsTheFirstCopyOfEachNodeAndListsThemInSourceOrder) {
  CopyMap copies;
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(copies.begin(), copies.end());
  EXPECT_TRUE(copies.emplace(id(40), id(2)));
  EXPECT_TRUE(copies.emplace(id(3), id(1)));
  EXPECT_FALSE(copies.emplace(id(40), id(9)));
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies.at(id(40)), id(2));
  ASSERT_NE(copies.find(id(3)), copies.end());
  EXPECT_EQ(copies.find(id(3))->second, id(1));
  std::vector<CopyMap::value_type> listed(copies.begin(), copies.end());
  EXPECT_EQ(listed, (std::vector<CopyMap::value_type>{{id(3), id(1)}, {id(40), id(2)}}));
}

TEST(CopyMap, NodesBeforeTheFirstCopiedOneFindTheirPlace) {
  CopyMap copies{{id(50), id(7)}, {id(52), id(8)}};
  EXPECT_TRUE(copies.emplace(id(10), id(6)));
  EXPECT_EQ(copies.at(id(10)), id(6));
  EXPECT_EQ(copies.at(id(50)), id(7));
  EXPECT_EQ(copies.at(id(52)), id(8));
  EXPECT_FALSE(copies.contains(id(51)));
  EXPECT_EQ(copies.begin()->first, id(10));
}

TEST(CopyMap, NodesNotCopiedAreNotFound) {
  CopyMap copies{{id(5), id(0)}};
  for (std::uint32_t source : {id(4), id(6), id(1000), std::uint32_t{0}}) {
    EXPECT_FALSE(copies.contains(source)) << source;
    EXPECT_EQ(copies.find(source), copies.end()) << source;
  }
  EXPECT_TRUE(copies.contains(id(5)));
}

}  // namespace
}  // namespace vhdl_analyzer::generics
