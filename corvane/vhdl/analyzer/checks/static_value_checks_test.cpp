#include "vhdl/analyzer/checks/static_value_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
    // Static evaluation and overflow.
    {"division by zero in a constant",
     "package p is constant c : integer := 1/0; end;",
     {"division-by-zero"}},
    {"short circuit on false", "package p is constant c : boolean := false and (1/0 = 1); end;", {}},
    {"most negative INTEGER", "package p is constant c : integer := -2147483648; end;", {}},
    {"initial value outside the subtype",
     "package p is constant k : integer range 0 to 7 := 8; end;",
     {"static-check-failed"}},
    {"power past INTEGER", "package p is constant c : integer := 2**31; end;", {"arithmetic-overflow"}},
    {"most negative value of a 64-bit type",
     "package p is type big is range -9223372036854775808 to 9223372036854775807; "
     "constant c : big := -9223372036854775808; end;",
     {}},
    {"negative exponent", "package p is constant c : integer := 2**(-1); end;", {"static-check-failed"}},
    // Attributes.
    {"SUCC of INTEGER'HIGH",
     "package p is constant c : integer := integer'succ(integer'high); end;",
     {"static-check-failed"}},
    {"VAL past CHARACTER",
     "package p is constant c : character := character'val(256); end;",
     {"static-check-failed"}},
    {"RIGHTOF FALSE", "package p is constant c : boolean := boolean'rightof(false); end;", {}},
    {"SUCC of a REAL is not static", "package p is constant c : real := real'succ(1.0); end;", {}},
    // Values in subtypes.
    {"record element outside its subtype",
     "package p is type r is record a : integer range 0 to 255; b : integer; end record; "
     "constant c : r := (a => 300, b => 1); end;",
     {"static-check-failed"}},
    {"array element outside the element subtype",
     "package p is type t is array (0 to 2) of integer range 0 to 9; constant c : t := (1, 2, 10); end;",
     {"static-check-failed"}},
    {"array element inside the element subtype",
     "package p is type t is array (0 to 2) of integer range 0 to 9; constant c : t := (1, 2, 9); end;",
     {}},
    {"string of the wrong length",
     "package p is constant c : string(1 to 3) := \"abca\"; end;",
     {"static-check-failed"}},
    // Named aggregates span their choices; the subaggregates of one dimension have one length.
    {"named aggregate missing the last index value",
     "package p is type t is (a, b, c, d); type arr is array (t) of integer; "
     "constant x : arr := (a => 1, b to c => 2); end;",
     {"static-check-failed"}},
    {"named aggregate missing the first index value",
     "package p is type arr is array (0 to 3) of integer; constant x : arr := (1 | 2 => 1, 3 => 0); end;",
     {"static-check-failed"}},
    {"named aggregates covering every index value, in either direction",
     "package p is type t is (a, b, c, d); type arr is array (t) of integer; "
     "constant x : arr := (a => 1, b to c => 2, d => 3); constant y : arr := (d downto a => 0); "
     "subtype w is bit_vector(7 downto 0); constant z : w := (7 downto 4 => '1', 3 downto 0 => '0'); end;",
     {}},
    {"named aggregate of an unconstrained type takes its bounds from the choices",
     "package p is type iv is array (integer range <>) of integer; constant d : iv := (5 downto 2 => 0); "
     "constant e : iv := (2 | 4 | 3 => 1); end;",
     {}},
    {"named aggregate past the end of its constrained subtype",
     "package p is constant c : bit_vector(0 to 1) := (0 => '1', 1 => '0', 2 => '1'); end;",
     {"static-check-failed"}},
    {"named aggregate shorter than its subtype, of an element not static",
     "entity e is generic (g : bit := '1'); end; architecture a of e is "
     "constant c : bit_vector(0 to 3) := (0 to 2 => g); begin end;",
     {"static-check-failed"}},
    {"named aggregate of the wrong length in a concurrent assignment and an element",
     "entity e is end; architecture a of e is type bvs is array (0 to 1) of bit_vector(3 downto 0); "
     "signal s : bit_vector(7 downto 0); constant c : bvs := (others => (3 downto 1 => '0')); "
     "begin s <= (7 downto 1 => '0'); end;",
     {"static-check-failed", "static-check-failed"}},
    {"named aggregates whose length comes from elsewhere or fits",
     "entity e is generic (n : natural := 2); end; architecture a of e is "
     "type level is (low, mid, high); type levels is array (level range <>) of bit; "
     "type bvs is array (natural range <>) of bit_vector; "
     "constant c1 : bit_vector(0 to 1) := (0 => '1', others => '0'); "
     "constant c2 : bit_vector(3 downto 0) := (3 downto 2 => '1', 1 | 0 => '0'); "
     "constant c3 : bit_vector := (0 => '1', 5 => '0', 1 to 4 => '1'); "
     "constant c4 : bit_vector(0 to n - 1) := (0 => '1', 1 to 2 => '0'); "
     "constant c5 : levels(mid to high) := (high => '1', mid => '0'); "
     "constant c6 : bit_vector(1 to 2) := (7 => '1', 8 => '0'); "
     "constant c7 : bvs(0 to 1)(0 to 1) := (0 => (0 => '1', 1 => '0'), 1 => (5 to 6 => '1')); "
     "constant c8 : bit_vector(0 to 3) := (0 to 1 => \"10\", 2 to 3 => \"01\"); "
     "signal s : bit_vector(0 to 7); "
     "procedure p (x : bit_vector(0 to 1)) is begin end; "
     "begin process variable i : integer := 3; variable v : bit_vector(0 to 1); begin "
     "s(i to i + 1) <= (0 => '1', 1 => '1'); v := (i to i + 1 => '1'); s(2 to 4) <= (2 to 4 => '0'); "
     "p((4 => '1', 5 => '0')); wait; end process; end;",
     {}},
    {"subaggregates of different lengths",
     "package p is type m is array (natural range <>, natural range <>) of integer; "
     "constant n : m := ((1, 2), (3, 4, 5)); end;",
     {"static-check-failed"}},
    {"string rows of different lengths",
     "package p is type bm is array (natural range <>, natural range <>) of bit; "
     "constant c : bm := (\"011\", \"01\"); end;",
     {"static-check-failed"}},
    {"innermost subaggregates of different lengths in three dimensions",
     "package p is type c3 is array (natural range <>, natural range <>, natural range <>) of bit; "
     "constant c : c3 := ((('0', '1'), ('1', '0')), (('1', '1'), ('0', '0', '1'))); end;",
     {"static-check-failed"}},
    {"named subaggregates spanning different lengths",
     "package p is type m is array (natural range <>, natural range <>) of integer; "
     "constant n : m := ((1 to 2 => 5), (1 to 3 => 6)); end;",
     {"static-check-failed"}},
    {"subaggregates of one length, with others or a generic-sized choice left alone",
     "entity e is generic (g : natural := 1); end; architecture a of e is "
     "type m is array (natural range <>, natural range <>) of integer; "
     "constant n : m := ((1, 2), (0 => 3, 1 => 4)); constant k : m(0 to 1, 0 to 2) := ((1, 2, 3), (others "
     "=> 0)); "
     "constant s : m := ((0 to 1 => 1), (0 to g => 2)); type bm is array (natural range <>, natural range "
     "<>) of bit; constant c : bm := (\"011\", \"110\"); begin end;",
     {}},
    {"aggregate with others",
     "package p is constant c : bit_vector(7 downto 0) := (others => '1'); end;",
     {}},
    {"range constraint outside its type mark",
     "package p is subtype s is integer range 1 to 10; subtype t is s range 0 to 5; end;",
     {"static-check-failed"}},
    {"null range constraint",
     "package p is subtype s is integer range 1 to 10; subtype t is s range 10 to 1; end;",
     {}},
    {"index constraint outside the index subtype",
     "package p is subtype s is string(0 to 3); end;",
     {"static-check-failed"}},
    {"index constraint within",
     "package p is subtype s is string(1 to 3); subtype b is bit_vector(7 downto 0); end;",
     {}},
    {"generic-dependent subtype",
     "entity e is generic (n : integer := 3); end; architecture a of e is "
     "constant c : integer range 0 to n := 8; begin end;",
     {}},
    {"use of a constant already reported",
     "package p is constant c : integer range 0 to 7 := 8; constant d : integer range 0 to 7 := c; end;",
     {"static-check-failed"}},
    {"named aggregate element outside the element subtype",
     "package p is type t is array (0 to 9) of integer range 0 to 3; constant c : t := (0 to 9 => 5); end;",
     {"static-check-failed"}},
    {"named aggregate of 2000000 positions is not static",
     "package p is type t is array (0 to 1999999) of integer range 0 to 3; "
     "constant c : t := (0 to 1999999 => 5); end;",
     {}},
    {"positional element past the range of an aggregate with others",
     "package p is constant c : bit_vector(0 to 1) := ('1', '0', '1', others => '0'); end;",
     {"static-check-failed"}},
    {"named choice outside the range of an aggregate with others",
     "package p is constant c : bit_vector(0 to 3) := (5 => '1', others => '0'); end;",
     {"static-check-failed"}},
    {"named choice outside the index subtype of an aggregate without context",
     "package p is subtype addr is natural range 0 to 2; type tbl is array (addr range <>) of integer; "
     "constant c : tbl := (1 => 5, 2 => 6, 3 => 9); end;",
     {"static-check-failed"}},
    {"range choice outside the index subtype of an enumeration index",
     "package p is type level is (low, mid, high); subtype upper is level range mid to high; "
     "type t is array (upper range <>) of bit; constant c : t := (low to mid => '1'); end;",
     {"static-check-failed"}},
    {"named choices outside the ranges of constrained array definitions",
     "package p is type colors is (r, g, b); type ca is array (r to g) of integer; "
     "type ia is array (0 to 2) of integer; constant c : ca := (r => 1, g => 2, b => 3); "
     "constant d : ia := (1 to 3 => 0); end;",
     {"static-check-failed", "static-check-failed"}},
    {"named choices inside the ranges of constrained array definitions",
     "package p is type colors is (r, g, b); type ca is array (r to g) of integer; "
     "type ia is array (0 to 2) of integer; constant c : ca := (g => 2, r => 1); "
     "constant d : ia := (2 => 1, 0 to 1 => 0); constant e : ia := (1 => 5, others => 0); end;",
     {}},
    {"named choices inside the index subtype",
     "package p is subtype addr is natural range 0 to 2; type tbl is array (addr range <>) of integer; "
     "constant c : tbl := (2 => 5, 0 to 1 => 6); end;",
     {}},
    {"a choice outside the index subtype in a branch that never runs",
     "entity e is end; architecture a of e is subtype addr is natural range 0 to 2; "
     "type tbl is array (addr range <>) of integer; function f (x : tbl) return integer is begin "
     "return x'length; end; begin process variable v : integer; begin "
     "if false then v := f((2 => 5, 3 => 9)); end if; wait; end process; end;",
     {}},
    {"qualified aggregate with a choice outside its range reported once",
     "package p is subtype w4 is bit_vector(0 to 3); constant c : w4 := w4'(5 => '1', others => '0'); end;",
     {"static-check-failed"}},
    {"qualified aggregate with others takes the range of its type mark",
     "package p is subtype high4 is bit_vector(4 to 7); "
     "constant c : bit_vector(0 to 3) := high4'(5 => '1', others => '0'); end;",
     {}},
    {"choices within the range of an aggregate with others",
     "package p is constant c : bit_vector(0 to 3) := (1 to 2 => '1', others => '0'); "
     "constant d : bit_vector(0 to 3) := ('1', '0', others => '0'); end;",
     {}},
    {"two-dimensional aggregate with one bad element",
     "package p is type m is array (0 to 1, 0 to 1) of integer range 0 to 9; "
     "constant c : m := ((1, 2), (3, 10)); end;",
     {"static-check-failed"}},
    {"failing actual inside the generic map of a package instantiation",
     "package q is function f (x : natural) return integer; end; "
     "package g is generic (c : integer); end; "
     "package i is new work.g generic map (c => work.q.f(-1));",
     {}},
    // Statements.
    {"signal assignment outside the target subtype",
     "entity e is end; architecture a of e is signal s : integer range 0 to 255; begin "
     "process begin s <= 300; wait; end process; end;",
     {"static-check-failed"}},
    {"null waveform element is not tested",
     "entity e is end; architecture a of e is type iv is array (natural range <>) of integer; "
     "function r (v : iv) return integer is begin return 0; end; signal s : r integer range 0 to 255 bus; "
     "disconnect s : integer after 1 ns; begin process begin s <= null; wait; end process; end;",
     {}},
    {"variable assignment outside the target subtype",
     "entity e is end; architecture a of e is begin "
     "process variable v : natural; begin v := -1; wait; end process; end;",
     {"static-check-failed"}},
    {"every form of assignment outside the target subtype",
     "entity e is end; architecture a of e is signal s : integer range 0 to 7; signal c : boolean; begin "
     "s <= 8; s <= 9 when c else 1; with c select s <= 10 when true, 2 when false; "
     "process variable v : integer range 0 to 7; begin s <= 11; s <= 12 when c else 3; "
     "with c select s <= 13 when true, 4 when others; s <= force 14; s <= force 15 when c else 5; "
     "with c select s <= force 16 when true, 6 when others; v := 17; v := 18 when c else 1; "
     "with c select v := 19 when true, 2 when others; wait; end process; end;",
     Codes(12, "static-check-failed")},
    {"assignment in a branch that never runs",
     "entity e is end; architecture a of e is signal s : integer range 0 to 255; begin "
     "process begin if false then s <= 300; end if; wait; end process; end;",
     {}},
    {"assignment in a loop that never runs",
     "entity e is end; architecture a of e is signal s : integer range 0 to 255; begin "
     "process begin for i in 1 to 0 loop s <= 300; end loop; wait; end process; end;",
     {}},
    {"index out of range in an indexed target",
     "entity e is end; architecture a of e is type t is array (0 to 3) of integer range 0 to 9; "
     "signal s : t; begin process begin s(1) <= 10; wait; end process; end;",
     {"static-check-failed"}},
    {"failing folds in code that never runs",
     "entity e is end; architecture a of e is begin process variable v : integer; "
     "constant x : boolean := false; variable b : boolean; begin "
     "if false then v := 2**31; v := 1/0; v := 2**(-1); end if; "
     "for i in 1 to 0 loop v := 2**31; v := 1/0; v := 2**(-1); end loop; "
     "b := x and (2**31 = 1); b := x and (1/0 = 1); b := x and (2**(-1) = 1); wait; end process; end;",
     {}},
    {"alias subtype of another length",
     "package p is signal v : bit_vector(0 to 7); alias a : bit_vector(0 to 3) is v; end;",
     {"static-check-failed"}},
    {"alias subtype of the same length",
     "package p is signal v : bit_vector(0 to 7); alias a : bit_vector(1 to 8) is v; end;",
     {}},
    {"alias subtype of two dimensions with another inner length",
     "package p is type m is array (natural range <>, natural range <>) of bit; "
     "signal v : m(0 to 1, 0 to 2); alias a : m(0 to 1, 0 to 3) is v; alias b : m(1 to 2, 3 to 5) is v; end;",
     {"static-check-failed"}},
    {"scalar alias subtype in the other direction",
     "package p is subtype s is integer range 0 to 7; subtype t is integer range 7 downto 0; "
     "signal v : s; alias a : t is v; end;",
     {"static-check-failed"}},
    // Calls.
    {"actual outside a constant formal",
     "package p is procedure q (x : integer range 0 to 7); end; package body p is "
     "procedure q (x : integer range 0 to 7) is begin end; procedure r is begin q(9); end; end;",
     {"static-check-failed"}},
    {"actual of a function call outside its formal",
     "package p is function f (x : natural) return integer; constant c : integer := 1; end; "
     "package body p is function f (x : natural) return integer is begin return x; end; "
     "procedure r is variable v : integer; begin v := f(-1); end; end;",
     {"static-check-failed"}},
    {"actual of a signal formal is not tested as a value",
     "package p is procedure q (signal x : in integer range 0 to 7); end; package body p is "
     "procedure q (signal x : in integer range 0 to 7) is begin end; end; "
     "use work.p.all; entity e is end; architecture a of e is signal s : integer; begin "
     "process begin q(s); wait; end process; end;",
     {}},
    {"actual inside a constant formal",
     "package p is procedure q (x : integer range 0 to 7); end; package body p is "
     "procedure q (x : integer range 0 to 7) is begin end; procedure r is begin q(x => 7); end; end;",
     {}},
    {"operand of a user-defined operator",
     "package p is type t is range 0 to 100; type u is range -10 to 10; subtype small is u range 0 to 10; "
     "function \"+\" (a : t; b : small) return t; end; "
     "package body p is function \"+\" (a : t; b : small) return t is begin return a; end; "
     "constant k : t := t'(1) + u'(-1); end;",
     {"static-check-failed"}},
    {"operand of a predefined operator", "package p is constant k : integer := 1 + (-1); end;", {}},
    {"actual of a function call in a declaration",
     "package p is function f (x : natural) return integer; end; "
     "package body p is function f (x : natural) return integer is begin return x; end; "
     "constant k : integer := f(-1); end;",
     {"static-check-failed"}},
    {"index out of range in a static indexed name",
     "package p is constant c : bit_vector(0 to 3) := \"0101\"; constant d : bit := c(5); end;",
     {"static-check-failed"}},
    {"qualified operand outside its type mark, reported once",
     "package p is constant k : natural := natural'(-1); constant j : integer := positive'(0) + 1; end;",
     {"static-check-failed", "static-check-failed"}},
    {"qualified operands inside their type marks",
     "package p is type level is (low, mid, high); subtype upper is level range mid to high; "
     "constant k : integer := natural'(0) + positive'(integer'(1)); constant u : upper := upper'(high); "
     "constant s : string := string'(\"ab\"); constant r : real := real'(1.5); end;",
     {}},
    {"disconnection after a negative time",
     "entity e is end; architecture a of e is function r (v : bit_vector) return bit is begin return '0'; "
     "end; signal s : r bit bus; disconnect s : bit after -1 ns; begin end;",
     {"static-check-failed"}},
    {"slices against the direction of their prefixes",
     "entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); signal w : bit_vector(0 to "
     "7);\n"
     "signal x : bit_vector(3 downto 0); begin x <= v(0 to 3); x <= w(7 downto 4); end;",
     {"direction-mismatch", "direction-mismatch"}},
    {"slices in the direction of their prefixes, and of an unconstrained constant",
     "entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); signal w : bit_vector(0 to "
     "7);\n"
     "signal x : bit_vector(3 downto 0); constant c : bit_vector := "
     "\"0101\";\n"
     "begin x <= v(3 downto 0); x <= w(4 to 7); x <= v(x'range); x(1 downto 0) <= c(0 to 1); "
     "end;",
     {}},
    {"slices against the direction of unconstrained constants given by literals and element aggregates",
     "entity e is end; architecture a of e is subtype idx is integer range 7 downto 0;\n"
     "type darr is array (idx range <>) of bit; constant c : bit_vector := \"0101\";\n"
     "constant d : bit_vector := x\"0F\"; constant f : bit_vector := ('0', '1', '1', '0');\n"
     "constant g : bit_vector := (7 downto 0 => '0'); constant h : darr := \"0101\";\n"
     "signal x : bit_vector(1 downto 0); signal y : darr(1 downto 0); begin\n"
     "x <= c(1 downto 0); x <= d(1 downto 0); x <= f(1 downto 0); x <= g(1 downto 0); y <= h(6 to 7); end;",
     {"direction-mismatch", "direction-mismatch", "direction-mismatch", "direction-mismatch",
      "direction-mismatch"}},
    {"slices along unconstrained constants, and along a constant whose value carries its own direction",
     "entity e is end; architecture a of e is subtype idx is integer range 7 downto 0;\n"
     "type darr is array (idx range <>) of bit; constant c : bit_vector := \"0101\";\n"
     "constant h : darr := \"0101\"; constant v : bit_vector(3 downto 0) := \"0011\";\n"
     "constant j : bit_vector := v; signal x : bit_vector(1 downto 0); signal y : darr(1 downto 0); begin\n"
     "x <= c(0 to 1); y <= h(5 downto 4); x <= j(1 downto 0); end;",
     {}},
    {"slices outside the index ranges of their prefixes, also in code that never runs",
     "entity e is end; architecture a of e is signal t : bit_vector(7 downto 0); signal u : bit_vector(9 "
     "downto 0);\n"
     "constant c : bit_vector(0 to 3) := \"0101\"; begin u <= t(9 downto 0); process variable x : "
     "bit_vector(1 downto 0);\n"
     "variable y : bit_vector(0 to 1); begin y := c(4 to 5); if false then x := t(9 downto 8); end if; wait; "
     "end process; end;",
     {"static-check-failed", "static-check-failed", "static-check-failed"}},
    {"slices inside their prefixes, null slices, and slices of generic-sized and unconstrained prefixes",
     "entity e is generic (w : positive := 8); end; architecture a of e is signal s : bit_vector(w - 1 "
     "downto "
     "0);\n"
     "signal t : bit_vector(7 downto 0); function f (p : bit_vector) return bit_vector is begin return p(9 "
     "downto 0); end;\n"
     "begin process variable x : bit_vector(7 downto 0); begin x(3 downto 0) := t(3 downto 0); "
     "x := t(0 downto 1) & t;\n"
     "if w > 8 then x := s(15 downto 8); end if; wait; end process; end;",
     {}},
    {"indexes outside the index ranges of their prefixes",
     "entity e is end; architecture a of e is type level is (low, mid, high); "
     "type levels is array (level range low to mid) of integer; signal t : bit_vector(7 downto 0); "
     "signal b : bit; begin b <= t(12); process variable v : levels; variable s : string(1 to 3); "
     "variable n : integer; begin v(high) := 1; n := character'pos(s(0)); wait; end process; end;",
     {"static-check-failed", "static-check-failed", "static-check-failed"}},
    {"indexes inside their prefixes, of generic-sized and unconstrained prefixes, and in code left out",
     "package k is constant w : natural := 8; end; use work.k.all; entity e is generic (g : positive := 8); "
     "end; architecture a of e is signal s : bit_vector(g - 1 downto 0); signal t : bit_vector(w - 1 downto "
     "0); signal b : bit; function f (p : bit_vector) return bit is begin return p(9); end; "
     "begin b <= t(7) xor t(0) xor s(12); x : if w > 8 generate b <= t(8); end generate; "
     "process variable m : bit_vector(1 to 4); begin m(4) := t(3); if w > 12 then m(1) := t(12); end if; "
     "wait; end process; end;",
     {}},
};

