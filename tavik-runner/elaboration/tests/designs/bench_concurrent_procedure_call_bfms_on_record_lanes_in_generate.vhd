-- Producer and consumer BFMs as concurrent procedure calls in a for generate, each driving its own fields of one record element of an array signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package lane_pkg is
  type lane_t is record
    req : std_logic;
    ack : std_logic;
    dat : unsigned(7 downto 0);
  end record;
  type lane_arr is array (natural range <>) of lane_t;
  procedure producer(signal l : inout lane_t; constant id : natural; constant n : positive; constant gap : time);
  procedure consumer(signal l : inout lane_t; constant id : natural; signal total : out natural);
end package;
package body lane_pkg is
  procedure producer(signal l : inout lane_t; constant id : natural; constant n : positive; constant gap : time) is
  begin
    l.req <= '0';
    l.dat <= (others => '0');
    for i in 1 to n loop
      wait for gap;
      l.dat <= to_unsigned(id * 16 + i, 8);
      l.req <= '1';
      wait until l.ack = '1';
      l.req <= '0';
      wait until l.ack = '0';
    end loop;
    report "producer " & integer'image(id) & " finished at " & time'image(now);
    wait;
  end procedure;
  procedure consumer(signal l : inout lane_t; constant id : natural; signal total : out natural) is
    variable sum : natural := 0;
  begin
    l.ack <= '0';
    total <= 0;
    loop
      wait until l.req = '1';
      sum := sum + to_integer(l.dat);
      total <= sum;
      wait for 1 ns;
      l.ack <= '1';
      wait until l.req = '0';
      l.ack <= '0';
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant N : positive := 3;
  signal lanes : lane_arr(0 to N - 1) := (others => ('Z', 'Z', (others => 'Z')));
  type nat_arr is array (0 to N - 1) of natural;
  signal totals : nat_arr;
begin
  g : for i in 0 to N - 1 generate
    prod : producer(lanes(i), i, i + 2, (i + 1) * 3 ns);
    cons : consumer(l => lanes(i), id => i, total => totals(i));
  end generate;
  process
  begin
    wait for 100 ns;
    for i in 0 to N - 1 loop
      report "lane " & integer'image(i) & " total " & integer'image(totals(i)) & " req " & std_logic'image(lanes(i).req) &
             " dat " & to_hstring(lanes(i).dat);
    end loop;
    wait;
  end process;
end architecture;
