-- Blocks with their own generics and ports, a guarded bus driven by guarded blocks, concurrent procedure
-- calls and a postponed concurrent assertion.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal sel : natural range 0 to 2 := 0;
  subtype byte_t is std_logic_vector(7 downto 0);
  signal shared_bus : byte_t bus;
  signal count_a, count_b : natural := 0;
  signal done : boolean := false;
  disconnect shared_bus : byte_t after 1 ns;

  procedure tick_counter(signal c : in std_logic; signal n : inout natural; constant step : natural) is
  begin
    if rising_edge(c) then
      n <= n + step;
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  src_a : block (sel = 1)
    generic (VALUE : natural);
    generic map (VALUE => 16#A5#);
    port (o : out byte_t bus);
    port map (o => shared_bus);
    disconnect o : byte_t after 2 ns;
  begin
    o <= guarded std_logic_vector(to_unsigned(VALUE, 8));
  end block;

  src_b : block (sel = 2)
  begin
    shared_bus <= guarded x"3C";
  end block;

  tick_counter(clk, count_a, 1);
  tick_counter(c => clk, n => count_b, step => 3);

  postponed assert count_b = 3 * count_a report "counters out of step" severity error;

  stim : process
  begin
    wait for 12 ns;
    report "idle bus " & to_string(shared_bus);
    sel <= 1;
    wait for 5 ns;
    report "a drives " & to_hstring(shared_bus);
    sel <= 2;
    wait for 0.5 ns;
    report "during handover " & to_string(shared_bus);
    wait for 5 ns;
    report "b drives " & to_hstring(shared_bus);
    sel <= 0;
    wait for 1.5 ns;
    report "released " & to_string(shared_bus) & " after " & time'image(shared_bus'last_event);
    wait for 20 ns;
    report "counts " & integer'image(count_a) & " " & integer'image(count_b);
    done <= true;
    wait;
  end process;
end architecture;
