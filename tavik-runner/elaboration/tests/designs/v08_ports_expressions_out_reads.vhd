-- Ports in VHDL-2008: reading an out port inside its architecture, actuals that are expressions and
-- function calls of signals (with and without INERTIAL), and element resolution of a resolved vector
-- subtype driven by two instances (an and with "1111" turns Z into X).
library ieee;
use ieee.std_logic_1164.all;
entity counter is
  port (clk : in std_ulogic; step : in natural; count : out natural := 0; wrapped : out boolean := false);
end entity;
architecture rtl of counter is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      count <= (count + step) mod 8;  -- reads its own out port
      wrapped <= count + step >= 8;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity driver is
  port (value : in std_ulogic_vector(3 downto 0); bus_out : out std_logic_vector(3 downto 0));
end entity;
architecture rtl of driver is
begin
  bus_out <= value;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  subtype wired is (resolved) std_ulogic_vector;
  signal clk : std_ulogic := '0';
  signal base : natural := 1;
  signal count : natural;
  signal wrapped : boolean;
  signal shared_bus : wired(3 downto 0);
  signal a, b : std_ulogic_vector(3 downto 0) := "ZZZZ";
  function twice(n : natural) return natural is
  begin
    return 2 * n;
  end function;
begin
  u : entity work.counter port map (clk => clk, step => twice(base) + 1, count => count, wrapped => wrapped);
  d1 : entity work.driver port map (value => a, bus_out => shared_bus);
  d2 : entity work.driver port map (value => inertial b and "1111", bus_out => shared_bus);
  process
  begin
    for i in 1 to 4 loop
      clk <= '1';
      wait for 1 ns;
      report "count " & integer'image(count) & " wrapped " & boolean'image(wrapped);
      clk <= '0';
      wait for 1 ns;
    end loop;
    base <= 0;
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "after base 0: count " & integer'image(count);
    a <= "1100";
    b <= "ZZZZ";
    wait for 1 ns;
    report "bus " & to_string(shared_bus);
    b <= "1010";
    wait for 1 ns;
    report "bus " & to_string(shared_bus);
    a <= "ZZZZ";
    wait for 1 ns;
    report "bus " & to_string(shared_bus);
    wait;
  end process;
end architecture;
