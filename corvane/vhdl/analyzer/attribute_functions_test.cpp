#include "vhdl/analyzer/attribute_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

// A package whose generic functions an instance binds to value attributes.
constexpr std::string_view CODEC = R"(
package codec is
  generic (type t;
           function to_string(e : t) return string is <>;
           function parse(text : string) return t;
           function position(x : t) return integer;
           function next_of(x : t) return t);
end package;
package kinds is
  type state is (idle, busy);
  type pair is record a, b : integer; end record;
  function to_string(p : pair) return string;
end package;
use work.kinds.all;
package int_codec is new work.codec
  generic map (t => integer, to_string => integer'image, parse => integer'value, position => integer'pos,
               next_of => integer'succ);
use work.kinds.all;
package state_codec is new work.codec
  generic map (t => state, to_string => state'image, parse => state'value, position => state'pos,
               next_of => state'succ);
)";

struct Row {
  const char* name;
  const char* declarations;
  Codes expected;
};

// The instance declares each attribute as a function of the generic's profile, which takes part in
// overload resolution beside the other visible functions of its designator.
TEST(AttributeFunctions, InstanceFunctionsResolveByTheirProfile) {
  const Row rows[] = {
      {"a call of another to_string chooses that one", "constant c : string := to_string(pair'(1, 2));", {}},
      {"a call with an integer chooses the instance's", "constant c : string := to_string(5);", {}},
      {"the result of 'VALUE is of the generic's type", "constant n : integer := parse(\"10\") + 1;", {}},
      {"the result of 'POS is the generic's integer type", "constant n : integer := position(4) * 2;", {}},
      {"the parameter is named as the generic's", "constant n : integer := next_of(x => 4);", {}},
      {"selected names of two instances",
       "constant c : string := work.int_codec.to_string(1) & "
       "work.state_codec.to_string(busy);",
       {}},
      {"an argument of no profile's type",
       "constant c : string := work.int_codec.to_string(true);",
       {"no-matching-overload"}},
      {"a result of the wrong type",
       "constant b : boolean := work.int_codec.parse(\"1\");",
       {"type-mismatch"}},
      {"an unknown formal name",
       "constant n : integer := work.int_codec.next_of(y => 4);",
       {"no-matching-overload"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestLibraries libraries;
    libraries.add_standard();
    ASSERT_EQ(libraries.analyse_codes("work", CODEC), Codes{});
    EXPECT_EQ(libraries.analyse_codes("work", std::string("use work.kinds.all, work.int_codec.all; "
                                                          "package user is ") +
                                                  row.declarations + " end;"),
              row.expected);
  }
}

TEST(AttributeFunctions, ValueAttributesByDesignator) {
  EXPECT_EQ(value_attribute("IMAGE"), ValueAttribute::Image);
  EXPECT_EQ(value_attribute("Value"), ValueAttribute::Value);
  EXPECT_EQ(value_attribute("pos"), ValueAttribute::Pos);
  EXPECT_EQ(value_attribute("val"), ValueAttribute::Val);
  EXPECT_EQ(value_attribute("RightOf"), ValueAttribute::Step);
  EXPECT_EQ(value_attribute("length"), std::nullopt);
  EXPECT_EQ(value_attribute("images"), std::nullopt);
}

}  // namespace
}  // namespace vhdl_analyzer
