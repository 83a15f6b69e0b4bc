#include "elaboration/resolved_leaves.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

SignalResolutions leaves(std::uint32_t resolution, std::uint32_t count) {
  return {{{ref(1, resolution), ref(1, 2), 0, count}}, {}};
}

TEST(ObjectResolutions, ObjectsAnswerTheirOwnResolutionsWhetherAlikeOrNot) {
  ObjectResolutions table;
  table.set(design::id_of(0), leaves(5, 1));
  table.set(design::id_of(3), leaves(5, 1));
  table.set(design::id_of(4), leaves(5, 8));
  table.set(design::id_of(6), {{}, {{ref(1, 9), 64, 0, 8}}});
  table.set(design::id_of(7), leaves(6, 1));
  ASSERT_EQ(table.size(), 8u);
  for (std::size_t k : {0, 3}) {
    ASSERT_NE(table.find(design::id_of(k)), nullptr) << k;
    EXPECT_EQ(*table.find(design::id_of(k)), leaves(5, 1)) << k;
  }
  EXPECT_EQ(table.find(design::id_of(0)), table.find(design::id_of(3)));
  EXPECT_EQ(*table.find(design::id_of(4)), leaves(5, 8));
  EXPECT_EQ(table.find(design::id_of(6))->wholes.size(), 1u);
  EXPECT_TRUE(table.find(design::id_of(6))->ranges.empty());
  EXPECT_EQ(*table.find(design::id_of(7)), leaves(6, 1));
  for (std::size_t k : {1, 2, 5, 8, 100}) EXPECT_EQ(table.find(design::id_of(k)), nullptr) << k;
}

}  // namespace
}  // namespace elaboration
