-- A record and a vector of one driver per element, each with implicit signals, so that their net updates
-- every element when any one of them changes: elements change alone, together, to the same value (active
-- without an event) and under a force and its release, and the monitors print what they see.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  type rec_t is record
    flag : std_logic;
    code : std_logic_vector(3 downto 0);
    count : natural range 0 to 15;
  end record;
  signal r : rec_t := ('0', "0000", 0);
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal step : natural := 0;
begin
  stimulus : process
  begin
    wait for 1 ns;
    step <= 1;
    r.code(2) <= '1';
    wait for 1 ns;
    step <= 2;
    r.flag <= '1';
    r.count <= 3;
    v <= "0101";
    wait for 1 ns;
    step <= 3;
    r.code <= "0100";
    v(1) <= '0';
    wait for 1 ns;
    step <= 4;
    v(2) <= force '1';
    wait for 1 ns;
    step <= 5;
    v <= "1000";
    wait for 1 ns;
    step <= 6;
    v(2) <= release;
    wait for 1 ns;
    step <= 7;
    r <= ('0', "1111", 9);
    v(3) <= '0';
    wait for 1 ns;
    step <= 8;
    r.count <= 9;
    wait for 1 ns;
    step <= 9;
    wait;
  end process;

  record_monitor : process
  begin
    wait on r'transaction, step;
    report "step " & integer'image(step) & ": r = " & std_logic'image(r.flag) & " " & to_string(r.code) & " " &
           integer'image(r.count) & " event " & boolean'image(r'event) & " active " & boolean'image(r'active) &
           " code active " & boolean'image(r.code'active) & " flag stable(1 ns) " &
           boolean'image(r.flag'stable(1 ns)) & " count quiet " & boolean'image(r.count'quiet);
  end process;

  vector_monitor : process
  begin
    wait on v'transaction, v'delayed(500 ps), step;
    report "step " & integer'image(step) & ": v = " & to_string(v) & " delayed " & to_string(v'delayed(500 ps)) &
           " event " & boolean'image(v'event) & " active " & boolean'image(v'active) & " v(2) last_value " &
           std_logic'image(v(2)'last_value) & " stable(2 ns) " & boolean'image(v'stable(2 ns));
  end process;
end architecture;
