-- Drivers of a shared resolved line seen from a bench: 'DRIVING_VALUE and 'DRIVING in processes and in a BFM
-- procedure through its signal formal, the resolved value after each process drives or releases the line.
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal bus_s : std_logic := 'Z';
  signal v : std_logic_vector(3 downto 0) := "ZZZZ";
  -- 'DRIVING_VALUE of a formal reads the caller's driver: still the old value right after the assignment.
  procedure drive(signal s : out std_logic; val : std_logic; what : out string) is
  begin
    s <= val;
    what := std_logic'image(s'driving_value) & boolean'image(s'driving);
  end procedure;
begin
  p1 : process
    variable w : string(1 to 7);
  begin
    bus_s <= '1';
    v <= "1100";
    wait for 1 ns;
    report "p1 driving " & std_logic'image(bus_s'driving_value) & " resolved " & std_logic'image(bus_s) &
      " vec " & to_string(v'driving_value) & " " & to_string(v);
    bus_s <= 'Z';
    wait for 1 ns;
    report "p1 released: driving " & boolean'image(bus_s'driving) & " resolved " & std_logic'image(bus_s);
    wait;
  end process;
  p2 : process
    variable w : string(1 to 7);
  begin
    wait for 1 ns;
    drive(bus_s, '0', w);
    wait for 0 ns;
    report "p2 " & w & " resolved " & std_logic'image(bus_s);
    wait for 1.5 ns;
    report "p2 later resolved " & std_logic'image(bus_s) & " " & std_logic'image(bus_s'driving_value);
    wait;
  end process;
end architecture;
