#include "vhdl/analyzer/name_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr const char* GENERIC_PACKAGE =
    "package g is generic (n : integer); constant k : integer := n; function f (x : integer) return integer; "
    "end; package body g is function f (x : integer) return integer is begin return x + n; end; end; "
    "package i is new work.g generic map (n => 1);";

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

// A name found nowhere is undefined also when a package instance is used: its members are known.
const Row ROWS[] = {
    {"member of a used instance",
     "use work.i.all; entity e is end; architecture a of e is "
     "constant c : integer := f(k); begin end;",
     {}},
    {"undefined name beside a used instance",
     "use work.i.all; entity e is end; architecture a of e is "
     "constant c : integer := nosuch(k); begin end;",
     {"undefined-name"}},
};

class UsedInstanceRows : public ::testing::TestWithParam<Row> {};

TEST_P(UsedInstanceRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("work", GENERIC_PACKAGE), Codes{});
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, UsedInstanceRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
