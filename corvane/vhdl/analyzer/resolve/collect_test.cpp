#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

// Overload resolution of calls and operators whose facts are kept per analysis: each row's first text is
// analysed as its own unit, so its subprograms are read from the answers kept for another unit; the
// repeated failures must each be reported, as a fresh analysis of each would.
struct Row {
  const char* name;
  const char* package;
  const char* text;
  Codes expected;
};

const char* const OVERLOADS =
    "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
    "function f (x : t1) return t1; function f (x : t2) return t2;\n"
    "function g (x : t1; y : t2 := 0) return boolean; function g (x : t2) return t1;\n"
    "function \"+\" (a : t1; b : t2) return t1; end;";

const Row ROWS[] = {
    {"two identical calls that fit no overload both report",
     OVERLOADS,
     "use work.p.all; package q is constant a : boolean := f(1); constant b : boolean := f(1); end;",
     {"no-matching-overload", "no-matching-overload"}},
    {"two identical ambiguous calls both report",
     OVERLOADS,
     "use work.p.all; package q is constant a : integer := 0; constant b : boolean := f(1) = f(1);\n"
     "constant c : boolean := f(1) = f(1); end;",
     {"ambiguous-name", "ambiguous-name"}},
    {"two identical operator applications that fit no overload both report",
     OVERLOADS,
     "use work.p.all; package q is constant a : t1 := 1; constant b : t2 := a + a; constant c : t2 := a + "
     "a;\n"
     "end;",
     {"type-mismatch", "type-mismatch"}},
    {"the result type chooses among overloads of one argument list",
     OVERLOADS,
     "use work.p.all; package q is constant a : t1 := f(1); constant b : t2 := f(1);\n"
     "constant c : boolean := g(t1'(1)); constant d : t1 := g(t2'(1)); end;",
     {}},
    {"a default formal and a named association pick one overload",
     OVERLOADS,
     "use work.p.all; package q is constant a : boolean := g(x => 1, y => 2);\n"
     "constant b : t1 := g(x => 1); constant c : t1 := t1'(1) + t2'(2); end;",
     {}},
    {"an argument whose candidates meet the formals of several overloads",
     OVERLOADS,
     "use work.p.all; package q is constant a : boolean := g(f(1)); constant b : t1 := g(f(1)); end;",
     {}},
    {"operators resolve alike on objects of distinct subtypes of one type of another unit",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9; subtype s1 is t1 range 0 to 5;\n"
     "function \"+\" (a : t1; b : t2) return t1; end;",
     "use work.p.all; package q is constant x : s1 := 1; constant y : t1 range 0 to 4 := 2;\n"
     "constant z : t2 range 1 to 3 := 1; constant b1 : boolean := x = y; constant b2 : s1 := x + y;\n"
     "constant b3 : t1 range 0 to 8 := x + z; constant b4 : t1 := y + z; end;",
     {}},
    {"a mismatch is reported at each target of another subtype of the same type",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9; subtype s2 is t2 range 0 to 5; end;",
     "use work.p.all; package q is constant a : t1 := 1; constant b : t2 := a + a;\n"
     "constant c : s2 := a + a; constant d : t2 range 0 to 2 := a + a; end;",
     {"type-mismatch", "type-mismatch", "type-mismatch"}},
    {"subtypes of a type of the unit analysed",
     "package p is type t1 is range 0 to 9; end;",
     "use work.p.all; package q is type t3 is range 0 to 9; subtype s3 is t3 range 0 to 4;\n"
     "constant a : s3 := 1; constant b : t3 := a + a; constant c : s3 := a + 1; constant d : t1 := a + a;\n"
     "end;",
     {"type-mismatch"}},
};

class CollectRows : public ::testing::TestWithParam<Row> {};

TEST_P(CollectRows, ReportsAsExpected) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(libraries.analyse_codes("work", row.package), Codes{});
  EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Collect, CollectRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
