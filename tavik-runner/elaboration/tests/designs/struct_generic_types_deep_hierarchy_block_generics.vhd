library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package gpkg is
  function log2c(n : positive) return natural;
end package;
package body gpkg is
  function log2c(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2; r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity holder is
  generic (type t; init : t; function img(x : t) return string);
  port (d : in t; q : out t := init);
end entity;
architecture a of holder is
  signal s : t := init;
begin
  s <= d;
  q <= s;
  process begin
    report "holder init=" & img(init);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.gpkg.all;
entity lvl is
  generic (depth : natural; width : positive; awidth : natural := log2c(width); tag : string := "x" & integer'image(width));
  port (o : out natural);
end entity;
architecture a of lvl is
  signal sub : natural := 0;
begin
  g_more : if depth > 0 generate
    u : entity work.lvl generic map (depth => depth - 1, width => width * 2, tag => tag & "." & integer'image(depth))
      port map (o => sub);
  end generate;
  o <= sub + awidth;
  process begin
    report "lvl depth=" & integer'image(depth) & " width=" & integer'image(width)
      & " awidth=" & integer'image(awidth) & " tag=" & tag & " at " & lvl'path_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity watched is
  generic (name : string);
  port (a : in std_logic; b : in std_logic);
begin
  check : assert not (a = '1' and b = '1') report name & ": a and b both high" severity warning;
  mon : postponed process (a) is
  begin
    if a'event then
      report name & ": a changed to " & std_logic'image(a) & " at " & time'image(now);
    end if;
  end process;
end entity;
architecture a of watched is
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gpkg.all;
entity tb is
  generic (n : positive := 5);
end entity;
architecture t of tb is
  function bimg(b : boolean) return string is
  begin
    return boolean'image(b);
  end function;
  signal total : natural;
  signal i_d, i_q : integer := 0;
  signal v_d, v_q : std_logic_vector(3 downto 0) := "0000";
  signal b_d, b_q : boolean := false;
  signal a, b : std_logic := '0';
  signal res : integer;
begin
  top : entity work.lvl generic map (depth => n, width => 3) port map (o => total);
  h_i : entity work.holder generic map (t => integer, init => 7, img => integer'image) port map (d => i_d, q => i_q);
  h_v : entity work.holder generic map (t => std_logic_vector(3 downto 0), init => "1001", img => to_string) port map (d => v_d, q => v_q);
  h_b : entity work.holder generic map (t => boolean, init => true, img => bimg) port map (d => b_d, q => b_q);
  w : entity work.watched generic map (name => "w" & integer'image(n)) port map (a => a, b => b);

  blk : block
    generic (gw : positive; gk : integer);
    generic map (gw => log2c(n * 10), gk => -n);
    port (pi : in integer; po : out integer);
    port map (pi => i_q, po => res);
    signal inner : integer;
  begin
    inner <= pi * gk;
    po <= inner + gw;
    process begin
      report "block gw=" & integer'image(gw) & " gk=" & integer'image(gk) & " " & inner'path_name;
      wait;
    end process;
  end block;

  process
  begin
    wait for 1 ns;
    report "total=" & integer'image(total) & " i_q=" & integer'image(i_q) & " v_q=" & to_string(v_q) & " b_q=" & boolean'image(b_q) & " res=" & integer'image(res);
    i_d <= 3; v_d <= "0110"; b_d <= true;
    a <= '1';
    wait for 1 ns;
    b <= '1';
    wait for 1 ns;
    report "i_q=" & integer'image(i_q) & " v_q=" & to_string(v_q) & " b_q=" & boolean'image(b_q) & " res=" & integer'image(res);
    a <= '0';
    wait;
  end process;
end architecture;
