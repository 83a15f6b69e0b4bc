-- A timing checker procedure, called concurrently, measures setup with 'last_event at each rising clock
-- edge and hold by comparing the bus a short time after it. A source BFM moves its data at a chosen skew
-- from the clock, so some beats break the window; the checker counts them in an inout signal parameter
-- and shows the value before the late change through 'last_value.
library ieee;
use ieee.std_logic_1164.all;

package timing_pkg is
  procedure setup_hold(signal clk : in std_logic; signal d : in std_logic_vector; constant setup, hold : time;
                       constant name : string; signal violations : inout natural);
  procedure drive_skewed(signal clk : in std_logic; signal d : out std_logic_vector;
                         constant values : std_logic_vector; constant skews : time_vector);
end package;

package body timing_pkg is
  procedure setup_hold(signal clk : in std_logic; signal d : in std_logic_vector; constant setup, hold : time;
                       constant name : string; signal violations : inout natural) is
    variable before : std_logic_vector(d'range);
  begin
    loop
      wait until rising_edge(clk);
      if d'last_event < setup then
        report name & ": setup " & time'image(d'last_event) & " < " & time'image(setup) & " at "
          & time'image(now) & ", was " & to_string(d'last_value) severity warning;
        violations <= violations + 1;
      end if;
      before := d;
      wait for hold;
      if d /= before then
        report name & ": hold violated at " & time'image(now) & ": " & to_string(before) & " -> " & to_string(d)
          severity warning;
        violations <= violations + 1;
      end if;
    end loop;
  end procedure;

  procedure drive_skewed(signal clk : in std_logic; signal d : out std_logic_vector;
                         constant values : std_logic_vector; constant skews : time_vector) is
    constant W : natural := d'length;
  begin
    for k in skews'range loop
      wait until falling_edge(clk);
      wait for skews(k);
      d <= values(k * W to k * W + W - 1);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.timing_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant PERIOD : time := 20 ns;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(0 to 3) := "0000";
  signal running : boolean := true;
  signal violations : natural := 0;
begin
  clk <= not clk after PERIOD / 2 when running;

  check : setup_hold(clk, data, 3 ns, 2 ns, "data", violations);

  source : process
    -- beat k drives bits 4k to 4k+3 at skews(k) after the falling edge
    constant VALUES : std_logic_vector := "1010" & "0110" & "1111" & "0001" & "1000";
    constant SKEWS : time_vector := (1 ns, 8 ns, 4 ns, 9 ns, 2 ns);
  begin
    drive_skewed(clk, data, VALUES, SKEWS);
    wait until falling_edge(clk);
    -- a glitch right after the edge breaks hold
    wait until rising_edge(clk);
    wait for 1 ns;
    data <= "0101";
    wait until falling_edge(clk);
    report "violations: " & integer'image(violations) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
