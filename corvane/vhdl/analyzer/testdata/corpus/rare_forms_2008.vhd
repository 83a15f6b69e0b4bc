-- Less common VHDL-2008 forms: matching and sequential selected assignments, force and release, generic
-- subprograms and packages with defaults, external names, partially constrained subtypes, literals.

library ieee; use ieee.std_logic_1164.all;
entity rare_s02 is end;
architecture a of rare_s02 is
  signal s : std_logic_vector(2 downto 0);
  signal y : std_logic;
begin
  with s select? y <=
    '1' when "1--",
    '0' when "01-",
    'X' when others;
end;

entity rare_s04 is end;
architecture a of rare_s04 is
begin
  process
    variable v : integer;
    variable k : integer := 3;
  begin
    with k select v := 1 when 0, 2 when 1 | 2, 3 when others;
    wait;
  end process;
end;

entity rare_s06 is end;
architecture a of rare_s06 is
  signal y : integer;
  signal k : integer;
begin
  process begin
    with k select y <= 10 when 0, 20 when others;
    wait on k;
  end process;
end;

entity rare_s07 is end;
architecture a of rare_s07 is
  signal y : integer;
begin
  process begin
    y <= force 5;
    wait for 1 ns;
    y <= force in 6;
    wait for 1 ns;
    y <= force out 7;
    wait for 1 ns;
    y <= release;
    y <= release in;
    y <= release out;
    wait;
  end process;
end;

entity rare_s08 is end;
architecture a of rare_s08 is
  signal y : integer;
  signal c : boolean;
begin
  process begin
    y <= force 1 when c else 2;
    wait;
  end process;
end;

package rare_s14_g is
  generic (type t; function eq(a, b : t) return boolean is <>; n : natural := 4);
  function same(a, b : t) return boolean;
end package;
package body rare_s14_g is
  function same(a, b : t) return boolean is begin return eq(a, b); end;
end package body;
package rare_s14 is
  function eq(a, b : integer) return boolean;
  package ip is new work.rare_s14_g generic map (t => integer, eq => eq);
end package;
package body rare_s14 is
  function eq(a, b : integer) return boolean is begin return a = b; end;
end package body;

entity rare_s15 is
  generic (type t; function f(x : t) return t is <>; constant n : integer := 3);
end;
architecture a of rare_s15 is
begin
end;

