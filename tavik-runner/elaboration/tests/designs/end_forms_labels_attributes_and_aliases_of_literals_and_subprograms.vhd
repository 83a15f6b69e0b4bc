library ieee;
use ieee.std_logic_1164.all;

package p is
  constant c : integer;
  function inc (x : integer) return integer;
  function inc (x : real) return real;
  type rec is record a : integer; b : integer; end record;
  function "+" (l, r : rec) return rec;
  attribute info : string;
end package p;

package body p is
  constant c : integer := 7;
  function inc (x : integer) return integer is begin return x + 1; end function inc;
  function inc (x : real) return real is begin return x + 1.0; end;
  function "+" (l, r : rec) return rec is
  begin
    return (a => l.a + r.a, b => l.b + r.b);
  end function "+";
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity comp is
  port (a : in std_logic; y : out std_logic);
end;
architecture rtl of comp is
begin
  y <= not a;
end architecture rtl;

library ieee, std;
use ieee.std_logic_1164.all;
use work.p.inc;
use work.p.rec;
use work.p."+";
use work.p.info; use work.p.c;
use work.all;
entity tb is
  attribute info of tb : entity is "top";
end entity;

architecture a of tb is
  component comp is
    port (a : in std_logic; y : out std_logic);
  end component comp;
  component comp2
    port (a : in std_logic; y : out std_logic);
  end component;
  alias my_inc is inc [integer return integer];
  alias sl is std_logic;
  alias hi is '1' [return std_logic];
  signal x, y, z : sl;
  signal v : bit_vector(3 downto 0) := "1010";
  attribute info of x : signal is "input";
  attribute info of others : signal is "misc";
  attribute info of u1 : label is "inst";
  for u1 : comp use entity work.comp(rtl);
  for all : comp2 use entity work.comp;
begin
  u1 : comp port map (a => x, y => y);
  u2 : comp2 port map (x, z);
  b1 : block is
  begin
  end block b1;
  g1 : if true generate
  begin
  end generate g1;
  g2 : for i in 0 to 1 generate
  end generate;
  empty : process is
  begin
    wait;
  end process empty;
  postponed process (x) begin
  end postponed process;
  pa : postponed assert true report "never";
  main : process is
    variable r : rec := (1, 2);
    variable n : integer;
    variable bt : bit;
  begin
    l1 : x <= hi;
    l2 : wait for 1 ns;
    l3 : assert y = '0' report "y wrong" severity error;
    r := r + r;
    l4 : assert r.a = 2 and r.b = 4 report "rec add" severity error;
    n := my_inc(c);
    l5 : if n /= 8 then report "inc" severity error; end if;
    l6 : case n is when 8 => null; when others => report "case"; end case l6;
    l7 : for i in 1 to 2 loop n := n + i; end loop l7;
    l8 : while n > 100 loop exit; end loop;
    bt := "and"(v(3), v(1));
    assert bt = '1' report "op call" severity error;
    n := -(n);
    assert n = -11 report "neg " & integer'image(n) severity error;
    n := abs (-3);
    if x then report "x is 1 via ??"; end if;
    if ?? y then report "bad"; end if;
    assert x'simple_name = "x" report "sn";
    assert x'info = "input" report "attr";
    assert z'info = "misc" report "attr2";
    assert tb'info = "top" report "attr3";
    assert u1'info = "inst" report "attr4";
    report "done n=" & integer'image(n) & " z=" & std_logic'image(z);
    l9 : null;
    wait;
  end process main;
end architecture;
