#include "vhdl/analyzer/declarations/alias_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::declarations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* declarations;  // declarative items of an architecture
  Codes expected;
  const char* place = "";       // the text under the first report, when given
  const char* statements = "";  // statements of the architecture
};

const Row ROWS[] = {
    {"object alias of a signal element",
     "signal s : bit_vector(0 to 3); alias b : bit is s(0); alias t is s;",
     {}},
    {"type alias", "alias int is integer; signal s : int;", {}},
    {"subprogram without signature",
     "function f (x : integer) return integer is begin return x; end; alias g is f;",
     {"invalid-alias"},
     "f;"},
    {"overloaded subprogram without signature",
     "function f (x : integer) return integer is begin return x; end; "
     "function f (x : bit) return bit is begin return x; end; alias g is f;",
     {"invalid-alias"}},
    {"overloaded subprogram with a signature",
     "function f (x : integer) return integer is begin return x; end; "
     "function f (x : bit) return bit is begin return x; end; alias g is f [bit return bit];",
     {}},
    {"enumeration literal without signature", "alias t is true;", {"invalid-alias"}, "true"},
    {"enumeration literal with a signature", "alias t is true [return boolean];", {}},
    {"character literal of two types without signature", "alias one is '1';", {"invalid-alias"}, "'1'"},
    {"function call result",
     "function f (x : integer) return integer is begin return x; end; "
     "alias c : integer is f(3);",
     {"invalid-alias"},
     "f(3)"},
    {"type conversion",
     "signal s : integer; alias c : integer is integer(s);",
     {"invalid-alias"},
     "integer(s)"},
    {"constrained subtype written as the aliased name",
     "alias u8 is bit_vector(7 downto 0);",
     {"invalid-alias"},
     "bit_vector(7 downto 0)"},
    {"signature on a signal", "signal s : bit; alias c is s [bit];", {"invalid-alias"}, "[bit]"},
    {"subtype indication and signature",
     "signal s : bit; alias c : bit is s [bit];",
     {"invalid-alias"},
     "[bit]"},
    {"subtype indication on a type", "alias c : integer is integer;", {"invalid-alias"}, "integer;"},
    {"subtype of a signal",
     "signal s : bit_vector(3 downto 0); alias t is s'subtype;",
     {"invalid-alias"},
     "s'subtype"},
    {"element subtype and base type",
     "signal s : bit_vector(3 downto 0); alias e is s'element; alias b is integer'base;",
     {"invalid-alias", "invalid-alias"},
     "s'element"},
    {"range of a signal",
     "signal s : bit_vector(3 downto 0); alias r is s'range;",
     {"invalid-alias"},
     "s'range"},
    {"implicit signals of a signal",
     "signal s : bit; alias d is s'delayed(1 ns); alias st : boolean is s'stable;",
     {}},
    {"aliases of undeclared names",
     "alias x is nosuch; alias y : bit is nosuch2;",
     {"undefined-name", "undefined-name"}},
    {"subtype indications of another type than the object's",
     "signal s : bit; constant k : integer := 3; alias sa : bit_vector(1 downto 0) is s;\n"
     "alias ka : real is k;",
     {"type-mismatch", "type-mismatch"},
     "s;"},
    {"subtype indications of the object's type",
     "signal v : bit_vector(7 downto 0); subtype byte is bit_vector(7 downto 0); signal s : bit;\n"
     "alias va : bit_vector(0 to 7) is v; alias vb : bit_vector is v; alias vc : byte is v; alias sb : bit "
     "is s;",
     {}},
    {"subtype indication of another type than a slice's",
     "signal v : bit_vector(7 downto 0); alias lo : string(1 to 4) is v(3 downto 0);",
     {"type-mismatch"},
     "v(3 downto 0);"},
    {"subtype indication of another type than an element's",
     "type iv is array (0 to 3) of integer; signal v : iv; alias e : real is v(2);",
     {"type-mismatch"},
     "v(2);"},
    {"subtype indication of another type than a record element's",
     "type r is record f : bit_vector(3 downto 0); n : integer; end record; signal s : r;\n"
     "alias f : string(1 to 4) is s.f;",
     {"type-mismatch"},
     "s.f;"},
    {"subtype indications of the types of parts",
     "type r is record f : bit_vector(3 downto 0); n : integer; end record; signal s : r;\n"
     "signal v : bit_vector(7 downto 0); subtype nibble is bit_vector(3 downto 0);\n"
     "alias f : nibble is s.f; alias n : integer is s.n; alias lo : bit_vector(0 to 3) is v(3 downto 0);\n"
     "alias b : bit is v(7); alias fb : bit is s.f(0);",
     {}},
    {"character designator of a signal", "signal s : bit; alias 'x' is s;", {"invalid-alias"}, "s;"},
    {"operator designator of a signal", "signal s : bit; alias \"and\" is s;", {"invalid-alias"}, "s;"},
    {"operator designator of a function",
     "function f (a, b : bit) return bit is begin return a; end; alias \"and\" is f [bit, bit return bit];",
     {}},
    {"character designator of a literal", "type t is ('a', 'b'); alias 'z' is 'a' [return t];", {}},
    {"alias of a label",
     "",
     {"invalid-alias"},
     "l;",
     "l : block is begin end block; p : process is alias m is l; begin wait; end process;"},
    {"alias of a generate parameter",
     "",
     {"invalid-alias"},
     "i;",
     "g : for i in 0 to 3 generate alias x is i; begin end generate;"},
};

class InvalidAliasRows : public ::testing::TestWithParam<Row> {};

TEST_P(InvalidAliasRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string("entity e is end; architecture a of e is ") + GetParam().declarations +
                     " begin " + GetParam().statements + " end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  std::string place = GetParam().place;
  if (!place.empty() && !spans.empty()) {
    std::string under = text.substr(spans[0].start, spans[0].end - spans[0].start);
    EXPECT_EQ(under, place.substr(0, place.find(';')));
    // A place written with its `;` is the last such text of the fixture.
    if (place.find(';') != std::string::npos) {
      EXPECT_EQ(spans[0].start, text.rfind(place));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, InvalidAliasRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// Aliases of the methods of a shared variable `sv` of a protected type with overloaded methods.
const Row METHOD_ROWS[] = {
    {"method with a signature",
     "alias p is sv.push [integer]; alias d is sv.depth [return natural];",
     {},
     "",
     "process variable n : natural; begin p(1); n := d; wait; end process;"},
    {"method without signature", "alias d is sv.depth;", {"invalid-alias"}, "sv.depth"},
    {"method whose signature fits none",
     "alias p is sv.push [boolean];",
     {"no-matching-overload"},
     "sv.push"},
};

class MethodAliasRows : public ::testing::TestWithParam<Row> {};

TEST_P(MethodAliasRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(
                         "entity e is end; architecture a of e is "
                         "type pt is protected procedure push (v : integer); procedure push (v : bit); "
                         "impure function depth return natural; end protected; "
                         "type pt is protected body procedure push (v : integer) is begin end; "
                         "procedure push (v : bit) is begin end; "
                         "impure function depth return natural is begin return 0; end; end protected body; "
                         "shared variable sv : pt; ") +
                     GetParam().declarations + " begin " + GetParam().statements + " end;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  testing::expect_first_report_at(text, spans, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, MethodAliasRows, ::testing::ValuesIn(METHOD_ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::declarations
