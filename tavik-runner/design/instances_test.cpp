#include "design/instances.h"

#include <gtest/gtest.h>

#include "design/test_support.h"

namespace design {
namespace {

using testing::shared_text;

TEST(Instances, LocalIdentifiersResolveThroughLexicalParents) {
  Instances table;
  InstanceId top = table.create_entry(0, 0, 10, shared_text(":top:"), shared_text(":top(rtl):"));
  InstanceId block = table.create_entry(top, top, 11, shared_text(":top:b:"), shared_text(":top(rtl):b:"));
  InstanceId bound =
      table.create_entry(top, 0, 12, shared_text(":top:u1:"), shared_text(":top(rtl):u1@e(a):"));
  table.bind_signal(10, 1, 0, 0xFFFFFFFEu, 0xFFFFFFFFu);
  table.bind_signal(10, 2, 0, 0x7FFFFFFEu, 0xFFFFFFFEu);
  EXPECT_EQ(table.resolve_id(11, 0xFFFFFFFEu), 0xFFFFFFFFu);  // from the lexical parent
  EXPECT_EQ(table.resolve_id(12, 0xFFFFFFFEu), 0u);           // a bound entity starts a new chain
  EXPECT_EQ(table.resolve_id(12, 0x7FFFFFFEu), 0xFFFFFFFEu);  // global
  EXPECT_EQ(table.resolve_id(99, 0xFFFFFFFEu), 0u);           // unknown scope
  EXPECT_EQ(table.entry(12), ":top:u1:");
  EXPECT_EQ(table.entry(99), "");
  EXPECT_TRUE(table.is_within(11, 10));
  EXPECT_FALSE(table.is_within(12, 10));
  EXPECT_EQ(table.nested(top), (std::vector<InstanceId>{block}));
  EXPECT_EQ(table[bound].outer_scope, NONE);
  EXPECT_EQ(table.children(top), (std::vector<InstanceId>{block, bound}));
}

TEST(Instances, AValueRecordTaggedNoneIsSkipped) {
  Instances table;
  table.create_entry(0, 0, 10, shared_text(":top:"), shared_text(":top:"));
  table.create_entry(0xFFFFFFFFu, 0xFFFFFFFFu, 11, shared_text(":top:b:"), shared_text(":top:b:"));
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
  InstanceId top = table.create_entry(0, 0, 1, shared_text(":t:"), shared_text(":t:"));
  InstanceId g = table.create_entry(top, top, 2, shared_text(":t:g:"), shared_text(":t:g:"));
  InstanceId bound = table.create_entry(g, 0, 3, shared_text(":t:g:u:"), shared_text(":t:g:u:"));
  InstanceId inner = table.create_entry(g, g, 4, shared_text(":t:g:b:"), shared_text(":t:g:b:"));
  InstanceId second = table.create_entry(top, top, 5, shared_text(":t:h:"), shared_text(":t:h:"));
  EXPECT_EQ(table.nested(top), (std::vector<InstanceId>{g, inner, second}));
  (void)bound;
}

}  // namespace
}  // namespace design
