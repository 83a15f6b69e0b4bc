#include "vhdl/analyzer/resolve/resolve.h"

#include <gtest/gtest.h>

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
    {"record elements associated one by one",
     "package p is type r is record a, b : integer; end record; procedure q (x : r); end;\n"
     "package body p is procedure q (x : r) is begin end;\n"
     "procedure g is begin q(x.a => 1, x.b => 2); end; end;",
     {}},
    {"record elements associated one by one pick the overload whose formal has them",
     "package p is type r is record a, b : integer; end record; procedure q (x : r);\n"
     "procedure q (x : integer); function f (x : r) return integer; function f (x : bit) return integer;\n"
     "constant c : integer := f(x.a => 1, x.b => 2); end;\n"
     "package body p is procedure q (x : r) is begin end; procedure q (x : integer) is begin end;\n"
     "function f (x : r) return integer is begin return x.a; end;\n"
     "function f (x : bit) return integer is begin return 0; end;\n"
     "procedure g is begin q(x.b => 1, x.a => 2); q(x => 3); end; end;",
     {}},
    {"array elements and slices associated one by one pick the overload whose formal is an array",
     "package p is type rs is array (0 to 1) of bit_vector(1 downto 0);\n"
     "procedure q (v : bit_vector(3 downto 0)); procedure q (v : integer); procedure q (v : rs); end;\n"
     "package body p is procedure q (v : bit_vector(3 downto 0)) is begin end;\n"
     "procedure q (v : integer) is begin end; procedure q (v : rs) is begin end;\n"
     "procedure g is begin q(v(3 downto 2) => \"10\", v(1 downto 0) => \"01\");\n"
     "q(v(0)(1) => '1', v(0)(0) => '0', v(1) => \"11\"); end; end;",
     {}},
    {"a conversion on a formal part picks the overload whose formal it converts",
     "package p is type r is record a : bit_vector(3 downto 0); b : integer; end record;\n"
     "function num (x : bit_vector) return integer;\n"
     "procedure q (v : out bit_vector(3 downto 0)); procedure q (v : out r); procedure q (v : out boolean);\n"
     "end; package body p is function num (x : bit_vector) return integer is begin return 0; end;\n"
     "procedure q (v : out bit_vector(3 downto 0)) is begin v := \"0001\"; end;\n"
     "procedure q (v : out r) is begin v := (\"0010\", 2); end;\n"
     "procedure q (v : out boolean) is begin v := true; end;\n"
     "procedure g is variable n : integer; begin q(num(v) => n); q(num(v.a) => n, v.b => n); end; end;",
     {}},
    {"a conversion on a formal part that converts no overload's formal",
     "package p is procedure q (v : out bit); procedure q (v : out boolean);\n"
     "function f (x : character) return integer; end;\n"
     "package body p is procedure q (v : out bit) is begin v := '1'; end;\n"
     "procedure q (v : out boolean) is begin v := true; end;\n"
     "function f (x : character) return integer is begin return 0; end;\n"
     "procedure g is variable n : integer; begin q(f(v) => n); end; end;",
     {"no-matching-overload"}},
    {"a formal part naming an element no overload's formal has",
     "package p is type r is record a, b : integer; end record; procedure q (x : r);\n"
     "procedure q (x : integer); end;\n"
     "package body p is procedure q (x : r) is begin end; procedure q (x : integer) is begin end;\n"
     "procedure g is begin q(x.a => 1, x.c => 2); end; end;",
     {"no-matching-overload"}},
    {"array elements associated one by one",
     "package p is procedure q (v : bit_vector(0 to 1)); end;\n"
     "package body p is procedure q (v : bit_vector(0 to 1)) is begin end;\n"
     "procedure g is begin q(v(0) => '1', v(1) => '0'); end; end;",
     {}},
    {"literals and predefined operations of a type of another unit through an alias of the type",
     "package p is type my_int is range 0 to 100; type color is (red, green, blue);\n"
     "type dist is range 0 to 1000 units mm; cm = 10 mm; end units; end;\n"
     "entity e is end; architecture a of e is alias mi is work.p.my_int; alias col is work.p.color;\n"
     "alias d_t is work.p.dist; constant c : mi := 3; constant b : boolean := c + 1 > 2 and c /= 5;\n"
     "constant k : col := blue; constant f : boolean := k = col'high and k > red;\n"
     "constant x : d_t := 3 cm + 2 mm; begin end;",
     {}},
    {"predefined functions of a type of another unit called through an alias of the type",
     "package p is type my_int is range 0 to 100; type color is (red, green, blue); end;\n"
     "entity e is end; architecture a of e is alias mi is work.p.my_int; alias col is work.p.color;\n"
     "constant c : mi := 3; constant k : col := green; constant s : string := to_string(c) & to_string(k);\n"
     "constant m : mi := minimum(c, 2); constant n : col := maximum(k, red); begin end;",
     {}},
    {"a predefined function reached through an alias of its type is checked like itself",
     "package p is type my_int is range 0 to 100; end;\n"
     "entity e is end; architecture a of e is alias mi is work.p.my_int; constant c : mi := 3;\n"
     "constant b : boolean := maximum(c, 2); begin end;",
     {"type-mismatch"}},
    {"a subprogram alias with a signature beside an overload of its name that does not fit",
     "package p is function f (x : integer) return integer; function f (x : bit) return bit;\n"
     "alias g is f [bit return bit]; function g (x : boolean) return boolean; constant c : bit := g('1');\n"
     "alias h is f [integer return integer]; constant d : integer := h(4) + f(2); end;",
     {}},
    {"a call through a subprogram alias with a signature is checked like one of the subprogram",
     "package p is function f (x : integer) return integer; function f (x : bit) return bit;\n"
     "alias g is f [bit return bit]; constant c : integer := g('1'); end;",
     {"type-mismatch"}},
    {"array slices associated one by one, beside an element and a named open",
     "package p is type r is record a : integer; v : bit_vector(3 downto 0); end record;\n"
     "procedure q (x : r); procedure s (v : bit_vector(3 downto 0); k : integer := 1); end;\n"
     "package body p is procedure q (x : r) is begin end;\n"
     "procedure s (v : bit_vector(3 downto 0); k : integer := 1) is begin end;\n"
     "procedure g is begin s(v(3 downto 2) => \"00\", v(1 downto 0) => \"11\");\n"
     "s(v(3) => '1', v(2 downto 0) => \"000\", k => open);\n"
     "q(x.a => 0, x.v(3 downto 2) => \"00\", x.v(1 downto 0) => \"11\"); end; end;",
     {}},
    {"elements of record elements associated one by one",
     "package p is type i is record x, y : integer; end record;\n"
     "type r is record n : i; v : bit_vector(1 downto 0); end record; procedure q (a : r); end;\n"
     "package body p is procedure q (a : r) is begin end;\n"
     "procedure g is begin q(a.n.x => 1, a.n.y => 2, a.v(1) => '0', a.v(0) => '1'); end; end;",
     {}},
    {"a conversion named by an expanded name around an out formal",
     "package p is function to_int (b : bit) return integer; procedure q (w : out bit); end;\n"
     "package body p is function to_int (b : bit) return integer is begin return 0; end;\n"
     "procedure q (w : out bit) is begin w := '1'; end;\n"
     "procedure g is variable n : integer; begin q(work.p.to_int(w) => n); end; end;",
     {}},
    {"a whole and a sliced association of one formal",
     "package p is procedure s (v : bit_vector(3 downto 0)); end;\n"
     "package body p is procedure s (v : bit_vector(3 downto 0)) is begin end;\n"
     "procedure g is begin s(v => \"0000\", v(1 downto 0) => \"11\"); end; end;",
     {"no-matching-overload"}},
    {"a whole and a partial association of one formal",
     "package p is type r is record a, b : integer; end record; procedure q (x : r); end;\n"
     "package body p is procedure q (x : r) is begin end;\n"
     "procedure g is constant k : r := (1, 2); begin q(x => k, x.a => 1); end; end;",
     {"no-matching-overload"}},
    {"a conversion around an out formal",
     "package p is function to_int (b : bit) return integer; procedure q (w : out bit); end;\n"
     "package body p is function to_int (b : bit) return integer is begin return 0; end;\n"
     "procedure q (w : out bit) is begin w := '1'; end;\n"
     "procedure g is variable n : integer; begin q(to_int(w) => n); end; end;",
     {}},
    {"conversions around parts of out formals",
     "package p is type r is record f : bit_vector(3 downto 0); g : bit; end record;\n"
     "function to_int (b : bit_vector) return integer; function to_int (b : bit) return integer;\n"
     "procedure q (w : out bit_vector(7 downto 0); x : out r); end;\n"
     "package body p is function to_int (b : bit_vector) return integer is begin return 0; end;\n"
     "function to_int (b : bit) return integer is begin return 0; end;\n"
     "procedure q (w : out bit_vector(7 downto 0); x : out r) is begin w := (others => '1'); end;\n"
     "procedure g is variable n, m, k, j : integer; variable a : r; begin\n"
     "q(to_int(w(7 downto 4)) => n, to_int(w(3 downto 0)) => m, to_int(x.f) => k, to_int(x.g) => j); end;\n"
     "end;",
     {}},
    {"named open for a formal with a default, in either order",
     "package p is procedure q (a : integer; b : integer := 5); end;\n"
     "package body p is procedure q (a : integer; b : integer := 5) is begin end;\n"
     "procedure g is begin q(a => 1, b => open); q(b => open, a => 1); end; end;",
     {}},
    {"an initial value shared by several objects is resolved once",
     "package p is signal a, b : natural range 0 to 3 := 0; constant x, y : integer := 2 + 1; end;",
     {}},
    {"integer literal prefers the integer overload",
     "package p is function f (x : integer) return integer; function f (x : real) return integer;\n"
     "constant c : integer := f(1); end;",
     {}},
    {"real literal picks the real overload",
     "package p is function f (x : integer) return integer; function f (x : real) return integer;\n"
     "constant c : integer := f(1.5); end;",
     {}},
    {"two integer types leave a literal ambiguous",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
     "procedure f (x : t1); procedure f (x : t2); end;\n"
     "package body p is procedure f (x : t1) is begin end; procedure f (x : t2) is begin end;\n"
     "procedure g is begin f(1); end; end;",
     {"ambiguous-name"}},
    {"a typed argument decides",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9; constant k : t2 := 1;\n"
     "procedure f (x : t1); procedure f (x : t2); end;\n"
     "package body p is procedure f (x : t1) is begin end; procedure f (x : t2) is begin end;\n"
     "procedure g is begin f(k); end; end;",
     {}},
    {"no overload takes a real",
     "package p is function f (x : integer) return integer;\nconstant c : integer := f(1.5); end;",
     {"no-matching-overload"}},
    {"predefined operators of integer", "package p is constant c : integer := 1 + 2 * 3; end;", {}},
    {"operators of a user type",
     "package p is type t is range 0 to 9; constant a : t := 1; constant b : t := a + 2; end;",
     {}},
    {"mixed types do not add",
     "package p is type t is range 0 to 9; constant a : t := 1; constant b : integer := a + 2; end;",
     {"type-mismatch"}},
    {"a value of one other type", "package p is constant c : bit := 5; end;", {"type-mismatch"}},
    {"an undeclared operand", "package p is constant c : integer := nosuch + 1; end;", {"undefined-name"}},
    {"one name made visible by two use clauses",
     "package a is constant k : integer := 1; end; package b is constant k : integer := 2; end;\n"
     "use work.a.all, work.b.all; package p is constant c : integer := k; end;",
     {"ambiguous-name"}},
    {"selection from a scalar object",
     "package p is constant c : integer := 5; constant d : integer := c.x + c.y; end;",
     {"not-selectable", "not-selectable"}},
    {"a type mark where a value belongs",
     "package p is constant c : integer := integer; end;",
     {"not-a-value"}},
    {"a type mark as an argument",
     "package p is function f (x : integer) return integer; constant c : integer := f(integer); end;",
     {"not-a-value"}},
    {"a constant of another type named alone",
     "package p is constant k : integer := 1; constant d : integer := k; constant e : bit := k; end;",
     {"type-mismatch"}},
    {"two names in a row as an argument",
     "package p is function f (x, y : integer) return integer; constant k1 : integer := 1;\n"
     "constant c : integer := f(k1 k1, 3); constant d : integer := f(y => k1 k1, x => 3); end;",
     {"not-a-value", "not-a-value"}},
    {"a range subtype as an argument",
     "package p is function f (x, y : integer) return integer;\n"
     "constant c : integer := f(integer range 0 to 3, 1); end;",
     {"not-a-value"}},
    {"a range subtype as the only argument slices a call that takes none",
     "package p is function f (x : integer) return integer;\n"
     "constant c : integer := f(integer range 0 to 3); end;",
     {"no-matching-overload"}},
    {"a slice by a range subtype and a slice as an argument",
     "package p is function f (x : bit_vector) return integer; constant v : bit_vector(7 downto 0) := "
     "x\"00\";\n"
     "subtype low_t is natural range 3 downto 0;\n"
     "constant c : integer := f(v(3 downto 0)) + f(v(natural range 3 downto 0)) + f(v(low_t)); end;",
     {}},
    {"a selection from a scalar argument is reported at the argument",
     "package p is function f (x : integer) return integer; constant k : integer := 1;\n"
     "constant c : integer := f(k.x); end;",
     {"not-selectable"}},
    {"no value is reported against an erroneous expected type",
     "package p is constant c : nosuch := 1.5; end;",
     {"undefined-name"}},
    {"an operator with no fitting operands",
     "package p is constant c : integer := '1' + 2; end;",
     {"no-matching-overload"}},
    {"an outer name hidden by its own declaration",
     "entity e is end; architecture a of e is constant c : integer := 1; begin process\n"
     "constant c : integer := c; begin wait; end process; end;",
     {"hidden-by-own-declaration"}},
    {"a name that only its own declaration would denote",
     "entity e is end; architecture a of e is begin process\n"
     "constant c : integer := c + 1; variable v : integer := v; variable t : t; begin wait; end process;\n"
     "end;",
     {"undefined-name", "undefined-name", "undefined-name"}},
    {"a record field and a formal named like the object being declared",
     "package p is type r is record c : integer; end record; function f (k : integer) return r;\n"
     "constant c : r := (c => 1); constant k : r := f(k => 2); end;",
     {}},
    {"a type mark hidden by the variable it declares",
     "entity e is end; architecture a of e is type t is range 0 to 9; begin process\n"
     "variable t : T := 0; begin wait; end process; end;",
     {"hidden-by-own-declaration"}},
    {"a type mark hidden by the signal it declares",
     "entity e is end; architecture a of e is type t is range 0 to 9; begin b : block\n"
     "signal T : t; begin end block; end;",
     {"hidden-by-own-declaration"}},
    {"a generic type hidden by a variable of a subprogram",
     "package p is generic (type t); procedure q; end; package body p is\n"
     "procedure q is variable T : t; begin end; end;",
     {"hidden-by-own-declaration"}},
    {"a type mark of another name beside an object of the type's name",
     "entity e is end; architecture a of e is type t is range 0 to 9; subtype u is t; begin process\n"
     "variable t : u := 0; begin wait; end process; end;",
     {}},
    {"user equality hides the predefined one",
     "package p is type e is (x, y); function \"=\" (l, r : e) return boolean; constant b : boolean := x = "
     "y; end;",
     {}},
    {"enumeration literal as value", "package p is type e is (x, y); constant k : e := y; end;", {}},
    {"parenthesised operands", "package p is constant c : real := (1.5 + (2.0)); end;", {}},
    {"named association",
     "package p is function f (a : integer; b : real := 1.0) return integer; constant c : integer := f(b => "
     "2.0, a => 1); "
     "end;",
     {}},
    {"loop over a real and an integer bound",
     "entity e is end; architecture a of e is begin process begin for i in 1.0 to 10 loop end loop; wait; "
     "end process; "
     "end;",
     {"no-matching-overload"}},
    {"loop over integer literals",
     "entity e is end; architecture a of e is begin process begin for i in 1 to 10 loop end loop; wait; end "
     "process; "
     "end;",
     {}},
    {"loop over a user type and a literal",
     "package p is type t is range 0 to 9; constant n : t := 3; end;\n"
     "use work.p.all; entity e is end; architecture a of e is begin process begin for i in 0 to n loop end "
     "loop; wait; "
     "end process; end;",
     {}},
    {"loop over literals of two enumeration types",
     "package p is type e1 is (x, y); type e2 is (x, y); end;\n"
     "use work.p.all; entity e is end; architecture a of e is begin process begin for i in x to y loop end "
     "loop; wait; "
     "end process; end;",
     {"ambiguous-name"}},
    {"undeclared name in an expression",
     "package p is constant c : integer := nope + 1; end;",
     {"undefined-name"}},
    {"integer type with a real bound", "package p is type r is range 0 to 1.5; end;", {"type-mismatch"}},
    {"floating type", "package p is type r is range 0.0 to 1.0; end;", {}},
    {"the operand of a type conversion is resolved without the target type",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
     "function f return t1; function f return t2; function g (x : real) return integer;\n"
     "constant c : integer := integer(f); constant d : integer := integer(g(1)); end;",
     {"ambiguous-name", "no-matching-overload"}},
    {"operands of type conversions that resolve alone",
     "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
     "function f return t1; function f return t2; function g (x : real) return integer;\n"
     "constant c : integer := integer(t1'(f)); constant d : integer := integer(g(1.0)); end;",
     {}},
    {"conversions between types that are not closely related",
     "package p is type e is (a, b); type t is range 0 to 9; type r is record x : integer; end record;\n"
     "constant c1 : bit_vector(0 to 0) := bit_vector(1); constant c2 : integer := integer(b);\n"
     "constant c3 : string(1 to 1) := string(bit_vector'(\"1\")); constant c4 : t := t(time'(1 ns));\n"
     "constant k : r := (x => 1); constant c5 : integer := integer(k); end;",
     {"not-closely-related", "not-closely-related", "not-closely-related", "not-closely-related",
      "not-closely-related"}},
    {"operands of type conversions whose type only the context gives",
     "entity e is end; architecture x of e is type w is array (natural range <>) of bit;\n"
     "type a is access integer; constant c1 : w := w(\"01\"); constant c2 : w := w(x\"f\");\n"
     "constant c3 : w := w(('0', '1')); begin process variable v : a := a(null); begin wait; end process;\n"
     "end;",
     {"invalid-construct", "invalid-construct", "invalid-construct", "invalid-construct"}},
    {"the same operands qualified",
     "package p is type w is array (natural range <>) of bit;\n"
     "constant c1 : w := w(bit_vector'(\"01\")); constant c2 : w := w(bit_vector'(x\"f\"));\n"
     "constant c3 : w := w(bit_vector'('0', '1')); end;",
     {}},
    {"conversions between closely related types",
     "package p is type e is (a, b); type t is range 0 to 9; type v is array (e) of bit;\n"
     "type w is array (natural range <>) of bit; type m is array (natural range <>) of w(0 to 1);\n"
     "type n is array (natural range <>) of bit_vector(0 to 1);\n"
     "constant c1 : real := real(t'(3)); constant c2 : t := t(2.0); constant c3 : v := "
     "v(bit_vector'(\"01\"));\n"
     "constant c4 : w := w(c3); constant c5 : e := e(a); constant c6 : n := n(m'(0 => \"01\")); end;",
     {}},
    {"an argument with a syntax error matches its formal silently",
     "package p is function f (x : integer_vector; y : natural) return integer;\n"
     "function f (x : real_vector; y : natural) return integer; constant c : integer := f((1 + ), 8); end;",
     {"unexpected-token"}},
    {"the same call without the syntax error",
     "package p is function f (x : integer_vector; y : natural) return integer;\n"
     "function f (x : real_vector; y : natural) return integer; constant c : integer := f((1, 2), 8); end;",
     {"ambiguous-name"}},
    {"calls of an uninstantiated generic function",
     "package p is function gid generic (type t) parameter (x : t) return t;\n"
     "function gin generic (n : integer) parameter (x : integer) return integer; end;\n"
     "package body p is function gid generic (type t) parameter (x : t) return t is begin return x; end;\n"
     "function gin generic (n : integer) parameter (x : integer) return integer is begin return x + n; end;\n"
     "constant k : integer := gid(3); constant j : integer := gin(x => 3); end;",
     {"uninstantiated-call", "uninstantiated-call"}},
    {"an uninstantiated generic function beside an ordinary overload: only the ordinary one is called",
     "package p is function g generic (n : integer) parameter (x : integer) return bit;\n"
     "function g (x : integer) return integer; end;\n"
     "package body p is function g generic (n : integer) parameter (x : integer) return bit is begin return "
     "'1'; "
     "end;\n"
     "function g (x : integer) return integer is begin return x; end;\n"
     "constant k : integer := g(3); constant b : bit := g(3); end;",
     {"type-mismatch"}},
    {"a call of an uninstantiated generic procedure",
     "package p is procedure gp generic (type t) parameter (x : t); end;\n"
     "package body p is procedure gp generic (type t) parameter (x : t) is begin end;\n"
     "procedure q is begin gp('1'); end; end;",
     {"uninstantiated-call"}},
    {"calls of instances, a generic function calling itself, and an ordinary overload of a generic one",
     "package p is function gid generic (type t) parameter (x : t) return t;\n"
     "function fact generic (k : integer) parameter (x : integer) return integer;\n"
     "function gid (x : real) return real;\n"
     "function iin is new fact generic map (k => 2); end;\n"
     "package body p is function gid generic (type t) parameter (x : t) return t is begin return x; end;\n"
     "function gid (x : real) return real is begin return x; end;\n"
     "function fact generic (k : integer) parameter (x : integer) return integer is\n"
     "begin if x <= 1 then return 1; end if; return x * fact(x - 1); end;\n"
     "function iid is new gid generic map (t => integer); procedure q is\n"
     "variable v : integer := iid(3) + iin(x => 4); variable r : real := gid(1.5); begin end; end;",
     {}},
    {"chains whose operands have meanings of two types, which the chosen operator tells apart",
     "package p is type t1 is (a, b); type t2 is (b, c);\n"
     "function \"+\" (x : t1; y : t2) return t1; function \"+\" (x : t2; y : t1) return t1;\n"
     "constant k : t1 := a + b + c; type v1 is array (natural range <>) of t1;\n"
     "constant x : v1 := a & b & a & (a, b) & b; end;",
     {}},
    {"calls of one list of overloads told apart by their expectations, again and again",
     "package p is function f (x : integer) return integer; function f (x : integer) return bit; end;\n"
     "package body p is function f (x : integer) return integer is begin return x; end;\n"
     "function f (x : integer) return bit is begin return '0'; end;\n"
     "procedure q is variable i : integer := f(1); variable b : bit := f(2); begin\n"
     "i := f(3) + f(4); b := f(5) xor f(6); i := f(x => 7); b := f(x => 8); end; end;",
     {}},
    {"calls of one list of overloads, the last with an expectation that none of them meets",
     "package p is function f (x : integer) return integer; function f (x : integer) return bit; end;\n"
     "package body p is function f (x : integer) return integer is begin return x; end;\n"
     "function f (x : integer) return bit is begin return '0'; end;\n"
     "procedure q is variable i : integer := f(1); variable b : bit := f(2); variable r : real; begin\n"
     "i := f(3) + f(4); b := f(5) xor f(6); r := f(7); end; end;",
     {"no-matching-overload"}},
    {"calls of overloads of the unit analysed and operators of its own type beside those of others",
     "package p is end; package body p is type e is (x, y);\n"
     "function g (a : integer) return integer is begin return a; end;\n"
     "function g (a : integer) return e is begin return x; end;\n"
     "function \"=\" (a : e; b : bit) return boolean is begin return true; end;\n"
     "procedure q is variable ok : boolean; variable i : integer; variable v : e; begin\n"
     "i := g(1); v := g(2); ok := v = y; ok := v = '1'; ok := g(3) = x; i := g(4) + 1;\n"
     "ok := g(5) = '1'; end; end;",
     {}},
    {"operators of the unit's own type met again with operands that no overload takes",
     "package p is end; package body p is type e is (x, y);\n"
     "function \"=\" (a : e; b : bit) return boolean is begin return true; end;\n"
     "procedure q is variable ok : boolean; variable v : e; begin\n"
     "ok := v = y; ok := v = '1'; ok := v = 3; end; end;",
     {"no-matching-overload"}},
    {"an ambiguous concatenation inside a chain",
     "package p is function f return bit; function f return bit_vector;\n"
     "constant v : bit_vector := ('1' & \"01\") & ('0' & f) & \"1\"; end;",
     {"ambiguous-name"}},
};

