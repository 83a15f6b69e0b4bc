#include "telemetry/filter.h"

#include <gtest/gtest.h>

namespace telemetry {
namespace {

TEST(LogFilter, DirectivesChooseByTheLongestTarget) {
  Filter filter = Filter::parse("warn,tavik_runner::adapter=debug");
  EXPECT_TRUE(filter.enabled(Level::Debug, "tavik_runner::adapter"));
  EXPECT_TRUE(filter.enabled(Level::Debug, "tavik_runner::adapter::server"));
  EXPECT_FALSE(filter.enabled(Level::Debug, "tavik_runner::adapterx"));
  EXPECT_FALSE(filter.enabled(Level::Info, "tavik_runner"));
  EXPECT_TRUE(filter.enabled(Level::Warn, "tavik_runner"));
}

TEST(LogFilter, ATargetAloneHidesTheRest) {
  Filter filter = Filter::parse("tavik_runner::adapter=debug");
  EXPECT_TRUE(filter.enabled(Level::Debug, "tavik_runner::adapter::driver"));
  EXPECT_FALSE(filter.enabled(Level::Error, "tavik_runner"));
}

TEST(LogFilter, BadDirectivesAreSkipped) {
  std::vector<std::string> skipped;
  Filter filter = Filter::parse("loud, x=y ,=debug,tavik_runner=off", &skipped);
  EXPECT_EQ(skipped, (std::vector<std::string>{"x=y", "=debug"}));
  // "loud" reads as a target turned fully on.
  EXPECT_TRUE(filter.enabled(Level::Trace, "loud::inner"));
  EXPECT_FALSE(filter.enabled(Level::Error, "tavik_runner::adapter"));

  Filter nothing = Filter::parse(" ,nonsense=7");
  EXPECT_EQ(nothing.directives(), (std::vector<Directive>{{"", Level::Warn}}));
  EXPECT_TRUE(Filter::parse("").enabled(Level::Warn, "anything"));
  EXPECT_FALSE(Filter::parse("").enabled(Level::Info, "anything"));
  EXPECT_TRUE(Filter::parse("TRACE").enabled(Level::Trace, "anything"));
}

TEST(LogFilter, ALaterDirectiveForTheSameTargetReplacesTheEarlier) {
  Filter filter = Filter::parse("a=debug");
  filter.add({"a", Level::Error});
  EXPECT_EQ(filter.directives().size(), 1u);
  EXPECT_FALSE(filter.enabled(Level::Warn, "a"));
}

}  // namespace
}  // namespace telemetry