class StaticValueCheckRows : public ::testing::TestWithParam<Row> {};

TEST_P(StaticValueCheckRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Rows, StaticValueCheckRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// A failure in code that runs only when a statement executes (a process, a subprogram) shows at run time,
// if that code ever runs: a warning at analysis. Elsewhere it stays an error.
struct SeverityRow {
  const char* name;
  const char* text;
  vhdl_diagnostic::Severity expected;
};

const SeverityRow SEVERITY_ROWS[] = {
    {"slice target of another length in a process",
     "entity e is end; architecture a of e is begin process variable v : bit_vector(7 downto 0); "
     "begin v(3 downto 0) := \"101\"; wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"slice target of another length in a concurrent assignment",
     "entity e is end; architecture a of e is signal s : bit_vector(7 downto 0); "
     "begin s(3 downto 0) <= \"101\"; end;",
     vhdl_diagnostic::Severity::Error},
    {"assignment in a process",
     "entity e is end; architecture a of e is begin process variable v : integer range 0 to 255; "
     "begin v := 300; wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"value attribute in a process",
     "entity e is end; architecture a of e is begin process variable n : integer; "
     "begin n := integer'value(\"abc\"); wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"division by zero in a function body",
     "package p is function f return integer; end; package body p is function f return integer is "
     "begin return 1 / 0; end function; end;",
     vhdl_diagnostic::Severity::Warning},
    {"initial value of a process variable",
     "entity e is end; architecture a of e is begin process variable v : integer range 0 to 255 := 300; "
     "begin wait; end process; end;",
     vhdl_diagnostic::Severity::Error},
    {"value attribute in a constant", "package p is constant n : integer := integer'value(\"abc\"); end;",
     vhdl_diagnostic::Severity::Error},
    {"qualified operand in a process",
     "entity e is end; architecture a of e is begin process variable n : integer; "
     "begin n := natural'(-1); wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"named choice outside the index subtype in a statement",
     "entity e is end; architecture a of e is subtype addr is natural range 0 to 2; "
     "type tbl is array (addr range <>) of integer; function f (x : tbl) return integer is begin "
     "return x'length; end; begin process variable v : integer; begin "
     "v := f((2 => 5, 3 => 9)); wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"named aggregate of the wrong length for a parameter in a process",
     "entity e is end; architecture a of e is procedure p (x : bit_vector(0 to 1)) is begin end; "
     "begin process begin p((0 to 2 => '1')); wait; end process; end;",
     vhdl_diagnostic::Severity::Warning},
    {"concurrent assignment",
     "entity e is end; architecture a of e is signal s : integer range 0 to 255; begin s <= 300; end;",
     vhdl_diagnostic::Severity::Error},
    {"slice outside its prefix in a concurrent assignment",
     "entity e is end; architecture a of e is signal s : bit_vector(3 downto 0); signal t : bit_vector(0 to "
     "3); "
     "begin t <= s(5 downto 2); end;",
     vhdl_diagnostic::Severity::Warning},
    {"index outside its prefix in a concurrent assignment",
     "entity e is end; architecture a of e is signal s : bit_vector(3 downto 0); signal t : bit; "
     "begin t <= s(4); end;",
     vhdl_diagnostic::Severity::Warning},
};

class StaticFailureSeverity : public ::testing::TestWithParam<SeverityRow> {};

TEST_P(StaticFailureSeverity, FollowsWhereTheValueIsEvaluated) {
  TestLibraries libraries;
  libraries.add_standard();
  std::vector<vhdl_diagnostic::Severity> severities;
  for (const auto& unit : libraries.add("work", GetParam().text))
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics())
      severities.push_back(diagnostic.severity);
  EXPECT_EQ(severities, std::vector<vhdl_diagnostic::Severity>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Rows, StaticFailureSeverity, ::testing::ValuesIn(SEVERITY_ROWS),
                         testing::row_name<SeverityRow>);

// The check that failed names the value and the bounds it left: of a scalar subtype, of an array's index
// range, of the type of an overflowing operation; a range, a choice or an element names the bounds it left.
TEST(StaticValueChecks, OutOfBoundsNamesTheValueAndTheBounds) {
  struct Case {
    const char* text;
    const char* detail;
  };
  const Case cases[] = {
      {"package p is constant k : integer range 0 to 7 := 8; end;", "8 is outside 0 to 7"},
      {"package p is subtype down is integer range 7 downto 2; constant k : down := 1; end;",
       "1 is outside 7 downto 2"},
      {"package p is type level is (low, mid, high); subtype upper is level range mid to high; "
       "constant k : upper := low; end;",
       "low is outside mid to high"},
      {"package p is constant k : bit_vector(3 downto 0) := \"00000\"; end;",
       "the value has 5 elements and the index range 3 downto 0 has 4"},
      {"package p is type level is (low, mid, high); type levels is array (level range <>) of bit; "
       "constant k : levels(mid to high) := \"000\"; end;",
       "the value has 3 elements and the index range mid to high has 2"},
      {"package p is constant c : bit_vector(0 to 1) := (0 => '1', 1 => '0', 2 => '1'); end;",
       "the value has 3 elements and the index range 0 to 1 has 2"},
      {"package p is type level is (low, mid, high); type levels is array (level range <>) of bit; "
       "constant k : levels(low to high) := (high => '1', mid => '0'); end;",
       "the value has 2 elements and the index range low to high has 3"},
      {"package p is constant c : bit_vector(0 to 3) := \"0101\"; constant d : bit := c(5); end;",
       "index 5 is outside 0 to 3"},
      {"package p is type level is (low, mid, high); type levels is array (level range low to mid) of bit; "
       "constant c : levels := \"01\"; constant d : bit := c(high); end;",
       "index high is outside low to mid"},
      {"entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); signal b : bit; "
       "begin b <= v(12); end;",
       "index 12 is outside 7 downto 0"},
      {"package p is constant k : integer := integer'high + 1; end;",
       "2147483647 + 1 is outside -2147483648 to 2147483647"},
      {"package p is constant k : integer := -integer'low; end;",
       "-(-2147483648) is outside -2147483648 to 2147483647"},
      {"package p is constant k : integer := natural'(-1); end;", "-1 is outside 0 to 2147483647"},
      {"package p is subtype s is integer range 1 to 10; subtype t is s range 0 to 5; end;",
       "the range 0 to 5 is outside 1 to 10"},
      {"package p is subtype s is string(0 to 3); end;", "the range 0 to 3 is outside 1 to 2147483647"},
      {"package p is constant c : bit_vector(0 to 3) := (5 => '1', others => '0'); end;",
       "the choice is outside the index range 0 to 3"},
      {"package p is type level is (low, mid, high); subtype upper is level range mid to high; "
       "type t is array (upper range <>) of bit; constant c : t := (mid => '1', low => '0'); end;",
       "the choice is outside the index subtype mid to high"},
      {"package p is constant c : bit_vector(0 to 1) := ('1', '0', '1', others => '0'); end;",
       "the element is past the index range 0 to 1"},
      {"package p is signal v : bit_vector(0 to 7); alias a : bit_vector(0 to 3) is v; end;",
       "the subtype has 4 elements and the aliased object 8"},
      {"package p is subtype s is integer range 0 to 7; subtype t is integer range 7 downto 0; "
       "signal v : s; alias a : t is v; end;",
       "the subtype is 7 downto 0 and the aliased object's 0 to 7"},
      {"package p is constant c : bit_vector(0 to 3) := \"0101\"; constant d : bit_vector(0 to 1) := c(4 to "
       "5); "
       "end;",
       "the range 4 to 5 is outside 0 to 3"},
      {"entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); constant k : integer := "
       "3; "
       "begin v(k downto 0) <= \"10\"; end;",
       "the value has 2 elements and the slice 3 downto 0 has 4"},
      {"entity e is end; architecture a of e is type level is (low, mid, high); "
       "type levels is array (level) of bit; signal v : levels; begin v(mid to high) <= \"101\"; end;",
       "the value has 3 elements and the slice mid to high has 2"},
  };
  for (const Case& c : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    auto units = libraries.add("work", c.text);
    ASSERT_FALSE(units.empty());
    // The last unit (an architecture after its entity) holds the failure.
    ASSERT_EQ(units.back()->diagnostics().size(), 1u) << c.text;
    const auto* text = std::get_if<vhdl_diagnostic::Text>(&units.back()->diagnostics()[0].payload);
    ASSERT_NE(text, nullptr) << c.text;
    EXPECT_EQ(text->text, c.detail);
  }
}

// Slice targets of the value's length, or whose length or value is known only at run time, are left alone.
TEST(StaticValueChecks, SliceTargetsOfTheValuesLengthPass) {
  const char* texts[] = {
      "entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); "
      "begin v(3 downto 0) <= \"1010\"; v(7 downto 4) <= (others => '0'); end;",
      "entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); signal n : integer := 1; "
      "begin v(n downto 0) <= \"10\"; end;",
      "entity e is generic (g : natural := 2); end; architecture a of e is signal v : bit_vector(7 downto "
      "0); "
      "begin v(g - 1 downto 0) <= \"1010\"; end;",
      "entity e is end; architecture a of e is signal v, w : bit_vector(7 downto 0); "
      "begin v(7 downto 6) <= w(3 downto 2); end;",
  };
  for (const char* text : texts) {
    TestLibraries libraries;
    libraries.add_standard();
    std::size_t reports = 0;
    for (const auto& unit : libraries.add("work", text)) reports += unit->diagnostics().size();
    EXPECT_EQ(reports, 0u) << text;
  }
}

// Subelements constrained by the subtype of the object or target, through a record constraint or an
// element constraint, take static values of their lengths; an empty detail means no report.
struct ConstrainedElementRow {
  const char* name;
  const char* text;
  const char* detail;
  vhdl_diagnostic::Severity severity;
};

constexpr const char* CONSTRAINED_TYPES =
    "entity e is generic (g : natural := 4); end; architecture a of e is "
    "type rec is record a : bit_vector; b : string; end record; "
    "type recs is array (natural range <>) of rec; type bvs is array (natural range <>) of bit_vector; "
    "type grid is array (natural range <>) of bvs; subtype srec is rec(a(3 downto 0), b(1 to 2)); ";

const ConstrainedElementRow CONSTRAINED_ELEMENT_ROWS[] = {
    {"record constraint of a constant",
     "constant c : rec(a(3 downto 0), b(1 to 2)) := (a => \"101\", b => \"ab\"); "
     "begin end;",
     "the value has 3 elements and the index range 3 downto 0 has 4", vhdl_diagnostic::Severity::Error},
    {"record subtype of a signal's initial value",
     "signal s : srec := (a => \"1010\", b => \"abc\"); begin end;",
     "the value has 3 elements and the index range 1 to 2 has 2", vhdl_diagnostic::Severity::Error},
    {"record subtype of a concurrent assignment's target",
     "signal s : srec; begin s <= (a => \"10\", b => \"ab\"); end;",
     "the value has 2 elements and the index range 3 downto 0 has 4", vhdl_diagnostic::Severity::Error},
    {"record subtype of a variable assigned in a process",
     "begin process variable v : srec; begin v := (\"10\", \"ab\"); wait; end process; end;",
     "the value has 2 elements and the index range 3 downto 0 has 4", vhdl_diagnostic::Severity::Warning},
    {"element constraint of an array of records",
     "constant c : recs(0 to 1)(a(1 downto 0), b(1 to 1)) := (0 => (a => \"1\", b => \"a\"), "
     "1 => (a => \"10\", b => \"b\")); begin end;",
     "the value has 1 elements and the index range 1 downto 0 has 2", vhdl_diagnostic::Severity::Error},
    {"element constraint of an array of arrays",
     "signal t : bvs(0 to 1)(1 downto 0); begin t <= (\"1\", \"01\"); end;",
     "the value has 1 elements and the index range 1 downto 0 has 2", vhdl_diagnostic::Severity::Error},
    {"element constraint under an open index range",
     "constant k : grid(0 to 0)(open)(1 downto 0) := (0 => (\"01\", \"101\")); begin end;",
     "the value has 3 elements and the index range 1 downto 0 has 2", vhdl_diagnostic::Severity::Error},
    {"field of a constrained record as the target", "signal s : srec; begin s.a <= \"101\"; end;",
     "the value has 3 elements and the index range 3 downto 0 has 4", vhdl_diagnostic::Severity::Error},
    {"an open index range takes any length",
     "constant k : grid(0 to 0)(open)(1 downto 0) := (0 => (\"01\", \"10\", \"11\")); begin end;", "",
     vhdl_diagnostic::Severity::Error},
    {"subelements of the constrained lengths",
     "signal s : srec := (a => \"1010\", b => \"ab\"); "
     "constant k : grid(0 to 0)(open)(1 downto 0) := (0 => (\"01\", \"10\")); "
     "signal t : bvs(0 to 1)(1 downto 0) := (others => (others => '1')); begin end;",
     "", vhdl_diagnostic::Severity::Error},
    {"a constraint known only at elaboration",
     "signal s : rec(a(g - 1 downto 0), b(1 to 2)) := "
     "(a => \"101\", b => \"ab\"); begin end;",
     "", vhdl_diagnostic::Severity::Error},
};

class ConstrainedElementLengths : public ::testing::TestWithParam<ConstrainedElementRow> {};

TEST_P(ConstrainedElementLengths, AreCheckedAgainstStaticValues) {
  TestLibraries libraries;
  libraries.add_standard();
  std::vector<std::string> details;
  std::vector<vhdl_diagnostic::Severity> severities;
  for (const auto& unit : libraries.add("work", std::string(CONSTRAINED_TYPES) + GetParam().text)) {
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
      const auto* text = std::get_if<vhdl_diagnostic::Text>(&diagnostic.payload);
      details.emplace_back(text != nullptr ? text->text : vhdl_diagnostic::code(diagnostic.kind));
      severities.push_back(diagnostic.severity);
    }
  }
  if (std::string_view(GetParam().detail).empty()) {
    EXPECT_TRUE(details.empty()) << GetParam().text;
    return;
  }
  EXPECT_EQ(details, std::vector<std::string>{GetParam().detail}) << GetParam().text;
  EXPECT_EQ(severities, std::vector<vhdl_diagnostic::Severity>{GetParam().severity});
}

INSTANTIATE_TEST_SUITE_P(Rows, ConstrainedElementLengths, ::testing::ValuesIn(CONSTRAINED_ELEMENT_ROWS),
                         testing::row_name<ConstrainedElementRow>);

}  // namespace
}  // namespace vhdl_analyzer