class Resolve : public ::testing::TestWithParam<Row> {};

TEST_P(Resolve, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, Resolve, ::testing::ValuesIn(ROWS));

TEST(Resolve, AmbiguityNotesEveryCandidate) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib",
                             "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
                             "function f (x : t1) return boolean; function f (x : t2) return boolean;\n"
                             "constant c : boolean := f(1); end;");
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(units[0]->diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& diagnostic = units[0]->diagnostics()[0];
  EXPECT_EQ(diagnostic.kind, vhdl_diagnostic::VhdlDiagnosticKind::AmbiguousName);
  ASSERT_EQ(diagnostic.related.size(), 2u);
  for (const auto& note : diagnostic.related) {
    EXPECT_EQ(note.label, vhdl_diagnostic::NoteLabel::Candidate);
    EXPECT_EQ(units[0]->node(note.declaration.node).kind(), vhdl_ast::NodeKind::SubprogramDeclaration);
  }
}

// A call that matches no overload notes the subprograms that take its number of arguments, counting those
// whose left-out formals have defaults; a subprogram that needs more arguments is not noted.
TEST(Resolve, NoMatchNotesSubprogramsTakingTheArguments) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add(
      "lib",
      "package p is type r is record x : integer; end record;\n"
      "procedure put (a : integer; b : integer := 0); procedure put (a : bit);\n"
      "procedure put (a : real; b : integer); end;\n"
      "package body p is procedure put (a : integer; b : integer := 0) is begin end;\n"
      "procedure put (a : bit) is begin end; procedure put (a : real; b : integer) is begin end;\n"
      "procedure q is variable v : r; begin put(v); end; end;");
  ASSERT_EQ(units.size(), 2u);
  ASSERT_EQ(units[1]->diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& diagnostic = units[1]->diagnostics()[0];
  EXPECT_EQ(diagnostic.kind, vhdl_diagnostic::VhdlDiagnosticKind::NoMatchingOverload);
  EXPECT_EQ(diagnostic.related.size(), 2u);
  for (const auto& note : diagnostic.related) EXPECT_EQ(note.label, vhdl_diagnostic::NoteLabel::Candidate);
}

