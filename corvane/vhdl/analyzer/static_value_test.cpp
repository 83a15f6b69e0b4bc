#include "vhdl/analyzer/static_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace vhdl_analyzer {
namespace {

StaticValue int_array(std::initializer_list<std::int64_t> values) {
  std::vector<StaticValue> elements;
  for (std::int64_t v : values) elements.emplace_back(ScalarValue::integer(v));
  return StaticValue::array(std::move(elements));
}

TEST(StaticValue, ScalarsKeepKindPositionAndPayload) {
  StaticValue i = ScalarValue::integer(-5);
  EXPECT_TRUE(i.is_scalar(ScalarKind::Integer));
  EXPECT_EQ(i.scalar().number(), -5);
  StaticValue r = ScalarValue::real(1.5);
  EXPECT_EQ(r.scalar().real_value(), 1.5);
  StaticValue e = ScalarValue::enumeration(7);
  EXPECT_EQ(e.scalar().position, 7u);
  EXPECT_EQ(sizeof(StaticValue), 16u);
}

TEST(StaticValue, CopiesShareElementStorage) {
  StaticValue a = int_array({1, 2, 3});
  StaticValue b = a;
  EXPECT_TRUE(b.shares_storage_with(a));
  EXPECT_EQ(b.elements().data(), a.elements().data());
  StaticValue moved = std::move(b);
  EXPECT_TRUE(moved.shares_storage_with(a));
  a = ScalarValue::integer(0);
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved.elements()[2].scalar().number(), 3);
}

TEST(StaticValue, EqualityByVariantAndElements) {
  struct Case {
    StaticValue a;
    StaticValue b;
    bool equal;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {ScalarValue::integer(3), ScalarValue::integer(3), true},
      {ScalarValue::integer(3), ScalarValue::physical(3), false},
      {ScalarValue::real(nan), ScalarValue::real(nan), false},
      {ScalarValue::real(0.0), ScalarValue::real(-0.0), true},
      {int_array({1, 2}), int_array({1, 2}), true},
      {int_array({1, 2}), int_array({1, 2, 3}), false},
      {int_array({}), StaticValue::record({}), false},
      {StaticValue::record({int_array({1}), ScalarValue::enumeration(1)}),
       StaticValue::record({int_array({1}), ScalarValue::enumeration(1)}), true},
      {StaticValue::record({int_array({1}), ScalarValue::enumeration(1)}),
       StaticValue::record({int_array({2}), ScalarValue::enumeration(1)}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal);
}

// Deep nesting must neither compare nor free recursively.
TEST(StaticValue, DeepNestingComparesAndFreesWithoutRecursion) {
  auto build = [] {
    StaticValue v = ScalarValue::integer(1);
    for (int i = 0; i < 200'000; ++i) {
      std::vector<StaticValue> one;
      one.push_back(std::move(v));
      v = StaticValue::array(std::move(one));
    }
    return v;
  };
  StaticValue a = build();
  StaticValue b = build();
  EXPECT_TRUE(a == b);
}

// Values stored in a unit are read by the analyses of other units on other threads.
TEST(StaticValue, CopiesOnManyThreadsKeepTheStorageAlive) {
  StaticValue shared = StaticValue::array({int_array({1, 2}), int_array({3})});
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&shared] {
      for (int i = 0; i < 10'000; ++i) {
        StaticValue copy = shared;
        StaticValue inner = copy.elements()[1];
        ASSERT_EQ(inner.elements()[0].scalar().number(), 3);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shared.elements()[0].size(), 2u);
}

TEST(TextDesignator, MatchesByTag) {
  EXPECT_TRUE(TextDesignator::basic("Idle").matches(TextDesignator::basic("IDLE")));
  EXPECT_FALSE(TextDesignator::basic("idle").matches(TextDesignator::extended("idle")));
  EXPECT_FALSE(TextDesignator::extended("Idle").matches(TextDesignator::extended("idle")));
  EXPECT_TRUE(TextDesignator::of_character('a').matches(TextDesignator::of_character('a')));
  EXPECT_FALSE(TextDesignator::of_character('a').matches(TextDesignator::of_character('A')));
  EXPECT_TRUE(TextDesignator::of_operator(names::Operator::And)
                  .matches(TextDesignator::of_operator(names::Operator::And)));
}

TEST(TextDesignator, FromNodeName) {
  EXPECT_FALSE(TextDesignator::from_node(vhdl_ast::Designator::none()).has_value());
  auto ext = TextDesignator::from_node(vhdl_ast::Designator::of(names::Identifier::extended("a\\b")));
  ASSERT_TRUE(ext.has_value());
  EXPECT_EQ(ext->tag, TextDesignator::Tag::Extended);
  EXPECT_EQ(ext->text, "a\\b");
  EXPECT_EQ(TextDesignator::from_node(vhdl_ast::Designator::of_character('x'))->character, 'x');
}

}  // namespace
}  // namespace vhdl_analyzer
