-- Processes that drive a few elements of wide vectors: middle slices, single elements from a generate,
-- whole-vector transactions of one process, and an alias of a driven part.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_a : std_logic_vector(15 downto 0) := (others => 'Z');
  signal flags : bit_vector(0 to 11) := (others => '0');
  signal count : unsigned(31 downto 0) := (others => '0');
  signal mirror : std_logic_vector(31 downto 0) := (others => '0');
begin
  -- One process drives a middle slice, another the two ends; the rest stays 'Z'.
  middle : process
  begin
    bus_a(9 downto 6) <= "1010";
    wait for 2 ns;
    bus_a(9 downto 6) <= "0101";
    wait;
  end process;

  ends : process
  begin
    bus_a(15) <= '1';
    bus_a(0) <= 'L';
    wait for 3 ns;
    bus_a(15) <= '0';
    wait;
  end process;

  -- Each generated process drives one element.
  each : for i in flags'range generate
    flags(i) <= '1' after (i + 1) * 1 ns when i mod 3 = 0 else '0';
  end generate;

  -- One process updates whole vectors every cycle, the second one from the first.
  counter : process
  begin
    for n in 1 to 5 loop
      count <= count + 1;
      mirror <= not std_logic_vector(count);
      wait for 1 ns;
    end loop;
    wait;
  end process;

  check : process
    alias mid : std_logic_vector(3 downto 0) is bus_a(9 downto 6);
  begin
    wait for 1 ps;
    report "bus_a = " & to_string(bus_a) & " mid = " & to_string(mid);
    wait for 2500 ps;
    report "bus_a = " & to_string(bus_a);
    wait for 1 ns;
    report "bus_a = " & to_string(bus_a);
    wait for 10 ns;
    report "flags = " & to_string(flags);
    report "count = " & to_string(to_integer(count)) & " mirror = " & to_hstring(mirror);
    assert mirror = not std_logic_vector(count - 1) report "mirror lags the count by one" severity error;
    wait;
  end process;
end architecture;
