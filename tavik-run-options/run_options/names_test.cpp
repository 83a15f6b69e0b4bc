#include "run_options/names.h"

#include <gtest/gtest.h>

namespace run_options {
namespace {

TEST(ParseTop, AcceptedForms) {
  auto bare = names::parse_top("tb");
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(bare->entity, "tb");
  EXPECT_FALSE(bare->library);
  EXPECT_FALSE(bare->architecture);

  auto full = names::parse_top("  Lib.Top_1(RTL)  ");
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full->library, "Lib");
  EXPECT_EQ(full->entity, "Top_1");
  EXPECT_EQ(full->architecture, "RTL");
  EXPECT_EQ(full->display(), "Lib.Top_1(RTL)");

  EXPECT_TRUE(names::parse_top("9lib.e_").ok());  // the form only: digits first and trailing underscores pass
}

TEST(ParseTop, RefusedForms) {
  for (const char* text : {"a.b.c", "lib.", ".e", "e()", "e(a", "e (a)", "(a)", "", "   ", "\\ext\\", "é"}) {
    auto parsed = names::parse_top(text);
    ASSERT_FALSE(parsed.ok()) << text;
    EXPECT_EQ(parsed.error(), "Invalid format for design entity name");
  }
}

TEST(ParseGeneric, Forms) {
  EXPECT_EQ(parse_generic("width=8").value(), "width=8");
  EXPECT_EQ(parse_generic("name=").value(), "name=");
  EXPECT_EQ(parse_generic(" a =b=c").value(), " a =b=c");
  EXPECT_EQ(parse_generic("=8").error(), "the generic name is empty");
  EXPECT_EQ(parse_generic("  =8").error(), "the generic name is empty");
  EXPECT_EQ(parse_generic("width").error(), "expected NAME=VALUE");
}

}  // namespace
}  // namespace run_options
