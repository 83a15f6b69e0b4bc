-- Small cases, each exercising one rule of the language, that analyse without a diagnostic.

-- Lexical elements: extended identifiers, bit-string literals with widths, based literals, strings, block comments.
entity \my ent\ is
end entity \my ent\;
architecture \a b\ of \my ent\ is
  constant \c\ : integer := 1;
  constant \C\ : integer := 2;  -- extended ids are case sensitive
  constant \x\\y\ : integer := 3;
  constant b1 : bit_vector := 12UX"F";
  constant b2 : bit_vector := 8SB"1";
  constant b3 : bit_vector := 8SX"F";
  constant b4 : bit_vector := 8UO"7";
  constant b5 : bit_vector := 4D"9";
  constant b6 : bit_vector := X"A_B";
  constant b7 : bit_vector := B"1010_1010";
  constant b9 : bit_vector := 0B"";
  constant i1 : integer := 16#FF#;
  constant i2 : integer := 2#1111_0000#;
  constant i3 : integer := 8#777#E1;
  constant i4 : integer := 1E3;
  constant r1 : real := 16#F.F#E+1;
  constant r2 : real := 1.0e-3;
  constant r3 : real := 2#1.1#e-2;
  constant r4 : real := 1_000.000_1;
  constant s1 : string := "a""b";
  constant c1 : character := ''';
  constant c2 : character := '"';
  /* block
     comment */
  constant s3 : string := "x" /* inline */ & "y";
  constant i6 : integer := 1 /* a */ + /* b */ 2;
  signal \sig\ : bit;
begin
end architecture;

-- Bit-string literals of std_logic_vector with widths, signs and metavalues.
library ieee; use ieee.std_logic_1164.all;
entity lex2 is end;
architecture a of lex2 is
  constant v1 : std_logic_vector := 12UX"F";
  constant v2 : std_logic_vector(7 downto 0) := 8SX"F";
  constant v3 : std_logic_vector := X"Z-";
  constant v4 : std_logic_vector(11 downto 0) := 12SX"8";
  constant v5 : std_logic_vector := 5B"1X1";
  constant v6 : std_logic_vector := 3SB"Z";
  constant v7 : std_logic_vector := 10UO"7";
  constant v8 : std_logic_vector := 2X"0";
  constant v9 : std_logic_vector := 4SX"F";   -- leading ones dropped ok
begin
  assert v1 = "000000001111";
  assert v2 = "11111111";
  assert v4 = "111111111000";
  assert v9 = "1111";
end;

-- Incomplete types, physical and floating types, subtypes of resolved subtypes, file types.
package decl1 is
  type node;
  type node_ptr is access node;
  type node is record
    val : integer;
    next_p : node_ptr;
  end record;
  type distance is range 0 to 1e9 units
    um;
    mm = 1000 um;
    cm = 10 mm;
    m = 100 cm;
    km = 1000 m;
    inch = 25400 um;
    ft = 12 inch;
  end units distance;
  type volt is range -1e6 to 1e6 units uv; mv = 1000 uv; v = 1000 mv; end units;
  type my_real is range -1.0e10 to 1.0e10;
  type prob is range 0.0 to 1.0;
  subtype half_prob is prob range 0.0 to 0.5;
  subtype small_half is half_prob range 0.0 to 0.25;
  type rec is record a : integer; b : bit_vector(3 downto 0); end record;
  type rec_file is file of rec;
  type arr is array (0 to 3) of integer;
  type arr_file is file of arr;
  type int_file is file of integer;
  type str_file is file of string;
  function res(v : bit_vector) return bit;
  subtype rbit is res bit;
  subtype rbit2 is rbit;
  type rbit_vec is array (natural range <>) of rbit;
  subtype rbit_vec8 is rbit_vec(7 downto 0);
  constant k : distance := 3 ft + 2 inch;
  constant kk : integer := k / inch;
  type enum is (e_a, e_b, 'c', e_d);
  subtype enum_sub is enum range e_b to e_d;
  type mat is array (natural range <>, natural range <>) of real;
  subtype mat22 is mat(0 to 1, 0 to 1);
end package;
package body decl1 is
  function res(v : bit_vector) return bit is
  begin
    for i in v'range loop if v(i) = '1' then return '1'; end if; end loop;
    return '0';
  end function;
end package body;

-- Aliases of types, literals, subprograms with signatures, operators and object slices.
library ieee; use ieee.std_logic_1164.all;
package alias1 is
  type color is (red, green, blue);
  type len is range 0 to 1000 units mm; cm = 10 mm; end units;
  function f(x : integer) return integer;
  function f(x : bit) return bit;
  procedure p(x : inout integer);
  alias colour is color;
  alias rouge is red [return color];
  alias f_int is f [integer return integer];
  alias f_bit is f [bit return bit];
  alias p_int is p [integer];
  alias sl is std_logic;
  alias sl_res is ieee.std_logic_1164.resolved [std_ulogic_vector return std_ulogic];
  alias my_int is integer;
  alias tr is true [return boolean];
  alias my_and is "and" [bit, bit return bit];
  constant c : bit_vector(7 downto 0) := x"A5";
  alias c_hi : bit_vector(3 downto 0) is c(7 downto 4);
  alias c_lo is c(3 downto 0);
  alias c_rev : bit_vector(0 to 7) is c;
  alias c_b is c(0);
end package;
package body alias1 is
  function f(x : integer) return integer is begin return x + 1; end;
  function f(x : bit) return bit is begin return not x; end;
  procedure p(x : inout integer) is begin x := x * 2; end;
end package body;
use work.alias1.all;
entity alias_tb is end;
architecture a of alias_tb is
  signal s : sl;
  constant col : colour := rouge;
  constant x : my_int := f_int(3);
  constant b : bit := f_bit('0');
  constant bb : bit := my_and('1', '0');
begin
  process
    variable v : integer := 2;
  begin
    p_int(v);
    assert v = 4;
    assert colour'high = blue;
    assert c_hi = "1010" and c_lo = "0101" and c_rev(0) = '1';
    wait;
  end process;
end;

-- Selected names through libraries and packages, attributes of them, indexed function results.
package names_p is
  type t is range 0 to 15;
  subtype st is t range 2 to 9;
  type arr is array (1 to 4) of integer;
  function f(x : integer) return arr;
  function g return arr;
  constant pn : string := names_p'path_name;
  constant inn : string := names_p'instance_name;
  constant sn : string := names_p'simple_name;
  type rec is record a : arr; b : bit; end record;
  function h(x : integer) return rec;
end package;
package body names_p is
  function f(x : integer) return arr is begin return (x, x+1, x+2, x+3); end;
  function g return arr is begin return (5, 6, 7, 8); end;
  function h(x : integer) return rec is begin return (a => f(x), b => '1'); end;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity names1 is end;
architecture a of names1 is
  constant c1 : work.names_p.t := work.names_p.t'high;
  constant c2 : work.names_p.t := work.names_p.st'low;
  constant c3 : integer := work.names_p.f(1)(2);
  constant c4 : integer := work.names_p.g(3);
  constant c5 : integer := work.names_p.h(2).a(1);
  constant c6 : bit := work.names_p.h(2).b;
  constant c7 : integer := work.names_p.arr'length;
  constant c8 : integer := work.names_p.t'pos(work.names_p.t'succ(work.names_p.st'high));
  constant c9 : integer := ieee.std_logic_1164.std_ulogic'pos('1');
  signal s : std_logic_vector(7 downto 0);
  constant c11 : integer := s'high;
  constant c13 : boolean := std.standard.true;
  constant c14 : string := s'path_name;
  constant c15 : character := work.names_p.pn(1);
  type arr2 is array (work.names_p.st) of bit;
  constant c16 : integer := arr2'length;
  constant c18 : work.names_p.arr := work.names_p.f(2);
  constant c19 : integer := c18(c18'right);
begin
  assert c3 = 2 and c4 = 7 and c5 = 2 and c16 = 8;
end;

-- Static ranges, reals to negative powers, rem and mod of physical values, implicit ??, matching and reduction operators, shifts.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity expr1 is end;
architecture a of expr1 is
  type len is range 0 to 1e6 units mm; cm = 10 mm; m = 1000 mm; end units;
  constant N : integer := 4;
  type arr is array (0 to 2**N - 1) of bit;
  subtype r1 is integer range N * 2 - 1 downto abs(-3);
  constant x1 : real := 2.0 ** (-2);
  constant x2 : real := 10.0 ** (-1);
  constant x3 : integer := abs (-7);
  constant x4 : integer := -7 rem 3;
  constant x5 : integer := -7 mod 3;
  constant x6 : len := 17 mm rem 1 cm;
  constant x7 : len := 17 mm mod 1 cm;
  constant x8 : len := abs (-(3 cm));  -- negative of phys
  constant x9 : integer := 1 m / 1 cm;
  signal s, t : std_logic;
  signal v : std_logic_vector(3 downto 0);
  signal bv : bit_vector(3 downto 0);
  signal u : unsigned(3 downto 0);
  signal b : boolean;
begin
  process (all)
    variable r : std_logic;
    variable bb : boolean;
    variable vv : std_logic_vector(3 downto 0);
    variable bvv : bit_vector(3 downto 0);
  begin
    if s then r := '1'; end if;
    if s and t then r := '0'; end if;
    if not s then null; end if;
    while s loop exit; end loop;
    assert s report "x";
    r := s ?= t;
    r := s ?/= t;
    r := s ?< t;
    r := s ?<= t;
    r := s ?> t;
    r := s ?>= t;
    r := v ?= "0101";
    r := v ?/= "0101";
    bb := ?? s;
    r := and v;
    r := or v;
    r := xor v;
    r := nand v;
    r := nor v;
    r := xnor v;
    bb := (and bv) = '1';
    vv := v sll 1;
    vv := v srl 2;
    vv := v rol 1;
    vv := v ror 1;
    bvv := bv sla 1;
    bvv := bv sra 1;
    bvv := bv sll 1;
    bvv := bv rol 3;
    u <= u sll 1;
    vv := v and '1';
    vv := '0' or v;
    vv := v xor s;
    bb := bv = "0000";
  end process;
end;

-- Mixed physical and numeric operations, predefined attributes, aggregates, predefined vector types.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity expr2 is end;
architecture a of expr2 is
  type st is (s0, s1, s2);
  type rec is record a, b : integer; c : bit; end record;
  constant u4 : integer := 10 / 2 * 3;
  constant t1 : time := 1 ns * 2.5;
  constant t2 : time := 2.5 * 1 ns;
  constant t3 : integer := 10 ns / 1 ns;
  constant t4 : time := 10 ns / 2;
  constant t5 : time := abs (-5 ns);
  constant t6 : time := 7 ns mod 3 ns;
  constant t7 : integer := time'pos(1 ns);
  constant t8 : time := time'high;
  constant i1 : integer := integer'base'high;
  constant i2 : st := st'value("s1");
  constant i3 : string := st'image(s2);
  constant i4 : integer := st'pos(st'high);
  constant i5 : natural := natural'value(" 42 ");
  constant r1 : rec := (a => 1, c => '0', others => 0) ;
  constant r2 : rec := (1, 2, '0');
  constant r3 : rec := (c => '1', a | b => 5);
  constant v1 : bit_vector(0 to 7) := (0 to 3 => '1', others => '0');
  constant v2 : bit_vector := bit_vector'(1 to 3 => '0');
  constant b2 : boolean := 'a' < 'b';
  constant b3 : boolean := s0 < s2;
  constant b4 : boolean := bit_vector'("01") < "10";
  signal sl : std_logic;
  signal slv : std_logic_vector(3 downto 0);
  subtype slv4 is std_logic_vector(3 downto 0);
  constant sub1 : integer := slv'subtype'length;
  signal el : slv'element;
  constant c1 : slv4 := slv4'(others => '0');
  constant c2 : unsigned(3 downto 0) := "0011" + 1;
  constant c3 : boolean := c2 > 2;
  constant c4 : std_logic_vector(7 downto 0) := std_logic_vector'(x"0" & "0011");
  constant c5 : string := "ab" & 'c' & "de";
  constant c6 : bit_vector := '1' & '0';
  constant c7 : integer_vector := (1, 2) & 3;
  constant c8 : real_vector := (1.0, 2.0);
  constant c9 : time_vector := (1 ns, 2 ns);
  constant c10 : boolean_vector := (true, false);
  constant c11 : bit := '1' xnor '0';
  constant c12 : boolean := not (1 = 2);
  constant c13 : bit_vector(3 downto 0) := not "1010";
  constant c14 : integer := minimum((3, 1, 2));
begin
end;

-- Case with ranges and case?, labelled loops with next and exit, return in procedures, conditional and selected variable assignments.
library ieee; use ieee.std_logic_1164.all;
entity seq1 is end;
architecture a of seq1 is
  procedure early(x : in integer; y : out integer) is
  begin
    y := 0;
    if x < 0 then return; end if;
    y := x;
  end procedure;
  signal sv : std_logic_vector(2 downto 0);
  signal s : std_logic;
begin
  process
    variable v, w : integer;
    variable c : character;
    variable sl : std_logic;
    variable bv : bit_vector(1 downto 0);
  begin
    v := 5;
    case v is
      when 0 | 1 => w := 1;
      when 2 to 4 => w := 2;
      when 10 downto 5 => w := 3;
      when integer'low to -1 => w := 4;
      when others => w := 5;
    end case;
    c := 'q';
    case c is
      when 'a' to 'z' => null;
      when others => null;
    end case;
    case? sv is
      when "1--" => sl := '1';
      when "01-" => sl := '0';
      when others => sl := 'X';
    end case?;
    case? s is
      when '1' => null;
      when others => null;
    end case?;
    bv := "10";
    case bv is
      when "00" | "11" => null;
      when others => null;
    end case;
    outer : for i in 0 to 9 loop
      inner : for j in 0 to 9 loop
        next outer when j = i;
        exit outer when i = 8;
        next when j = 3;
        exit inner when j > 5;
        exit;
      end loop inner;
    end loop outer;
    l3 : while v > 0 loop
      v := v - 1;
      next l3 when v = 2;
    end loop l3;
    l4 : loop
      exit l4;
    end loop;
    early(-1, w);
    v := 1 when w = 0 else 2;
    v := 1 when w = 0 else 2 when w = 1 else 3;
    with w select v := 10 when 0, 20 when 1 | 2, 30 when others;
    with sv select? sl := '1' when "1--", '0' when others;
    sl := '1' when s = '1' else '0';
    s <= '1' when v = 1 else '0';
    with v select s <= '1' when 1, '0' when others;
    s <= '1' after 1 ns when v = 2 else unaffected;
    wait;
  end process;
end;

-- Waits, cases over enumerations and slices, loops of every kind, delay mechanisms, force and release.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity seq2 is end;
architecture a of seq2 is
  signal clk, rst : std_logic := '0';
  signal cnt : unsigned(7 downto 0);
  signal s : std_logic_vector(1 downto 0);
  type state_t is (idle, busy);
  signal st : state_t;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      cnt <= cnt + 1;
    end if;
  end process;
  process
    variable v : integer := 0;
    variable sv : std_logic_vector(3 downto 0);
  begin
    wait until rising_edge(clk) for 10 ns;
    wait on clk, rst until rst = '0' for 5 ns;
    wait for 1 ns;
    case st is
      when idle => st <= busy;
      when busy => st <= idle;
    end case;
    case s is
      when "00" => null;
      when "01" | "10" => null;
      when others => null;
    end case;
    case to_integer(cnt) is
      when 0 to 9 => v := 1;
      when others => v := 2;
    end case;
    sv := "0000";
    case sv(1 downto 0) is
      when "00" => null;
      when others => null;
    end case;
    for i in sv'range loop
      next when i = 2;
      sv(i) := '1';
    end loop;
    for i in 10 downto 1 loop exit when i < 5; end loop;
    for c in character range 'a' to 'c' loop null; end loop;
    for e in state_t loop null; end loop;
    for i in 1 to 0 loop null; end loop;
    while v < 10 loop v := v + 1; end loop;
    loop v := v - 1; exit when v = 0; end loop;
    cnt <= transport cnt + 1 after 1 ns;
    cnt <= reject 1 ns inertial cnt + 1 after 2 ns;
    cnt <= cnt + 1 after 1 ns, cnt + 2 after 2 ns;
    s <= force "11";
    s <= release;
    report "done" severity note;
    assert false report "msg" severity warning;
    null;
    wait;
  end process;
end;

-- Conditional and selected assignments with unaffected, process (all), concurrent procedure calls, guarded blocks with ports, generate alternatives, inertial and open actuals.
library ieee; use ieee.std_logic_1164.all;
entity sub is
  generic (W : natural := 4);
  port (a : in std_logic_vector(W-1 downto 0); y : out std_logic; z : out std_logic_vector(W-1 downto 0));
end;
architecture rtl of sub is begin y <= xor a; z <= a; end;
library ieee; use ieee.std_logic_1164.all;
entity conc1 is generic (MODE : integer := 1; EN : boolean := true); end;
architecture a of conc1 is
  signal s, t, u, clk : std_logic := '0';
  signal v : std_logic_vector(3 downto 0);
  signal sel : integer range 0 to 3;
  procedure chk(signal x : in std_logic; constant msg : in string) is
  begin
    assert x /= 'X' report msg;
  end;
begin
  s <= '1' when sel = 0 else '0' when sel = 1 else unaffected;
  with sel select t <= '1' when 0, '0' when 1 | 2, unaffected when others;
  p1 : process (all) begin
    if clk then t <= s; end if;
  end process;
  chk(s, "s");
  lbl : chk(x => t, msg => "t");
  postponed chk(u, "u");
  b1 : block (clk = '1' and not clk'stable)
    port (bi : in std_logic; bo : out std_logic);
    port map (bi => s, bo => open);
    signal g : std_logic register;
  begin
    bo <= guarded bi;
    g <= guarded bi;
  end block b1;
  b2 : block
    generic (G : integer);
    generic map (G => 3);
  begin
    assert G = 3;
  end block;
  g1 : if MODE = 0 generate
    signal q : bit;
  begin
  elsif m1 : MODE = 1 generate
  begin
    assert true;
  else m2 : generate
  end generate g1;
  g2 : case MODE generate
    when c0 : 0 => assert true;
    when c1 : 1 | 2 =>
      signal r : bit;
    begin
      r <= '1';
    end c1;
    when others => assert false;
  end generate g2;
  g3 : for i in 0 to 3 generate
    v(i) <= s;
  end generate;
  g4 : if EN generate
    u1 : entity work.sub generic map (W => 4) port map (a => v, y => open, z => open);
    u2 : entity work.sub port map (a => inertial not v, y => open);
    u3 : entity work.sub port map (a => v(3 downto 0), y => s);
  end generate;
  assert s = '0' or s = '1' report "bad" severity note;
end;

-- A configuration bound through a component instance.
entity leaf is generic (n : integer := 0); port (x : in bit; y : out bit); end;
architecture one of leaf is begin y <= x; end;
architecture two of leaf is begin y <= not x; end;
entity mid is port (x : in bit; y : out bit); end;
architecture rtl of mid is
  component leaf is generic (n : integer := 0); port (x : in bit; y : out bit); end component;
  component lf2 is port (i : in bit; o : out bit); end component;
  signal m, m2 : bit;
begin
  l1 : leaf port map (x, m);
  l2 : leaf generic map (n => 3) port map (x => m, y => m2);
  l3 : lf2 port map (i => m2, o => y);
end;
configuration cfg_mid of mid is
  for rtl
    for all : leaf use entity work.leaf; end for;
    for l3 : lf2 use open; end for;
  end for;
end;
entity top2 is end;
architecture tb of top2 is
  component mid is port (x : in bit; y : out bit); end component;
  signal a, b : bit;
begin
  u : configuration work.cfg_mid port map (a, b);
end;

-- Deferred constants, subprograms declared only in a package body, overloading on the result type, default parameters.
package pkg1 is
  constant DC : integer;
  constant DS : string;
  type arr is array (natural range <>) of integer;
  constant DA : arr;
  function only_body_visible(x : integer) return integer;
  function ov return integer;
  function ov return boolean;
  function ov return bit;
  function dflt(a : integer; b : integer := 10; c : boolean := false) return integer;
  procedure pd(a : in integer; b : out integer; c : in integer := 5);
end package;
package body pkg1 is
  constant DC : integer := 42;
  constant DS : string := "hello";
  constant DA : arr := (1, 2, 3);
  function helper(x : integer) return integer is begin return x * 2; end;
  procedure hidden_proc(x : inout integer) is begin x := x + 1; end;
  function only_body_visible(x : integer) return integer is
    variable v : integer := x;
  begin
    hidden_proc(v);
    return helper(v);
  end;
  function ov return integer is begin return 1; end;
  function ov return boolean is begin return true; end;
  function ov return bit is begin return '1'; end;
  function dflt(a : integer; b : integer := 10; c : boolean := false) return integer is
  begin
    if c then return a; end if; return a + b;
  end;
  procedure pd(a : in integer; b : out integer; c : in integer := 5) is begin b := a + c; end;
end package body;
use work.pkg1.all;
entity pkg1_tb is end;
architecture a of pkg1_tb is
  constant i : integer := ov;
  constant b : boolean := ov;
  constant bt : bit := ov;
  constant x1 : integer := dflt(1);
  constant x2 : integer := dflt(1, 2);
  constant x3 : integer := dflt(1, c => true);
  constant x4 : integer := dflt(b => 3, a => 1);
begin
  process
    variable r : integer;
  begin
    pd(1, r);
    pd(1, r, 2);
    pd(a => 1, b => r);
    r := only_body_visible(DC) + DA(1) + DS'length;
    if ov then r := ov; end if;
    r := integer'(ov) + 1;
    wait;
  end process;
end;

-- Arrays indexed by enumerations, records of vectors, numeric_std conversions, to_string forms.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity misc1 is end;
architecture a of misc1 is
  type state_t is (idle, run, done);
  type int_arr is array (state_t) of integer;
  constant tbl : int_arr := (idle => 0, run => 1, done => 2);
  type mem_t is array (0 to 7) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal addr : unsigned(2 downto 0);
  signal data : std_logic_vector(7 downto 0);
  type rec_t is record
    a : std_logic;
    b : unsigned(3 downto 0);
  end record;
  signal r : rec_t := (a => '0', b => (others => '0'));
  constant str : string(1 to 5) := "abcde";
  subtype idx is integer range str'range;
  function to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; else return '0'; end if;
  end function;
  impure function rd return std_logic_vector is begin return data; end;
  signal cnt : integer range 0 to 15;
  signal bv : bit_vector(7 downto 0);
begin
  data <= mem(to_integer(addr));
  r.a <= to_sl(cnt = 3);
  r.b <= to_unsigned(cnt, 4) + 1;
  bv <= to_bitvector(data);
  process (all)
    variable tmp : std_logic_vector(7 downto 0);
    variable i : integer;
    variable st : state_t;
  begin
    tmp := rd;
    tmp := tmp(3 downto 0) & tmp(7 downto 4);
    tmp := (7 => '1', others => '0');
    tmp := (7 downto 4 => '1', 3 downto 0 => '0');
    i := tbl(st) + state_t'pos(st);
    st := state_t'val(1);
    st := state_t'succ(idle);
    i := str'length + idx'high;
    tmp := std_logic_vector(resize(unsigned(tmp), 8) sll 2);
    tmp := std_logic_vector(shift_left(unsigned(tmp), 1));
    i := to_integer(signed(tmp));
    if rising_edge(r.a) then null; end if;
    if tmp = x"00" then null; end if;
    i := 0 when tmp(0) else 1;
    tmp := (others => tmp(0));
    report "value " & integer'image(i) & " " & to_string(tmp) & " " & to_hstring(tmp) & " " & state_t'image(st);
    report to_string(3.5) & to_string(10 ns) & to_string(true);
    i := maximum(1, 2) + minimum(3, 4);
  end process;
end;

-- User-defined attributes of entities, literals, subprograms, labels and groups.
entity attr1 is
  attribute author : string;
  attribute author of attr1 : entity is "me";
end;
architecture a of attr1 is
  attribute cap : integer;
  signal s1, s2 : bit;
  type color is (red, green);
  attribute code : integer;
  attribute code of red [return color] : literal is 1;
  attribute code of green : literal is 2;
  function f(x : integer) return integer is begin return x; end;
  attribute code of f [integer return integer] : function is 9;
  group pair is (signal, signal);
  group rg_gp : pair (s1, s2);
  attribute grp_attr : string;
  attribute grp_attr of rg_gp : group is "g";
  constant k2 : integer := red'code;
  constant k3 : string := attr1'author;
  constant k4 : integer := f'code;
  type arr is array (1 to 8) of bit;
  constant k5 : integer := arr'length;
  constant k6 : boolean := arr'ascending;
  signal v : arr;
  constant k7 : integer := v'left + v'right + v'low + v'high;
  attribute cap of all : signal is 5;
  constant k1 : integer := s1'cap;
  attribute cap of lbl : label is 3;
begin
  lbl : process
  begin
    for i in v'range loop null; end loop;
    for i in v'reverse_range loop null; end loop;
    for i in arr'range loop null; end loop;
    wait on s1'transaction;
    wait until s1'event and s1'last_value = '0';
    wait for s1'last_event;
    wait until s2'active;
    wait;
  end process;
end;

-- Integer, floating and physical types, arrays of unconstrained arrays, records with unconstrained fields.
package types2 is
  type big is range -2**31 to 2**31 - 1;
  type down_t is range 10 downto 1;
  type r_t is range 1.0 downto -1.0;
  type weight is range 0 to 1000000 units
    g;
    kg = 1000 g;
    t = 1000 kg;
  end units;
  type freq is range 0 to integer'high units hz; khz = 1000 hz; mhz = 1000 khz; end units;
  constant w1 : weight := 2.5 kg;
  constant w2 : weight := kg;
  constant f1 : freq := 3 mhz;
  constant r : real := real(w1 / g);
  type ba is array (boolean) of bit;
  type ca is array (character range 'a' to 'z') of integer;
  type ua is array (integer range <>, character range <>) of bit;
  type aoa is array (natural range <>) of bit_vector;
  subtype aoa4 is aoa(0 to 3)(7 downto 0);
  type rec_u is record f : bit_vector; g : integer; end record;
  subtype rec_c is rec_u(f(3 downto 0));
  type acc_s is access string;
  type acc_i is access integer;
  subtype nat_small is natural range 0 to 7;
  subtype int_rev is integer range 7 downto 0;
  type e2 is ('0', '1', 'Z', x);
  type e2v is array (natural range <>) of e2;
  constant e2c : e2v := "01Z";
  constant e2d : e2v := ('0', x, 'Z');
  constant tm : time := 1 fs * 1000;
  constant dur : delay_length := 5 ns;
  constant tr : time := 1.5 ns;
  constant rr : real := 1.0 / 3.0;
  constant mx : integer := integer'high;
  constant bo : boolean := 3 > 2 xor false;
end;

-- Context declarations and references, use clauses making the same and different declarations visible.
package pa is
  constant k : integer := 1;
  function f(x : integer) return integer;
  type t is (a, b, c);
end;
package body pa is function f(x : integer) return integer is begin return x; end; end;
package pb is
  constant k : integer := 2;
  function f(x : real) return real;
  type u is (a, d);
end;
package body pb is function f(x : real) return real is begin return x; end; end;
context ctx is
  library ieee;
  use ieee.std_logic_1164.all;
end context;
context work.ctx; use work.pa.all;
use work.pb.all;
entity vis1 is end;
architecture x of vis1 is
  constant k1 : integer := work.pa.k + work.pb.k;
  constant r : real := f(1.0);
  constant i : integer := f(1);
  constant ta : t := a;
  constant ub : u := a;
  constant tb : t := t'(a);
  signal sl : std_logic;
begin
  process
    use work.pa;
    variable v : pa.t;
    alias lib is work;
  begin
    v := pa.b;
    v := lib.pa.c;
    wait;
  end process;
end;

-- Recursive functions, unconstrained parameters, user operators, signal parameters, parameterless calls.
library ieee; use ieee.std_logic_1164.all;
entity sub1 is end;
architecture a of sub1 is
  function fact(n : natural) return natural is
  begin
    if n = 0 then return 1; else return n * fact(n - 1); end if;
  end function fact;
  function rev(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop r(i) := v(i); end loop;
    return r;
  end;
  function ones(n : natural) return bit_vector is
    variable r : bit_vector(n - 1 downto 0) := (others => '1');
  begin return r; end;
  pure function p(x : integer) return integer is begin return x; end;
  procedure swap(variable x, y : inout integer) is
    variable t : integer;
  begin t := x; x := y; y := t; end procedure swap;
  procedure drive(signal s : out std_logic; constant v : in std_logic) is
  begin s <= v; end;
  procedure wt(signal s : in std_logic) is begin wait until s = '1'; end;
  function "+"(a : bit; b : bit) return bit is begin return a xor b; end;
  function "not"(a : integer) return integer is begin return -a; end;
  function "="(a, b : bit_vector) return boolean is begin return a(a'left) = b(b'left); end;
  function f0 return integer is begin return 0; end;
  signal s : std_logic;
  constant c : natural := fact(5);
  constant o : bit_vector := ones(4);
  procedure nop is begin null; end;
  procedure early(x : integer) is begin if x > 0 then return; end if; report "neg"; end;
begin
  process
    variable x, y : integer := 1;
    variable b : bit;
  begin
    swap(x, y);
    drive(s, '1');
    b := '1' + '0';
    x := not 5;
    x := f0;
    x := f0 + 1;
    nop;
    early(1);
    wt(s);
    assert rev("10") = "01";
    assert "+"('1', '1') = '0';
    wait;
  end process;
end;

-- Entity generics depending on earlier generics, ports of every mode, entity statements, positional and named maps.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity ent1 is
  generic (W : positive := 8; DEP : natural := W * 2; S : string := "x"; T : time := 1 ns);
  port (
    clk : in std_logic := '0';
    d : in std_logic_vector(W - 1 downto 0) := (others => '0');
    q : buffer std_logic_vector(W - 1 downto 0);
    io : inout std_logic;
    lk : linkage bit;
    u : in std_logic_vector;
    n : out integer range 0 to DEP
  );
  constant HALF : natural := W / 2;
  procedure check(signal s : in std_logic) is begin null; end;
begin
  assert W > 0 report "W" severity failure;
  check(clk);
  pas : process (clk) begin
    assert clk /= 'X';
  end process;
end entity ent1;
architecture rtl of ent1 is
begin
  q <= d when rising_edge(clk);
  n <= to_integer(unsigned(q)) mod (DEP + 1);
  io <= 'Z';
end architecture rtl;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity ent1_tb is end;
architecture tb of ent1_tb is
  component ent1 is
    generic (W : positive := 8; DEP : natural := 16; S : string := "x"; T : time := 1 ns);
    port (clk : in std_logic := '0'; d : in std_logic_vector(W - 1 downto 0) := (others => '0');
          q : buffer std_logic_vector(W - 1 downto 0); io : inout std_logic; lk : linkage bit;
          u : in std_logic_vector; n : out integer range 0 to DEP);
  end component;
  signal clk, io : std_logic;
  signal q : std_logic_vector(3 downto 0);
  signal q8 : std_logic_vector(7 downto 0);
  signal un : unsigned(3 downto 0);
  signal n : integer;
  signal lk : bit;
  signal u : std_logic_vector(1 to 3);
begin
  i1 : ent1 generic map (W => 4, DEP => open) port map (clk => clk, d => open, q => q, io => io, lk => lk, u => u, n => n);
  i2 : ent1 generic map (4) port map (clk, "0101", q, io, lk, u, open);
  i3 : entity work.ent1(rtl) generic map (W => 4) port map (clk => clk, q => q, io => io, lk => lk, u => "01", n => open);
  i4 : entity work.ent1 port map (clk => '1', q => q8, io => io, lk => lk, u => q8(3 downto 0), n => n);
  i5 : component ent1 port map (q => q8, io => open, lk => lk, u => u, n => open);
end;

-- Literals visible through a type alias, packages and protected types declared in a process.
package adv_p is
  type state_t is (idle, run, stop);
  type rec is record state_t_f : integer; end record;
  function idle return integer;
end;
package body adv_p is
  function idle return integer is begin return 7; end;
end;
library ieee; use ieee.std_logic_1164.all;
entity adv1 is port (u : in std_logic_vector; y : out std_logic); end;
architecture a of adv1 is
  alias st is work.adv_p.state_t;
  constant c1 : st := run;          -- literal visible through the type alias
  constant c2 : st := st'high;
  type my_chars is ('a', 'b', 'z');
  constant ch1 : my_chars := 'a';
  constant ch2 : character := 'a';
  signal v : std_logic_vector(7 downto 0);
  alias vh : std_logic_vector(3 downto 0) is v(7 downto 4);
  alias vr : std_logic_vector(0 to 7) is v;
  type arr is array (v'range) of bit;
  subtype idx is integer range u'range;
begin
  y <= u(u'left);
  process
    package inner is
      constant k : integer := 3;
    end package;
    variable x : integer;
    type prot is protected
      procedure set(n : integer);
    end protected;
    type prot is protected body
      variable m : integer;
      procedure set(n : integer) is begin m := n; end;
    end protected body;
    variable pv : prot;
  begin
    x := inner.k;
    pv.set(1);
    if v = (v'range => '0') then null; end if;
    case std_logic_vector'(v(1) & v(0)) is
      when "00" => null;
      when others => null;
    end case;
    assert vh'length = 4 and vr'left = 0;
    assert vh'event = false;
    x := work.adv_p.idle;
    for i in u'range loop null; end loop;
    std.env.stop(0);
    std.env.finish;
    wait;
  end process;
end;

-- Resolution functions of scalars, arrays, records and elements of arrays.
library ieee; use ieee.std_logic_1164.all;
package res2 is
  subtype rv is (resolved) std_ulogic_vector;
  subtype rv8 is (resolved) std_ulogic_vector(7 downto 0);
  subtype rs is resolved std_ulogic;
  type int_v is array (natural range <>) of integer;
  function sum(v : int_v) return integer;
  subtype rint is sum integer;
  type rint_v is array (natural range <>) of rint;
  type pair is record a : integer; b : integer; end record;
  type pair_v is array (natural range <>) of pair;
  function res_pair(v : pair_v) return pair;
  subtype rpair is res_pair pair;
  subtype rpair2 is (a sum, b sum) pair;
  type int_vv is array (natural range <>) of int_v(0 to 1);
  function rvv(v : int_vv) return int_v;
  subtype rv2 is rvv int_v(0 to 1);
  subtype rv3 is ((sum)) int_vv;
end;
package body res2 is
  function sum(v : int_v) return integer is
    variable s : integer := 0;
  begin for i in v'range loop s := s + v(i); end loop; return s; end;
  function res_pair(v : pair_v) return pair is begin return v(v'left); end;
  function rvv(v : int_vv) return int_v is begin return v(v'left); end;
end;

-- Access types designating records that point at each other.
package inc1 is
  type tree;
  type tree_ptr is access tree;
  type children is array (natural range <>) of tree_ptr;
  type children_ptr is access children;
  type tree is record
    key : integer;
    kids : children_ptr;
    parent : tree_ptr;
  end record;
  type str_ptr is access string;
  type str_list;
  type str_list_ptr is access str_list;
  type str_list is record s : str_ptr; n : str_list_ptr; end record;
  procedure add(variable l : inout str_list_ptr; s : string);
  type bv_ptr is access bit_vector;
end;
package body inc1 is
  procedure add(variable l : inout str_list_ptr; s : string) is
    variable e : str_list_ptr;
  begin
    e := new str_list'(s => new string'(s), n => l);
    l := e;
    e.s.all(1) := 'x';
    e.all.n := null;
  end;
end;
use work.inc1.all;
entity inc1_tb is end;
architecture a of inc1_tb is begin
  process
    variable t : tree_ptr := new tree;
    variable b : bv_ptr := new bit_vector(0 to 3);
    variable b2 : bv_ptr := new bit_vector'("0101");
  begin
    t.kids := new children(0 to 1);
    t.kids(0) := new tree'(key => 1, kids => null, parent => t);
    t.kids.all(1) := null;
    assert t.kids(0).parent.key = t.key;
    b(0) := '1';
    assert b'length = 4 and b.all'length = 4;
    deallocate(b);
    wait;
  end process;
end;

-- Aliases of TEXTIO subprograms and predefined operators.
use std.textio.all;
entity al2 is end;
architecture a of al2 is
  alias write_int is std.textio.write [line, integer, side, width];
  alias wl is writeline [text, line];
  alias nat is natural;
  alias up_t is std.standard.time;
  alias char_a is std.standard.nul [return character];
  alias plus is "+" [integer, integer return integer];
  alias and_b is std.standard."and" [boolean, boolean return boolean];
begin
  process
    variable l : line;
  begin
    write_int(l, 5, right, 3);
    wl(output, l);
    assert plus(1, 2) = 3;
    assert and_b(true, true);
    wait;
  end process;
end;

-- Arrays of unconstrained vectors and records constrained in the declaration.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity more1 is end;
architecture a of more1 is
  type mem_t is array (natural range <>) of std_logic_vector;
  signal m : mem_t(0 to 3)(7 downto 0);
  type rec_t is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  signal r : rec_t(data(7 downto 0));
  function init return mem_t is
    variable v : mem_t(0 to 3)(7 downto 0) := (others => (others => '0'));
  begin return v; end;
  subtype word_t is std_logic_vector(15 downto 0);
  type word_arr is array (natural range <>) of word_t;
  constant wa : word_arr := (x"0001", x"0002");
  signal sel : natural range wa'range;
begin
  m <= init;
  r.data <= m(0);
  r.valid <= '1';
  process (all) begin
    for i in m'range loop
      m(i)(0) <= r.valid;
    end loop;
  end process;
end;

-- Generic packages, entities with generic types, generic subprograms and their instances.
package rg_gp is
  generic (type t; constant init : t; function "+"(a : t; b : t) return t is <>);
  function twice(x : t) return t;
end package;
package body rg_gp is
  function twice(x : t) return t is begin return x + x; end;
end package body;
package gpi is new work.rg_gp generic map (t => integer, init => 0);
entity gen1 is
  generic (type et; N : positive := 2);
  port (i : in et; o : out et);
end;
architecture a of gen1 is begin o <= i; end;
entity gen1_tb is end;
architecture a of gen1_tb is
  package lp is new work.rg_gp generic map (t => real, init => 0.0);
  signal x, y : bit;
  function sw generic (type t) (a : t) return t is begin return a; end;
  function sw_i is new sw generic map (t => integer);
  procedure pp generic (n : natural) (v : out integer) is begin v := n; end;
  procedure pp5 is new pp generic map (n => 5);
begin
  u : entity work.gen1 generic map (et => bit) port map (i => x, o => y);
  process
    variable v : integer;
    variable r : real;
  begin
    v := work.gpi.twice(3);
    r := lp.twice(1.5);
    v := sw_i(7);
    pp5(v);
    wait;
  end process;
end;

-- Protected types as shared and local variables, default parameters of methods.
package pt is
  type counter is protected
    procedure inc(n : integer := 1);
    impure function get return integer;
  end protected;
end;
package body pt is
  type counter is protected body
    variable c : integer := 0;
    procedure inc(n : integer := 1) is begin c := c + n; end;
    impure function get return integer is begin return c; end;
  end protected body;
end;
use work.pt.all;
entity ptb is end;
architecture a of ptb is
  shared variable sc : counter;
begin
  process
    variable lc : counter;
  begin
    sc.inc; sc.inc(2); lc.inc;
    assert sc.get = 3;
    wait;
  end process;
end;

-- TEXTIO reads and writes, FILE_OPEN with status, files of records.
use std.textio.all;
entity file1 is end;
architecture a of file1 is
  type rec is record a : integer; b : real; end record;
  type rf is file of rec;
  file f1 : text open write_mode is "out.txt";
  file f2 : text;
begin
  process
    variable l : line;
    variable st : file_open_status;
    file f3 : rf;
    variable r : rec;
    variable i : integer;
    variable ok : boolean;
  begin
    write(l, string'("abc"));
    write(l, 12, right, 5);
    write(l, 1.5, left, 8, 3);
    write(l, 5 ns, right, 0, ns);
    writeline(f1, l);
    file_open(st, f2, "in.txt", read_mode);
    if st = open_ok then
      while not endfile(f2) loop
        readline(f2, l);
        read(l, i, ok);
      end loop;
      file_close(f2);
    end if;
    file_open(f3, "r.bin", write_mode);
    write(f3, r);
    file_close(f3);
    swrite(l, "x");
    deallocate(l);
    wait;
  end process;
end;

-- Declarations and passive statements of an entity.
library ieee; use ieee.std_logic_1164.all;
entity e1 is
  port (clk : in std_logic; d : in std_logic);
  signal internal : std_logic;
  constant K : integer := 3;
  type t is (a, b);
  alias ck is clk;
  attribute foreign : string;
  subtype byte is std_logic_vector(7 downto 0);
begin
  assert K = 3;
  chk : assert not (clk = '1' and d = 'X') report "x";
  process (clk) is
    variable last : std_logic;
  begin
    last := clk;
  end process;
end entity e1;
architecture rtl of e1 is
  signal b8 : byte;
begin
  internal <= d;
  b8 <= (others => internal);
end;

-- Attribute chains of implicit signals and of subtypes.
entity ac1 is end;
architecture a of ac1 is
  signal s : bit;
  signal v : bit_vector(3 downto 0);
  subtype sm is integer range 0 to 5;
  constant c1 : integer := sm'base'left;
  constant c2 : integer := v'high - v'low;
  type arr is array (natural range <>) of integer;
  subtype a4 is arr(0 to 3);
  constant c3 : integer := a4'high;
  constant c4 : natural := a4'element'high;
begin
  process
  begin
    wait until s'delayed(1 ns)'stable(2 ns);
    wait until s'transaction'event;
    wait on s'delayed, s'quiet(1 ns);
    assert v(v'left)'event = false;
    assert v(3 downto 2)'last_event >= 0 ns;
    assert s'delayed(1 ns)'last_value = '0';
    wait;
  end process;
end;

-- Block configurations of generate statements by index, range and alternative label.
entity lf is port (x : in bit); end;
architecture one of lf is begin end;
architecture two of lf is begin end;
entity cf2 is end;
architecture rtl of cf2 is
  component lf is port (x : in bit); end component;
  signal s : bit_vector(0 to 3);
begin
  g : for i in 0 to 3 generate
    u : lf port map (s(i));
  end generate;
  h : if true generate
    u : lf port map (s(0));
  end generate;
  b : block begin
    u : lf port map (s(1));
  end block;
  c : case 1 generate
    when k1 : 1 => u : lf port map (s(2));
    when others =>
  end generate;
end;
configuration cf2_cfg of cf2 is
  for rtl
    for g(0)
      for u : lf use entity work.lf(one); end for;
    end for;
    for g(1 to 3)
      for all : lf use entity work.lf(two); end for;
    end for;
    for h
      for u : lf use entity work.lf(one); end for;
    end for;
    for b
      for others : lf use entity work.lf(two); end for;
    end for;
    for c(k1)
      for u : lf use entity work.lf(one); end for;
    end for;
  end for;
end;

-- A generic package with a generic operator found by its default.
package sorter is
  generic (type t; function "<"(a, b : t) return boolean is <>; function img(x : t) return string);
  type tv is array (natural range <>) of t;
  procedure sort(v : inout tv);
end;
package body sorter is
  procedure sort(v : inout tv) is
    variable tmp : t;
  begin
    for i in v'range loop
      for j in v'range loop
        if v(j) < v(i) then tmp := v(i); v(i) := v(j); v(j) := tmp; end if;
      end loop;
    end loop;
  end;
end;
package int_sorter is new work.sorter generic map (t => integer, img => integer'image);
use work.int_sorter.all;
entity gs1 is end;
architecture a of gs1 is
  function rimg(x : real) return string is begin return real'image(x); end;
  package real_sorter is new work.sorter generic map (t => real, "<" => "<", img => rimg);
begin
  process
    variable v : tv(0 to 2) := (3, 1, 2);
    variable r : real_sorter.tv(0 to 1) := (2.0, 1.0);
  begin
    sort(v);
    real_sorter.sort(r);
    report img(v(0));
    wait;
  end process;
end;

-- Interface lists with explicit classes and the parameter keyword.
entity il1 is
  generic (constant n : integer := 1; m, k : natural := 2);
  port (signal a : in bit; b, c : out bit := '0'; d : inout bit_vector(n downto 0));
end entity;
architecture a of il1 is
  function f parameter (x : integer; y : integer := 2) return integer is begin return x + y; end function f;
  procedure p parameter (x : in integer; variable y : out integer) is begin y := x; end procedure p;
  procedure q(constant x : in integer; signal s : out bit; file fl : std.textio.text) is begin end procedure;
  impure function g return integer is begin return n; end function;
  component cc is generic (n : integer); port (a : bit); end component cc;
begin
end architecture a;

-- Deferred constants used in an architecture.
package p1 is
  constant W : natural;
  subtype word is bit_vector(7 downto 0);
  constant Z : word;
  function get return natural;
end;
package body p1 is
  constant W : natural := 8;
  constant Z : word := (others => '0');
  function get return natural is begin return W; end;
end;
use work.p1.all;
entity p_deferred_use is end;
architecture a of p_deferred_use is
  signal s : bit_vector(W - 1 downto 0);
  constant k : natural := get;
begin
  s <= Z;
end;

-- Types and subprograms declared only in a package body.
package p2 is
  procedure pub;
end;
package body p2 is
  type hidden_t is range 0 to 3;
  constant hk : hidden_t := 2;
  function helper(x : hidden_t) return hidden_t;
  procedure pub is begin assert helper(hk) = 3; end;
  function helper(x : hidden_t) return hidden_t is begin return x + 1; end;
end;

-- Functions overloaded on the result type and literals of two enumeration types.
package p3 is
  function conv(x : integer) return bit;
  function conv(x : integer) return boolean;
  function conv(x : integer) return string;
  type e1 is (a, b);
  type e2 is (b, c);
end;
package body p3 is
  function conv(x : integer) return bit is begin return '1'; end;
  function conv(x : integer) return boolean is begin return true; end;
  function conv(x : integer) return string is begin return "s"; end;
end;
use work.p3.all;
entity p_ret_overload is end;
architecture a of p_ret_overload is
  signal s : bit := conv(1);
  signal t : boolean := conv(2);
  constant u : string := conv(3);
  constant v : e1 := b;
  constant w : e2 := b;
begin
  assert conv(1) = '1';
  assert conv(1);
  assert e1'(b) = v;
end;

-- 'PATH_NAME and 'INSTANCE_NAME in packages and their subprograms.
package p4 is
  constant pn : string := p4'path_name;
  procedure show;
end;
package body p4 is
  procedure show is begin report show'path_name & " " & show'instance_name; end;
end;
entity p_pathname is end;
architecture a of p_pathname is
  signal s : bit;
begin
  process begin
    report s'path_name & s'instance_name & s'simple_name;
    report work.p4.pn;
    report p_pathname'path_name;
    work.p4.show;
    wait;
  end process;
end;

-- 'PATH_NAME of objects and labels in a for generate.
entity p_instance_name_gen is end;
architecture a of p_instance_name_gen is
begin
  g : for i in 0 to 1 generate
    signal s : bit;
  begin
    process begin report s'path_name & g'path_name; wait; end process;
  end generate;
end;

-- A package selected through use work.all.
package p5 is constant k : integer := 5; end;
use work.all;
entity p_use_all_lib is end;
architecture a of p_use_all_lib is
  constant j : integer := p5.k;
begin
end;

-- External names, also as an alias.
entity inner3 is port (o : out bit); end;
architecture a of inner3 is signal s : bit := '1'; begin o <= s; end;
entity v3 is end;
architecture a of v3 is
  signal q : bit;
  alias es is <<signal .v3.u.s : bit>>;
begin
  u : entity work.inner3 port map (o => q);
  process begin
    wait for 1 ns;
    assert <<signal .v3.u.s : bit>> = '1';
    assert <<signal u.s : bit>> = '1';
    assert es = '1';
    wait;
  end process;
end;

-- A component instance bound to open.
entity v6c is port (a : in bit); end;
architecture a of v6c is begin end;
entity v6 is end;
architecture a of v6 is
  component v6c is port (a : in bit); end component;
  for all : v6c use open;
  signal s : bit;
begin
  u : v6c port map (s);
end;
