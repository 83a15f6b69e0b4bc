// The index ranges of constrained array definitions are resolved: their names are bound and checked, and
// indexes into such arrays are typed against the index subtype.
#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

// A protected type declaration, for the items of a row.
#define PROTECTED_TYPE "type pt is protected procedure incr; end protected;\n"

struct ArrayRow {
  std::string name;
  std::string items;
  Codes codes;
};

class ArrayDefinitions : public ::testing::TestWithParam<ArrayRow> {};

TEST_P(ArrayDefinitions, Diagnostics) {
  TestLibraries libraries;
  libraries.add_standard();
  const std::string text =
      "package p is type st_t is (s0, s1, s2); constant n : natural := 4;\n" + GetParam().items + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("work", text), GetParam().codes);
}

const ArrayRow ROWS[] = {
    {"literal_range",
     "type t is array (0 to 3) of bit; constant c : t := \"0101\"; constant b : bit := c(n - 1);",
     {}},
    {"generic_like_bound", "type t is array (0 to n - 1) of bit;", {}},
    {"enumeration_index",
     "type t is array (st_t) of bit; constant c : t := \"010\"; constant b : bit := c(s1);",
     {}},
    {"enumeration_range", "type t is array (s0 to s1) of integer;", {}},
    {"subtype_indication", "type t is array (natural range 0 to 7) of bit;", {}},
    {"range_attribute",
     "constant v : bit_vector(3 downto 0) := \"0000\"; type t is array (v'range) of bit;",
     {}},
    {"undefined_bound", "type t is array (0 to undefined_n - 1) of bit;", {"undefined-name"}},
    {"undefined_type_mark", "type t is array (no_such_type) of bit;", {"undefined-name"}},
    {"index_of_wrong_type",
     "type t is array (0 to 3) of bit; constant c : t := \"0101\"; constant b : bit := c(s1);",
     {"no-matching-overload"}},
    // Elements hold values: no protected or file type.
    {"protected_element", PROTECTED_TYPE "type t is array (0 to 3) of pt;", {"type-not-allowed"}},
    {"protected_element_of_unbounded_array",
     PROTECTED_TYPE "type t is array (natural range <>) of pt;",
     {"type-not-allowed"}},
    {"protected_element_through_subtype",
     PROTECTED_TYPE "subtype spt is pt; type t is array (0 to 1) of spt;",
     {"type-not-allowed"}},
    {"protected_record_element",
     PROTECTED_TYPE "type r is record a : integer; b : pt; end record;",
     {"type-not-allowed"}},
    {"file_element", "type ft is file of integer; type t is array (0 to 1) of ft;", {"type-not-allowed"}},
    {"file_record_element",
     "type ft is file of integer; type r is record f : ft; end record;",
     {"type-not-allowed"}},
    {"access_element", "type ap is access integer; type t is array (0 to 1) of ap;", {}},
    // A composite type cannot hold itself; it may hold an access to itself.
    {"record_of_itself", "type r is record a : integer; b : r; end record;", {"type-not-allowed"}},
    {"array_of_itself", "type t is array (0 to 1) of t;", {"type-not-allowed"}},
    {"completed_record_of_itself", "type r; type r is record b : r; end record;", {"type-not-allowed"}},
    {"record_through_access_to_itself",
     "type node; type link is access node; type node is record succ : link; v : integer; end record;",
     {}},
    {"record_of_another_record",
     "type r is record a : integer; end record; type q is record x : r; y : bit_vector(0 to 1); end record;",
     {}},
    // The index subtypes of an unbounded array are discrete.
    {"unbounded_integer_and_enumeration_indexes",
     "type t is array (natural range <>, st_t range <>, character range <>) of bit;",
     {}},
    {"unbounded_real_index", "type t is array (real range <>) of bit;", {"type-not-allowed"}},
    {"unbounded_physical_index", "type t is array (time range <>) of bit;", {"type-not-allowed"}},
    {"unbounded_record_index",
     "type r is record a : bit; end record; type t is array (natural range <>, r range <>) of bit;",
     {"type-not-allowed"}},
    {"unbounded_array_index", "type t is array (bit_vector range <>) of bit;", {"type-not-allowed"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ArrayDefinitions, ::testing::ValuesIn(ROWS), testing::row_name<ArrayRow>);

}  // namespace
}  // namespace vhdl_analyzer
