library ieee;
use ieee.std_logic_1164.all;
package chan_pkg is
  generic (type t; function to_s(x : t) return string; IDLE : t);
  procedure send(signal o : out t; x : t; signal clk : in std_logic);
  procedure expect(signal i : in t; x : t; tag : string);
end package;
package body chan_pkg is
  procedure send(signal o : out t; x : t; signal clk : in std_logic) is
  begin
    wait until rising_edge(clk);
    o <= x;
    wait until rising_edge(clk);
    o <= IDLE;
  end procedure;
  procedure expect(signal i : in t; x : t; tag : string) is
  begin
    wait on i;
    assert i = x report tag & " got " & to_s(i) & " expected " & to_s(x) severity error;
    report tag & " ok " & to_s(i);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity pair is
  generic (package c is new work.chan_pkg generic map (<>); V1, V2 : c.t);
  port (clk : in std_logic);
end entity;
architecture a of pair is
  signal link : c.t := c.IDLE;
begin
  tx: process begin
    c.send(link, V1, clk);
    c.send(link, V2, clk);
    wait;
  end process;
  rx: process begin
    c.expect(link, V1, pair'path_name);
    wait on link;
    c.expect(link, V2, pair'path_name);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  function int_s(x : integer) return string is begin return integer'image(x); end function;
  type rgb is record r, g, b : unsigned(3 downto 0); end record;
  function rgb_s(x : rgb) return string is begin return to_hstring(x.r) & to_hstring(x.g) & to_hstring(x.b); end function;
  package ci is new work.chan_pkg generic map (t => integer, to_s => int_s, IDLE => 0);
  package cv is new work.chan_pkg generic map (t => std_logic_vector(5 downto 0), to_s => to_string, IDLE => "000000");
  package cr is new work.chan_pkg generic map (t => rgb, to_s => rgb_s, IDLE => (x"0", x"0", x"0"));
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;
  p1: entity work.pair generic map (c => ci, V1 => 7, V2 => -3) port map (clk);
  p2: entity work.pair generic map (c => cv, V1 => "101010", V2 => "111000") port map (clk);
  p3: entity work.pair generic map (c => cr, V1 => (x"1", x"2", x"3"), V2 => (x"A", x"B", x"C")) port map (clk);
end architecture;
