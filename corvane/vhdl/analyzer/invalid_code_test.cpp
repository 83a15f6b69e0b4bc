// Invalid VHDL that another analyzer refuses, each beside a valid near-copy: the invalid text gets the
// expected diagnostics, the valid one none.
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
  const char* invalid;
  Codes expected;
  const char* valid;
};

const Row ROWS[] = {
    {"call through an alias of a package of a function it does not declare",
     "package k is function f(x : integer) return integer; end; "
     "package body k is function f(x : integer) return integer is begin return x; end; end; "
     "entity e is end; architecture a of e is alias p is work.k; begin "
     "process variable v : integer; begin v := p.g(1); wait; end process; end;",
     {"undefined-name"},
     "package k is function f(x : integer) return integer; end; "
     "package body k is function f(x : integer) return integer is begin return x; end; end; "
     "entity e is end; architecture a of e is alias p is work.k; begin "
     "process variable v : integer; begin v := p.f(1); wait; end process; end;"},
    {"process label read as a value",
     "entity e is end; architecture a of e is begin "
     "p : process variable v : integer; begin v := p; wait; end process; end;",
     {"named-not-a-value"},
     "entity e is end; architecture a of e is constant p0 : integer := 1; begin "
     "p : process variable v : integer; begin v := p0; report p'path_name; wait; end process; end;"},
    {"instance label as an actual, hiding a constant of the same name",
     "package k is constant blur : integer := 1; end; use work.k.all; "
     "entity c is generic (g : integer); end; architecture a of c is begin end; "
     "use work.k.all; entity e is end; architecture a of e is begin "
     "blur : entity work.c generic map (g => blur); end;",
     {"named-not-a-value"},
     "package k is constant blur : integer := 1; end; use work.k.all; "
     "entity c is generic (g : integer); end; architecture a of c is begin end; "
     "use work.k.all; entity e is end; architecture a of e is begin "
     "smooth : entity work.c generic map (g => blur); end;"},
    {"labels of sequential statements in expressions",
     "entity e is end; architecture a of e is signal t : integer; begin "
     "process variable v : integer; begin w : wait for 1 ns; t <= w; "
     "c : if true then v := 1; end if c; v := c; r : v := 2; t <= r; wait; end process; end;",
     {"named-not-a-value", "named-not-a-value", "named-not-a-value"},
     "entity e is end; architecture a of e is signal t : integer; begin "
     "process variable v : integer; begin w : wait for 1 ns; t <= 1; "
     "c : if true then v := 1; end if c; r : v := 2; t <= v; wait; end process; end;"},
    {"name selected through the label of an if statement",
     "entity e is end; architecture a of e is signal t : integer; begin "
     "process begin l : if true then t <= 1; end if; t <= l.x; wait; end process; end;",
     {"not-selectable"},
     "entity e is end; architecture a of e is signal t : integer; begin "
     "process begin l : if true then t <= 1; end if; t <= 2; wait; end process; end;"},
    {"attribute read as a value",
     "entity e is end; architecture a of e is attribute width : integer; signal t : integer; begin "
     "t <= width; end;",
     {"named-not-a-value"},
     "entity e is end; architecture a of e is attribute width : integer; signal t : integer; "
     "attribute width of t : signal is 8; begin t <= t'width; end;"},
    {"block and loop labels in expressions",
     "entity e is end; architecture a of e is signal s : integer; begin b : block begin end block; "
     "s <= b; process begin l : for i in 0 to 1 loop s <= l; end loop; wait; end process; end;",
     {"named-not-a-value", "named-not-a-value"},
     "entity e is end; architecture a of e is signal s : integer; begin b : block begin end block; "
     "s <= 1; process begin l : for i in 0 to 1 loop s <= i; exit l when i = 1; end loop; wait; end process; "
     "end;"},
    {"generate label hiding a constant of a used package, read as a value",
     "package pkg is constant STAGES : integer := 4; end; use work.pkg.all; entity e is end; "
     "architecture a of e is signal s : integer_vector(0 to STAGES - 1); begin "
     "stages : for i in s'range generate s(i) <= i; end generate; end;",
     {"named-not-a-value"},
     "package pkg is constant STAGES : integer := 4; end; use work.pkg.all; entity e is end; "
     "architecture a of e is signal s : integer_vector(0 to work.pkg.STAGES - 1); begin "
     "stages : for i in s'range generate s(i) <= i; end generate; end;"},
    {"declaration or label in a for-generate body named like its parameter",
     "entity e is end; architecture a of e is signal t : bit; begin "
     "g1 : for i in 0 to 1 generate signal i : bit; begin end generate; "
     "g2 : for i in 0 to 1 generate begin i : block begin end block; end generate; "
     "g3 : for i in 0 to 1 generate function i return integer is begin return 1; end; begin end generate; "
     "g4 : for i in 0 to 1 generate begin i : t <= '1'; end generate; end;",
     {"duplicate-declaration", "duplicate-declaration", "duplicate-declaration", "duplicate-declaration"},
     "entity e is end; architecture a of e is signal i : bit; begin "
     "g1 : for i in 0 to 1 generate signal j : bit; begin "
     "n : for i in 0 to 1 generate signal k : bit; begin end generate; "
     "process begin i : for m in 0 to 1 loop end loop; wait; end process; end generate; "
     "g2 : if true generate signal g1 : bit; begin i : block begin end block; end generate; end;"},
    {"attribute the entity was never given",
     "entity e is end; architecture a of e is constant c : bit_vector(3 downto 0) := \"0000\"; "
     "constant n : integer := c'lenght; begin end;",
     {"undefined-name"},
     "entity e is end; architecture a of e is constant c : bit_vector(3 downto 0) := \"0000\"; "
     "constant n : integer := c'length; begin end;"},
    {"implicit signal as an assignment target",
     "entity e is end; architecture a of e is signal s : bit; begin "
     "process begin s'delayed <= '1'; wait; end process; end;",
     {"not-writable"},
     "entity e is end; architecture a of e is signal s, t : bit; begin "
     "process begin t <= s'delayed; wait; end process; end;"},
    {"pure function calling impure functions",
     "entity e is end; architecture a of e is impure function g return integer is begin return 1; end; "
     "function m (x : integer) return integer is begin return x; end; "
     "function f return time is begin return now; end; function h return integer is begin return m(g) + g; "
     "end; begin end;",
     {"side-effect", "side-effect", "side-effect"},
     "entity e is end; architecture a of e is impure function g return integer is begin return 1; end; "
     "function m (x : integer) return integer is begin return x; end; "
     "impure function f return time is begin return now; end; impure function h return integer is begin "
     "return m(g) + g; end; begin end;"},
    {"package named without its library as the prefix of a name attribute",
     "package pk is constant c : integer := 1; end; use work.pk.all; entity e is end; "
     "architecture a of e is begin process begin report pk'path_name; wait; end process; end;",
     {"undefined-name"},
     "package pk is constant c : integer := 1; end; use work.pk.all; entity e is end; "
     "architecture a of e is begin process begin report work.pk'path_name & c'path_name; wait; end process; "
     "end;"},
    {"a declared attribute the named entity was never given",
     "package pk is attribute a : integer; attribute b : integer; constant c : integer := 1; attribute a of "
     "c : constant is 5; "
     "function f (x : integer) return integer; function f (x : bit) return integer; "
     "attribute a of f [integer return integer] : function is 7; signal s1 : bit; attribute a of others : "
     "signal is 9; end; "
     "package body pk is function f (x : integer) return integer is begin return c'b; end; "
     "function f (x : bit) return integer is begin return 0; end; end; "
     "use work.pk.all; entity sub is generic (g : integer := 1); port (p : in bit := '0'); attribute a of "
     "sub : entity is 10; end; "
     "use work.pk.all; architecture arch of sub is alias pa is p; signal q : bit; attribute b of all : "
     "signal is 17; begin "
     "blk : block begin assert blk'a + sub'b + p'a + g'a + arch'a + pa'a + work.pk.c'b + s1'b + q'a + f[bit "
     "return integer]'a > 0; end block; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable", "attribute-not-applicable"},
     "package pk is attribute a : integer; attribute b : integer; constant c : integer := 1; attribute a of "
     "c : constant is 5; "
     "attribute b of c : constant is 6; function f (x : integer) return integer; function f (x : bit) return "
     "integer; "
     "attribute a of f [integer return integer] : function is 7; attribute a of f [bit return integer] : "
     "function is 8; "
     "signal s1 : bit; attribute b of others : signal is 9; end; "
     "package body pk is function f (x : integer) return integer is begin return c'b; end; "
     "function f (x : bit) return integer is begin return 0; end; end; "
     "use work.pk.all; entity sub is generic (g : integer := 1); port (p : in bit := '0'); attribute a of "
     "sub : entity is 10; "
     "attribute b of sub : entity is 10; attribute a of p : signal is 11; attribute a of g : constant is 12; "
     "end; "
     "use work.pk.all; architecture arch of sub is alias pa is p; attribute a of arch : architecture is 13; "
     "attribute a of blk : label is 14; begin "
     "blk : block signal q : bit; attribute a of all : signal is 17; begin assert blk'a + sub'b + p'a + g'a "
     "+ arch'a + pa'a + work.pk.c'b + s1'b + q'a + f[bit return integer]'a > 0; end block; end;"},
    {"an attribute of a package instance's constant that it was never given",
     "package gp is generic (n : integer); attribute ga : integer; attribute gb : integer; constant k : "
     "integer := n; "
     "attribute ga of k : constant is 21; end; "
     "package ip is new work.gp generic map (n => 2); "
     "use work.ip.all; entity e is end; architecture rtl of e is "
     "constant m : integer := k'gb + work.ip.k'gb; begin end;",
     {"attribute-not-applicable", "attribute-not-applicable"},
     "package gp is generic (n : integer); attribute ga : integer; attribute gb : integer; constant k : "
     "integer := n; "
     "attribute ga of k : constant is 21; end; "
     "package ip is new work.gp generic map (n => 2); "
     "use work.ip.all; entity e is end; architecture rtl of e is "
     "constant m : integer := k'ga + work.ip.k'ga; begin end;"},
    {"expanded name of a label with a suffix the construct does not declare",
     "entity e is end; architecture a of e is begin "
     "testing : process constant c : integer := 1; variable v : integer; begin v := testing.zzz; "
     "l : for i in 0 to 1 loop v := l.zzz; end loop; wait; end process; "
     "blk : block constant c : integer := 1; begin assert blk.zzz = 1; end block; end;",
     {"undefined-name", "undefined-name", "undefined-name"},
     "entity e is end; architecture a of e is begin "
     "testing : process constant c : integer := 1; variable v : integer; "
     "function f return integer is constant c : integer := 2; begin return f.c; end; begin v := testing.c + "
     "f; "
     "l : for i in 0 to 1 loop v := l.i; end loop; wait; end process; "
     "blk : block constant c : integer := 1; begin assert blk.c = 1; "
     "g : for i in 0 to 1 generate constant k : integer := i; begin assert g.k >= blk.c; end generate; end "
     "block; end;"},
    {"index constraint on a constrained array subtype",
     "entity e is end; architecture a of e is subtype byte is bit_vector(7 downto 0); "
     "signal s : byte(3 downto 0); begin end;",
     {"already-constrained"},
     "entity e is end; architecture a of e is subtype bits is bit_vector; "
     "signal s : bits(3 downto 0); begin end;"},
    {"record element constraint on an element whose ranges are already fixed",
     "package p is type r is record f : bit_vector(3 downto 0); g : bit_vector; end record; end; "
     "use work.p.all; entity e is end; architecture a of e is type arr is array (natural range <>) of "
     "bit_vector; type q is record h : arr(0 to 1); inner : r(g(0 to 1)); end record; "
     "subtype r4 is r(g(3 downto 0)); subtype x is r(f(1 downto 0)); subtype y is r4(g(1 downto 0)); "
     "subtype z is q(h(0 to 1)); subtype t is q(inner(g(0 to 0))); begin end;",
     {"already-constrained", "already-constrained", "already-constrained", "already-constrained"},
     "package p is type r is record f : bit_vector(3 downto 0); g : bit_vector; end record; end; "
     "use work.p.all; entity e is end; architecture a of e is type arr is array (natural range <>) of "
     "bit_vector; type q is record h : arr(0 to 1); inner : r; end record; "
     "subtype r4 is r(g(3 downto 0)); signal x : r(g(1 downto 0)); signal y : r4; "
     "signal z : q(h(open)(0 to 1), inner(g(0 to 0))); type ra is access r; begin "
     "process variable v : ra(g(1 downto 0)); begin wait; end process; end;"},
    {"element constraint on an element whose ranges are already fixed",
     "entity e is end; architecture a of e is type arr is array (natural range <>) of bit_vector; "
     "subtype a2 is arr(0 to 1)(0 to 3); type arr4 is array (natural range <>) of bit_vector(0 to 3); "
     "subtype e4 is arr(open)(0 to 3); "
     "signal w : a2(open)(0 to 3); signal x : arr4(0 to 1)(0 to 3); signal y : e4(0 to 1)(0 to 3); begin "
     "end;",
     {"already-constrained", "already-constrained", "already-constrained"},
     "entity e is end; architecture a of e is type arr is array (natural range <>) of bit_vector; "
     "subtype a1 is arr(0 to 1); type arr4 is array (natural range <>) of bit_vector(0 to 3); "
     "subtype e4 is arr(open)(0 to 3); type a3 is array (natural range <>) of arr; "
     "type rec is record f : bit_vector; end record; type rarr is array (natural range <>) of rec; "
     "signal w : a1(open)(0 to 3); signal x : arr4(0 to 1); signal y : e4(0 to 1); "
     "signal z : arr(0 to 1)(0 to 3); signal q : rarr(0 to 1)(f(0 to 3)); signal t : a3(0 to 1)(0 to 2)(0 to "
     "3); "
     "begin end;"},
    {"file declared of a type that is not a file type",
     "entity e is end; architecture a of e is type ft is file of integer; file f1 : integer; begin "
     "process file f2 : bit_vector(0 to 1); begin wait; end process; end;",
     {"type-not-allowed", "type-not-allowed"},
     "entity e is end; architecture a of e is type ft is file of integer; file f1 : ft; begin "
     "process file f2 : ft open write_mode is \"ab\"; begin wait; end process; end;"},
    {"file declared of a base type attribute",
     "entity e is end; architecture a of e is file f : integer'base; begin end;",
     {"type-not-allowed"},
     "entity e is end; architecture a of e is type ft is file of integer; file f : ft; "
     "constant c : integer := integer'base'high; begin end;"},
    {"case choice that is not locally static",
     "entity e is port (x : in integer; c : in integer); end; architecture a of e is begin "
     "process (x) begin case x is when c => null; when others => null; end case; end process; end;",
     {"not-static"},
     "entity e is port (x : in integer); end; architecture a of e is constant c : integer := 3; begin "
     "process (x) begin case x is when c => null; when others => null; end case; end process; end;"},
    {"integer type range that is not locally static",
     "entity e is generic (g : integer := 4); end; architecture a of e is "
     "impure function f return integer is begin return 3; end; function p (x : integer) return integer is "
     "begin return x; end; "
     "type r1 is range 0 to g; type r2 is range p(3) downto 0; type r3 is range 0 to f; begin end;",
     {"not-static", "not-static", "not-static"},
     "entity e is generic (g : integer := 4); end; architecture a of e is "
     "constant c : integer := 3; constant s : string := \"abc\"; type r1 is range 0 to c; type r2 is range 2 "
     "** 8 - 1 downto 0; "
     "type r3 is range -1.0 to real(c); type r4 is range integer'low to s'length; type r5 is range s'range; "
     "subtype s1 is integer range 0 to g; begin end;"},
    {"delay of an implicit signal that is not static",
     "entity e is end; architecture a of e is signal s : bit; "
     "procedure w(t : time) is begin wait until s'stable(t); end; begin "
     "process variable d : time := 1 ns; begin wait until s'quiet(d) or s'delayed(d) = '1'; end process; "
     "end;",
     {"not-static", "not-static", "not-static"},
     "entity e is generic (g : time := 1 ns); end; architecture a of e is signal s : bit; "
     "constant c : time := 2 ns; begin process constant k : time := 3 ns; begin "
     "wait until s'stable(g) or s'quiet(c) or s'delayed(2 * k) = '1'; end process; end;"},
    {"subtype declaration in a protected type declaration",
     "package p is type pt is protected subtype s is integer range 0 to 3; procedure q; end protected; end;",
     {"declaration-not-allowed"},
     "package p is type pt is protected procedure q; end protected; end;"},
    {"file types of values that a file cannot hold",
     "package p is type m is array (1 to 2, 1 to 2) of bit; type pi is access integer; "
     "type r is record p : pi; n : integer; end record; type fi is file of integer; "
     "type f1 is file of m; type f2 is file of pi; type f3 is file of r; type f4 is file of fi; end;",
     {"type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed"},
     "package p is type v is array (1 to 2) of integer_vector(1 to 2); "
     "type r is record s : string(1 to 3); n : integer; end record; "
     "type f1 is file of v; type f2 is file of string; type f3 is file of r; type f4 is file of real; end;"},
    {"access type to a protected type",
     "package p is type pt is protected procedure q; end protected; type pa is access pt; end;",
     {"type-not-allowed"},
     "package p is type pt is protected procedure q; end protected; type pa is access integer; end;"},
    {"selected name into an uninstantiated package",
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "entity e is end; architecture a of e is constant m : integer := work.gp.k; begin end;",
     {"not-selectable"},
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package ip is new work.gp generic map (n => 1); "
     "entity e is end; architecture a of e is constant m : integer := work.ip.k; begin end;"},
    {"type mark selected in an uninstantiated package",
     "package gp is generic (n : integer); type t is range 0 to 3; end; "
     "package other is alias g is work.gp; signal s : g.t; end; "
     "entity e is end; architecture a of e is function f (x : work.gp.t) return work.gp.t is begin return x; "
     "end; begin end;",
     {"not-selectable", "not-selectable", "not-selectable"},
     "package gp is generic (n : integer); type t is range 0 to 3; subtype t2 is work.gp.t; end; "
     "package body gp is function g (x : gp.t) return work.gp.t is variable v : gp.t2; begin return x; "
     "end; end; package ip is new work.gp generic map (n => 1); "
     "entity e is generic (package fp is new work.gp generic map (<>)); end; architecture a of e is "
     "alias al is work.ip; signal s : work.ip.t; signal q : fp.t; signal z : al.t; begin end;"},
    {"instantiation of a package that is not declared",
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "entity e is end; architecture a of e is package i1 is new work.gq generic map (n => 1); "
     "package i2 is new gp generic map (n => 2); package i3 is new nolib.gp generic map (n => 3); begin end;",
     {"design-unit-not-found", "undefined-name", "undefined-name"},
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "use work.gp; entity e is end; architecture a of e is package i1 is new work.gp generic map (n => 1); "
     "package i2 is new gp generic map (n => 2); begin end;"},
    {"instantiation of a subprogram that is not declared",
     "entity e is end; architecture a of e is procedure g generic (type t) parameter (x : t) is begin end; "
     "procedure p is new gg generic map (t => integer); begin end;",
     {"undefined-name"},
     "entity e is end; architecture a of e is procedure g generic (type t) parameter (x : t) is begin end; "
     "procedure p is new g generic map (t => integer); begin end;"},
    {"instantiation of a subprogram that is not generic",
     "entity e is end; architecture a of e is procedure g (x : integer) is begin end; "
     "function f generic (type t) parameter (x : t) return t is begin return x; end; "
     "procedure p is new g; procedure q is new f generic map (t => integer); begin end;",
     {"wrong-class", "wrong-class"},
     "entity e is end; architecture a of e is procedure g generic (type t) parameter (x : t) is begin end; "
     "function f generic (type t) parameter (x : t) return t is begin return x; end; "
     "procedure p is new g generic map (t => integer); function q is new f generic map (t => integer); "
     "begin end;"},
    {"pure function returning an access value",
     "package p is type ls is access string; function f (s : string) return ls; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; impure function f (s : string) return ls; end;"},
    {"pure function returning a record with an access element",
     "package p is type ls is access string; type r is record a : ls; n : integer; end record; "
     "function f return r; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; type r is record a : ls; n : integer; end record; "
     "impure function f return r; end;"},
    {"function returning a file",
     "package p is type ft is file of integer; impure function f return ft; end;",
     {"type-not-allowed"},
     "package p is type ft is file of integer; impure function f return integer; end;"},
    {"assignments to a call, an element of a call and a conversion",
     "entity e is end; architecture a of e is "
     "function f(x : integer) return bit_vector is begin return \"00\"; end; signal s : bit_vector(0 to 1); "
     "begin f(1) <= \"11\"; process variable r : real; begin f(1)(0) := '1'; integer(r) := 2; wait; "
     "end process; end;",
     {"wrong-class", "wrong-class", "wrong-class"},
     "entity e is end; architecture a of e is "
     "function f(x : integer) return bit_vector is begin return \"00\"; end; signal s : bit_vector(0 to 1); "
     "begin s <= f(1); process variable r : real; variable v : bit_vector(0 to 1); variable i : integer; "
     "begin v(0) := f(1)(0); i := integer(r); wait; end process; end;"},
    {"assignments through an access value that a call returns",
     "entity e is end; architecture a of e is type ap is access bit_vector; begin process "
     "variable p : ap := new bit_vector'(\"00\"); impure function g return bit_vector is begin return p.all; "
     "end; "
     "begin g(0) := '1'; wait; end process; end;",
     {"wrong-class"},
     "entity e is end; architecture a of e is type ap is access bit_vector; begin process "
     "variable p : ap := new bit_vector'(\"00\"); impure function g return ap is begin return p; end; "
     "begin g(0) := '1'; g.all := \"11\"; wait; end process; end;"},
    {"expanded names through another unit's entity naming what it does not declare",
     "entity e is constant q : integer := 4; end; architecture a of e is constant k : integer := 1; begin "
     "end; "
     "entity f is end; architecture b of f is "
     "constant z : integer := work.e.zz; constant y : integer := work.e.a.k; begin end;",
     {"undefined-name", "undefined-name"},
     "entity e is constant q : integer := 4; end; architecture a of e is constant k : integer := e.q; begin "
     "end; "
     "entity f is end; architecture b of f is constant z : integer := work.e.q; begin end;"},
    {"block generic without a default and without a generic map",
     "entity e is end; architecture a of e is begin b : block generic (g : integer); begin end block; end;",
     {"missing-actual"},
     "entity e is end; architecture a of e is begin b : block generic (g : integer := 1); begin end block; "
     "end;"},
    {"block in port without a default and without a port map",
     "entity e is end; architecture a of e is begin "
     "b : block port (i : in bit; o : out bit); begin o <= i; end block; end;",
     {"missing-actual"},
     "entity e is end; architecture a of e is begin "
     "b : block port (i : in bit := '0'; o : out bit); begin o <= i; end block; end;"},
    {"attribute of an access type",
     "package p is type ls is access string; attribute a : ls; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; attribute a : string; end;"},
    {"attribute of a record type with an access element",
     "package p is type ls is access string; type r is record a : ls; n : integer; end record; "
     "attribute a : r; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; type r is record a : string(1 to 2); n : integer; end record; "
     "attribute a : r; end;"},
    {"attribute of a file or protected type",
     "package p is type ft is file of integer; type pt is protected procedure m; end protected; "
     "attribute a : ft; attribute b : pt; end;",
     {"type-not-allowed", "type-not-allowed"},
     "package p is type ft is file of integer; type pt is protected procedure m; end protected; "
     "attribute a : integer; attribute b : integer_vector; end;"},
    {"constant parameter of an access type",
     "package p is type ls is access string; procedure q (l : ls); end;",
     {"type-not-allowed"},
     "package p is type ls is access string; procedure q (l : inout ls); end;"},
    {"signal port of an access type",
     "package p is type ls is access string; end; use work.p.all; entity e is port (s : in ls); end;",
     {"type-not-allowed"},
     "package p is type ls is access string; end; use work.p.all; entity e is port (s : in string); end;"},
    {"file parameter of a type that is no file type",
     "package p is procedure q (file f : integer); end;",
     {"type-not-allowed"},
     "package p is type ft is file of integer; procedure q (file f : ft); end;"},
    {"protected parameter not of mode inout",
     "package p is type pt is protected procedure m; end protected; procedure q (variable v : in pt); end;",
     {"type-not-allowed"},
     "package p is type pt is protected procedure m; end protected; procedure q (variable v : inout pt); "
     "end;"},
    {"protected type method taking an access value",
     "package p is type ls is access string; "
     "type pt is protected procedure m (variable l : inout ls); end protected; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; "
     "type pt is protected procedure m (variable s : inout string); end protected; end;"},
    {"protected type method returning an access value",
     "package p is type ls is access string; type pt is protected impure function m return ls; "
     "end protected; end;",
     {"type-not-allowed"},
     "package p is type ls is access string; type pt is protected impure function m return string; "
     "end protected; end;"},
    {"name a formal package does not declare",
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package u is generic (package g is new work.gp generic map (<>)); constant m : integer := g.nosuch; "
     "end;",
     {"undefined-name"},
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package u is generic (package g is new work.gp generic map (<>)); constant m : integer := g.k + g.n; "
     "end;"},
    {"name a package instance does not declare",
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package ip is new work.gp generic map (n => 1); "
     "entity e is end; architecture a of e is constant m : integer := work.ip.nosuch; begin end;",
     {"undefined-name"},
     "package gp is generic (n : integer); constant k : integer := n; end; "
     "package ip is new work.gp generic map (n => 1); "
     "entity e is end; architecture a of e is constant m : integer := work.ip.k; begin end;"},
    {"others assigned to an unconstrained array through an access value",
     "entity e is end; architecture a of e is type ip is access integer_vector; begin process "
     "variable p : ip := new integer_vector(1 to 3); begin p.all := (others => 0); wait; end process; end;",
     {"unconstrained-others"},
     "entity e is end; architecture a of e is type ip is access integer_vector; begin process "
     "variable p : ip := new integer_vector(1 to 3); begin p.all := (p'range => 0); p(1 to 2) := (others => "
     "1); "
     "wait; end process; end;"},
    {"a gap between the parts of a constrained array formal",
     "entity e is end; architecture a of e is procedure q (x : bit_vector(3 downto 0)) is begin end; "
     "begin process begin q(x(3 downto 2) => \"11\", x(0) => '1'); wait; end process; end;",
     {"invalid-individual-association"},
     "entity e is end; architecture a of e is procedure q (x : bit_vector(3 downto 0)) is begin end; "
     "begin process begin q(x(0) => '1', x(3 downto 1) => \"011\"); wait; end process; end;"},
    {"a record formal element left out of its parts",
     "entity e is end; architecture a of e is type r is record a, b, c : bit; end record; "
     "procedure q (v : r) is begin end; begin process begin q(v.a => '1', v.c => '0'); wait; end process; "
     "end;",
     {"invalid-individual-association"},
     "entity e is end; architecture a of e is type r is record a, b, c : bit; end record; "
     "procedure q (v : r) is begin end; begin process begin q(v.c => '0', v.a => '1', v.b => '1'); wait; "
     "end process; end;"},
    {"parts of a record formal's array field that leave its last element out",
     "entity e is end; architecture a of e is type pair is record a : bit_vector(0 to 4); n : integer; end "
     "record; procedure q (p : pair) is begin end; "
     "begin process begin q(p.a(0 to 1) => \"10\", p.a(2 to 3) => \"01\", p.n => 7); wait; end process; end;",
     {"invalid-individual-association"},
     "entity e is end; architecture a of e is type pair is record a : bit_vector(0 to 4); n : integer; end "
     "record; procedure q (p : pair) is begin end; "
     "begin process begin q(p.a(0 to 1) => \"10\", p.a(2 to 4) => \"011\", p.n => 7); wait; end process; "
     "end;"},
    {"parts below an array formal's element that overlap",
     "entity e is end; architecture a of e is type pair is record a : bit_vector(0 to 4); n : integer; end "
     "record; type pairs is array (0 to 1) of pair; procedure q (v : pairs) is begin end; "
     "begin process begin q(v(1).n => 2, v(0).a => \"11111\", v(0).n => 1, v(1).a(0 to 2) => \"000\", "
     "v(1).a(2 to 4) => \"111\"); wait; end process; end;",
     {"duplicate-association"},
     "entity e is end; architecture a of e is type pair is record a : bit_vector(0 to 4); n : integer; end "
     "record; type pairs is array (0 to 1) of pair; procedure q (v : pairs) is begin end; "
     "begin process begin q(v(1).n => 2, v(0).a => \"11111\", v(0).n => 1, v(1).a(0 to 2) => \"000\", "
     "v(1).a(3 to 4) => \"11\"); wait; end process; end;"},
    {"a part of a formal associated twice",
     "entity e is end; architecture a of e is procedure q (x : bit_vector(3 downto 0)) is begin end; "
     "begin process begin q(x(3 downto 1) => \"111\", x(1 downto 0) => \"00\"); wait; end process; end;",
     {"duplicate-association"},
     "entity e is end; architecture a of e is procedure q (x : bit_vector(3 downto 0)) is begin end; "
     "begin process begin q(x(3 downto 2) => \"11\", x(1 downto 0) => \"00\"); wait; end process; end;"},
    {"parts of a formal split by another formal",
     "entity e is end; architecture a of e is procedure q (x : bit_vector(1 downto 0); k : integer) is begin "
     "end; "
     "begin process begin q(x(1) => '1', k => 1, x(0) => '0'); wait; end process; end;",
     {"invalid-individual-association"},
     "entity e is end; architecture a of e is procedure q (x : bit_vector(1 downto 0); k : integer) is begin "
     "end; "
     "begin process begin q(k => 1, x(1) => '1', x(0) => '0'); wait; end process; end;"},
    {"parts of an enumeration-indexed formal",
     "entity e is end; architecture a of e is type c is (r, g, b); type cv is array (c) of integer; "
     "procedure q (x : cv) is begin end; begin process begin q(x(r) => 1, x(b) => 3); wait; end process; "
     "end;",
     {"invalid-individual-association"},
     "entity e is end; architecture a of e is type c is (r, g, b); type cv is array (c) of integer; "
     "procedure q (x : cv) is begin end; begin process begin q(x(r) => 1, x(g to b) => (2, 3)); wait; "
     "end process; end;"},
    {"an actual with two meanings of the formal's type",
     "entity e is end; architecture a of e is type letter is ('a', 'b'); "
     "function show (c : character) return string is begin return \"a\"; end; "
     "function show (c : letter) return string is begin return \"b\"; end; "
     "function cat (x, y : string) return string is begin return x & y; end; "
     "begin assert cat(\"c\", show('a')) = \"ca\"; end;",
     {"ambiguous-name"},
     "entity e is end; architecture a of e is type letter is ('a', 'b'); "
     "function show (c : character) return string is begin return \"a\"; end; "
     "function show (c : letter) return string is begin return \"b\"; end; "
     "function show (c : letter) return integer is begin return 1; end; "
     "function cat (x, y : string) return string is begin return x & y; end; "
     "begin assert cat(\"c\", show(character'('a'))) & cat(\"1\", show(letter'('b'))) = \"ca1b\"; end;"},
    {"an operand with two meanings that the operator takes",
     "entity e is end; architecture a of e is constant t : boolean := true and ('0' < '1'); begin end;",
     {"ambiguous-name"},
     "entity e is end; architecture a of e is constant t : boolean := true and ('0' < character'('1')); "
     "constant u : boolean := true and (bit'('0') < '1'); begin end;"},
    {"a concatenation operand with meanings of two types that both fit",
     "entity e is end; architecture a of e is "
     "function f (x : integer) return character is begin return 'a'; end; "
     "function f (x : integer) return string is begin return \"a\"; end; "
     "function str (s : string) return string is begin return s; end; "
     "begin assert str(\"b\" & f(1)) = \"ba\"; end;",
     {"ambiguous-name"},
     "entity e is end; architecture a of e is "
     "function f (x : integer) return character is begin return 'a'; end; "
     "function f (x : integer) return string is begin return \"a\"; end; "
     "function str (s : string) return string is begin return s; end; "
     "begin assert str(\"b\" & character'(f(1))) = str(string'(f(2)) & \"a\"); end;"},
    {"an index with two meanings of the index type",
     "entity e is end; architecture a of e is type letter is ('a', 'b'); "
     "function g (c : character) return natural is begin return 0; end; "
     "function g (c : letter) return natural is begin return 1; end; "
     "constant v : bit_vector(0 to 1) := \"01\"; constant b : bit := v(g('a')); begin end;",
     {"ambiguous-name"},
     "entity e is end; architecture a of e is type letter is ('a', 'b'); "
     "function g (c : character) return natural is begin return 0; end; "
     "function g (c : letter) return natural is begin return 1; end; "
     "function h (c : character) return natural is begin return 0; end; "
     "function h (c : character) return real is begin return 1.0; end; "
     "constant v : bit_vector(0 to 1) := \"01\"; constant b : bit := v(g(letter'('a'))); "
     "constant d : bit := v(h('0')); begin end;"},
    {"signal attribute of a name indexed by a variable or a parameter",
     "entity e is end; architecture a of e is signal s : bit_vector(0 to 3); "
     "procedure p (signal x : in bit_vector; i : integer) is begin wait until x(i)'event; end; "
     "begin process variable v : integer := 1; begin wait until s(v)'active; assert s(v + 1)'stable; "
     "for k in 0 to 3 loop wait on s until s(k)'last_value = '1'; end loop; p(s, 1); wait; end process; end;",
     {"not-static", "not-static", "not-static", "not-static"},
     "entity e is generic (g : natural := 1); end; architecture a of e is signal s : bit_vector(0 to 3); "
     "constant c : natural := 2; "
     "procedure p (signal x : in bit_vector) is begin wait until x(1)'event or x'event; end; "
     "begin l : for k in 0 to 3 generate assert s(k)'last_value = '0' or s(k to k)'event; end generate; "
     "process begin wait until s(g)'event or s(c)'active or s(c + 1)'last_event > 0 fs; p(s); wait; "
     "end process; end;"},
    {"subtype attribute where a named entity is required",
     "entity e is end; architecture a of e is signal s : bit; attribute foo : integer; "
     "attribute foo of s'subtype : signal is 1; begin end;",
     {"unexpected-token"},
     "entity e is end; architecture a of e is signal s : bit; attribute foo : integer; "
     "attribute foo of s : signal is 1; begin end;"},
    {"operand whose two calls give the operator the same type",
     "package p is type ta is array (natural range <>) of bit; type tb is array (natural range <>) of bit; "
     "function mk (n : integer) return ta; function mk (n : integer) return tb; "
     "function show (x : ta) return integer; function show (x : tb) return integer; end; "
     "use work.p.all; entity e is end; architecture a of e is begin process begin "
     "assert 1 + show(mk(3)) = 2; assert show(mk(3)) = 1; wait; end process; end;",
     {"ambiguous-name", "ambiguous-name"},
     "package p is type ta is array (natural range <>) of bit; type tb is array (natural range <>) of bit; "
     "function mk (n : integer) return ta; function mk (n : integer) return tb; "
     "function show (x : ta) return integer; function show (x : tb) return integer; end; "
     "use work.p.all; entity e is end; architecture a of e is begin process begin "
     "assert 1 + show(ta'(mk(3))) = 2; assert show(tb'(mk(3))) = 1; wait; end process; end;"},
    {"type marks of a name that two used packages declare as types",
     "package p1 is type word is array (natural range <>) of bit; end; "
     "package p2 is type word is array (natural range <>) of bit; end; "
     "use work.p1.all; use work.p2.all; entity e is end; architecture a of e is "
     "signal s : word(3 downto 0); begin process variable v : word(1 to 2); variable b : bit_vector(1 to 2); "
     "begin b := bit_vector(word'(\"01\")); wait; end process; end;",
     {"ambiguous-name", "ambiguous-name", "ambiguous-name"},
     "package p1 is type word is array (natural range <>) of bit; end; "
     "package p2 is type word is array (natural range <>) of bit; end; "
     "use work.p1.all; use work.p2.all; entity e is end; architecture a of e is "
     "signal s : work.p1.word(3 downto 0); begin process variable v : work.p2.word(1 to 2); "
     "variable b : bit_vector(1 to 2); begin b := bit_vector(work.p2.word'(\"01\")); wait; end process; "
     "end;"},
    {"others in aggregates that are operands",
     "entity e is end; architecture a of e is begin process variable v : bit_vector(7 downto 0); "
     "variable b : boolean; begin b := v = (others => '0'); b := (3 downto 0 => '1', others => '0') /= v; "
     "v := v and (others => '1'); v := not (others => '1'); wait; end process; end;",
     {"unconstrained-others", "unconstrained-others", "unconstrained-others", "unconstrained-others"},
     "entity e is end; architecture a of e is subtype byte is bit_vector(7 downto 0); begin process "
     "variable v : byte; variable b : boolean; begin b := v = byte'(others => '0'); "
     "b := (v'range => '1') /= v; v := v and (7 downto 4 => '1', 3 downto 0 => '0'); v := (others => '1'); "
     "b := v(3 downto 0) = (3 downto 0 => '0'); wait; end process; end;"},
    {"others in operands of the operators of a constrained array type",
     "entity e is end; architecture a of e is type word is array (7 downto 0) of bit; begin process "
     "variable x : word; variable b : boolean; begin b := x = (others => '0'); x := x and (others => '1'); "
     "wait; end process; end;",
     {"unconstrained-others", "unconstrained-others"},
     "entity e is end; architecture a of e is type word is array (7 downto 0) of bit; function eq (l, r : "
     "word) return boolean is begin return l = r; end; begin process variable x : word; variable b : "
     "boolean; begin b := eq(x, (others => '0')) or x = word'(others => '0'); x := (others => '1'); "
     "x := x and (7 downto 0 => '1'); wait; end process; end;"},
    {"qualified expressions whose type marks are attributes of objects",
     "entity e is end; architecture a of e is type mem_t is array (0 to 1) of bit_vector(3 downto 0); begin "
     "process variable v : bit_vector(7 downto 0); variable m : mem_t; begin v := v'subtype'(5); "
     "m(0) := m'element'('1', '0'); wait; end process; end;",
     {"type-mismatch", "static-check-failed"},
     "entity e is end; architecture a of e is type mem_t is array (0 to 1) of bit_vector(3 downto 0); begin "
     "process variable v : bit_vector(7 downto 0); variable m : mem_t; begin v := v'subtype'(others => '1'); "
     "m(0) := m'element'(3 => '1', others => '0'); v := v'subtype'(x\"A5\"); wait; end process; end;"},
    {"type conversions indexed, sliced and selected",
     "package p is type word is array (natural range <>) of bit; type pair is record a, b : integer; end "
     "record; "
     "subtype pair_s is pair; function f (v : bit_vector) return word; function g return pair; end; "
     "use work.p.all; entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); begin "
     "process variable w : word(3 downto 0); variable b : bit; variable n : integer; begin "
     "w := word(v)(3 downto 0); b := word(v)(5); b := word(v(7 downto 4))(4); n := pair_s(g).a; "
     "wait; end process; end;",
     {"invalid-construct", "invalid-construct", "invalid-construct", "invalid-construct"},
     "package p is type word is array (natural range <>) of bit; type pair is record a, b : integer; end "
     "record; "
     "subtype pair_s is pair; function f (v : bit_vector) return word; function g return pair; end; "
     "use work.p.all; entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); begin "
     "process variable w : word(3 downto 0); variable b : bit; variable n : integer; begin "
     "w := word(v(3 downto 0)); b := f(v)(5); w := f(v)(3 downto 0); n := g.a + g.b; "
     "b := '1' when w(1) = f(v)(4) else '0'; wait; end process; end;"},
    {"base attribute as a type mark",
     "entity e is end; architecture a of e is type t is range 0 to 10; subtype s is t range 1 to 5; "
     "function f (x : t'base) return t'base is begin return x; end; begin process variable v : t'base; "
     "variable w : s'base range 0 to 3; begin for i in t'base range 0 to 1 loop end loop; wait; end process; "
     "end;",
     {"type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed"},
     "entity e is end; architecture a of e is type t is range 0 to 10; subtype s is t range 1 to 5; "
     "constant k : t := t'base'high; signal g : s; begin process variable v : g'subtype; variable n : "
     "integer; begin n := t'base'pos(3) + t'pos(s'base'right); for i in s'base'low to 1 loop end loop; "
     "wait; end process; end;"},
    {"aggregate of an interface type",
     "package p is generic (type word_t; type rec_t); constant c : word_t := (others => '0'); "
     "constant d : rec_t := (a => 1); end;",
     {"no-matching-overload", "no-matching-overload"},
     "package p is generic (type t; constant init : t); type arr_t is array (natural range <>) of t; "
     "constant two : arr_t := (init, init); constant four : arr_t(0 to 3) := (others => init); "
     "function is_init (x : t) return boolean; end; package body p is function is_init (x : t) return "
     "boolean is begin return x = init; end; end; "
     "package i is new work.p generic map (t => bit_vector(3 downto 0), init => (others => '0')); "
     "use work.i.all; entity e is end; architecture a of e is begin process variable r : boolean; begin "
     "r := is_init((others => '0')) and is_init(\"0000\") and four(1) = (3 downto 0 => '0'); wait; "
     "end process; end;"},
    {"type conversions as attribute prefixes",
     "package p is type word is array (natural range <>) of bit; subtype byte is bit_vector(7 downto 0); "
     "end; use work.p.all; entity e is end; architecture a of e is signal v : bit_vector(7 downto 0); "
     "signal w : word(7 downto 0); begin process variable n : integer; begin n := word(v)'length; "
     "n := byte(w)'high; for i in bit_vector(w)'range loop end loop; wait; end process; end;",
     {"invalid-construct", "invalid-construct", "invalid-construct"},
     "package p is type word is array (natural range <>) of bit; subtype byte is bit_vector(7 downto 0); "
     "type mem is array (0 to 3) of byte; end; use work.p.all; entity e is end; architecture a of e is "
     "signal v : bit_vector(7 downto 0); signal m : mem; begin process variable n : integer; begin "
     "n := byte'length + v'length + m(1)'length + m(1)(3 downto 0)'length + v(3 downto 0)'length; "
     "for i in mem'range loop end loop; wait; end process; "
     "end;"},
    {"the BASE attribute as the actual of a generic type",
     "package g is generic (type t); end; entity e is end; architecture a of e is "
     "subtype small is integer range 0 to 9; package i is new work.g generic map (t => small'base); begin "
     "end;",
     {"type-not-allowed"},
     "package g is generic (type t); end; entity e is end; architecture a of e is "
     "subtype small is integer range 0 to 9; package i is new work.g generic map (t => small); "
     "constant c : integer := small'base'high; begin end;"},
    {"the BASE attribute as the type mark of a conversion",
     "entity e is end; architecture a of e is subtype small is integer range 0 to 9; begin "
     "process variable w : integer; begin w := small'base(3); wait; end process; end;",
     {"type-not-allowed"},
     "entity e is end; architecture a of e is subtype small is integer range 0 to 9; begin "
     "process variable w : integer; begin w := integer(3) + small'base'high; wait; end process; end;"},
    {"subprogram and package bodies in a package declaration",
     "package p is function f return natural is begin return 1; end; package inner is "
     "function g return natural; end package; package body inner is function g return natural is begin "
     "return 2; end; end package body; end;",
     {"declaration-not-allowed", "declaration-not-allowed"},
     "package p is function f return natural; package inner is function g return natural; end package; "
     "end; package body p is function f return natural is begin return 1; end; package body inner is "
     "function g return natural is begin return 2; end; end package body; end; entity e is "
     "function h return natural is begin return 3; end; end;"},
    {"assignment to an in port",
     "entity e is port (a : in bit; b : out bit); end; architecture r of e is begin a <= '1'; end;",
     {"not-writable"},
     "entity e is port (a : in bit; b : out bit); end; architecture r of e is begin b <= '1'; process (b) "
     "begin assert b = '1'; end process; end;"},
    {"bit assigned to a bit vector",
     "entity e is end; architecture r of e is signal a : bit; signal v : bit_vector(3 downto 0); begin v <= "
     "a; end;",
     {"type-mismatch"},
     "entity e is end; architecture r of e is signal a : bit; signal v : bit_vector(3 downto 0); begin v <= "
     "(others => a); end;"},
    {"integer literal assigned to a bit vector",
     "entity e is end; architecture r of e is signal v : bit_vector(3 downto 0); begin v <= 5; end;",
     {"type-mismatch"},
     "entity e is end; architecture r of e is signal v : bit_vector(3 downto 0); begin v <= \"0101\"; end;"},
    {"string literal wider than its target",
     "entity e is end; architecture r of e is signal v : bit_vector(3 downto 0) := \"00000\"; begin end;",
     {"static-check-failed"},
     "entity e is end; architecture r of e is signal v : bit_vector(3 downto 0) := \"0000\"; begin end;"},
    {"case over a vector without others",
     "entity e is port (s : in bit_vector(1 downto 0); y : out bit); end; architecture r of e is begin "
     "process (s) begin case s is when \"00\" => y <= '0'; when \"01\" => y <= '1'; end case; end process; "
     "end;",
     {"missing-choices"},
     "entity e is port (s : in bit_vector(1 downto 0); y : out bit); end; architecture r of e is begin "
     "process (s) begin case s is when \"00\" => y <= '0'; when \"01\" => y <= '1'; when others => y <= '0'; "
     "end case; end process; end;"},
    {"case over a state type missing a state",
     "entity e is end; architecture r of e is type st is (idle, run, done); signal s : st; begin process (s) "
     "begin case s is when idle => null; when run => null; end case; end process; end;",
     {"missing-choices"},
     "entity e is end; architecture r of e is type st is (idle, run, done); signal s : st; begin process (s) "
     "begin case s is when idle => null; when run | done => null; end case; end process; end;"},
    {"case choice given twice",
     "entity e is end; architecture r of e is signal s : integer range 0 to 3; begin process (s) begin case "
     "s is when 0 => null; when 1 | 0 => null; when others => null; end case; end process; end;",
     {"duplicate-choice"},
     "entity e is end; architecture r of e is signal s : integer range 0 to 3; begin process (s) begin case "
     "s is when 0 => null; when 1 | 2 => null; when others => null; end case; end process; end;"},
    {"case choice of another type",
     "entity e is end; architecture r of e is signal s : integer range 0 to 3; begin process (s) begin case "
     "s is when '0' => null; when others => null; end case; end process; end;",
     {"no-matching-overload"},
     "entity e is end; architecture r of e is signal s : integer range 0 to 3; begin process (s) begin case "
     "s is when 0 => null; when others => null; end case; end process; end;"},
    {"case choice wider than the selector",
     "entity e is end; architecture r of e is signal s : bit_vector(1 downto 0); begin process (s) begin "
     "case s is when \"000\" => null; when others => null; end case; end process; end;",
     {"invalid-choice"},
     "entity e is end; architecture r of e is signal s : bit_vector(1 downto 0); begin process (s) begin "
     "case s is when \"00\" => null; when others => null; end case; end process; end;"},
    {"others aggregate as a case choice over an array whose bounds come from a generic",
     "entity e is generic (n : natural := 2); end; architecture r of e is type arr is array (0 to n) of bit; "
     "signal s : arr; begin process (s) begin case s is when (others => '0') => null; when others => null; "
     "end case; end process; end;",
     {"not-static"},
     "entity e is generic (n : natural := 2); end; architecture r of e is type arr is array (0 to 2) of bit; "
     "signal s : arr; begin process (s) begin case s is when (others => '0') => null; "
     "when (0 => '1', others => '0') => null; when others => null; end case; end process; end;"},
    {"others aggregate as a case choice over a signal of a generic width",
     "entity e is generic (n : natural := 2); end; architecture r of e is signal s : bit_vector(0 to n); "
     "begin process (s) begin case s is when (others => '0') => null; when others => null; end case; "
     "end process; end;",
     {"not-static"},
     "entity e is generic (n : natural := 2); end; architecture r of e is signal s : bit_vector(0 to 2); "
     "begin process (s) begin case s is when (others => '0') => null; when others => null; end case; "
     "end process; end;"},
    {"literal as an element of a variable aggregate target",
     "entity e is end; architecture r of e is begin process variable x : integer; "
     "type pair is record p, q : integer; end record; variable z : pair := (1, 2); "
     "begin (x, 3) := z; wait; end process; end;",
     {"wrong-class"},
     "entity e is end; architecture r of e is begin process variable x, y : integer; "
     "type pair is record p, q : integer; end record; variable z : pair := (1, 2); "
     "begin (x, y) := z; (p => x, q => y) := z; wait; end process; end;"},
    {"operation as an element of a named variable aggregate target",
     "entity e is end; architecture r of e is begin process variable x, y : integer; "
     "type pair is record p, q : integer; end record; variable z : pair := (1, 2); "
     "begin (p => x, q => y + 1) := z; wait; end process; end;",
     {"wrong-class"},
     "entity e is end; architecture r of e is begin process variable x, y : integer; "
     "type pair is record p, q : integer; end record; variable z : pair := (1, 2); "
     "begin (p => x, q => y) := z; wait; end process; end;"},
    {"named aggregate of a constrained array missing an index value",
     "entity e is end; architecture r of e is type t is (a, b, c, d); type arr is array (t) of integer; "
     "signal s : arr := (a => 1, b to c => 2); begin end;",
     {"static-check-failed"},
     "entity e is end; architecture r of e is type t is (a, b, c, d); type arr is array (t) of integer; "
     "signal s : arr := (a => 1, b to c => 2, d => 3); begin end;"},
    {"rows of a matrix constant of different lengths",
     "entity e is end; architecture r of e is type m is array (natural range <>, natural range <>) of "
     "integer; constant n : m := (0 => (1, 2), 1 => (3, 4, 5)); begin end;",
     {"static-check-failed"},
     "entity e is end; architecture r of e is type m is array (natural range <>, natural range <>) of "
     "integer; constant n : m := (0 => (1, 2, 6), 1 => (3, 4, 5)); begin end;"},
    {"choices of the rows of a matrix aggregate: non-static beside others, repeated, leaving a gap",
     "entity e is generic (g : integer := 1); end; architecture r of e is "
     "type m is array (0 to 1, 0 to 3) of bit; "
     "constant c1 : m := (others => (g => '1', others => '0')); "
     "constant c2 : m := (0 => (0 => '1', 0 => '0', others => '0'), 1 => (others => '0')); "
     "constant c3 : m := (0 => (0 | 1 => '1', 3 => '0'), 1 => (others => '0')); "
     "constant c4 : m := (0 => (others => '1'), 0 => (others => '0')); begin end;",
     {"not-static", "duplicate-choice", "missing-choices", "duplicate-choice"},
     "entity e is generic (g : integer := 1); end; architecture r of e is "
     "type m is array (0 to 1, 0 to 3) of bit; type m2 is array (0 to 1, 0 to 1) of bit; "
     "type ms is array (0 to 1) of m2; "
     "constant c1 : m := (others => (0 => '1', others => '0')); "
     "constant c2 : m := (0 => (0 => '1', 1 to 3 => '0'), 1 => (3 downto 0 => '0')); "
     "constant c3 : m := (g - 1 to g => (others => '0')); "
     "constant c4 : m := (0 => (others => '1'), 1 => ((\"0101\"))); "
     "constant c5 : ms := (others => (0 => (0 => '1', 1 => '0'), 1 => (others => '1'))); begin end;"},
    {"design unit, label and type names in sensitivity lists",
     "entity e is end; architecture a of e is signal s : bit; begin "
     "p : process (s, e) begin end process; process (bit) begin end process; "
     "process begin wait on a; end process; process begin wait on s, p; end process; end;",
     {"wrong-class", "wrong-class", "wrong-class", "wrong-class"},
     "entity e is port (i : in bit); end; architecture a of e is signal s : bit; alias sa is s; "
     "type r is record f : bit; end record; signal rs : r; begin "
     "p : process (s, i, sa, rs.f, s'stable, s'transaction) begin end process; "
     "process begin wait on a.s, e.i, sa; end process; end;"},
    {"history of an out signal parameter",
     "entity e is end; architecture a of e is "
     "procedure p(signal x : out integer; signal v : out bit_vector) is begin "
     "report boolean'image(x'event) & time'image(x'last_event) & integer'image(x'last_value); "
     "report boolean'image(v(0)'active) & time'image(v'last_active); x <= 1; end; begin end;",
     {"not-readable", "not-readable", "not-readable", "not-readable", "not-readable"},
     "entity e is end; architecture a of e is "
     "procedure p(signal x : inout integer; signal v : out bit_vector) is begin "
     "report boolean'image(x'event) & time'image(x'last_event) & integer'image(x'last_value); "
     "report integer'image(v'length) & boolean'image(v(0)'driving); x <= 1; end; begin end;"},
    {"calls, conversions and literals in sensitivity lists",
     "entity e is end; architecture a of e is signal s : integer; type k is (idle, busy); "
     "function f(x : integer) return boolean is begin return x > 0; end; begin "
     "process (f(s)) begin end process; process begin wait on integer(s); end process; "
     "process begin wait on true, busy; end process; end;",
     {"wrong-class", "wrong-class", "wrong-class", "wrong-class"},
     "entity e is end; architecture a of e is signal s : integer; type k is (idle, busy); "
     "function f(x : integer) return boolean is begin return x > 0; end; begin "
     "process (s) begin end process; process begin wait until f(s) and integer(s) > 0; end process; "
     "process begin wait on s until s = k'pos(busy); end process; end;"},
    {"attributes that are values in sensitivity lists",
     "entity e is end; architecture a of e is signal s : bit; alias st is s'stable(2 ns); "
     "attribute w : integer; attribute w of s : signal is 3; begin "
     "process (s'event, st'last_value) begin end process; process begin wait on s'transaction'event; "
     "end process; process begin wait on s'delayed(1 ns)'active, s'w; end process; end;",
     {"wrong-class", "wrong-class", "wrong-class", "wrong-class", "wrong-class"},
     "entity e is end; architecture a of e is signal s : bit; alias st is s'stable(2 ns); "
     "attribute w : integer; attribute w of s : signal is 3; begin "
     "process (s, st, s'quiet(1 ns)) begin end process; process begin wait on s'transaction'stable; "
     "end process; process begin wait on s'delayed(1 ns)'delayed, s'delayed(1 ns)'transaction; "
     "end process; end;"},
    {"record aggregate with more positional values than elements",
     "entity e is end; architecture r of e is type pair is record a : integer; b : bit; end record; "
     "constant c : pair := (1, '0', '1'); begin process variable v : pair; "
     "begin v := (2, '1', 3); wait; end process; end;",
     {"no-matching-overload", "no-matching-overload"},
     "entity e is end; architecture r of e is type pair is record a : integer; b : bit; end record; "
     "type pairs is record p, q : pair; end record; "
     "constant c : pair := (1, '0'); constant d : pairs := ((1, '0'), (a => 2, b => '1')); "
     "begin process variable v : pair; begin v := (2, b => '1'); v := (3, others => '0'); wait; "
     "end process; end;"},
    {"case choices of another length than a static slice, element or call result",
     "entity e is end; architecture r of e is type vv is array (0 to 1) of bit_vector(1 downto 0); "
     "subtype t2 is bit_vector(1 downto 0); signal m : vv; signal v : bit_vector(3 downto 0); "
     "function f(x : integer) return t2 is begin return \"00\"; end; begin process (m, v) begin "
     "case v(1 downto 0) is when \"0\" => null; when others => null; end case; "
     "case m(0) is when \"000\" => null; when others => null; end case; "
     "case f(1) is when \"1\" => null; when others => null; end case; end process; end;",
     {"invalid-choice", "invalid-choice", "invalid-choice"},
     "entity e is end; architecture r of e is type vv is array (0 to 1) of bit_vector(1 downto 0); "
     "subtype t2 is bit_vector(1 downto 0); signal m : vv; signal v : bit_vector(3 downto 0); "
     "function f(x : integer) return t2 is begin return \"00\"; end; "
     "function g(x : bit_vector) return integer is begin "
     "case x(1 downto 0) is when \"0\" => return 0; when others => return 1; end case; end; "
     "begin process (m, v) variable i : integer := 0; begin "
     "case v(3 downto 2) is when \"00\" => null; when \"01\" | \"10\" | \"11\" => null; end case; "
     "case v(i + 1 downto i) is when \"000\" => null; when others => null; end case; "
     "case m(i) is when \"0\" => null; when others => null; end case; "
     "case m(0) is when \"01\" => null; when others => null; end case; "
     "case f(1) is when \"11\" => null; when others => null; end case; end process; end;"},
    {"wait in a process with a sensitivity list",
     "entity e is end; architecture r of e is signal c : bit; begin process (c) begin wait for 1 ns; end "
     "process; end;",
     {"wait-not-allowed"},
     "entity e is end; architecture r of e is signal c : bit; begin process begin wait on c; end process; "
     "end;"},
    {"wait in a function",
     "entity e is end; architecture r of e is function f return integer is begin wait for 1 ns; return 1; "
     "end; begin end;",
     {"wait-not-allowed"},
     "entity e is end; architecture r of e is procedure f is begin wait for 1 ns; end; begin end;"},
    {"signal assigned in a function",
     "entity e is end; architecture r of e is signal s : bit; function f return integer is begin s <= '1'; "
     "return 1; end; begin end;",
     {"side-effect"},
     "entity e is end; architecture r of e is signal s : bit; procedure f (signal t : out bit) is begin t <= "
     "'1'; end; begin process begin f(s); wait; end process; end;"},
    {"variable declared in an architecture",
     "entity e is end; architecture r of e is variable v : integer; begin end;",
     {"declaration-not-allowed"},
     "entity e is end; architecture r of e is signal v : integer; begin end;"},
    {"signal declared in a process",
     "entity e is end; architecture r of e is begin process signal s : bit; begin wait; end process; end;",
     {"declaration-not-allowed"},
     "entity e is end; architecture r of e is signal s : bit; begin process begin wait; end process; end;"},
    {"shared variable of a type that is not protected",
     "entity e is end; architecture r of e is shared variable v : integer; begin end;",
     {"protected-type-required"},
     "entity e is end; architecture r of e is type pt is protected procedure inc; end protected; type pt is "
     "protected body variable n : integer := 0; procedure inc is begin n := n + 1; end; end protected body; "
     "shared variable v : pt; begin end;"},
    {"report of an integer",
     "entity e is end; architecture r of e is begin process variable i : integer := 3; begin report i; wait; "
     "end process; end;",
     {"type-mismatch"},
     "entity e is end; architecture r of e is begin process variable i : integer := 3; begin report "
     "integer'image(i); wait; end process; end;"},
    {"if without end if",
     "entity e is end; architecture r of e is signal c : bit; begin process (c) begin if c = '1' then null; "
     "end process; end;",
     {"missing-end"},
     "entity e is end; architecture r of e is signal c : bit; begin process (c) begin if c = '1' then null; "
     "end if; end process; end;"},
    {"else if written for elsif",
     "entity e is end; architecture r of e is signal c : bit; begin process (c) begin if c = '1' then null; "
     "else if c = '0' then null; end if; end process; end;",
     {"missing-end"},
     "entity e is end; architecture r of e is signal c : bit; begin process (c) begin if c = '1' then null; "
     "elsif c = '0' then null; end if; end process; end;"},
    {"process label that does not match its end",
     "entity e is end; architecture r of e is signal c : bit; begin p1 : process (c) begin end process p2; "
     "end;",
     {"end-name-mismatch"},
     "entity e is end; architecture r of e is signal c : bit; begin p1 : process (c) begin end process p1; "
     "end;"},
    {"missing semicolon after a declaration",
     "entity e is end; architecture r of e is signal s : bit begin end;",
     {"missing-token"},
     "entity e is end; architecture r of e is signal s : bit; begin end;"},
    {"others aggregate as the actual of an unconstrained formal",
     "entity e is end; architecture r of e is function f (x : bit_vector) return integer is begin return "
     "x'length; end; procedure p (x : bit_vector) is begin end; constant k : integer := f((others => '0')); "
     "begin process begin p((others => '1')); wait; end process; end;",
     {"unconstrained-others", "unconstrained-others"},
     "entity e is end; architecture r of e is subtype nib is bit_vector(3 downto 0); function f (x : nib) "
     "return integer is begin return x'length; end; procedure p (x : bit_vector(1 downto 0)) is begin end; "
     "type nib_file is file of nib; constant k : integer := f((others => '0')); begin process file fl : "
     "nib_file; begin p((others => '1')); write(fl, (others => '0')); wait; end process; end;"},
    {"others aggregate mapped to an unconstrained generic and port",
     "entity sub is generic (g : bit_vector); port (a : in bit_vector); end; architecture r of sub is begin "
     "end; entity e is end; architecture r of e is begin u : entity work.sub generic map (g => (others => "
     "'0')) port map (a => (others => '1')); end;",
     {"unconstrained-others", "unconstrained-others"},
     "entity sub is generic (n : natural := 4); port (a : in bit_vector(n - 1 downto 0); b : out "
     "bit_vector(n - 1 downto 0)); end; architecture r of sub is begin b <= a; end; entity e is end; "
     "architecture r of e is component sub is generic (n : natural := 4); port (a : in bit_vector(n - 1 "
     "downto 0); b : out bit_vector(n - 1 downto 0)); end component; signal s : bit_vector(7 downto 0); "
     "begin u1 : entity work.sub generic map (n => 8) port map (a => (others => '1'), b => s); u2 : sub "
     "generic map (n => 8) port map ((others => '0'), open); end;"},
    {"for loop parameter assigned",
     "entity e is end; architecture r of e is begin process begin for i in 0 to 3 loop i := i + 1; end loop; "
     "wait; end process; end;",
     {"not-writable"},
     "entity e is end; architecture r of e is begin process variable j : integer; begin for i in 0 to 3 loop "
     "j := i + 1; end loop; wait; end process; end;"},
    {"exit and next outside a loop",
     "entity e is end; architecture r of e is begin process begin exit; next; wait; end process; end;",
     {"not-in-loop", "not-in-loop"},
     "entity e is end; architecture r of e is begin process begin loop exit; end loop; for i in 0 to 1 loop "
     "next; end loop; wait; end process; end;"},
    {"return statements of the wrong form",
     "entity e is end; architecture r of e is function f return integer is begin return; end; procedure p is "
     "begin return 1; end; begin process begin return; end process; end;",
     {"invalid-return", "invalid-return", "invalid-return"},
     "entity e is end; architecture r of e is function f return integer is begin return 0; end; procedure p "
     "is begin return; end; begin process begin wait; end process; end;"},
    {"deferred constant never completed in the body",
     "package p is constant c : integer; end; package body p is end;",
     {"missing-completion"},
     "package p is constant c : integer; end; package body p is constant c : integer := 1; end;"},
    {"package body without a declared subprogram's body",
     "package p is function f return integer; end; package body p is end;",
     {"missing-completion"},
     "package p is function f return integer; end; package body p is function f return integer is begin "
     "return 1; end; end;"},
    {"instance of an entity not yet analysed",
     "entity e is end; architecture r of e is begin u : entity work.sub; end;",
     {"design-unit-not-found"},
     "entity sub is end; architecture r of sub is begin end; entity e is end; architecture r of e is begin u "
     ": entity work.sub; end;"},
    {"use of a package not yet analysed",
     "use work.nopkg.all; entity e is end;",
     {"design-unit-not-found"},
     "package nopkg is end; use work.nopkg.all; entity e is end;"},
    {"port map naming a port the entity lacks",
     "entity sub is port (a : in bit); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is signal s : bit; begin u : entity work.sub port map (b => s); end;",
     {"undefined-name"},
     "entity sub is port (a : in bit); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is signal s : bit; begin u : entity work.sub port map (a => s); end;"},
    {"port map of a bit to a bit vector port",
     "entity sub is port (a : in bit_vector(3 downto 0)); end; architecture r of sub is begin end; entity e "
     "is end; architecture r of e is signal s : bit; begin u : entity work.sub port map (a => s); end;",
     {"type-mismatch"},
     "entity sub is port (a : in bit_vector(3 downto 0)); end; architecture r of sub is begin end; entity e "
     "is end; architecture r of e is signal s : bit_vector(3 downto 0); begin u : entity work.sub port map "
     "(a => s); end;"},
    {"instance without a generic that has no default",
     "entity sub is generic (n : integer); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is begin u : entity work.sub; end;",
     {"missing-actual"},
     "entity sub is generic (n : integer); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is begin u : entity work.sub generic map (n => 3); end;"},
    {"instance leaving an in port without a default open",
     "entity sub is port (a : in bit); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is begin u : entity work.sub; end;",
     {"missing-actual"},
     "entity sub is port (a : in bit := '0'); end; architecture r of sub is begin end; entity e is end; "
     "architecture r of e is begin u : entity work.sub; end;"},
    {"out port mapped to an in port of the enclosing entity",
     "entity sub is port (a : out bit); end; architecture r of sub is begin a <= '1'; end; entity e is port "
     "(x : in bit); end; architecture r of e is begin u : entity work.sub port map (a => x); end;",
     {"not-writable"},
     "entity sub is port (a : out bit); end; architecture r of sub is begin a <= '1'; end; entity e is port "
     "(x : out bit); end; architecture r of e is begin u : entity work.sub port map (a => x); end;"},
    {"constant, generic and in parameter assigned",
     "entity e is generic (n : integer := 1); end; architecture r of e is constant c : integer := 1; "
     "procedure p (x : in integer) is begin x := 1; end; begin process begin c := 2; n := 2; wait; end "
     "process; end;",
     {"not-writable", "not-writable", "not-writable"},
     "entity e is generic (n : integer := 1); end; architecture r of e is constant c : integer := 1; "
     "procedure p (x : inout integer) is begin x := c + n; end; begin process variable v : integer; begin v "
     ":= c + n; p(v); wait; end process; end;"},
    {"variable and signal assignment symbols swapped",
     "entity e is end; architecture r of e is signal s : bit; begin process variable v : bit; begin v <= "
     "'1'; s := '1'; wait; end process; end;",
     {"wrong-class", "wrong-class"},
     "entity e is end; architecture r of e is signal s : bit; begin process variable v : bit; begin v := "
     "'1'; s <= v; wait; end process; end;"},
    {"constant in a sensitivity list",
     "entity e is end; architecture r of e is constant c : bit := '0'; begin process (c) begin end process; "
     "end;",
     {"wrong-class"},
     "entity e is end; architecture r of e is signal c : bit := '0'; begin process (c) begin end process; "
     "end;"},
    {"signal that is not declared",
     "entity e is end; architecture r of e is signal s : bit; begin t <= s; end;",
     {"undefined-name"},
     "entity e is end; architecture r of e is signal s, t : bit; begin t <= s; end;"},
    {"boolean assigned to a bit",
     "entity e is end; architecture r of e is signal a, b : bit; begin process (a) begin b <= a = '1'; end "
     "process; end;",
     {"type-mismatch"},
     "entity e is end; architecture r of e is signal a, b : bit; begin process (a) begin b <= '1' when a = "
     "'1' else '0'; end process; end;"},
    {"architecture name that does not match its end",
     "entity e is end; architecture r of e is begin end architecture q;",
     {"end-name-mismatch"},
     "entity e is end; architecture r of e is begin end architecture r;"},
    {"matching case statement on an integer",
     "entity e is end; architecture r of e is begin process variable i : integer; begin "
     "case? i is when 1 => null; when others => null; end case?; wait; end process; end;",
     {"type-not-allowed"},
     "entity e is end; architecture r of e is begin process variable v : bit_vector(1 downto 0); begin "
     "case? v is when \"01\" => null; when others => null; end case?; wait; end process; end;"},
    {"matching selected assignment on a boolean",
     "entity e is end; architecture r of e is signal c : boolean; signal y : bit; begin "
     "with c select? y <= '1' when true, '0' when others; end;",
     {"type-not-allowed"},
     "entity e is end; architecture r of e is signal c, y : bit; begin "
     "with c select? y <= '1' when '1', '0' when others; end;"},
    {"force assignment as a concurrent statement",
     "entity e is end; architecture r of e is signal y : integer; begin y <= force 1; end;",
     {"unexpected-token"},
     "entity e is end; architecture r of e is signal y : integer; signal c : boolean; begin process begin "
     "y <= force in 1 when c; y <= force out 2; y <= release in; wait; end process; end;"},
    {"element attribute of a scalar signal",
     "entity e is end; architecture r of e is signal i : integer; signal x : i'element; begin end;",
     {"attribute-not-applicable"},
     "entity e is end; architecture r of e is signal i : bit_vector(1 downto 0); signal x : i'element; "
     "begin end;"},
    {"element constraint on an array of scalars",
     "package p is subtype t is bit_vector(open)(7 downto 0); end;",
     {"constraint-not-allowed"},
     "package p is type arr is array (natural range <>) of bit_vector; "
     "subtype t is arr(open)(7 downto 0); end;"},
    {"generic subprogram default with no match at the instance",
     "package g is generic (type t; function eq(a, b : t) return boolean is <>); end; "
     "package p is type r is record x : integer; end record; package i is new work.g generic map (t => r); "
     "end;",
     {"missing-actual"},
     "package g is generic (type t; function eq(a, b : t) return boolean is <>); end; "
     "package p is type r is record x : integer; end record; function eq(a, b : r) return boolean; "
     "package i is new work.g generic map (t => r); end;"},
    {"generic subprogram default naming no subprogram of the generic type",
     "package g is generic (type t; function to_s(x : t) return string is to_string; "
     "function image(x : t) return string is no_such_image); end;",
     {"no-matching-overload", "undefined-name"},
     "package g is generic (type t; function to_s(x : t) return string is <>; "
     "function image(x : t) return string is to_s; function eq(a, b : t) return boolean is \"=\"; "
     "function tag(x : integer) return string is to_string); end; "
     "package i is new work.g generic map (t => bit, to_s => to_string);"},
    {"default of a generic function of a generic package naming no subprogram of the package's type",
     "package g is generic (type t); function show generic (function f(x : t) return string is to_string) "
     "parameter (x : t) return string; end;",
     {"no-matching-overload"},
     "package g is generic (type t); function to_s(x : t) return string; "
     "function show generic (function f(x : t) return string is to_s) parameter (x : t) return string; end;"},
    {"generic subprogram default selected in a library or package that lacks it",
     "package k is function img(x : integer) return string; end; "
     "package g is generic (function f(x : integer) return string is work.nonexist.img; "
     "function h(x : integer) return string is work.k.nope; function j(x : integer) return string is a.b.c); "
     "end;",
     {"design-unit-not-found", "undefined-name", "undefined-name"},
     "package k is function img(x : integer) return string; end; "
     "package g is generic (function f(x : integer) return string is work.k.img; "
     "function h(x : integer) return string is std.standard.to_string); end;"},
    {"generic subprogram actual selected in a library or package that lacks it",
     "package k is function img(x : integer) return string; end; "
     "package g is generic (function f(x : integer) return string); end; "
     "package i is new work.g generic map (f => work.k.nope); package j is new work.g generic map (f => "
     "work.nonexist.img);",
     {"undefined-name", "design-unit-not-found"},
     "package k is function img(x : integer) return string; end; "
     "package g is generic (function f(x : integer) return string); end; "
     "package i is new work.g generic map (f => work.k.img); package j is new work.g generic map (f => "
     "to_string);"},
    {"alias of a subprogram selected in a library or package that lacks it",
     "package k is function g(x : integer) return integer; end; "
     "package p is alias h is work.k.nope [integer return integer]; "
     "alias q is work.nonexist.g [integer return integer]; end;",
     {"undefined-name", "design-unit-not-found"},
     "package k is function g(x : integer) return integer; end; "
     "package p is alias h is work.k.g [integer return integer]; alias q is work.k.g [integer return "
     "integer]; end;"},
    {"alias and generic subprograms naming a function of an uninstantiated package",
     "package gp is generic (n : integer); function f(x : integer) return integer; end; "
     "package p is alias h is work.gp.f [integer return integer]; end; "
     "package g2 is generic (function q(x : integer) return integer is work.gp.f); end; "
     "package g3 is generic (function q(x : integer) return integer); end; "
     "package i3 is new work.g3 generic map (q => work.gp.f);",
     {"not-selectable", "not-selectable", "not-selectable"},
     "package gp is generic (n : integer); function f(x : integer) return integer; "
     "alias own is gp.f [integer return integer]; end; package gi is new work.gp generic map (n => 1); "
     "package p is alias h is work.gi.f [integer return integer]; end; "
     "package g2 is generic (function q(x : integer) return integer is work.gi.f); end; "
     "package g3 is generic (function q(x : integer) return integer); end; "
     "package i3 is new work.g3 generic map (q => work.gi.f);"},
    {"alias of an overloaded function without a signature",
     "package p is function f(a : integer) return integer; function f(a : bit) return bit; alias g is f; "
     "end;",
     {"invalid-alias"},
     "package p is function f(a : integer) return integer; function f(a : bit) return bit; "
     "alias g is f [bit return bit]; end;"},
    {"disconnection of a signal that is not guarded",
     "entity e is end; architecture r of e is signal s : bit; disconnect s : bit after 1 ns; begin end;",
     {"invalid-disconnection"},
     "entity e is end; architecture r of e is function w(v : bit_vector) return bit is begin "
     "return v(v'low); end; subtype rb is w bit; signal s : rb bus; disconnect s : rb after 1 ns; begin "
     "end;"},
    {"bit string literal whose length drops set bits",
     "package p is constant c : bit_vector := 3X\"F\"; end;",
     {"invalid-bit-string"},
     "package p is constant c : bit_vector := 3X\"7\"; constant d : bit_vector(7 downto 0) := 8SX\"F\"; "
     "constant u : bit_vector(2 downto 0) := UO\"7\"; constant n : bit_vector(6 downto 0) := 7D\"5\"; end;"},
    {"signal actual of an input port sliced or indexed by a signal",
     "entity c is port (a : in bit_vector(3 downto 0); b : in bit := '0'); end; architecture a of c is begin "
     "end; entity e is end; architecture a of e is type arr is array (0 to 3) of bit_vector(0 to 3); "
     "signal s : bit_vector(0 to 15); signal m : arr; signal i : integer := 0; begin "
     "u1 : entity work.c port map (a => s(i to i + 3), b => s(i)); u2 : entity work.c port map (a => m(i)); "
     "b : block port (q : in bit_vector(0 to 3)); port map (q => s(i to i + 3)); begin end block; end;",
     {"not-static", "not-static", "not-static", "not-static"},
     "entity c is port (a : in bit_vector(3 downto 0); b : in bit := '0'); end; architecture a of c is begin "
     "end; entity e is generic (g : integer := 4); port (p : in bit_vector(0 to 15)); end; "
     "architecture a of e is type arr is array (0 to 3) of bit_vector(0 to 3); "
     "type rec is record f : bit_vector(0 to 7); end record; signal s : bit_vector(0 to 15); "
     "signal m : arr; signal r : rec; signal i : integer := 0; constant k : integer := 4; "
     "alias al : bit_vector(0 to 3) is s(4 to 7); "
     "function f (x : bit_vector) return bit_vector is begin return x; end; begin "
     "u1 : entity work.c port map (a => s(g to g + 3), b => s(k)); "
     "u2 : entity work.c port map (a => p(k to k + 3), b => p(g)); "
     "u3 : entity work.c port map (a => r.f(0 to 3), b => m(k - 1)(1)); u4 : entity work.c port map (a => "
     "al); "
     "u5 : entity work.c port map (a => f(s(i to i + 3))); u6 : entity work.c port map (a => not s(i to i + "
     "3)); "
     "gen : for j in 0 to 3 generate u7 : entity work.c port map (a => s(4 * j to 4 * j + 3), b => s(j)); "
     "end generate; end;"},
    {"return with a value in a procedure",
     "package p is procedure q; end; package body p is procedure q is begin return 1; end; end;",
     {"invalid-return"},
     "package p is procedure q; end; package body p is procedure q is begin return; end; end;"},
    {"component name that two use clauses make visible",
     "package cp is component sc is port (o : out integer); end component; end; "
     "package cq is component sc is port (o : out integer); end component; end; "
     "use work.cp.all; use work.cq.all; entity e is end; architecture a of e is signal s : integer; begin "
     "u : sc port map (s); end;",
     {"ambiguous-name"},
     "package cp is component sc is port (o : out integer); end component; end; "
     "package cq is component sc is port (o : out integer); end component; end; "
     "use work.cp.all; use work.cq.all; entity e is end; architecture a of e is signal s : integer; begin "
     "u : work.cq.sc port map (s); end;"},
    {"component name hidden by an entity of the same name that a use clause makes visible",
     "entity sc is port (o : out integer); end; architecture b of sc is begin end; "
     "package cp is component sc is port (o : out integer); end component; end; "
     "use work.all; use work.cp.all; entity e is end; architecture a of e is signal s : integer; begin "
     "u : sc port map (s); end;",
     {"ambiguous-name"},
     "entity sc is port (o : out integer); end; architecture b of sc is begin end; "
     "package cp is component sc is port (o : out integer); end component; end; "
     "use work.cp.all; entity e is end; architecture a of e is signal s : integer; begin "
     "u : sc port map (s); end;"},
    {"array attributes of unbounded array type marks and of an alias of one",
     "entity e is end; architecture a of e is alias bv is bit_vector; subtype word is bit_vector; begin "
     "process variable n : integer; begin n := bit_vector'length + bv'left + word'high; "
     "for i in string'range loop end loop; wait; end process; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable"},
     "entity e is end; architecture a of e is subtype word is bit_vector(7 downto 0); alias w is word; "
     "procedure p(v : bit_vector) is constant n : integer := v'subtype'length; begin end; begin "
     "process variable x : bit_vector(3 downto 0); variable n : integer; variable b : boolean; begin "
     "n := word'length + w'left + x'high; for i in x'subtype'range loop end loop; "
     "b := bit_vector'element'ascending; wait; end process; end;"},
    {"secondary units defined by a real literal, by a later unit and by a unit of another type",
     "package p is type len is range 0 to 1000 units mm; cm = 10.5 mm; m = 10 dm; dm = 10 cm; end units; "
     "type dur is range 0 to 10 units t1; t2 = 3 ns; end units; end;",
     {"type-mismatch", "undefined-name", "type-mismatch"},
     "package p is type len is range 0 to 1000 units mm; cm = 10 mm; dm = 10 cm; m = dm; end units; "
     "type dur is range 0 to 10 units t1; t2 = 3 t1; end units; constant k : len := 2 m; end;"},
    {"alias whose signature fits neither the only subprogram of the name nor one of several",
     "package p is function f(x : integer) return integer; function g(x : integer) return bit; "
     "function g(x : bit) return integer; alias h is f [bit return integer]; "
     "alias i is g [bit return bit]; end;",
     {"no-matching-overload", "no-matching-overload"},
     "package p is function f(x : integer) return integer; function g(x : integer) return bit; "
     "function g(x : bit) return integer; alias h is f [integer return integer]; "
     "alias i is g [bit return integer]; alias j is '1' [return bit]; end;"},
    {"group of an undeclared template and with an undeclared constituent",
     "entity e is end; architecture a of e is group lg is (label <>); signal s : bit; "
     "group g1 : lg (p1, qq); group g2 : nosuch (s); begin p1 : process begin wait; end process; end;",
     {"undefined-name", "undefined-name"},
     "package k is constant c : bit := '0'; end; entity e is end; architecture a of e is "
     "group lg is (label <>); group cg is (constant, literal); signal s : bit; "
     "group g1 : lg (p1, b1); group g2 : cg (work.k.c, '1'); begin "
     "p1 : process begin wait; end process; b1 : block begin end block; end;"},
    {"alias of an implicit boolean signal read as a bit",
     "entity e is end; architecture a of e is signal s : bit; alias st is s'stable(3 ns); begin "
     "process variable x : bit; begin x := st; wait; end process; end;",
     {"type-mismatch"},
     "entity e is end; architecture a of e is signal s : bit; alias st is s'stable(3 ns); "
     "alias sq is s'quiet; alias sb is s'transaction; alias sd is s'delayed; begin "
     "process variable b : boolean; variable x : bit; begin b := st and sq; x := sb xor sd; "
     "wait on st, sq; wait; end process; end;"},
    {"alias of the value of a predefined signal attribute",
     "entity e is end; architecture a of e is signal s : bit; alias se is s'event; begin end;",
     {"invalid-alias"},
     "entity e is end; architecture a of e is signal s : bit; alias se is s'stable; begin end;"},
    {"alias of the value of a predefined array attribute",
     "entity e is end; architecture a of e is signal s : bit_vector(3 downto 0); alias sl is s'length; "
     "begin end;",
     {"invalid-alias"},
     "entity e is end; architecture a of e is signal s : bit_vector(3 downto 0); alias sl is s(3); begin "
     "end;"},
    {"alias of the value of a predefined type attribute",
     "entity e is end; architecture a of e is alias bp is bit'pos('1'); begin end;",
     {"invalid-alias"},
     "entity e is end; architecture a of e is alias bp is bit; begin end;"},
    {"attribute of an entity given in its architecture",
     "entity e is attribute n : integer; end; architecture a of e is attribute n of e : entity is 1; begin "
     "end;",
     {"specification-not-allowed"},
     "entity e is attribute n : integer; attribute n of e : entity is 1; end; architecture a of e is "
     "attribute n of a : architecture is 2; begin assert e'n + a'n = 3; end;"},
    {"attribute of a package given in its body",
     "package p is attribute n : integer; end; package body p is attribute n of p : package is 1; end;",
     {"specification-not-allowed"},
     "package p is attribute n : integer; attribute n of p : package is 1; end; package body p is "
     "constant c : integer := p'n; end;"},
    {"resolution function whose parameter is not an array of the resolved type",
     "package p is function pick(x : integer) return bit; subtype rb is pick bit; "
     "function first(x : bit_vector) return integer; subtype ri is first integer; end;",
     {"no-matching-overload", "no-matching-overload"},
     "package p is function pick(x : bit_vector) return bit; subtype rb is pick bit; "
     "type iv is array (natural range <>) of integer; function first(x : iv) return integer; "
     "subtype ri is first integer; end;"},
    {"resolution function name that denotes an object or a label",
     "entity e is end; architecture a of e is constant k : natural := 1; subtype rk is k bit; "
     "begin l : process begin wait; end process; b : block is subtype rl is l bit; begin end block; end;",
     {"no-matching-overload", "no-matching-overload"},
     "entity e is end; architecture a of e is function k(v : bit_vector) return bit is begin return '0'; "
     "end; "
     "subtype rk is k bit; begin l : process begin wait; end process; end;"},
    {"attribute of a function whose signature fits none of its overloads",
     "entity e is end; architecture a of e is attribute cost : integer; "
     "function f(x : integer) return integer is begin return x; end; "
     "attribute cost of f [real return integer] : function is 5; begin end;",
     {"no-matching-overload"},
     "entity e is end; architecture a of e is attribute cost : integer; "
     "function f(x : integer) return integer is begin return x; end; "
     "function f(x : real) return integer is begin return 0; end; "
     "attribute cost of f [real return integer] : function is 5; begin end;"},
    {"protected variable assigned as a whole",
     "package p is type pt is protected procedure clear; end protected; end; "
     "package body p is type pt is protected body procedure clear is begin end; end protected body; end; "
     "use work.p.all; entity e is end; architecture a of e is shared variable r1, r2 : pt; begin "
     "process variable c : boolean; begin r1 := r2; r1 := r2 when c else r1; wait; end process; end;",
     {"type-not-allowed", "type-not-allowed"},
     "package p is type pt is protected procedure clear; end protected; end; "
     "package body p is type pt is protected body procedure clear is begin end; end protected body; end; "
     "use work.p.all; entity e is end; architecture a of e is shared variable r1, r2 : pt; begin "
     "process begin r1.clear; r2.clear; wait; end process; end;"},
    {"slice of a two-dimensional array",
     "entity e is end; architecture a of e is type m2 is array (0 to 1, 0 to 1) of integer; "
     "constant c : m2 := ((1, 2), (3, 4)); constant d : boolean := c(0 to 0) = c(0 to 0); begin end;",
     {"no-matching-overload", "no-matching-overload"},
     "entity e is end; architecture a of e is type m2 is array (0 to 1, 0 to 1) of integer; "
     "constant c : m2 := ((1, 2), (3, 4)); constant d : boolean := c(0, 1) = c(1, 0); begin end;"},
    {"enumeration literal of two types passed to a function overloaded on both",
     "entity e is end; architecture a of e is type t1 is (x, y); type t2 is (x, z); "
     "function f(v : t1) return integer is begin return 1; end; "
     "function f(v : t2) return integer is begin return 2; end; constant k : integer := f(x); begin end;",
     {"ambiguous-name"},
     "entity e is end; architecture a of e is type t1 is (x, y); type t2 is (x, z); "
     "function f(v : t1) return integer is begin return 1; end; "
     "function f(v : t2) return integer is begin return 2; end; "
     "constant k : integer := f(t2'(x)) + f(y) + f(z); begin end;"},
    {"integer literals as values of physical and floating types",
     "entity e is end; architecture a of e is type dist is range 0 to 1000 units mm; cm = 10 mm; end units; "
     "type prob is range 0.0 to 1.0; constant d : dist := 5; constant p : prob := 1; begin end;",
     {"type-mismatch", "type-mismatch"},
     "entity e is end; architecture a of e is type dist is range 0 to 1000 units mm; cm = 10 mm; end units; "
     "type prob is range 0.0 to 1.0; constant d : dist := 5 mm; constant p : prob := 1.0; begin end;"},
    {"product of two physical values",
     "entity e is end; architecture a of e is type dist is range 0 to 1000 units mm; cm = 10 mm; end units; "
     "constant d : dist := 5 cm * 2 cm; begin end;",
     {"no-matching-overload"},
     "entity e is end; architecture a of e is type dist is range 0 to 1000 units mm; cm = 10 mm; end units; "
     "constant d : dist := 5 cm * 2; constant k : integer := 5 cm / 2 mm; begin end;"},
    {"product of universal operands assigned to a real constant",
     "entity e is end; architecture a of e is constant c : real := 2 * 1.5; begin end;",
     {"type-mismatch"},
     "entity e is end; architecture a of e is constant c : real := 2.0 * 1.5; constant t : time := 2 * 1.5 "
     "ns; "
     "begin end;"},
    {"conversion between arrays whose elements are not closely related",
     "entity e is end; architecture a of e is type iv is array (natural range <>) of integer; "
     "type bv is array (natural range <>) of bit; constant a : iv := (1, 2); constant b : bv := bv(a); "
     "begin end;",
     {"not-closely-related"},
     "entity e is end; architecture a of e is type iv is array (natural range <>) of integer; "
     "type rv is array (natural range <>) of real; constant a : iv := (1, 2); constant b : rv := rv(a); "
     "begin end;"},
    {"array attribute of a dimension the array does not have",
     "entity e is end; architecture a of e is type m2 is array (0 to 1, 0 to 1) of integer; "
     "constant c : m2 := ((1, 2), (3, 4)); constant k : integer := c'length(3); begin end;",
     {"attribute-not-applicable"},
     "entity e is end; architecture a of e is type m2 is array (0 to 1, 0 to 1) of integer; "
     "constant c : m2 := ((1, 2), (3, 4)); constant k : integer := c'length(2) + m2'high(1); begin end;"},
    {"port of mode linkage associated with a port that the instance reads",
     "entity c is port (x : in bit; y : inout bit); end; architecture a of c is begin end; "
     "entity e is port (l : linkage bit); end; architecture a of e is begin "
     "u1 : entity work.c port map (x => l, y => open); u2 : entity work.c port map (x => '0', y => l); end;",
     {"not-readable", "not-readable"},
     "entity c is port (x : in bit; y : linkage bit); end; architecture a of c is begin end; "
     "entity e is port (l : linkage bit; i : in bit); end; architecture a of e is begin "
     "u1 : entity work.c port map (x => i, y => l); u2 : entity work.c port map (x => '0', y => i); end;"},
    {"name attribute of a signal of a used package that the time unit of its name hides",
     "package pk is signal ps : bit; end; use work.pk.all; entity e is end; architecture a of e is begin "
     "process begin report ps'path_name; wait; end process; end;",
     {"ambiguous-name"},
     "package pk is signal ps : bit; constant pc : integer := 1; end; use work.pk.all; entity e is end; "
     "architecture a of e is begin process begin report pc'path_name & work.pk.ps'path_name; wait; "
     "end process; end;"},
    {"driving attributes outside a process, or in a subprogram outside one of a signal it was not given",
     "entity e is end; architecture a of e is signal s : bit; "
     "impure function f return boolean is begin return s'driving; end; "
     "constant c : boolean := s'driving; "
     "procedure p(signal x : inout bit; r : out bit) is begin r := s'driving_value; end; begin end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable"},
     "entity e is end; architecture a of e is signal s, t : bit; signal u : boolean; "
     "procedure p(signal x : inout bit; r : out bit) is begin r := x'driving_value; end; begin "
     "u <= t'driving; process variable v : bit; "
     "impure function f return boolean is begin return s'driving; end; "
     "begin s <= '0'; p(s, v); v := s'driving_value; assert f; wait; end process; end;"},
    {"driving attributes in a package procedure, an actual of a port map and a guard",
     "package pp is signal g : bit; procedure bad(r : out boolean); end; "
     "package body pp is procedure bad(r : out boolean) is begin r := g'driving; end; end; "
     "entity c is port (i : in boolean); end; architecture a of c is begin end; "
     "entity e is end; architecture a of e is signal s : bit; begin "
     "u : entity work.c port map (i => s'driving); b : block (s'driving) begin end block; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable"},
     "package pp is signal g : bit; procedure q(signal x : inout bit; r : out boolean); end; "
     "package body pp is procedure q(signal x : inout bit; r : out boolean) is "
     "procedure inner(r2 : out boolean) is begin r2 := x'driving; end; begin inner(r); end; end; "
     "entity c is port (i : in boolean); end; architecture a of c is begin end; "
     "entity e is end; architecture a of e is signal s : bit; alias sa is s; begin "
     "u : entity work.c port map (i => true); b : block (true) begin end block; "
     "g1 : for k in 0 to 0 generate process begin s <= '1'; assert sa'driving and work.pp.g'driving; wait; "
     "end process; end generate; assert s'driving_value = '1'; end;"},
    {"file declarations with the old modes in and out",
     "package p is type ft is file of integer; file f : ft is in \"a\"; file g : ft is out \"b\"; end;",
     {"invalid-construct", "invalid-construct"},
     "package p is type ft is file of integer; file f : ft is \"a\"; file g : ft open write_mode is \"b\"; "
     "file h : ft open read_mode is \"c\"; end;"},
    {"element selected from an object of a generic type",
     "entity e is generic (type t); port (got : in t); end; architecture a of e is begin "
     "process (got) begin if got.user /= 2 then null; end if; end process; end;",
     {"not-selectable"},
     "entity e is generic (type t; value : t); port (got : in t); end; architecture a of e is begin "
     "process (got) begin if got /= value then null; end if; end process; end; "
     "package rp is type r is record user : integer; end record; end; package gp is generic (type t); end; "
     "use work.rp.all; entity f is generic (package p is new work.gp generic map (t => r)); end; "
     "architecture a of f is signal x : p.t; begin process begin assert x.user = 0; wait; end process; end;"},
    {"file type of a generic type of an entity, a package, a subprogram and a formal package",
     "entity e is generic (type t); end; architecture a of e is type tf is file of t; begin end; "
     "package gp is generic (type t); type tf is file of t; end; "
     "package sp is procedure p generic (type t) parameter (x : t); end; package body sp is "
     "procedure p generic (type t) parameter (x : t) is type tf is file of t; begin end; end; "
     "entity f is generic (package p is new work.gp generic map (<>)); end; "
     "architecture a of f is type tf is file of p.t; begin end;",
     {"type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed"},
     "entity e is generic (type t); end; architecture a of e is type ta is array (0 to 1) of t; "
     "type tf is file of integer; begin end; "
     "package gp is generic (type t); end; package ip is new work.gp generic map (t => integer); "
     "package sp is procedure p generic (type t) parameter (x : t); end; package body sp is "
     "procedure p generic (type t) parameter (x : t) is type tf is file of integer; begin end; end; "
     "entity f is generic (package p is new work.gp generic map (t => integer)); end; "
     "architecture a of f is type tf is file of p.t; type tg is file of work.ip.t; begin end;"},
    {"file object and file parameter of a generic type",
     "entity e is generic (type t); end; architecture a of e is begin process file f : t; begin wait; "
     "end process; end; package p is generic (type t); procedure q(file f : t); end;",
     {"type-not-allowed", "type-not-allowed"},
     "entity e is generic (type t); end; architecture a of e is type ta is access t; "
     "type ft is file of integer; begin process file f : ft; variable v : ta; begin wait; end process; "
     "end; package p is generic (type t); type ft is file of integer; procedure q(file f : ft; x : t); "
     "end;"},
    {"index subtypes and discrete ranges that name a generic or a floating-point type",
     "package p is generic (type t); type a1 is array (t range <>) of integer; "
     "type a2 is array (t) of integer; type a3 is array (real) of integer; end; "
     "entity e is generic (type t); end; architecture a of e is begin g : for i in t generate end generate; "
     "process variable v : integer_vector(t); begin for i in real loop end loop; wait; end process; end;",
     {"type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed", "type-not-allowed",
      "type-not-allowed"},
     "package p is generic (type t); type k is (x, y); type a1 is array (k range <>) of t; "
     "type a2 is array (k) of t; subtype n is natural range 0 to 3; type a3 is array (n) of integer; end; "
     "entity e is generic (type t); end; architecture a of e is subtype n is natural range 0 to 1; begin "
     "g : for i in n generate end generate; process variable v : integer_vector(n); begin "
     "for i in boolean loop end loop; for c in character range 'a' to 'c' loop end loop; wait; "
     "end process; end;"},
    {"index constraint by a subtype of another type than the index",
     "package p is type k is (x, y); type ka is array (k range <>) of bit; "
     "subtype s1 is integer_vector(boolean); subtype s2 is ka(integer); subtype s3 is bit_vector(k); end;",
     {"type-mismatch", "type-mismatch", "type-mismatch"},
     "package p is type k is (x, y); type ka is array (k range <>) of bit; subtype n is natural range 0 to "
     "1; "
     "subtype s1 is integer_vector(n); subtype s2 is ka(k); subtype s3 is bit_vector(natural range 1 to 2); "
     "end;"},
    {"case choice and slice by a subtype of another type than the selector or the index",
     "entity e is end; architecture a of e is signal s : bit_vector(0 to 1); signal n : integer; begin "
     "process variable i : integer := 0; variable iv : integer_vector(0 to 1); begin "
     "case i is when boolean => null; when character range 'a' to 'b' => null; when others => null; "
     "end case; iv(boolean) := (0, 1); wait; end process; "
     "with n select s <= \"00\" when bit, \"11\" when others; end;",
     {"type-mismatch", "type-mismatch", "type-mismatch", "type-mismatch"},
     "entity e is end; architecture a of e is signal s : bit_vector(0 to 1); signal n : integer; "
     "subtype low is natural range 0 to 1; begin process variable i : integer := 0; variable b : boolean; "
     "variable iv : integer_vector(0 to 1); begin case i is when low => null; when natural range 2 to 3 => "
     "null; when others => null; end case; case b is when boolean range false to false => null; "
     "when true => null; end case; iv(low) := (0, 1); iv(natural range 0 to 1) := (0, 1); wait; "
     "end process; with n select s <= \"00\" when low, \"11\" when others; end;"},
    {"aggregate elements of a generic type given literals",
     "package p is generic (type t; x : t); end; package body p is "
     "type r is record a : t; b : integer; end record; type arr is array (0 to 1) of t; "
     "constant z1 : r := (a => 1, b => 2); constant z2 : r := (1, 2); constant z3 : arr := (3, 4); end;",
     {"type-mismatch", "type-mismatch", "no-matching-overload", "no-matching-overload"},
     "package p is generic (type t; x : t); end; package body p is "
     "type r is record a : t; b : integer; end record; type arr is array (0 to 1) of t; "
     "constant z1 : r := (a => x, b => 2); constant z2 : r := (x, 2); constant z3 : arr := (x, x); "
     "constant z4 : arr := (others => x); end; "
     "package gp is generic (type t); type r is record a : t; b : integer; end record; end; "
     "entity f is generic (package q is new work.gp generic map (t => integer)); end; "
     "architecture a of f is constant z : q.r := (a => 1, b => 2); begin end;"},
    {"a value of a generic type converted, dereferenced, indexed or sliced",
     "package p is generic (type t; x : t); end; package body p is "
     "function f1(a : t) return integer is begin return integer(a); end; "
     "function f2(a : t) return t is begin return a.all; end; "
     "function f3(a : t) return t is begin return a(0); end; "
     "function f4(a : t) return t is begin return a(0 to 1); end; end;",
     {"not-closely-related", "not-selectable", "no-matching-overload", "no-matching-overload"},
     "package p is generic (type t; x : t); end; package body p is type ta is array (0 to 1) of t; "
     "type pt is access t; function f1(a : t) return t is begin return t'(a); end; "
     "function f2(a : ta) return ta is begin return ta(a); end; "
     "function f3(a : ta) return t is begin return a(0); end; "
     "impure function f4 return t is variable v : pt := new t'(x); begin return v.all; end; end; "
     "package gp is generic (type t); end; "
     "entity e is generic (package q is new work.gp generic map (t => integer); y : q.t); end; "
     "architecture a of e is constant c : real := real(y); begin end;"},
    {"generic constant of a formal package's array type whose actual package gives an access element",
     "package gp is generic (type t); type arr is array (natural range <>) of t; function get return arr; "
     "end; package body gp is function get return arr is variable r : arr(1 to 0); begin return r; end; "
     "end; package u is type acc is access integer; end; use work.u.all; "
     "package ip is new work.gp generic map (t => acc); "
     "entity e is generic (package p is new work.gp generic map (<>); constant c : p.arr); end; "
     "architecture a of e is begin end; entity tb is end; architecture a of tb is begin "
     "i : entity work.e generic map (p => work.ip, c => work.ip.get); end; "
     "package q is generic (package p is new work.gp generic map (<>); constant c : p.arr); end; "
     "package qi is new work.q generic map (p => work.ip, c => work.ip.get);",
     {"type-not-allowed", "type-not-allowed"},
     "package gp is generic (type t); type arr is array (natural range <>) of t; function get return arr; "
     "end; package body gp is function get return arr is variable r : arr(1 to 0); begin return r; end; "
     "end; package ip is new work.gp generic map (t => integer); "
     "entity e is generic (package p is new work.gp generic map (<>); constant c : p.arr); end; "
     "architecture a of e is begin end; entity tb is end; architecture a of tb is begin "
     "i : entity work.e generic map (p => work.ip, c => work.ip.get); end; "
     "package q is generic (package p is new work.gp generic map (<>); constant c : p.arr); end; "
     "package qi is new work.q generic map (p => work.ip, c => work.ip.get);"},
    {"alias of a slice of a parameter over a subtype whose bounds are parameters",
     "entity e is end; architecture a of e is "
     "procedure p(x : bit_vector; n : integer) is subtype r is integer range n to 2; subtype r2 is r; "
     "alias s : bit_vector is x(r); alias t : bit_vector is x(r2); begin report to_string(s & t); end; "
     "begin end;",
     {"not-static", "not-static"},
     "entity e is end; architecture a of e is subtype q is integer range 0 to 1; "
     "procedure p(x : bit_vector; n : integer) is subtype r is integer range 1 to 2; subtype r2 is r; "
     "subtype w is integer range n to 2; variable v : bit_vector(w); "
     "alias s : bit_vector is x(r); alias t : bit_vector is x(r2); alias u : bit_vector is x(q); "
     "begin v := x(w); report to_string(s & t & u & v); end; begin end;"},
    {"concatenation in an array aggregate that is both an element and a slice",
     "entity e is end; architecture a of e is constant op : bit_vector(7 downto 0) := x\"10\"; "
     "type warr is array (natural range <>) of bit_vector(15 downto 0); "
     "constant w : warr(0 to 1) := (op & x\"01\", x\"0203\"); "
     "constant u : warr(0 to 2) := ((op & op), x\"0001\", (others => '1')); begin end;",
     {"ambiguous-name", "ambiguous-name"},
     "entity e is end; architecture a of e is constant op : bit_vector(7 downto 0) := x\"10\"; "
     "type warr is array (natural range <>) of bit_vector(15 downto 0); "
     "constant w : warr(0 to 1) := (bit_vector'(op & x\"01\"), x\"0203\"); "
     "constant u : warr(0 to 2) := ((op, op), x\"0001\", (others => '1')); "
     "constant v : warr(0 to 2) := (0 => op & x\"00\", 1 to 2 => w); begin end;"},
};