// An ambiguous actual and an ambiguous parenthesised operand are each reported at the expression with
// its meanings, once.
TEST(Resolve, AmbiguousPartsNoteTheirCandidates) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
      "function f (x : t1) return boolean; function f (x : t2) return boolean;\n"
      "function g (b : boolean) return boolean; constant c : boolean := g(f(1));\n"
      "constant d : boolean := true and ('0' < '1'); end;";
  TestLibraries::Reported reported = libraries.analyse_reported("lib", text);
  ASSERT_EQ(reported.codes, (std::vector<std::string>{"ambiguous-name", "ambiguous-name"}));
  EXPECT_EQ(text.substr(reported.spans[0].start, reported.spans[0].end - reported.spans[0].start), "f(1)");
  EXPECT_EQ(text.substr(reported.spans[1].start, reported.spans[1].end - reported.spans[1].start),
            "'0' < '1'");
  auto units = libraries.add("lib2", text);
  ASSERT_EQ(units.size(), 1u);
  for (const vhdl_diagnostic::Diagnostic& diagnostic : units[0]->diagnostics()) {
    ASSERT_EQ(diagnostic.related.size(), 2u);
    for (const auto& note : diagnostic.related) EXPECT_EQ(note.label, vhdl_diagnostic::NoteLabel::Candidate);
  }
}

