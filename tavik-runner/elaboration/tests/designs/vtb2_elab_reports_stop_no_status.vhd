-- Reports during elaboration from functions that compute constants and
-- generics, checks in generated monitor instances, and std.env.stop
-- without a status ending the run from one of the instances.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  impure function announce(name : string; value : integer) return integer;
  function log2ceil(n : positive) return natural;
end package;

package body cfg_pkg is
  impure function announce(name : string; value : integer) return integer is
  begin
    report "config " & name & " = " & integer'image(value);
    return value;
  end function;

  function log2ceil(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity lane_monitor is
  generic (lane : natural; depth : positive);
  port (clk : in std_logic; data : in unsigned);
end entity;

architecture check of lane_monitor is
  constant addr_bits : natural := announce("lane" & integer'image(lane) & ".addr_bits", log2ceil(depth));
  signal seen : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      seen <= seen + 1;
      if data(0) /= '0' then
        report "lane " & integer'image(lane) & " odd value " & to_hstring(data) & " after " &
          integer'image(seen) & " samples" severity warning;
      end if;
    elsif falling_edge(clk) and seen = 6 and lane = 2 then
      report "lane 2 asks to stop, addr_bits " & integer'image(addr_bits);
      std.env.stop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant lanes : positive := announce("lanes", 3);
  type data_array is array (0 to lanes - 1) of unsigned(7 downto 0);
  signal data : data_array := (others => (others => '0'));
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns;

  gen : for i in 0 to lanes - 1 generate
    constant depth : positive := announce("depth" & integer'image(i), 5 * (i + 1));
  begin
    mon : entity work.lane_monitor generic map (lane => i, depth => depth) port map (clk, data(i));
  end generate;

  stim : process (clk)
    variable n : natural := 0;
  begin
    if falling_edge(clk) then
      n := n + 1;
      for i in data'range loop
        data(i) <= to_unsigned((n * (i + 2)) mod 256, 8);
      end loop;
    end if;
  end process;

  last_words : process
  begin
    wait for 1 ms;
    report "not reached" severity failure;
  end process;
end architecture;
