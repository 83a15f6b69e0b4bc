-- Channels are elements of an array signal of records. Each generate lane runs a concurrent procedure
-- call that produces beats on fields of its channel (elements of the array as `out` signal actuals), a
-- sink procedure consumes them through the whole element as an `in` parameter, and a monitor procedure reads the whole
-- unconstrained array through an `in` parameter and names its signal with 'path_name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package chan_pkg is
  type chan_t is record
    valid : std_logic;
    ready : std_logic;
    data : unsigned(7 downto 0);
  end record;
  type chan_array is array (natural range <>) of chan_t;
  procedure source(signal clk : in std_logic; signal valid : out std_logic; signal data : out unsigned;
                   signal ready : in std_logic; constant first, count : natural);
  procedure sink(signal clk : in std_logic; signal ch : in chan_t; signal ready : out std_logic;
                 constant lane : natural; variable sum : out natural);
  procedure monitor(signal chans : in chan_array; signal clk : in std_logic; constant cycles : positive);
end package;

package body chan_pkg is
  procedure source(signal clk : in std_logic; signal valid : out std_logic; signal data : out unsigned;
                   signal ready : in std_logic; constant first, count : natural) is
  begin
    valid <= '0';
    data <= (data'range => '0');
    for k in 0 to count - 1 loop
      wait until rising_edge(clk);
      valid <= '1';
      data <= to_unsigned(first + k, data'length);
      loop
        wait until rising_edge(clk);
        exit when ready = '1';
      end loop;
      valid <= '0';
    end loop;
    wait;
  end procedure;

  procedure sink(signal clk : in std_logic; signal ch : in chan_t; signal ready : out std_logic;
                 constant lane : natural; variable sum : out natural) is
    variable total, beats : natural := 0;
  begin
    ready <= '0';
    while beats < 3 loop
      wait until falling_edge(clk);
      -- ready every other cycle on odd lanes
      if lane mod 2 = 0 or (now / 10 ns) mod 2 = 0 then
        ready <= '1';
      else
        ready <= '0';
      end if;
      wait until rising_edge(clk);
      if ch.valid = '1' and ch.ready = '1' then
        total := total + to_integer(ch.data);
        beats := beats + 1;
      end if;
    end loop;
    ready <= '0';
    sum := total;
  end procedure;

  procedure monitor(signal chans : in chan_array; signal clk : in std_logic; constant cycles : positive) is
    variable beats : natural := 0;
  begin
    for c in 1 to cycles loop
      wait until rising_edge(clk);
      for k in chans'range loop
        if chans(k).valid = '1' and chans(k).ready = '1' then
          beats := beats + 1;
        end if;
      end loop;
    end loop;
    report chans'path_name & ": " & integer'image(beats) & " beats over " & integer'image(chans'length)
      & " channels";
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.chan_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal chans : chan_array(1 to 3);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  lanes : for i in chans'range generate
  begin
    src : source(clk, chans(i).valid, chans(i).data, chans(i).ready, 10 * i, 3);
    snk : process
      variable sum : natural;
    begin
      sink(clk, chans(i), chans(i).ready, i, sum);
      report "lane " & integer'image(i) & " sum " & integer'image(sum) & " at " & time'image(now);
      wait;
    end process;
  end generate;

  mon : process
  begin
    monitor(chans, clk, 12);
    running <= false;
    wait;
  end process;
end architecture;
