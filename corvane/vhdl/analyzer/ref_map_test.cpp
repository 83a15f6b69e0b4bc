#include "vhdl/analyzer/ref_map.h"

#include <gtest/gtest.h>

#include <memory>

namespace vhdl_analyzer {
namespace {

using ast_core::EntityRef;
using ast_core::NodeId;
using ast_core::UnitId;

EntityRef ref(std::size_t unit, std::size_t node) {
  return EntityRef{UnitId::from_index(unit), NodeId::from_index(node)};
}

TEST(RefMap, KeepsOneValuePerReferenceAcrossGrowth) {
  RefMap<std::unique_ptr<int>> map;
  EXPECT_EQ(map.find(ref(0, 0)), nullptr);
  // References of several units whose node indexes collide, enough to grow the table several times.
  for (int unit = 0; unit < 4; ++unit)
    for (int node = 0; node < 500; ++node) {
      auto [value, added] = map.try_emplace(ref(unit, node));
      ASSERT_TRUE(added);
      *value = std::make_unique<int>(unit * 1000 + node);
    }
  EXPECT_EQ(map.size(), 2000u);
  for (int unit = 0; unit < 4; ++unit)
    for (int node = 0; node < 500; ++node) {
      std::unique_ptr<int>* found = map.find(ref(unit, node));
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(**found, unit * 1000 + node);
    }
  auto [again, added] = map.try_emplace(ref(2, 7));
  EXPECT_FALSE(added);
  EXPECT_EQ(**again, 2007);
  EXPECT_EQ(map.find(ref(4, 0)), nullptr);
}

TEST(RefMap, ClearForgetsEveryValue) {
  RefMap<int> map;
  *map.try_emplace(ref(1, 1)).first = 5;
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.find(ref(1, 1)), nullptr);
  auto [value, added] = map.try_emplace(ref(1, 1));
  EXPECT_TRUE(added);
  EXPECT_EQ(*value, 0);
}

}  // namespace
}  // namespace vhdl_analyzer
