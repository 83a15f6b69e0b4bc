-- Generic and port maps: generic types, subprograms and packages, conversions, inertial actuals and
-- individual association of composite ports.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package assoc_gp is
  generic (width : positive; type elem_t);
  function size return positive;
end package assoc_gp;

package body assoc_gp is
  function size return positive is
  begin
    return width;
  end function size;
end package body assoc_gp;

library ieee;
use ieee.std_logic_1164.all;

package assoc_gp8 is new work.assoc_gp generic map (width => 8, elem_t => std_logic);

library ieee;
use ieee.std_logic_1164.all;

entity assoc_leaf is
  generic (type data_t;
           n : natural := 2;
           function combine (a, b : data_t) return data_t is <>;
           package gp is new work.assoc_gp generic map (<>));
  port (d : in data_t; v : in std_logic_vector(0 to 3); r : out data_t; q : out std_logic_vector(0 to 3));
end entity assoc_leaf;

architecture rtl of assoc_leaf is
begin
  r <= combine(d, d);
  q <= v;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity assoc_gate is
  port (a : in std_logic; b : in std_logic_vector(3 downto 0); y : out std_logic);
end entity assoc_gate;

architecture rtl of assoc_gate is
begin
  y <= a and b(0);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity assoc_top is
end entity assoc_top;

architecture rtl of assoc_top is
  component assoc_gate is
    port (a : in std_logic; b : in std_logic_vector(3 downto 0); y : out std_logic);
  end component assoc_gate;
  function to_sl (i : integer) return std_logic is
  begin
    if i = 0 then
      return '0';
    end if;
    return '1';
  end function to_sl;
  function to_int (s : std_logic) return integer is
  begin
    if s = '1' then
      return 1;
    end if;
    return 0;
  end function to_int;
  function combine (a, b : integer) return integer is
  begin
    return a + b;
  end function combine;
  signal s0, s1, s2 : std_logic;
  signal i, j, k : integer;
  signal bus4, other4 : std_logic_vector(0 to 3);
  signal bv : std_logic_vector(3 downto 0);
  signal pair : std_logic_vector(0 to 1);
begin
  u1 : entity work.assoc_leaf
    generic map (data_t => std_logic_vector(3 downto 0), combine => "and", gp => work.assoc_gp8)
    port map (d => bv, v(0) => s0, v(1) => s1, v(2 to 3) => pair, r => open, q => bus4);
  u2 : entity work.assoc_leaf
    generic map (data_t => integer, gp => work.assoc_gp8)
    port map (d => i, v => other4, r => j, q => open);
  u3 : component assoc_gate port map (a => to_sl(i), b => bv, to_int(y) => k);
  u4 : assoc_gate port map (a => inertial s0 and s1, b(3) => s0, b(2 downto 0) => "010", y => s2);
  u5 : entity work.assoc_gate port map (s0, bv, y => open);
  b1 : block
    generic (w : positive);
    generic map (w => 4);
    port (p : in std_logic_vector(w - 1 downto 0); o : out std_logic);
    port map (p => bv, o => s1);
  begin
    o <= p(0);
  end block b1;
end architecture rtl;
