#include "vhdl/analyzer/associations/object_actuals.h"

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
  const char* port_map;  // the port map of an instance of entity c
  Codes expected;
  const char* place = "";  // the text under the first report, when given
};

constexpr const char* COMPONENT =
    "entity c is port (p : in bit := '0'; q : out bit; v : out bit_vector(3 downto 0); io : inout bit); "
    "end;\n"
    "architecture x of c is begin end;\n";

const Row ROWS[] = {
    {"conversion of an out formal", "f(q) => t", {}},
    {"conversion of an in formal", "f(p) => t, q => open", {"invalid-conversion"}, "f(p)"},
    {"conversion of an out formal left open", "f(q) => open", {"invalid-conversion"}, "f(q)"},
    {"conversion of the actual of an in formal", "p => g(t), q => open", {}},
    {"conversion of open", "p => s, q => g(open)", {"invalid-conversion"}, "g(open)"},
    {"plain association", "p => s, q => s", {}},
    {"conversion function of another parameter type", "g(q) => s", {"no-matching-overload"}, "g"},
    {"conversion function among overloads", "h(q) => k", {}},
    {"conversions around an inout formal and its actual", "f(io) => g(t)", {}},
    // The value of an inout formal goes back to the actual through the formal part, and into the formal
    // through the actual part: a side without a conversion keeps the type of the other.
    {"conversion of the actual of an inout formal from another type", "io => r(t)", {"type-mismatch"}, "t"},
    {"type conversion of the actual of an inout formal from its own type", "io => bit(s)", {}},
    {"conversion of an inout formal whose actual is of another type", "f(io) => t", {"type-mismatch"}, "t"},
    {"type conversion of an inout formal into its own type", "bit(io) => s", {}},
    {"conversion function around the actual of an out formal", "q => g(t)", {"invalid-conversion"}, "g(t)"},
    {"type conversion around the actual of an out formal",
     "q => open, v => bit_vector(bs)",
     {"invalid-conversion"},
     "bit_vector(bs)"},
    {"conversions around an out formal and its actual", "f(q) => r(t)", {"invalid-conversion"}, "r(t)"},
    {"conversion of the actual of an inout formal to another type",
     "io => r(k)",
     {"no-matching-overload"},
     "r(k)"},
    {"conversion function among overloads of results, an integer actual", "m(q) => k", {}},
    {"conversion function among overloads of results, a boolean actual", "m(q) => t", {}},
    {"conversion function among overloads of results, none the actual's",
     "m(q) => s",
     {"no-matching-overload"},
     "m"},
    {"type conversion of a formal", "integer(q) => k", {}},
    {"conversion of an out formal whose result is not the actual's type",
     "f(q) => k",
     {"type-mismatch"},
     "k"},
    {"type conversion of a formal to another type than the actual's",
     "integer(q) => t",
     {"type-mismatch"},
     "t"},
    {"conversion function among overloads into another type than the actual's",
     "h(q) => t",
     {"type-mismatch"},
     "t"},
    // The actual of a converted out formal is a signal's name through an alias as well as without one.
    {"conversion of an out formal into an element", "f(q) => tv(1)", {}},
    {"conversion of an out formal into an element of an alias", "f(q) => tva(1)", {}},
    {"conversion of an out formal into an element of an alias of a slice", "f(q) => tvs(3)", {}},
    {"conversion of an out formal into an element of an alias of a field", "f(q) => tvf(0)", {}},
    {"element formal with an index expression", "v(N - 1) => s, v(N - 2 downto 0) => w", {}},
    {"element formal with an index of another type", "v(true) => s", {"type-mismatch"}, "true"},
};

class ObjectActualRows : public ::testing::TestWithParam<Row> {};

