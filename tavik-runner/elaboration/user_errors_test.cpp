#include "elaboration/user_errors.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

using namespace runtime::module;

TEST(UserErrors, TextsOfTheUserFacingKinds) {
  EXPECT_EQ(IllegalVhdl{"an unresolved signal has more than one source"}.text(),
            "illegal VHDL: an unresolved signal has more than one source");
  EXPECT_EQ(ExitStatusError{7}.text(), "elaboration ended with status 7");
  EXPECT_EQ((LocatedError{"top.vhd:3:5:", "bad", ":top:u1"}.text()),
            "top.vhd:3:5:(elaboration error): bad (:top:u1)");
  // Without an instance path there is no parenthesised suffix.
  EXPECT_EQ((LocatedError{"top.vhd:3:5:", "bad", ""}.text()), "top.vhd:3:5:(elaboration error): bad");
  EXPECT_EQ((LocatedError{"", "bad", ""}.text()), "(elaboration error): bad");
}

TEST(UserErrors, OnlyErrorsMadeFromAMessageAreInternal) {
  EXPECT_TRUE(is_user_error(LocatedError{"top.vhd:1:1:", "bad", ""}));
  EXPECT_TRUE(is_user_error(ExitStatusError{0}));
  EXPECT_TRUE(is_user_error(IllegalVhdl{"x"}));
  EXPECT_FALSE(is_user_error(OtherError{"entity \"e\" has no architecture"}));
}

}  // namespace
}  // namespace elaboration