// An indexed, sliced or selected name whose meanings come from two meanings of its prefix is reported at
// the prefix with the subprograms it may call, once each.
TEST(Resolve, AmbiguousPrefixNotesItsSubprograms) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "package p is type t1 is range 0 to 9; type t2 is range 0 to 9;\n"
      "type r1 is record a : integer; end record; type r2 is record a : integer; end record;\n"
      "function f (x : t1) return string; function f (x : t2) return string;\n"
      "function g return r1; function g return r2;\n"
      "constant c : string := f(1)(1 to 2); constant d : character := f(2)(1);\n"
      "constant e : integer := g.a; end;";
  TestLibraries::Reported reported = libraries.analyse_reported("lib", text);
  ASSERT_EQ(reported.codes, (std::vector<std::string>{"ambiguous-name", "ambiguous-name", "ambiguous-name"}));
  const std::vector<std::string> spans{"f(1)", "f(2)", "g"};
  for (std::size_t i = 0; i < spans.size(); ++i)
    EXPECT_EQ(text.substr(reported.spans[i].start, reported.spans[i].end - reported.spans[i].start),
              spans[i]);
  auto units = libraries.add("lib2", text);
  ASSERT_EQ(units.size(), 1u);
  for (const vhdl_diagnostic::Diagnostic& diagnostic : units[0]->diagnostics()) {
    ASSERT_EQ(diagnostic.related.size(), 2u);
    for (const auto& note : diagnostic.related) {
      EXPECT_EQ(note.label, vhdl_diagnostic::NoteLabel::Candidate);
      EXPECT_EQ(units[0]->node(note.declaration.node).kind(), vhdl_ast::NodeKind::SubprogramDeclaration);
    }
  }
}

