-- An open-drain request line shared by devices modelled in bit: each device's inout bit port is
-- joined to the pulled-up std_logic line by conversion functions on both sides, the devices are
-- generated with their own delays, and the bench samples the wired-and line and who saw it low.
library ieee;
use ieee.std_logic_1164.all;

package od_pkg is
  function to_line (b : bit) return std_logic;
  function from_line (s : std_logic) return bit;
end package od_pkg;

package body od_pkg is
  function to_line (b : bit) return std_logic is
  begin
    if b = '0' then
      return '0';
    end if;
    return 'Z';
  end function;

  function from_line (s : std_logic) return bit is
  begin
    if to_x01(s) = '0' then
      return '0';
    end if;
    return '1';
  end function;
end package body od_pkg;

entity device is
  generic (ID : natural; HOLD : time);
  port (line : inout bit; go : in bit; saw : out natural);
end entity device;

architecture model of device is
begin
  drive : process
  begin
    line <= '1';
    wait until go = '1';
    wait for ID * 3 ns;
    line <= '0';
    wait for HOLD;
    line <= '1';
    wait;
  end process;

  watch : process (line)
    variable n : natural := 0;
  begin
    if line = '0' then
      n := n + 1;
    end if;
    saw <= n;
  end process;
end architecture model;

library ieee;
use ieee.std_logic_1164.all;
use work.od_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  type counts_t is array (0 to 2) of natural;
  signal line : std_logic;
  signal go : bit := '0';
  signal saw : counts_t;
begin
  line <= 'H';

  devs : for i in 0 to 2 generate
    d : entity work.device
      generic map (ID => i + 1, HOLD => (3 - i) * 2 ns)
      port map (to_line(line) => from_line(line), go => go, saw => saw(i));
  end generate;

  process
  begin
    wait for 1 ns;
    go <= '1';
    for t in 1 to 12 loop
      wait for 1 ns;
      report "at " & time'image(now) & " line " & std_logic'image(line) & " saw "
        & integer'image(saw(0)) & integer'image(saw(1)) & integer'image(saw(2));
    end loop;
    wait;
  end process;
end architecture sim;