TEST_P(ObjectActualRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", COMPONENT);
  std::string text =
      std::string(
          "entity e is end; architecture a of e is\n"
          "function f (b : bit) return boolean is begin return b = '1'; end;\n"
          "function g (b : boolean) return bit is begin return '0'; end;\n"
          "function h (b : boolean) return integer is begin return 0; end;\n"
          "function h (b : bit) return integer is begin return 1; end;\n"
          "function m (b : bit) return integer is begin return 1; end;\n"
          "function m (b : bit) return boolean is begin return true; end;\n"
          "function r (b : boolean) return bit is begin return '1'; end;\n"
          "function r (b : boolean) return integer is begin return 1; end;\n"
          "constant N : natural := 4;\n"
          "signal s : bit; signal t : boolean; signal k : integer; signal w : bit_vector(2 downto 0);\n"
          "type booleans is array (natural range <>) of boolean;\n"
          "type flags is record v : booleans(0 to 1); end record;\n"
          "signal tv : booleans(0 to 3); signal fl : flags;\n"
          "type bits is array (natural range <>) of bit; signal bs : bits(3 downto 0);\n"
          "alias tva is tv; alias tvs : booleans(2 to 3) is tv(0 to 1); alias tvf is fl.v;\n"
          "begin u : entity work.c port map (") +
      GetParam().port_map + "); end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  testing::expect_first_report_at(text, spans, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, ObjectActualRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

struct PackageRow {
  const char* name;
  const char* instance;  // an instance of entity sink (or of pass, which passes its package on to sink)
  Codes expected;
};

constexpr const char* FORMAL_PACKAGE_UNITS =
    "package g is generic (type t; n : positive); type vec is array (0 to n - 1) of t; end;\n"
    "package gi is new work.g generic map (t => integer, n => 2);\n"
    "package gj is new work.g generic map (t => integer, n => 2);\n"
    "entity sink is generic (package p is new work.g generic map (<>)); port (v : in p.vec); end;\n"
    "architecture x of sink is begin end;\n"
    "entity pass is generic (package p is new work.g generic map (<>)); port (v : in p.vec); end;\n"
    "architecture x of pass is signal w : p.vec; begin\n"
    "s : entity work.sink generic map (p => p) port map (v => w); end;\n"
    "package outer is generic (package inner is new work.g generic map (<>)); subtype word is inner.vec; "
    "end;\n"
    "package oi is new work.outer generic map (inner => work.gi);\n"
    "entity nested is generic (package q is new work.outer generic map (<>)); port (v : in q.word); end;\n"
    "architecture x of nested is begin end;\n";

const PackageRow PACKAGE_ROWS[] = {
    {"array type of the actual package", "entity work.sink generic map (p => work.gi) port map (v => a)", {}},
    {"array type of another instance of the same package",
     "entity work.sink generic map (p => work.gi) port map (v => b)",
     {"type-mismatch"}},
    {"array type of a formal package passed on",
     "entity work.pass generic map (p => work.gj) port map (v => b)",
     {}},
    {"array type of the package given to the actual package's formal package",
     "entity work.nested generic map (q => work.oi) port map (v => a)",
     {}},
    {"array type of another package than the one given to the actual's formal package",
     "entity work.nested generic map (q => work.oi) port map (v => b)",
     {"type-mismatch"}},
};

class FormalPackagePortRows : public ::testing::TestWithParam<PackageRow> {};

// A port whose type a formal package declares takes the type that the actual package declares there.
TEST_P(FormalPackagePortRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", FORMAL_PACKAGE_UNITS);
  std::string text = std::string(
                         "entity e is end; architecture a of e is\n"
                         "signal a : work.gi.vec; signal b : work.gj.vec;\n"
                         "begin u : ") +
                     GetParam().instance + "; end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormalPackagePortRows, ::testing::ValuesIn(PACKAGE_ROWS),
                         testing::row_name<PackageRow>);

constexpr const char* FORMAL_PACKAGE_TYPE_UNITS =
    "package kinds is type pair is record a, b : integer; end record; end;\n"
    "package g is generic (type t; z : t); end;\n"
    "use work.kinds.all; package gp is new work.g generic map (t => pair, z => (0, 0));\n"
    "entity user is generic (package p is new work.g generic map (<>); x : p.t); port (s : in p.t); end;\n"
    "architecture x of user is begin end;\n";

const PackageRow PACKAGE_TYPE_ROWS[] = {
    {"aggregate of the actual package's type",
     "entity work.user generic map (p => work.gp, x => (1, 2)) port map (s => q)",
     {}},
    {"value of another type",
     "entity work.user generic map (p => work.gp, x => true) port map (s => q)",
     {"type-mismatch"}},
    {"function overloaded by its result",
     "entity work.user generic map (p => work.gp, x => m) port map (s => q)",
     {}},
    {"signal of another type",
     "entity work.user generic map (p => work.gp, x => (1, 2)) port map (s => k)",
     {"type-mismatch"}},
};

class FormalPackageTypeRows : public ::testing::TestWithParam<PackageRow> {};

// A generic or port whose type is a generic type of a formal package takes the subtype that the actual
// package gives that type.
TEST_P(FormalPackageTypeRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", FORMAL_PACKAGE_TYPE_UNITS);
  std::string text = std::string(
                         "use work.kinds.all; entity e is end; architecture a of e is\n"
                         "function m return pair is begin return (3, 4); end;\n"
                         "function m return boolean is begin return true; end;\n"
                         "signal q : pair; signal k : integer;\n"
                         "begin u : ") +
                     GetParam().instance + "; end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormalPackageTypeRows, ::testing::ValuesIn(PACKAGE_TYPE_ROWS),
                         testing::row_name<PackageRow>);

}  // namespace
}  // namespace vhdl_analyzer::associations