TEST(Resolve, NoMatchingCallNotesTheSubprogramsOfItsArity) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("lib",
                    "package p is function f (x, y : integer) return integer;\n"
                    "function f (x, y, z : integer) return integer; constant c : integer := f(1.5, 2); end;");
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(units[0]->diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& diagnostic = units[0]->diagnostics()[0];
  EXPECT_EQ(diagnostic.kind, vhdl_diagnostic::VhdlDiagnosticKind::NoMatchingOverload);
  ASSERT_EQ(diagnostic.related.size(), 1u);
  EXPECT_EQ(diagnostic.related[0].label, vhdl_diagnostic::NoteLabel::Candidate);
  EXPECT_EQ(units[0]->node(diagnostic.related[0].declaration.node).kind(),
            vhdl_ast::NodeKind::SubprogramDeclaration);
}

TEST(Resolve, TwoUsedPackagesNoteBothDeclarations) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("lib",
                "package a is constant k : integer := 1; end; package b is constant k : integer := 2; end;");
  auto units =
      libraries.add("lib", "use work.a.all, work.b.all; package p is constant c : integer := k; end;");
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(units[0]->diagnostics().size(), 1u);
  const vhdl_diagnostic::Diagnostic& diagnostic = units[0]->diagnostics()[0];
  EXPECT_EQ(diagnostic.kind, vhdl_diagnostic::VhdlDiagnosticKind::AmbiguousName);
  ASSERT_EQ(diagnostic.related.size(), 2u);
  for (const auto& note : diagnostic.related) EXPECT_EQ(note.label, vhdl_diagnostic::NoteLabel::Candidate);
}

