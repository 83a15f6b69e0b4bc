-- Resolved composite signals driven by several processes and concurrent assignments: a tri-state bus of
-- std_logic_vector, released with others => 'Z', and numeric_std vectors resolved leaf by leaf.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_s : std_logic_vector(7 downto 0) := (others => 'Z');
  signal sel : std_logic := '0';
  signal shared_u : unsigned(3 downto 0);
  signal shared_s : signed(3 downto 0) := "0000";
  signal weak : std_logic_vector(0 to 3);
begin
  bus_s <= x"AA" when sel = '0' else (others => 'Z');
  bus_s <= x"55" when sel = '1' else (others => 'Z');

  monitor : process (bus_s)
  begin
    report "bus changed to " & to_hstring(bus_s) & " at " & time'image(now);
  end process;

  weak <= "LHLH";

  first : process
  begin
    shared_u <= "ZZ01";
    shared_s <= "0011";
    weak <= "Z0Z1";
    wait for 2 ns;
    shared_u <= (others => 'Z');
    shared_s <= (others => 'Z');
    weak <= (others => 'Z');
    wait;
  end process;

  second : process
  begin
    shared_u <= "10ZZ";
    shared_s <= (others => 'Z');
    wait for 1 ns;
    shared_s <= "1110";
    wait;
  end process;

  check : process
  begin
    wait for 0 ns;
    report "u = " & to_string(shared_u) & " s = " & to_string(shared_s) & " weak = " & to_string(weak);
    wait for 1 ns;
    report "bus = " & to_hstring(bus_s) & " s = " & to_string(shared_s) & " int " & integer'image(to_integer(shared_s));
    sel <= '1';
    wait for 1 ns;
    report "bus = " & to_hstring(bus_s) & " u = " & to_string(shared_u) & " s = " & to_string(shared_s) & " weak = " & to_string(weak);
    wait for 1 ns;
    report "u = " & to_string(shared_u) & " s = " & to_string(shared_s) & " weak = " & to_string(weak);
    if shared_u(3 downto 2) = "10" then
      report "u released by first";
    end if;
    wait;
  end process;
end architecture;
