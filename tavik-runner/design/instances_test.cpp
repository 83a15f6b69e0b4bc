#include "design/instances.h"

#include <gtest/gtest.h>

#include "design/test_support.h"

namespace design {
namespace {

TEST(Instances, LocalIdentifiersResolveThroughLexicalParents) {
  Instances table;
  InstanceId top = table.create_entry(0, 0, 10);
  InstanceId block = table.create_entry(top, top, 11);
  InstanceId bound = table.create_entry(top, 0, 12);
  table.bind_signal(10, 1, 0, 0xFFFFFFFEu, 0xFFFFFFFFu);
  table.bind_signal(10, 2, 0, 0x7FFFFFFEu, 0xFFFFFFFEu);
  EXPECT_EQ(table.resolve_id(11, 0xFFFFFFFEu), 0xFFFFFFFFu);  // from the lexical parent
  EXPECT_EQ(table.resolve_id(12, 0xFFFFFFFEu), 0u);           // a bound entity starts a new chain
  EXPECT_EQ(table.resolve_id(12, 0x7FFFFFFEu), 0xFFFFFFFEu);  // global
  EXPECT_EQ(table.resolve_id(99, 0xFFFFFFFEu), 0u);           // unknown scope
  EXPECT_TRUE(table.is_within(11, 10));
  EXPECT_FALSE(table.is_within(12, 10));
  EXPECT_EQ(table.nested(top), (std::vector<InstanceId>{block}));
  EXPECT_EQ(table[bound].outer_scope, NONE);
  EXPECT_EQ(table.children(top), (std::vector<InstanceId>{block, bound}));
}

TEST(Instances, AValueRecordTaggedNoneIsSkipped) {
  Instances table;
  table.create_entry(0, 0, 10);
  table.create_entry(0xFFFFFFFFu, 0xFFFFFFFFu, 11);
  table.bind_value(10, 0xFFFFFFFDu, {1, 8, 16});
  table.bind_value(11, 0xFFFFFFFDu, {255, 0, 0});
  auto record = table.resolve_value(11, 0xFFFFFFFDu);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->layout, 16u);
  table.bind_object(11, 0xFFFFFFFDu, 42);
  EXPECT_EQ(table.resolve_id_in(11, 0xFFFFFFFDu), 42u);
  EXPECT_EQ(table.resolve_id_in(10, 0xFFFFFFFDu), std::nullopt);
}

TEST(Instances, NestedListsBlocksInTableOrderButNotBoundEntities) {
  Instances table;
  InstanceId top = table.create_entry(0, 0, 1);
  InstanceId g = table.create_entry(top, top, 2);
  InstanceId bound = table.create_entry(g, 0, 3);
  InstanceId inner = table.create_entry(g, g, 4);
  InstanceId second = table.create_entry(top, top, 5);
  EXPECT_EQ(table.nested(top), (std::vector<InstanceId>{g, inner, second}));
  (void)bound;
}

}  // namespace
}  // namespace design