class InvalidCode : public ::testing::TestWithParam<Row> {};

TEST_P(InvalidCode, InvalidIsReportedAndValidIsNot) {
  testing::expect_invalid_and_valid(GetParam().invalid, GetParam().expected, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Rows, InvalidCode, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// Relaxed analysis lets a pure function return an access value with a warning; a file result stays an
// error.
TEST(InvalidCode, RelaxedRulesWarnOfAPureFunctionReturningAnAccessValue) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.relaxed_ = true;
  auto units = libraries.add("work",
                             "package p is type ls is access string; type ft is file of integer; "
                             "function f return ls; impure function g return ft; end;");
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), (Codes{"type-not-allowed", "type-not-allowed"}));
  ASSERT_EQ(units[0]->diagnostics().size(), 2u);
  EXPECT_EQ(units[0]->diagnostics()[0].severity, vhdl_diagnostic::Severity::Warning);
  EXPECT_EQ(units[0]->diagnostics()[1].severity, vhdl_diagnostic::Severity::Error);
}

// Relaxed analysis lets a type conversion be sliced with a warning.
TEST(InvalidCode, RelaxedRulesWarnOfASlicedTypeConversion) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.relaxed_ = true;
  auto units = libraries.add("work",
                             "entity e is end; architecture a of e is type word is array (natural range <>) "
                             "of bit; signal v : bit_vector(7 downto 0); signal w : word(3 downto 0); begin "
                             "w <= word(v)(3 downto 0); end;");
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(TestLibraries::codes(*units[1]), Codes{"invalid-construct"});
  ASSERT_EQ(units[1]->diagnostics().size(), 1u);
  EXPECT_EQ(units[1]->diagnostics()[0].severity, vhdl_diagnostic::Severity::Warning);
}

// Relaxed analysis reads the old file modes `in` and `out` as READ_MODE and WRITE_MODE, with a warning.
TEST(InvalidCode, RelaxedRulesReadTheOldFileModesAsOpenKinds) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.relaxed_ = true;
  auto units = libraries.add("work",
                             "package p is type ft is file of integer; file f : ft is in \"a\"; "
                             "file g : ft is OUT \"b\"; end;");
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), (Codes{"invalid-construct", "invalid-construct"}));
  for (const auto& diagnostic : units[0]->diagnostics())
    EXPECT_EQ(diagnostic.severity, vhdl_diagnostic::Severity::Warning);
}

// Under relaxed rules an architecture may give an attribute to a port of its entity, and read it.
TEST(InvalidCode, RelaxedRulesLetAnArchitectureReadTheAttributeItGaveAPort) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.relaxed_ = true;
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "entity e is port (p : in bit := '0'); end; architecture a of e is "
                                    "attribute keep : boolean; attribute keep of p : signal is true; "
                                    "constant k : boolean := p'keep; begin end;"),
            Codes{"specification-not-allowed"});
}

}  // namespace
}  // namespace vhdl_analyzer
