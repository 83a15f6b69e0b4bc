#include "vhdl/analyzer/context_clause.h"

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
    {"unknown library", "library nosuch; entity e is end;", {"unknown-library"}},
    {"missing package of the working library",
     "use work.nopkg.all; entity e is end;",
     {"design-unit-not-found"}},
    {"work in a context declaration",
     "context c is library work; end context;",
     {"work-in-context-declaration"}},
    {"uninstantiated generic package",
     "package g is generic (n : integer); constant k : integer := n; end; use work.g.all; entity e is end;",
     {"not-selectable"}},
    {"instance of a generic package",
     "package g is generic (n : integer); constant k : integer := n; end; "
     "package i is new work.g generic map (n => 1); use work.i.all; entity e is end;",
     {}},
    {"a package of the working library", "package p is end; use work.p.all; entity e is end;", {}},
};

class ContextClauseRows : public ::testing::TestWithParam<Row> {};

TEST_P(ContextClauseRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ContextClauseRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// The context items of a primary unit, context references included, hold in its secondary units.
TEST(ContextClause, ContextReferenceOfAnEntityHoldsInItsArchitecture) {
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("lib2", "package p is type level is (low, high); end;"), Codes{});
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "context c is library lib2; use lib2.p.all; end context; "
                                    "context work.c; entity e is port (a : in level); end; "
                                    "architecture x of e is signal s : level; begin end;"),
            Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer
