-- A reduction tree: the entity instantiates itself on both halves of its input, passing its formal
-- package on, for an unsigned maximum and an integer sum.
package red_pkg is
  generic (type t; function op (a, b : t) return t; constant IDENT : t);
  type t_vec is array (natural range <>) of t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity reduce_tree is
  generic (package rp is new work.red_pkg generic map (<>); constant N : positive);
  port (d : in rp.t_vec(0 to N - 1); q : out rp.t := rp.IDENT);
end entity;
architecture rec of reduce_tree is
begin
  leaf : if N = 1 generate
    q <= d(0);
  else generate
    constant H : positive := N / 2;
    signal lo, hi : rp.t := rp.IDENT;
  begin
    l : entity work.reduce_tree generic map (rp => rp, N => H) port map (d(0 to H - 1), lo);
    r : entity work.reduce_tree generic map (rp => rp, N => N - H) port map (d(H to N - 1), hi);
    q <= rp.op(lo, hi);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  function umax (a, b : unsigned(7 downto 0)) return unsigned is
  begin
    if a > b then return a; end if;
    return b;
  end function;
  function iadd (a, b : integer) return integer is
  begin
    return a + b;
  end function;
  package up is new work.red_pkg generic map (t => unsigned(7 downto 0), op => umax, IDENT => x"00");
  package ip is new work.red_pkg generic map (t => integer, op => iadd, IDENT => 0);
  signal ud : up.t_vec(0 to 4) := (x"10", x"F0", x"33", x"44", x"0A");
  signal uq : unsigned(7 downto 0);
  signal id : ip.t_vec(0 to 6) := (1, 2, 3, 4, 5, 6, 7);
  signal iq : integer;
begin
  tu : entity work.reduce_tree generic map (rp => up, N => 5) port map (ud, uq);
  ti : entity work.reduce_tree generic map (rp => ip, N => 7) port map (id, iq);
  process
  begin
    wait for 1 ns;
    report "max " & to_hstring(uq) & " sum " & integer'image(iq);
    ud(1) <= x"01";
    id(6) <= 100;
    wait for 1 ns;
    report "max " & to_hstring(uq) & " sum " & integer'image(iq);
    wait;
  end process;
end architecture;
