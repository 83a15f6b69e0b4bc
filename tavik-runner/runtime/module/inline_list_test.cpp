#include "runtime/module/inline_list.h"

#include "runtime/module/design_tables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace runtime::module {
namespace {

using Kind = ActivitySource::Kind;

std::vector<ActivitySource> listed(const ActivitySources& sources) {
  return {sources.begin(), sources.end()};
}

ActivitySources numbered(std::uint32_t count) {
  ActivitySources sources;
  for (std::uint32_t k = 0; k < count; ++k) sources.push_back({Kind::Element, k});
  return sources;
}

std::vector<ActivitySource> expected(std::uint32_t count) {
  std::vector<ActivitySource> sources;
  for (std::uint32_t k = 0; k < count; ++k) sources.push_back({Kind::Element, k});
  return sources;
}

TEST(InlineList, KeepTheirOrderInPlaceAndOnTheHeap) {
  for (std::uint32_t count : {0u, 1u, 2u, 3u, 9u}) {
    ActivitySources sources = numbered(count);
    EXPECT_EQ(sources.size(), count);
    EXPECT_EQ(sources.empty(), count == 0);
    EXPECT_EQ(listed(sources), expected(count)) << count << " sources";
  }
  ActivitySources listed_at_once{{Kind::Driver, 4}, {Kind::Composite, 5}, {Kind::Element, 6}};
  EXPECT_EQ(listed(listed_at_once),
            (std::vector<ActivitySource>{{Kind::Driver, 4}, {Kind::Composite, 5}, {Kind::Element, 6}}));
  EXPECT_EQ(listed_at_once.front(), (ActivitySource{Kind::Driver, 4}));
}

TEST(InlineList, CopiesAndMovesLeaveTheSourceListsApart) {
  for (std::uint32_t count : {1u, 2u, 5u}) {
    ActivitySources original = numbered(count);
    ActivitySources copy = original;
    copy[0] = {Kind::Driver, 99};
    EXPECT_EQ(listed(original), expected(count));
    ActivitySources moved = std::move(original);
    EXPECT_EQ(listed(moved), expected(count));
    EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
    original.push_back({Kind::Element, 7});
    EXPECT_EQ(original.size(), 1u);
    ActivitySources assigned = numbered(4);
    assigned = moved;
    EXPECT_EQ(assigned, moved);
    assigned = numbered(1);
    EXPECT_EQ(listed(assigned), expected(1));
    EXPECT_EQ(assigned == moved, count == 1);
  }
}

TEST(InlineList, ShrinksToItsFirstItems) {
  ActivitySources sources = numbered(5);
  sources.resize(2);
  EXPECT_EQ(listed(sources), expected(2));
  sources.push_back({Kind::Element, 2});
  EXPECT_EQ(listed(sources), expected(3));
  EXPECT_EQ(sources.back(), (ActivitySource{Kind::Element, 2}));
  sources.clear();
  EXPECT_TRUE(sources.empty());
}

TEST(InlineList, OneItemInPlaceThenTheHeap) {
  struct Pair {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
  };
  InlineList<Pair, 1> pairs;
  static_assert(sizeof(pairs) == 16, "a list of one 8-byte item in place takes 16 bytes");
  for (std::uint32_t k = 0; k < 6; ++k) pairs.push_back({k, 10 * k});
  InlineList<Pair, 1> copy = pairs;
  ASSERT_EQ(copy.size(), 6u);
  for (std::uint32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(copy[k].a, k);
    EXPECT_EQ(copy[k].b, 10 * k);
  }
}

}  // namespace
}  // namespace runtime::module