TEST(Resolve, OperatorsRecordTheSubprogramTheyCall) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", "package p is constant c : integer := 1 + 2; end;");
  const vhdl_ast::DesignUnit& unit = *units[0];
  bool found = false;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    const auto* binary = node.get_if<vhdl_ast::BinaryOperation>();
    if (binary == nullptr) continue;
    found = true;
    ASSERT_TRUE(binary->reference.is_set());
    const auto* add = libraries.analyzed_unit_if_ready(binary->reference.unit)
                          ->node(binary->reference.node)
                          .get_if<vhdl_ast::ImplicitSubprogram>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->operation, 69);  // add
  }
  EXPECT_TRUE(found);
}

TEST(Resolve, OperatorsOfKnownTypesWinOverTheGenericTypesOperators) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("lib",
                    "package p is generic (type t); function f (b : bit; x : t) return boolean; end;\n"
                    "package body p is\n"
                    "  function f (b : bit; x : t) return boolean is\n"
                    "  begin return b = '1' and x = x; end;\n"
                    "end;");
  const vhdl_ast::DesignUnit& body = *units[1];
  std::vector<EntityRef> origins;
  for (const vhdl_ast::Node& node : body.nodes()) {
    const auto* binary = node.get_if<vhdl_ast::BinaryOperation>();
    if (binary == nullptr) continue;
    ASSERT_TRUE(binary->reference.is_set());
    const auto* equal = libraries.analyzed_unit_if_ready(binary->reference.unit)
                            ->node(binary->reference.node)
                            .get_if<vhdl_ast::ImplicitSubprogram>();
    ASSERT_NE(equal, nullptr);
    origins.push_back(equal->origin.ref);
  }
  // `and` of BOOLEAN, `=` of BIT, `=` of the generic type: three operations of three types.
  ASSERT_EQ(origins.size(), 3u);
  EXPECT_NE(origins[0], origins[1]);
  EXPECT_NE(origins[1], origins[2]);
  EXPECT_NE(origins[0], origins[2]);
}

