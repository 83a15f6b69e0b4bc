#include "vhdl/analyzer/associations/formal_conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::associations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* call;  // a procedure call statement of the process
  Codes expected;
  const char* place = "";  // the text under the first report, when given
};

const Row ROWS[] = {
    {"type conversion of an out formal", "get_real(integer(r) => k);", {}},
    {"conversion function of an out formal", "get_real(to_int(r) => k);", {}},
    {"conversion function among overloads", "get_real(pick(r) => k);", {}},
    {"conversions around an inout formal and its actual", "scale(integer(x) => real(k));", {}},
    {"conversion of a part of a formal", "get_pair(integer(p.a) => k, p.b => x);", {}},
    {"conversions around an inout part and its actual", "bump(to_int(p.a) => real(k), p.b => x);", {}},
    {"conversion functions around an inout part and its actual",
     "bump(to_int(p.a) => to_real(k), p.b => x);",
     {}},
    {"conversion around an inout part's actual to the whole formal's type",
     "bump(to_int(p.a) => to_pair(k), p.b => x);",
     {"type-mismatch"},
     "to_pair(k)"},
    {"conversion function among overloads of results, an integer actual", "get_real(cv(r) => k);", {}},
    {"conversion function among overloads of results, a boolean actual", "get_real(cv(r) => r);", {}},
    {"conversion function among overloads of results, none the actual's",
     "get_real(cv(r) => x);",
     {"no-matching-overload"},
     "cv"},
    {"conversion of an in formal", "take(integer(x) => k);", {"invalid-conversion"}, "integer(x)"},
    {"conversion of a signal formal", "drive(integer(s) => n);", {"invalid-conversion"}, "integer(s)"},
    {"conversion function of another parameter type",
     "get_real(to_bit(r) => k);",
     {"no-matching-overload"},
     "to_bit"},
    {"conversion whose result is not the actual's type", "get_real(to_int(r) => x);", {"type-mismatch"}, "x"},
};

class FormalConversionRows : public ::testing::TestWithParam<Row> {};

TEST_P(FormalConversionRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(
                         "entity e is end; architecture a of e is\n"
                         "type pair is record a : real; b : real; end record;\n"
                         "procedure get_real (variable r : out real) is begin r := 2.5; end;\n"
                         "procedure get_pair (variable p : out pair) is begin p := (1.0, 2.0); end;\n"
                         "procedure scale (variable x : inout real) is begin x := x * 1.5; end;\n"
                         "procedure bump (variable p : inout pair) is begin p.a := p.a + 1.0; end;\n"
                         "procedure take (variable x : in real) is begin end;\n"
                         "procedure drive (signal s : out real) is begin s <= 1.0; end;\n"
                         "function to_int (v : real) return integer is begin return integer(v); end;\n"
                         "function to_real (v : integer) return real is begin return real(v); end;\n"
                         "function to_pair (v : integer) return pair is begin return (0.0, 0.0); end;\n"
                         "function pick (v : real) return integer is begin return 1; end;\n"
                         "function pick (v : integer) return integer is begin return 2; end;\n"
                         "function cv (v : real) return integer is begin return 1; end;\n"
                         "function cv (v : real) return boolean is begin return true; end;\n"
                         "function to_bit (v : boolean) return integer is begin return 0; end;\n"
                         "signal t : real; signal n : integer;\n"
                         "begin process\n"
                         // The formals' names inside conversions denote the formals, not these objects.
                         "variable k : integer; variable x : real; variable r : boolean; variable p : bit;\n"
                         "begin\n") +
                     GetParam().call + "\nwait; end process; end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  testing::expect_first_report_at(text, spans, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormalConversionRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// Two packages made visible by use clauses give the same conversion twice: the actual's type cannot choose.
TEST(FormalConversions, SameParameterAndResultFromTwoPackagesIsAmbiguous) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "package p1 is function dup (v : real) return integer; end;\n"
      "package body p1 is function dup (v : real) return integer is begin return 1; end; end;\n"
      "package p2 is function dup (v : real) return integer; end;\n"
      "package body p2 is function dup (v : real) return integer is begin return 2; end; end;\n"
      "entity sub is port (o : out real); end;\n"
      "architecture a of sub is begin o <= 1.0; end;\n"
      "use work.p1.all; use work.p2.all;\n"
      "entity e is end; architecture a of e is\n"
      "procedure get_real (variable r : out real) is begin r := 2.5; end;\n"
      "signal n : integer;\n"
      "begin\n"
      "u : entity work.sub port map (dup(o) => n);\n"
      "process variable k : integer; begin get_real(dup(r) => k); wait; end process; end;";
  EXPECT_EQ(libraries.analyse_reported("work", text).codes, (Codes{"ambiguous-name", "ambiguous-name"}));
}

}  // namespace
}  // namespace vhdl_analyzer::associations
