#include "util/entity_key.h"

#include <gtest/gtest.h>

namespace {

struct NodeTag {
  static constexpr const char* PREFIX = "n";
};
struct UnitTag {
  static constexpr const char* PREFIX = "u";
};
using NodeKey = entity_map::Key<NodeTag>;
using UnitKey = entity_map::Key<UnitTag>;

TEST(EntityKey, StoresTheComplementOfTheIndex) {
  EXPECT_EQ(NodeKey::from_index(0).value, 0xFFFFFFFFu);
  EXPECT_EQ(NodeKey::from_index(1).value, 0xFFFFFFFEu);
  EXPECT_EQ(NodeKey::from_index(0xFFFFFFFE).value, 1u);
  EXPECT_EQ(NodeKey::from_index(41).index(), 41u);
  EXPECT_FALSE(NodeKey::none());
}

TEST(EntityKey, PrintsItsPrefixAndIndex) {
  EXPECT_EQ(NodeKey::from_index(0).to_string(), "n0");
  EXPECT_EQ(NodeKey::from_index(3).to_string(), "n3");
  EXPECT_EQ(UnitKey::from_index(0).to_string(), "u0");
}

TEST(EntityKeyDeathTest, RefusesTheLargestIndex) {
  EXPECT_DEATH(NodeKey::from_index(0xFFFFFFFFu), "index exceeds the maximum of an entity key");
}

TEST(EntityMap, HandsOutKeysInPushOrder) {
  entity_map::EntityMap<NodeKey, int> map;
  NodeKey first = map.push(10);
  NodeKey second = map.push(20);
  EXPECT_EQ(first.value, 0xFFFFFFFFu);
  EXPECT_EQ(second.value, 0xFFFFFFFEu);
  EXPECT_EQ(map[first], 10);
  EXPECT_EQ(map[second], 20);
}

TEST(EntityMapDeathTest, RefusesAKeyOutOfBounds) {
  entity_map::EntityMap<NodeKey, int> longer;
  longer.push(1);
  longer.push(2);
  NodeKey key = longer.push(3);
  entity_map::EntityMap<NodeKey, int> shorter;
  shorter.push(1);
  EXPECT_DEATH((void)shorter[key], "key n2 is out of bounds for an entity map with 1 values");
}

TEST(EntityMapDeathTest, IsFullAtTheLimit) {
  using Map = entity_map::EntityMap<NodeKey, int>;
  EXPECT_DEATH(Map::check_room(0xFFFFFFFFu), "entity map is full");
}

}  // namespace