TEST(Resolve, EveryOperatorOfALongMixedConcatenationChainIsBound) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string chain = "'1'";
  for (int term = 0; term < 3000; ++term)
    chain += term % 3 == 0 ? " & \"01\"" : term % 3 == 1 ? " & '0'" : " & v";
  auto units = libraries.add(
      "lib",
      "package p is constant v : bit_vector := \"10\"; constant c : bit_vector := " + chain + "; end;");
  std::size_t bound = 0;
  for (const vhdl_ast::Node& node : units[0]->nodes()) {
    const auto* binary = node.get_if<vhdl_ast::BinaryOperation>();
    if (binary == nullptr) continue;
    ASSERT_TRUE(binary->reference.is_set());
    const auto* concatenation = libraries.analyzed_unit_if_ready(binary->reference.unit)
                                    ->node(binary->reference.node)
                                    .get_if<vhdl_ast::ImplicitSubprogram>();
    ASSERT_NE(concatenation, nullptr);
    ++bound;
  }
  EXPECT_EQ(bound, 3000u);
}

TEST(Resolve, TwelveThousandParenthesesReportOnce) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = "package p is constant c : integer := " + std::string(12000, '(') + "1" +
                     std::string(12000, ')') + "; end;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), Codes{"nesting-too-deep"});
}

TEST(Resolve, ArgumentNestedTooDeeplyReportsOnlyTheNesting) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "package p is function f (x : integer; y : natural) return integer;\n"
      "constant c : integer := f(" +
      std::string(70, '(') + "1" + std::string(70, ')') + ", 8); end;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), Codes{"nesting-too-deep"});
  EXPECT_EQ(libraries.analyse_codes("lib",
                                    "package q is function f (x : integer; y : natural) return integer;\n"
                                    "constant c : integer := f(((1)), 8); end;"),
            Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer
