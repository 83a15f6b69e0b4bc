#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"a slice is of the array type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 1) := v(0 to "
     "1);\n"
     "constant x : bit_vector(0 to 1) := v(2 to 3); end;",
     {}},
    {"a slice is no element",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(0 to 1); end;",
     {"type-mismatch"}},
    {"a slice by a range attribute",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 3) := "
     "v(v'range);\n"
     "end;",
     {}},
    {"an indexed name is of the element type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(1);\n"
     "constant i : integer := 2; constant c : bit := v(i); end;",
     {}},
    {"an element is no integer",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : integer := v(1); end;",
     {"type-mismatch"}},
    {"an index of another type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v(true); end;",
     {"no-matching-overload"}},
    {"a slice bound of another type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant w : bit_vector(0 to 1) := v(false "
     "to true);\n"
     "end;",
     {"type-mismatch", "type-mismatch"}},
    {"slices and indexes through an access value",
     "package p is type bp is access bit_vector; procedure q; end;\n"
     "package body p is procedure q is variable a : bp; variable b : bit := a(0);\n"
     "variable w : bit_vector(0 to 1) := a(0 to 1); variable n : natural := a'length; begin end; end;",
     {}},
    {"a slice of a scalar",
     "package p is constant c : integer := 1; constant d : integer := c(0 to 1); end;",
     {"no-matching-overload"}},
    {"a slice by a subtype name",
     "package p is subtype low_half is natural range 0 to 1; constant v : bit_vector(0 to 3) := \"0101\";\n"
     "constant w : bit_vector(0 to 1) := v(low_half); constant b : bit := v(low_half); end;",
     {"type-mismatch"}},
};

class Slices : public ::testing::TestWithParam<Row> {};

TEST_P(Slices, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, Slices, ::testing::ValuesIn(ROWS));

}  // namespace
}  // namespace vhdl_analyzer