entity rare_s37 is end;
architecture a of rare_s37 is
  procedure swap generic (type t) parameter (a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;
  procedure swap_i is new swap generic map (t => integer);
begin
  process
    variable x, y : integer;
  begin
    swap_i(x, y);
    wait;
  end process;
end;

package rare_s38 is
  function ident generic (type t) (x : t) return t;
  function ident_b is new ident generic map (t => bit);
end package;
package body rare_s38 is
  function ident generic (type t) (x : t) return t is begin return x; end;
end package body;

package rare_s39_g is
  generic (type t; constant dflt : t; function img(x : t) return string is <>);
  function show return string;
end package;
package body rare_s39_g is
  function show return string is begin return img(dflt); end;
end package body;
package rare_s39 is
  function img(x : integer) return string;
  package pi is new work.rare_s39_g generic map (t => integer, dflt => 5);
end package;
package body rare_s39 is
  function img(x : integer) return string is begin return integer'image(x); end;
end package body;

package rare_s41_g is
  generic (n : natural := 2);
  constant k : natural := n;
end package;
package rare_s41_u is
  generic (package p is new work.rare_s41_g generic map (n => 7));
  constant j : natural := p.k;
end package;
package rare_s41_u2 is
  generic (package p is new work.rare_s41_g generic map (default));
end package;

entity rare_s43 is end;
architecture a of rare_s43 is
  signal y : integer;
  signal k : integer;
begin
  process begin
    with k select y <= force 1 when 0, 2 when others;
    wait;
  end process;
end;

library ieee; use ieee.std_logic_1164.all;
entity rare_s44 is end;
architecture a of rare_s44 is
  signal s : std_ulogic_vector(3 downto 0);
begin
  process
    variable y : integer;
  begin
    case? s is
      when "1---" => y := 1;
      when others => y := 0;
    end case?;
    with s select? y := 1 when "1---", 0 when others;
    wait;
  end process;
end;

entity rare_s49 is end;
architecture a of rare_s49 is
begin
  process
    variable b : bit_vector(7 downto 0) := x"a5";
  begin
    report to_string(b);
    report to_hstring(b);
    report to_ostring(b);
    report to_string(1.5, 3);
    report to_string(1 ns, ps);
    report to_string(now);
    report to_string(b(0));
    wait;
  end process;
end;

entity rare_s85 is end;
architecture a of rare_s85 is
  signal s : bit;
begin
  s <= '1' when true else unaffected;
  with s select s <= '0' when '1', unaffected when others;
end;

entity rare_t01 is end;
architecture a of rare_t01 is
begin
  g : for i in 0 to 1 generate
    signal s : bit;
  begin
  end generate;
  process
    alias s1 is <<signal .rare_t01.g(1).s : bit>>;
  begin
    wait;
  end process;
end;

entity rare_t08_c is
  port (i : in bit_vector(3 downto 0); o : out integer);
end;
architecture a of rare_t08_c is begin o <= 1; end;
entity rare_t08 is end;
architecture a of rare_t08 is
  signal x : bit_vector(3 downto 0);
  signal r : real;
  signal v : integer;
begin
  u : entity work.rare_t08_c port map (i => inertial x, o => v);
  u2 : entity work.rare_t08_c port map (i => x, real(o) => r);
end;

entity rare_t19 is end;
architecture a of rare_t19 is
begin
  process
    function twice generic (type t; function "+"(x, y : t) return t is <>) (x : t) return t is
    begin
      return x + x;
    end;
    function twice_i is new twice generic map (t => integer);
    variable v : integer;
  begin
    v := twice_i(3);
    wait;
  end process;
end;

entity rare_u16 is end;
architecture a of rare_u16 is
  signal y : integer;
  signal c : boolean;
begin
  process begin
    y <= force in 1 when c else 2;
    y <= release;
    wait;
  end process;
  process
    variable v : integer;
  begin
    v := 1 when c else 2 when not c else 3;
    wait;
  end process;
end;

entity rare_u17_c is port (o : out integer); end;
architecture a of rare_u17_c is begin o <= 1; end;
entity rare_u17 is end;
architecture a of rare_u17 is
  signal s : integer;
begin
  u : entity work.rare_u17_c port map (o => s);
  process
    alias ext is <<signal .rare_u17.u.o : integer>>;
  begin
    ext <= force 5;
    wait for 1 ns;
    ext <= release;
    wait;
  end process;
end;

package rare_w01_g is generic (type t; n : natural := 1); end package;
entity rare_w01 is
  generic (package p is new work.rare_w01_g generic map (<>));
  port (i : in p.t; o : out p.t);
end;
architecture a of rare_w01 is begin o <= i; end;
package rare_w01_i is new work.rare_w01_g generic map (t => bit_vector(3 downto 0));
entity rare_w01_top is end;
architecture a of rare_w01_top is
  signal x, y : bit_vector(3 downto 0);
begin
  u : entity work.rare_w01 generic map (p => work.rare_w01_i) port map (x, y);
end;

entity rare_w10 is end;
architecture a of rare_w10 is
  signal sig : integer;
  alias ext is <<signal .rare_w10.sig : integer>>;
begin
  ext <= 3;
  process begin report to_string(ext); wait; end process;
end;

entity rare_u23 is end;
architecture a of rare_u23 is
  type dist is range 0 to 1e9 units
    nm; um = 1000 nm; mm = 1000 um;
  end units dist;
  constant x : dist := 2.5 um;
  constant y : dist := um * 3;
  constant z : real := real(x / nm);
begin
  process begin
    report dist'image(x) & dist'image(dist'high) & to_string(mm) ;
    wait;
  end process;
end;

entity rare_v03 is end;
architecture a of rare_v03 is
  type st is (r, g, b);
  type dist is range 0 to 1000 units mm; cm = 10 mm; end units;
begin
  process
    variable bv : boolean_vector(0 to 1) := (true, false);
  begin
    report st'image(minimum(r, b)) & st'image(maximum(st'(g), b));
    report to_string(g) & to_string(3 cm) & dist'image(12 mm);
    bv := bv and bv; bv := not bv; bv := bv xor (true, true); report boolean'image(and bv);
    wait;
  end process;
end;

package rare_u09_g is
  generic (type t; function "<"(a, b : t) return boolean is <>);
  function max2(a, b : t) return t;
end package;
package body rare_u09_g is
  function max2(a, b : t) return t is begin if a < b then return b; else return a; end if; end;
end package body;
entity rare_u09 is end;
architecture a of rare_u09 is
  package ip is new work.rare_u09_g generic map (t => integer);
  package rp is new work.rare_u09_g generic map (t => real);
  package tp is new work.rare_u09_g generic map (t => time, "<" => "<");
  constant c : integer := ip.max2(1, 2);
  constant d : real := rp.max2(1.0, 2.0);
begin
end;

entity rare_s35 is end;
architecture a of rare_s35 is
  constant a : bit_vector(11 downto 0) := 12X"F";
  constant b : bit_vector(6 downto 0) := 7D"5";
  constant c : bit_vector(2 downto 0) := UO"7";
  constant d : bit_vector(3 downto 0) := SX"F";
  constant e : bit_vector(7 downto 0) := 8SX"F";
  constant f : bit_vector(3 downto 0) := B"1_0_1_0";
  constant g : bit_vector(0 to 5) := 6UO"07";
  constant h : bit_vector(7 downto 0) := 8sb"1";
begin
end;

entity rare_u07 is end;
architecture a of rare_u07 is
  constant a : integer := 2#1#e3;
  constant b : real := 2#0.1#;
  constant c : real := 16#F.F#e-1;
  constant d : integer := 1_000_000;
  constant e : real := 1_0.0_1;
  constant f : integer := 16:FF:;
  constant g : integer := 8#1_7#;
begin
end;

entity rare_s33 is end;
architecture a of rare_s33 is
  signal \a b\ : bit;  -- extended identifier with a space
  signal \A B\ : bit;  /* block comment */
  signal \x\\y\ : bit;
  /* multi
     line */
begin
  \a b\ <= \A B\;
end;

package rare_s11_p is
  signal ps : integer;
end package;
entity rare_s11 is end;
architecture a of rare_s11 is
  alias p is <<signal @work.rare_s11_p.ps : integer>>;
begin
end;

entity rare_s12 is end;
architecture a of rare_s12 is
  signal s : bit_vector(7 downto 0);
  signal t : s'subtype;
  type arr is array (natural range <>) of bit_vector(3 downto 0);
  signal a2 : arr(0 to 1);
  signal e : a2'element;
begin
end;

package rare_s13 is
  type rec is record
    a : bit_vector;
    b : integer;
  end record;
  subtype rec8 is rec(a(7 downto 0));
  type arr is array (natural range <>) of bit_vector;
  subtype arr_e8 is arr(open)(7 downto 0);
  subtype arr_48 is arr(0 to 3)(7 downto 0);
  constant c : rec8 := (a => x"00", b => 1);
end package;

entity rare_s21 is end;
architecture a of rare_s21 is
  type dist is range 0 to 1000000 units
    um; mm = 1000 um; cm = 10 mm; m = 100 cm;
  end units;
  attribute note : string;
  attribute note of mm : units is "milli";
  group pair is (signal, signal);
  signal x, y : bit;
  group g1 : pair (x, y);
  attribute note of g1 : group is "g";
  group many is (label <>);
  group g2 : many (l1, l2);
begin
  l1 : process begin wait; end process;
  l2 : process begin wait; end process;
end;

entity rare_s24 is end;
architecture a of rare_s24 is
  constant a : bit_vector(7 downto 0) := (7 downto 4 => '1', 0 to 3 => '0');
  constant b : bit_vector(0 to 7) := (0 to 1 => '1', 7 downto 2 => '0');
begin
end;

entity rare_s27 is end;
architecture a of rare_s27 is
  type mix is ('a', b, 'c', d);
begin
  process begin
    report mix'image('a') & mix'image(b);
    report mix'image(mix'val(2));
    wait;
  end process;
end;

entity rare_s29 is end;
architecture a of rare_s29 is
  signal s : integer;
begin
  p : postponed process (s) begin
    report "x";
  end process p;
  postponed assert s >= 0;
  q : postponed process begin wait on s; end postponed process q;
end;

entity rare_s30 is end;
architecture a of rare_s30 is
  signal en : boolean;
  signal d : bit;
  function wor(v : bit_vector) return bit is begin return v(v'low); end; subtype rb is wor bit; signal o : rb bus;
  disconnect o : rb after 2 ns;
begin
  b : block (en) is
  begin
    o <= guarded d;
  end block b;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std_unsigned.all;
entity rare_s31 is end;
architecture a of rare_s31 is
  signal v : std_logic_vector(7 downto 0);
  signal w : std_logic_vector(7 downto 0);
  signal i : natural;
begin
  w <= v + 1;
  i <= to_integer(v);
  v <= to_slv(3, 8);
end;

library ieee; use ieee.fixed_float_types.all;
package rare_s32 is
  package fx is new ieee.fixed_generic_pkg generic map (
    fixed_round_style => fixed_truncate,
    fixed_overflow_style => fixed_wrap,
    fixed_guard_bits => 2,
    no_warning => true);
end package;

library ieee; use ieee.std_logic_1164.all;
package rare_t02 is
  type rec is record a : std_ulogic; b : std_ulogic_vector(1 downto 0); end record;
  subtype rrec is (a resolved, b (resolved)) rec;
  type arr is array (natural range <>) of std_ulogic_vector(1 downto 0);
  subtype rarr is ((resolved)) arr;
end package;

entity rare_t07 is end;
architecture a of rare_t07 is
  attribute note : string;
  signal x, y, z : bit;
  attribute note of x : signal is "x";
  attribute note of others : signal is "rest";
  group sigs is (signal <>);
  group gs : sigs (x, y, z);
  attribute note of gs : group is "all three";
begin
  l : process begin
    report x'note & y'note & gs'note & l'path_name & x'simple_name;
    wait;
  end process;
end;

entity rare_u02 is end;
architecture a of rare_u02 is
begin
  process
    variable c : character;
  begin
    c := character'val(character'pos(character'val(character'pos('a') + 1)) + 1);
    report character'image(c) & character'image(character'high) & integer'image(character'pos(character'low));
    report character'image(character'val(0)) & character'image(nul) & character'image(character'val(160));
    wait;
  end process;
end;

entity rare_u21 is end;
architecture a of rare_u21 is
  type arr is array (natural range <>) of bit_vector;
  signal s : arr(0 to 1)(3 downto 0);
  type rec is record f : arr; end record;
  signal r : rec(f(0 to 2)(1 downto 0));
  subtype t is arr(open)(0 to 0);
  signal q : t(5 downto 0);
begin
  process begin
    report to_string(s(0)'length) & to_string(r.f'length) & to_string(r.f(0)'length) & to_string(q'element'length);
    wait;
  end process;
end;

entity rare_u25 is end;
architecture a of rare_u25 is
  function res(v : bit_vector) return bit is begin return v(v'left); end;
  subtype rbit is res bit;
  signal g1, g2 : rbit register;
  disconnect g1 : rbit after 1 ns;
  disconnect others : rbit after 2 ns;
  signal en : boolean;
begin
  b : block (en) begin
    g1 <= guarded '1';
    g2 <= guarded '0' after 1 ns;
  end block;
  process begin
    g1 <= null;
    g1 <= null after 1 ns, '1' after 2 ns;
    wait;
  end process;
end;

entity rare_v16 is end;
architecture a of rare_v16 is
  procedure p generic (n : natural) parameter (x : out integer) is begin x := n; end;
  procedure p3 is new p generic map (n => 3);
  function id generic (type t) parameter (x : t) return t is begin return x; end;
  function idi is new id generic map (integer);
begin
  process variable v : integer; begin p3(v); v := idi(v); wait; end process;
end;
